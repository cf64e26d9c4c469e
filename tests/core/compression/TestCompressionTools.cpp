/*
 * Checks the text a compression run is built from: encoder option strings, list entries, result
 * and clean-up paths, and the lines and bytes of the batch file. Qt Test runs the private slots in
 * declaration order, filling a _data table first and then calling the slot of the same name once
 * per row. A tool is passed as its index in toolItems(), 0 to 3, so reordering that list shifts
 * the meaning of the numbers in the tables. Apart from findIgnoringCase, which works in a
 * temporary folder, the paths are invented and the tests write no files.
 */
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "compression/BatchFile.h"
#include "compression/CompressionFiles.h"
#include "compression/CompressionTools.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace CompressionTools;

// Makes the type usable as a column in addColumn and QFETCH, which pass row values through Qt's
// metatype system.
Q_DECLARE_METATYPE(EncoderChoices)
Q_DECLARE_METATYPE(Compressor)

// The option strings, names and batch lines are plain functions of the
// window's choices and the chosen file.
class TestCompressionTools : public QObject
{
    Q_OBJECT

private slots:
    void encoderOptions_data();
    void encoderOptions();
    void lists();
    void results_data();
    void results();
    void deletedAfterwards();
    void batchLines();
    void echoEscapes_data();
    void echoEscapes();
    void findIgnoringCase();
};

// Starts each row from defaultsFor() and alters a copy, so the expected strings also pin the
// defaults that a row leaves alone.
void TestCompressionTools::encoderOptions_data()
{
    QTest::addColumn<EncoderChoices>("choices");
    QTest::addColumn<QString>("options");

    const EncoderChoices mp3 = defaultsFor(Compressor::Mp3);
    QTest::newRow("mp3 vbr defaults") << mp3 << "--mp3 --vbr -b 24 -B 24 -V 4 -q 2";
    EncoderChoices abr = mp3;
    abr.mode = Mp3Mode::Abr;
    QTest::newRow("mp3 abr defaults") << abr << "--mp3 --abr -b 256 -q 2";
    // Still the Abr copy from above. With this mode the string carries one -b with the average
    // rate, and the -B and -V of the VBR form are absent.
    abr.abrBitrate = 310;
    abr.mpegQuality = "9";
    QTest::newRow("mp3 abr top") << abr << "--mp3 --abr -b 310 -q 9";
    EncoderChoices vbr = mp3;
    vbr.vbrMin = "8";
    vbr.vbrMax = "160";
    vbr.vbrQuality = "0";
    vbr.mpegQuality = "9";
    QTest::newRow("mp3 vbr chosen") << vbr << "--mp3 --vbr -b 8 -B 160 -V 0 -q 9";
    // "None" is written out like a bitrate here. The single program of scummvm-tools 2.x leaves
    // such switches out, which TestToolCommand checks.
    QTest::newRow("vorbis defaults keep None") << defaultsFor(Compressor::Vorbis) << "--vorbis -m None -M None -q 3";
    EncoderChoices vorbis = defaultsFor(Compressor::Vorbis);
    vorbis.vbrMin = "32";
    vorbis.vbrQuality = "10";
    QTest::newRow("vorbis chosen") << vorbis << "--vorbis -m 32 -M None -q 10";
    QTest::newRow("flac defaults") << defaultsFor(Compressor::Flac) << "--flac --best -b 1152 -f";
    EncoderChoices flac = defaultsFor(Compressor::Flac);
    // The space after --flac is written before the field's text whatever that text is, so an empty
    // field leaves "--flac " with a trailing space.
    flac.flacOptions.clear();
    QTest::newRow("flac empty field keeps the space") << flac << "--flac ";
    // Typed spaces are neither trimmed nor merged: one separator plus the two leading spaces gives
    // three spaces before -5.
    flac.flacOptions = "  -5  --verify";
    QTest::newRow("flac text as typed") << flac << "--flac   -5  --verify";
}

void TestCompressionTools::encoderOptions()
{
    QFETCH(EncoderChoices, choices);
    QFETCH(QString, options);
    QCOMPARE(GetEncoderOptions(choices), options);
}

// Pins list contents and order, because list positions double as tool numbers elsewhere.
void TestCompressionTools::lists()
{
    QCOMPARE(mp3Bitrates(),
        QStringList({ "8", "16", "24", "32", "40", "48", "56", "64", "80", "96", "112", "128", "144", "160" }));
    // Fourteen MP3 bitrates plus the leading "None" make 15; the next two checks confirm that
    // composition.
    QCOMPARE(vorbisBitrates().size(), 15);
    QCOMPARE(vorbisBitrates().first(), "None");
    QCOMPARE(vorbisBitrates().mid(1), mp3Bitrates());
    // The argument is the highest quality and is itself included, so 9 yields ten items and 10
    // ends in "10".
    QCOMPARE(qualityItems(9).size(), 10);
    QCOMPARE(qualityItems(10).last(), "10");
    QCOMPARE(toolItems(),
        QStringList({ "Compress .SOU files (SCUMM Games)", "Compress Simon The Sorcerer 1+2 datafiles",
            "Compress SAGA engine sound files", "Compress Broken Sword 2 sound and music" }));
    // Tool 0 has a group caption of its own, spelled differently from its list item, while tool 3
    // uses the item text for both.
    QCOMPARE(tool(0).groupCaption, "Compress .sou files");
    QCOMPARE(tool(3).groupCaption, tool(3).item);
    QCOMPARE(tool(0).filter, "Monster.sou files|*.sou");
    QCOMPARE(tool(1).filter, "VOC + WAV files|*.voc;*.wav");
    QCOMPARE(tool(2).filter, "All files|*.*");
    // The semicolon at the end is part of the expected filter text; the comparison is exact.
    QCOMPARE(tool(3).filter, "Clu files|*.clu;");
}

