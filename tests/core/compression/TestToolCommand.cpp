#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "compression/ToolCommand.h"
#include "platform/ProgramLocator.h"

#include <QTemporaryDir>
#include <QTest>

using namespace CompressionTools;

Q_DECLARE_METATYPE(EncoderChoices)

namespace
{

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

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
};

void TestToolCommand::initTestCase()
{
    m_path = qgetenv("PATH");
    ProgramLocator::setSystemFolders({});
}

void TestToolCommand::cleanupTestCase()
{
    qputenv("PATH", m_path);
    ProgramLocator::resetSystemFolders();
}

void TestToolCommand::ownProgramTakesOptionsAsTheyStand()
{
    EncoderChoices flac = defaultsFor(Compressor::Flac);
    const ToolCommand c = ToolCommands::ownProgram(0, flac, "/p/tools/compress_scumm_sou", "/g/a b/MONSTER.SOU");
    QCOMPARE(c.program, "/p/tools/compress_scumm_sou");
    QCOMPARE(c.arguments, QStringList({ "--flac", "--best", "-b", "1152", "-f", "/g/a b/MONSTER.SOU" }));
    QCOMPARE(c.batchLine("/g/a b/MONSTER.SOU"), "compress_scumm_sou --flac --best -b 1152 -f \"/g/a b/MONSTER.SOU\"");

    flac.flacOptions.clear();
    const ToolCommand empty = ToolCommands::ownProgram(3, flac, "compress_sword2", "/g/speech.clu");
    QCOMPARE(empty.arguments, QStringList({ "--flac", "/g/speech.clu" }));
    QCOMPARE(empty.batchLine("/g/speech.clu"), "compress_sword2 --flac  \"/g/speech.clu\"");

    const ToolCommand vorbis = ToolCommands::ownProgram(1, defaultsFor(Compressor::Vorbis), "x", "/g/simon.voc");
    QCOMPARE(vorbis.batchLine("/g/simon.voc"), "compress_simon --vorbis -m None -M None -q 3 \"/g/simon.voc\"");
}

void TestToolCommand::toolsCli2_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<EncoderChoices>("choices");
    QTest::addColumn<QString>("options");

    QTest::newRow("vbr as it stands") << 0 << defaultsFor(Compressor::Mp3) << "--mp3 --vbr -b 24 -B 24 -V 4 -q 2";
    QTest::newRow("abr rate after --abr, at most 160") << 0 << abr(256) << "--mp3 --abr 160 -q 2";
    QTest::newRow("abr within range") << 0 << abr(96) << "--mp3 --abr 96 -q 2";
    QTest::newRow("abr at least 8") << 0 << abr(4) << "--mp3 --abr 8 -q 2";
    QTest::newRow("vorbis None left out") << 0 << defaultsFor(Compressor::Vorbis) << "--vorbis -q 3";
    EncoderChoices vorbis = defaultsFor(Compressor::Vorbis);
    vorbis.vbrMax = "64";
    QTest::newRow("vorbis one bitrate") << 0 << vorbis << "--vorbis -M 64 -q 3";
    QTest::newRow("flac without force") << 0 << defaultsFor(Compressor::Flac) << "--flac --best -b 1152";
    EncoderChoices flac = defaultsFor(Compressor::Flac);
    flac.flacOptions = "  ";
    QTest::newRow("flac empty") << 3 << flac << "--flac";
    QTest::newRow("simon is compress_agos") << 1 << defaultsFor(Compressor::Mp3) << "--mp3 --vbr -b 24 -B 24 -V 4 -q 2";
}

void TestToolCommand::toolsCli2()
{
    QFETCH(int, tool);
    QFETCH(EncoderChoices, choices);
    QFETCH(QString, options);
    const QString file = "/g/simon 1/SIMON.VOC";
    const ToolCommand c = ToolCommands::toolsCli2(tool, choices, "/usr/games/scummvm-tools-cli", file);
    const QString name = tool == 1 ? "compress_agos" : tool == 3 ? "compress_sword2" : "compress_scumm_sou";
    QCOMPARE(c.program, "/usr/games/scummvm-tools-cli");
    QStringList expected = { "--tool", name };
    expected += options.split(' ');
    QCOMPARE(c.arguments, expected << file);
    QCOMPARE(c.batchLine(file), "scummvm-tools-cli --tool " + name + " " + options + " \"" + file + "\"");
}

void TestToolCommand::chosenByInstalledTools()
{
    QTemporaryDir tools;
    qputenv("PATH", m_bin.path().toLocal8Bit());
    const EncoderChoices vorbis = defaultsFor(Compressor::Vorbis);

    // Nothing anywhere: the bare name, which the console fails to start.
    ToolCommand c = ToolCommands::forInstalledTools(2, vorbis, tools.path(), "/g/voices.res");
    QCOMPARE(c.program, "compress_saga");
    QCOMPARE(c.arguments.at(2), "None");

    StandInProgram::writeScript(m_bin.filePath("scummvm-tools-cli"), "exit 0\n");
    c = ToolCommands::forInstalledTools(2, vorbis, tools.path(), "/g/voices.res");
    QCOMPARE(c.program, m_bin.filePath("scummvm-tools-cli"));
    QCOMPARE(c.arguments, QStringList({ "--tool", "compress_saga", "--vorbis", "-q", "3", "/g/voices.res" }));

    StandInProgram::writeScript(m_bin.filePath("compress_saga"), "exit 0\n");
    c = ToolCommands::forInstalledTools(2, vorbis, tools.path(), "/g/voices.res");
    QCOMPARE(c.program, m_bin.filePath("compress_saga"));

    StandInProgram::writeScript(tools.filePath("compress_saga"), "exit 0\n");
    c = ToolCommands::forInstalledTools(2, vorbis, tools.path(), "/g/voices.res");
    QCOMPARE(c.program, tools.filePath("compress_saga"));
    QCOMPARE(c.batchLine("/g/voices.res"), "compress_saga --vorbis -m None -M None -q 3 \"/g/voices.res\"");
}

RAVOLT_TEST_GUILESS_MAIN(TestToolCommand)
#include "TestToolCommand.moc"
