/*
 * Checks how a tool number, encoder choices and a chosen file become a ToolCommand: the program to
 * start, its argument list, the line shown in the batch file and the expected result path. Two
 * builders are tested directly, ownProgram for the separate compress_* programs and toolsCli2 for
 * the single scummvm-tools-cli, and then forInstalledTools, which picks between them by what it
 * finds. That last test replaces PATH for the whole process, so initTestCase saves it and
 * cleanupTestCase puts it back. The remaining table covers reading a version number and recorded
 * encoder arguments out of program output.
 */
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "compression/InstalledTools.h"
#include "compression/ToolCommand.h"
#include "platform/ProgramLocator.h"

#include <QTemporaryDir>
#include <QTest>

using namespace CompressionTools;

// Lets the toolsCli2 table hold whole EncoderChoices values as a column.
Q_DECLARE_METATYPE(EncoderChoices)

namespace
{

// MP3 defaults switched to average bitrate. The rate is stored unchecked, which lets a row use a
// value as low as 4.
EncoderChoices abr(int rate)
{
    EncoderChoices c = defaultsFor(Compressor::Mp3);
    c.mode = Mp3Mode::Abr;
    c.abrBitrate = rate;
    return c;
}

} // namespace

// The tools' own programs get the option string as it stands; the one
// program of scummvm-tools 2.x gets the same choices in its own words.
class TestToolCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownProgramTakesOptionsAsTheyStand();
    void toolsCli2_data();
    void toolsCli2();
    void chosenByInstalledTools();
    void probeReadings_data();
    void probeReadings();

private:
    // Becomes the entire PATH in chosenByInstalledTools. As a member it outlives that slot, so
    // PATH names an existing folder until it is restored.
    QTemporaryDir m_bin;
    QByteArray m_path;
};

// Runs before the other slots. Emptying the system folder list keeps tools installed on the test
// machine from influencing which program is chosen.
void TestToolCommand::initTestCase()
{
    m_path = qgetenv("PATH");
    ProgramLocator::setSystemFolders({});
}

// Undoes both process-wide changes after the last test, even when a test has failed.
void TestToolCommand::cleanupTestCase()
{
    qputenv("PATH", m_path);
    ProgramLocator::resetSystemFolders();
}

// The same choices appear in two forms: the argument list is split at the spaces, while the batch
// line keeps the option string unsplit and puts quotes round the chosen file.
void TestToolCommand::ownProgramTakesOptionsAsTheyStand()
{
    EncoderChoices flac = defaultsFor(Compressor::Flac);
    const ToolCommand c
        = ToolCommands::ownProgram(0, flac, "/p/tools/compress_scumm_sou", "/g/a b/MONSTER.SOU", "/p/tools");
    QCOMPARE(c.program, "/p/tools/compress_scumm_sou");
    QCOMPARE(c.arguments, QStringList({ "--flac", "--best", "-b", "1152", "-f", "/g/a b/MONSTER.SOU" }));
    QCOMPARE(c.batchLine("/g/a b/MONSTER.SOU"), "compress_scumm_sou --flac --best -b 1152 -f \"/g/a b/MONSTER.SOU\"");
    QCOMPARE(c.result, "/p/tools/MONSTER.sof");
    QCOMPARE(c.moreTemporaryFiles, QStringList());

    // An empty field must not produce an empty argument. In the batch line two spaces remain, one
    // from the option string "--flac " and one before the file.
    flac.flacOptions.clear();
    const ToolCommand empty = ToolCommands::ownProgram(3, flac, "compress_sword2", "/g/speech.clu", "/p/tools");
    QCOMPARE(empty.arguments, QStringList({ "--flac", "/g/speech.clu" }));
    QCOMPARE(empty.batchLine("/g/speech.clu"), "compress_sword2 --flac  \"/g/speech.clu\"");

    // The program is given as "x", yet the batch line says compress_simon, so that name comes from
    // the tool number and not from the program path.
    const ToolCommand vorbis
        = ToolCommands::ownProgram(1, defaultsFor(Compressor::Vorbis), "x", "/g/simon.voc", "/p/tools");
    QCOMPARE(vorbis.batchLine("/g/simon.voc"), "compress_simon --vorbis -m None -M None -q 3 \"/g/simon.voc\"");
    QCOMPARE(vorbis.result, "/g/simon.ogg");
}