// Each row gives the base name, the path where the result is expected and the path to ask about
// before overwriting. The extension depends on both tool and compressor, for instance .sog for
// tool 0 with Vorbis but .clg for tool 3.
void TestCompressionTools::results_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<Compressor>("compressor");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("overwrite");

    const QString tools = "/opt/ravolt/tools";
    QTest::newRow("sou keeps the letter case") << 0 << Compressor::Vorbis << "/games/dott/MONSTER.SOU"
                                               << "MONSTER" << tools + "/MONSTER.sog" << tools + "/MONSTER.sog";
    QTest::newRow("sou mp3") << 0 << Compressor::Mp3 << "/g/monster.sou"
                             << "monster" << tools + "/monster.so3" << tools + "/monster.so3";
    QTest::newRow("sou flac") << 0 << Compressor::Flac << "/g/monster.sou"
                              << "monster" << tools + "/monster.sof" << tools + "/monster.sof";
    // The base name ends at the first dot, so speech.part1.clu becomes speech and "part1" is lost
    // from the result name.
    QTest::newRow("sword2 up to the first dot") << 3 << Compressor::Mp3 << "/g/bs2/speech.part1.clu"
                                                << "speech" << tools + "/speech.cl3" << tools + "/speech.cl3";
    QTest::newRow("sword2 vorbis") << 3 << Compressor::Vorbis << "/g/music.clu"
                                   << "music" << tools + "/music.clg" << tools + "/music.clg";
    QTest::newRow("sword2 flac") << 3 << Compressor::Flac << "/g/music.clu"
                                 << "music" << tools + "/music.clf" << tools + "/music.clf";
    // The one row whose last two columns differ: the result lies beside the chosen file, while the
    // overwrite candidate is in the tools folder.
    QTest::newRow("simon beside the file, asked about the tools folder")
        << 1 << Compressor::Flac << "/g/simon 2/simon2.voc"
        << "simon2"
        << "/g/simon 2/simon2.fla" << tools + "/simon2.fla";
    QTest::newRow("saga without a dot") << 2 << Compressor::Vorbis << "/g/ite/VOICES"
                                        << "VOICES" << tools + "/VOICES.ogg" << tools + "/VOICES.ogg";
    // The first dot is at position 0, so nothing stands before it and the result name is just the
    // extension.
    QTest::newRow("leading dot gives an empty base") << 2 << Compressor::Mp3 << "/g/.hidden"
                                                     << "" << tools + "/.mp3" << tools + "/.mp3";
}

void TestCompressionTools::results()
{
    QFETCH(int, tool);
    QFETCH(Compressor, compressor);
    QFETCH(QString, chosen);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QFETCH(QString, overwrite);
    // Has to equal the folder in results_data(), since the expected paths there were built from
    // it.
    const QString tools = "/opt/ravolt/tools";
    QCOMPARE(CompressionFiles::BaseName(chosen), base);
    QCOMPARE(CompressionFiles::ExpectedResult(tool, compressor, chosen, tools), expected);
    QCOMPARE(CompressionFiles::OverwriteCandidate(tool, compressor, chosen, tools), overwrite);
}

// QCOMPARE on lists is order-sensitive, so this fixes the sequence too: files beside the source
// first, then the eight temporary files, then the batch file.
void TestCompressionTools::deletedAfterwards()
{
    const QStringList temporary
        = { "/p/tools/tempfile.raw", "/p/tools/tempfile.idx", "/p/tools/tempfile.mp3", "/p/tools/tempfile.ogg",
              "/p/tools/tempfile.fla", "/p/tools/tempfile.sb", "/p/tools/tempfile.tbl", "/p/tools/tempfile.dat" };
    QCOMPARE(CompressionFiles::FilesDeletedAfterwards(0, "/g/MONSTER.SOU", "/p/tools", "/p/SouCompress.bat"),
        temporary + QStringList { "/p/SouCompress.bat" });
    // Tool 1 adds a .dat and an .idx named after the chosen file and placed in its folder, /g/s,
    // not in the tools folder.
    QCOMPARE(CompressionFiles::FilesDeletedAfterwards(1, "/g/s/simon2.voc", "/p/tools", "/p/SouCompress.bat"),
        QStringList({ "/g/s/simon2.dat", "/g/s/simon2.idx" }) + temporary + QStringList { "/p/SouCompress.bat" });
    // The folder is passed with its final slash, and the joined path must not contain a double
    // one.
    QCOMPARE(CompressionFiles::toolsFolder("/p/"), "/p/tools");
    QCOMPARE(CompressionFiles::batchFile("/p/"), "/p/SouCompress.bat");
}

// Compares the whole script, since its order is what makes it work. "if errorlevel 1" holds for
// exit codes of 1 and above and reads the compressor's own code, so no other program may run
// between the two. "goto end" keeps a successful run from falling into the :clean message.
void TestCompressionTools::batchLines()
{
    const QStringList lines = BatchFile::Lines({ QString(), "/opt/my tools/tools",
        "compress_scumm_sou --mp3 --vbr -b 24 -B 24 -V 4 -q 2 \"/g/a & b/MONSTER.SOU\"",
        "/opt/my tools/tools/MONSTER.so3", "1.4.0" });
    const QString stars = "echo ******************************";
    QCOMPARE(lines,
        QStringList({ "@echo off", "", "cd \"/opt/my tools/tools\"", "@echo on",
            "compress_scumm_sou --mp3 --vbr -b 24 -B 24 -V 4 -q 2 \"/g/a & b/MONSTER.SOU\"", "@echo off",
            "if errorlevel 1 goto clean", stars, "echo All Done!", stars,
            "echo New file is /opt/my tools/tools/MONSTER.so3", "echo Remember to move it to your game folder", stars,
            "echo ScummVM Ravolt 1.4.0", stars, "goto end", ":clean", "echo Something went wrong!", ":end", "pause" }));
    QCOMPARE(stars.size(), 5 + 30);
    const QByteArray data = BatchFile::Contents(lines);
    // Twenty lines give twenty CRLF pairs, the last line included. The count of bare LF bytes
    // below must be the same 20, which proves that no line ends in LF alone.
    QCOMPARE(data.count("\r\n"), 20);
    QVERIFY(data.startsWith("@echo off\r\n\r\ncd "));
    QVERIFY(data.endsWith(":end\r\npause\r\n"));
    QCOMPARE(data.count('\n'), 20);
}

// In a batch file an unescaped & would end the echo and start another command, and | < > would
// redirect it. A caret makes these literal, itself included, while a percent sign is doubled so
// that %PATH% is printed and not expanded.
void TestCompressionTools::echoEscapes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "C:\\tools\\monster.so3"
                           << "C:\\tools\\monster.so3";
    QTest::newRow("ampersand and brackets") << "C:\\a & b (x)\\m.so3"
                                            << "C:\\a ^& b ^(x^)\\m.so3";
    QTest::newRow("pipes, redirections, carets, percent") << "C:\\x|y<z>^%PATH%"
                                                          << "C:\\x^|y^<z^>^^%%PATH%%";
}

void TestCompressionTools::echoEscapes()
{
    QFETCH(QString, path);
    QFETCH(QString, escaped);
    QCOMPARE(BatchFile::EscapedForEcho(path), escaped);
}

// The result carries the spelling found on disk, not the one asked for, and a null string stands
// for no match.
void TestCompressionTools::findIgnoringCase()
{
    QTemporaryDir dir;
    TestSupport::writeFile(dir.filePath("monster.so3"), "x");
    TestSupport::writeFile(dir.filePath("[a]*.sog"), "x");
    QCOMPARE(CompressionFiles::FindIgnoringCase(dir.filePath("MONSTER.so3")), dir.filePath("monster.so3"));
    QCOMPARE(CompressionFiles::FindIgnoringCase(dir.filePath("monster.so3")), dir.filePath("monster.so3"));
    // Square brackets and the star are ordinary characters of this name, so they must match
    // literally while the letters still ignore case.
    QCOMPARE(CompressionFiles::FindIgnoringCase(dir.filePath("[A]*.SOG")), dir.filePath("[a]*.sog"));
    // Wildcards in the name are no wildcards.
    QCOMPARE(CompressionFiles::FindIgnoringCase(dir.filePath("*.sog")), QString());
    // Base and extension must belong to the same file: monster.so3 and [a]*.sog each match half of
    // this name.
    QCOMPARE(CompressionFiles::FindIgnoringCase(dir.filePath("MONSTER.sog")), QString());
    QCOMPARE(CompressionFiles::FindIgnoringCase(dir.filePath("missing/monster.so3")), QString());
    // A folder whose name matches apart from case does not count as a found file.
    QDir(dir.path()).mkdir("Folder.so3");
    QCOMPARE(CompressionFiles::FindIgnoringCase(dir.filePath("folder.so3")), QString());
}

// The moc include that follows is needed because a Q_OBJECT class defined in a .cpp has no header
// for moc to process.
RAVOLT_TEST_GUILESS_MAIN(TestCompressionTools)
#include "TestCompressionTools.moc"