// The output column is what follows -o: the tools folder for tools 0 and 3, and the full result
// path for tools 1 and 2. For tool 0 the result is named monster whatever the chosen file is
// called.
void TestToolCommand::toolsCli2_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<EncoderChoices>("choices");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("output"); // after -o
    QTest::addColumn<QString>("result");

    const QString sou = "/g/a b/Tentacle.sou";
    const QString tools = "/p/tools";
    QTest::newRow("vbr as it stands") << 0 << defaultsFor(Compressor::Mp3) << sou << "--mp3 --vbr -b 24 -B 24 -V 4 -q 2"
                                      << tools << "/p/tools/monster.so3";
    // The own programs take "--abr -b 256"; here the rate follows --abr directly and there is no
    // -b.
    QTest::newRow("abr rate after --abr, never clamped")
        << 0 << abr(256) << sou << "--mp3 --abr 256 -q 2" << tools << "/p/tools/monster.so3";
    QTest::newRow("abr below the tool's least")
        << 0 << abr(4) << sou << "--mp3 --abr 4 -q 2" << tools << "/p/tools/monster.so3";
    // A bitrate of "None" drops its switch as well, so the defaults shrink from "-m None -M None
    // -q 3" to "-q 3".
    QTest::newRow("vorbis None left out") << 0 << defaultsFor(Compressor::Vorbis) << "/g/MONSTER.SOU"
                                          << "--vorbis -q 3" << tools << "/p/tools/monster.sog";
    EncoderChoices vorbis = defaultsFor(Compressor::Vorbis);
    // With one bitrate set, -M 64 stays and -m, still at "None", disappears without it.
    vorbis.vbrMax = "64";
    QTest::newRow("vorbis one bitrate") << 0 << vorbis << sou << "--vorbis -M 64 -q 3" << tools
                                        << "/p/tools/monster.sog";
    // The default FLAC text ends in -f, which is removed here while the rest passes through.
    QTest::newRow("flac without force") << 0 << defaultsFor(Compressor::Flac) << sou << "--flac --best -b 1152" << tools
                                        << "/p/tools/monster.sof";
    EncoderChoices flac = defaultsFor(Compressor::Flac);
    // A field of blanks alone must leave just "--flac" and no empty arguments.
    flac.flacOptions = "  ";
    // Cut at the last dot, SPEECH.part1.CLU keeps "part1". CompressionFiles::BaseName would cut
    // the same kind of name at the first dot.
    QTest::newRow("sword2 keeps the name up to its last dot") << 3 << flac << "/g/SPEECH.part1.CLU"
                                                              << "--flac" << tools << "/p/tools/SPEECH.part1.clf";
    QTest::newRow("sword2 mp3") << 3 << defaultsFor(Compressor::Mp3) << "/g/Speech1.clu"
                                << "--mp3 --vbr -b 24 -B 24 -V 4 -q 2" << tools << "/p/tools/Speech1.cl3";
    // The result stays beside the chosen file, and here the name is cut at the first dot:
    // SIMON.part.VOC gives SIMON.mp3.
    QTest::newRow("simon is compress_agos, told the result file")
        << 1 << defaultsFor(Compressor::Mp3) << "/g/simon 1/SIMON.part.VOC"
        << "--mp3 --vbr -b 24 -B 24 -V 4 -q 2"
        << "/g/simon 1/SIMON.mp3"
        << "/g/simon 1/SIMON.mp3";
    QTest::newRow("saga's result ends in .cmp") << 2 << defaultsFor(Compressor::Vorbis) << "/g/voices.res"
                                                << "--vorbis -q 3"
                                                << "/p/tools/voices.cmp"
                                                << "/p/tools/voices.cmp";
}

void TestToolCommand::toolsCli2()
{
    QFETCH(int, tool);
    QFETCH(EncoderChoices, choices);
    QFETCH(QString, chosen);
    QFETCH(QString, options);
    QFETCH(QString, output);
    QFETCH(QString, result);
    const ToolCommand c = ToolCommands::toolsCli2(tool, choices, "/usr/games/scummvm-tools-cli", chosen, "/p/tools");
    // Indexed by tool number, so the order must follow toolItems(). Tool 1 is called compress_agos
    // here but compress_simon among the own programs.
    const QString name
        = QStringList { "compress_scumm_sou", "compress_agos", "compress_saga", "compress_sword2" }[tool];
    QCOMPARE(c.program, "/usr/games/scummvm-tools-cli");
    QStringList expected = { "--tool", name };
    // Splitting at every space works because the options column uses single spaces; a doubled one
    // would add an empty string to the expected list.
    expected += options.split(' ');
    QCOMPARE(c.arguments, expected << "-o" << output << chosen);
    QCOMPARE(c.batchLine(chosen),
        "scummvm-tools-cli --tool " + name + " " + options + " -o \"" + output + "\" \"" + chosen + "\"");
    QCOMPARE(c.result, result);
    // One more temporary file than the own programs leave, for which this list is empty.
    QCOMPARE(c.moreTemporaryFiles, QStringList { "tempfile.wav" });
}

// Adds candidates from least to most preferred and leaves the earlier ones in place, so each step
// shows that the new program wins over those already there: bare name, scummvm-tools-cli on PATH,
// compress_saga on PATH, compress_saga in the tools folder.
void TestToolCommand::chosenByInstalledTools()
{
    QTemporaryDir tools;
    qputenv("PATH", m_bin.path().toLocal8Bit());
    const EncoderChoices vorbis = defaultsFor(Compressor::Vorbis);

    // Nothing anywhere: the bare name, which the console fails to start.
    ToolCommand c = ToolCommands::forInstalledTools(2, vorbis, tools.path(), "/g/voices.res");
    QCOMPARE(c.program, "compress_saga");
    // Index 2 follows "--vorbis" and "-m". Finding "None" there shows that the own-program form of
    // the options was used.
    QCOMPARE(c.arguments.at(2), "None");

    StandInProgram::writeScript(m_bin.filePath("scummvm-tools-cli"), "exit 0\n");
    c = ToolCommands::forInstalledTools(2, vorbis, tools.path(), "/g/voices.res");
    QCOMPARE(c.program, m_bin.filePath("scummvm-tools-cli"));
    QCOMPARE(c.arguments,
        QStringList(
            { "--tool", "compress_saga", "--vorbis", "-q", "3", "-o", tools.filePath("voices.cmp"), "/g/voices.res" }));

    StandInProgram::writeScript(m_bin.filePath("compress_saga"), "exit 0\n");
    c = ToolCommands::forInstalledTools(2, vorbis, tools.path(), "/g/voices.res");
    QCOMPARE(c.program, m_bin.filePath("compress_saga"));

    StandInProgram::writeScript(tools.filePath("compress_saga"), "exit 0\n");
    c = ToolCommands::forInstalledTools(2, vorbis, tools.path(), "/g/voices.res");
    QCOMPARE(c.program, tools.filePath("compress_saga"));
    // Back with an own program, the batch line again spells out the "None" switches that the
    // scummvm-tools-cli form omitted.
    QCOMPARE(c.batchLine("/g/voices.res"), "compress_saga --vorbis -m None -M None -q 3 \"/g/voices.res\"");
}

// The recorded arguments stand one per line. The flag is true just for the row where 96 is the
// line right after --abr. A different rate, or a 96 that belongs to -b, does not count.
void TestToolCommand::probeReadings_data()
{
    QTest::addColumn<QByteArray>("versionOutput");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("lameArguments"); // one per line
    QTest::addColumn<bool>("abrReachesLame");
    // The version is taken from the text before the bracketed build date, whose digits must not
    // leak into it.
    QTest::newRow("2.7's vbr for an abr") << QByteArray("ScummVM Tools 2.7.0 (Feb 28 2023 19:55:11)\n") << "2.7.0"
                                          << QByteArray("-t\n-r\n--vbr-new\n-V\n4\n-q\n2\ntempfile.raw\n") << false;
    QTest::newRow("the rate passed on") << QByteArray("ScummVM Tools 3.0\n") << "3.0"
                                        << QByteArray("-t\n--abr\n96\n-q\n2\n") << true;
    QTest::newRow("another rate") << QByteArray("no number") << "" << QByteArray("--abr\n160\n") << false;
    QTest::newRow("the rate alone") << QByteArray() << "" << QByteArray("-b\n96\n--abr\n") << false;
}

void TestToolCommand::probeReadings()
{
    QFETCH(QByteArray, versionOutput);
    QFETCH(QString, version);
    QFETCH(QByteArray, lameArguments);
    QFETCH(bool, abrReachesLame);
    QCOMPARE(InstalledTools::parseVersion(versionOutput), version);
    // The 96 is the rate the rows were written around; changing it here means changing the table
    // as well.
    QCOMPARE(InstalledTools::abrRateRecorded(lameArguments, 96), abrReachesLame);
}

// Supplies main() for the class; the moc output included next holds the slot table Qt Test looks
// the tests up in.
RAVOLT_TEST_GUILESS_MAIN(TestToolCommand)
#include "TestToolCommand.moc"
