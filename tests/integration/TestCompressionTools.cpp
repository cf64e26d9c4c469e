#include "common/ToolsFixture.h"

#include "common/RealScummVM.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/WidgetSupport.h"
#include "compression/ToolCommand.h"

#include <QComboBox>
#include <QProcess>
#include <QSpinBox>
#include <QTimer>
#include <QtEndian>

#include <cmath>

using WidgetSupport::choose;

namespace
{

// A Creative Voice File: its header, one block of 8-bit unsigned sound at
// 11025 Hz, the terminator.
QByteArray voiceFile(int samples, double frequency)
{
    QByteArray voc("Creative Voice File\x1a", 20);
    const char header[] = { 26, 0, 0x0a, 0x01, 0x29, 0x11 };
    voc.append(header, sizeof header);
    const int rate = 11025;
    QByteArray block;
    block.append(char(256 - 1000000 / rate)).append('\0');
    for (int i = 0; i < samples; ++i)
        block.append(char(128 + int(100 * std::sin(2 * M_PI * frequency * i / rate))));
    const quint32 length = quint32(block.size());
    voc.append('\x01').append(char(length & 0xff)).append(char((length >> 8) & 0xff)).append(char(length >> 16));
    return voc + block + QByteArray(1, '\0');
}

// A speech file of SCUMM games: "SOU " and four zero bytes, then per line
// of speech a "VCTL" block (its size counting its own 8 bytes) and the
// voice file.
QByteArray souFile()
{
    QByteArray sou("SOU \0\0\0\0", 8);
    for (double frequency : { 440.0, 660.0 }) {
        sou += "VCTL";
        const quint32 size = qToBigEndian<quint32>(16);
        sou.append(reinterpret_cast<const char *>(&size), 4).append(8, '\0');
        sou += voiceFile(5000, frequency);
    }
    return sou;
}

quint32 bigEndianAt(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

// The compressed sounds of a result: a table of (offset, new offset, tag
// size, sound size) after its size, then tags and sounds.
QList<QByteArray> sounds(const QByteArray &result)
{
    QList<QByteArray> out;
    if (result.size() < 4)
        return out;
    const quint32 tableSize = bigEndianAt(result, 0);
    const qsizetype data = 4 + tableSize;
    for (quint32 at = 4; at + 16 <= 4 + tableSize && at + 16 <= quint32(result.size()); at += 16) {
        const quint32 offset = bigEndianAt(result, at + 4);
        const quint32 tags = bigEndianAt(result, at + 8);
        const quint32 size = bigEndianAt(result, at + 12);
        out.append(result.mid(data + offset + tags, size));
    }
    return out;
}

// Simon's sound effects: a table of little-endian offsets, one per sound,
// each to a voice file.
QByteArray simonEffectsFile()
{
    const QList<QByteArray> voices = { voiceFile(3000, 440.0), voiceFile(3000, 660.0) };
    QByteArray table;
    QByteArray data;
    for (const QByteArray &voice : voices) {
        const quint32 offset = qToLittleEndian<quint32>(quint32(4 * voices.size() + data.size()));
        table.append(reinterpret_cast<const char *>(&offset), 4);
        data += voice;
    }
    return table + data;
}

// Decodes with the encoder's own decoder; true when it gives a wave file.
bool decodes(const QString &file, const QString &extension)
{
    const QString wav = file + ".wav";
    QProcess p;
    if (extension == ".so3")
        p.start("lame", { "--quiet", "--decode", file, wav });
    else if (extension == ".sog")
        p.start("oggdec", { "--quiet", "-o", wav, file });
    else
        p.start("flac", { "--silent", "-d", "-o", wav, file });
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    const QByteArray decoded = TestSupport::readFile(wav);
    return decoded.startsWith("RIFF") && decoded.mid(8, 4) == "WAVE" && decoded.size() > 44 + 1000;
}

// The opener of result folders records what it was asked to open; gives
// the record's path.
QString recordOpener(ToolsFixture &f)
{
    const QString opened = f.path("opened.rec");
    StandInProgram::writeRecorder(f.bin() + "/xdg-open", opened);
    return opened;
}

// Go, and the tool's run in its terminal: a run that never ends fails the
// test run instead of holding it.
void goWithWatchdog(Ttoolsfrm *w)
{
    QTimer watchdog;
    watchdog.callOnTimeout([] { qFatal("the compression did not end"); });
    watchdog.start(120000);
    w->btnGoClick();
    watchdog.stop();
}

} // namespace

// Go through the window with the installed scummvm-tools and encoders on
// a small speech file, with each compressor's defaults.
class TestCompressionTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compressesWithDefaults_data();
    void compressesWithDefaults();
    void simonResultBesideChosenFile_data();
    void simonResultBesideChosenFile();
    void failingToolLeavesNoResult();
};

void TestCompressionTools::initTestCase()
{
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    RAVOLT_REQUIRE_INSTALLED(!ProgramLocator::findInstalled(ToolCommands::toolsCliName()).isEmpty(), "scummvm-tools");
    for (const char *p : { "lame", "oggenc", "oggdec", "flac" })
        RAVOLT_REQUIRE_INSTALLED(!ProgramLocator::findInstalled(p).isEmpty(), "the encoders");
}

void TestCompressionTools::compressesWithDefaults_data()
{
    QTest::addColumn<QString>("compressor");
    QTest::addColumn<bool>("abr");
    QTest::addColumn<QString>("extension");
    QTest::newRow("mp3 vbr") << "Mp3 (default)" << false << ".so3";
    QTest::newRow("mp3 abr") << "Mp3 (default)" << true << ".so3";
    QTest::newRow("vorbis") << "Vorbis" << false << ".sog";
    QTest::newRow("flac") << "Flac" << false << ".sof";
}

void TestCompressionTools::compressesWithDefaults()
{
    QFETCH(QString, compressor);
    QFETCH(bool, abr);
    QFETCH(QString, extension);
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    const QString opened = recordOpener(f);
    QVERIFY(QDir().mkpath(f.toolsFolder()));
    // A game folder whose name a command interpreter would act on.
    const QString game = f.path("my game & co; $HOME 'x'");
    QVERIFY(QDir().mkpath(game));
    f.chosenFile = game + "/MONSTER.SOU";
    TestSupport::writeFile(f.chosenFile, souFile());

    Ttoolsfrm *w = f.create();
    QVERIFY(w->prepareTools(nullptr));
    choose(f.control<QComboBox>("comboboxCompressor"), compressor);
    if (abr)
        choose(f.control<QComboBox>("comboboxMode"), "ABR");
    goWithWatchdog(w);

    QCOMPARE(f.boxTexts(), QStringList());
    QVERIFY(w->isEnabled());
    // The installed tool writes the name in lower case.
    const QString result = f.toolsFolder() + "/monster" + extension;
    QVERIFY2(QFile::exists(result), qPrintable(QDir(f.toolsFolder()).entryList().join(' ')));
    const QList<QByteArray> parts = sounds(TestSupport::readFile(result));
    QCOMPARE(parts.size(), 2);
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = f.path(QString("sound%1").arg(i));
        TestSupport::writeFile(part, parts[i]);
        QVERIFY2(decodes(part, extension), qPrintable(part));
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), 10000);
    QCOMPARE(StandInProgram::readRecord(opened).mid(1),
        QStringList { QUrl::fromLocalFile(f.toolsFolder()).toString(QUrl::FullyEncoded) });
    QCOMPARE(QDir(f.toolsFolder()).entryList(QDir::Files), QStringList { "monster" + extension });
    QVERIFY(!QFile::exists(f.batchFile()));
    QVERIFY(!QFile::exists(CompressionFiles::scriptFile(Paths::launcherFolder())));
}

void TestCompressionTools::simonResultBesideChosenFile_data()
{
    QTest::addColumn<QString>("compressor");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("decodeAs");
    QTest::newRow("mp3") << "Mp3 (default)"
                         << ".mp3"
                         << ".so3";
    QTest::newRow("vorbis") << "Vorbis"
                            << ".ogg"
                            << ".sog";
    QTest::newRow("flac") << "Flac"
                          << ".fla"
                          << ".sof";
}

void TestCompressionTools::simonResultBesideChosenFile()
{
    QFETCH(QString, compressor);
    QFETCH(QString, extension);
    QFETCH(QString, decodeAs);
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    const QString opened = recordOpener(f);
    QVERIFY(QDir().mkpath(f.toolsFolder()));
    const QString game = f.path("simon & co");
    QVERIFY(QDir().mkpath(game));
    f.chosenFile = game + "/effects.voc";
    TestSupport::writeFile(f.chosenFile, simonEffectsFile());
    TestSupport::writeFile(game + "/simon2.dat", "left over");
    TestSupport::writeFile(game + "/simon2.idx", "left over");

    Ttoolsfrm *w = f.create();
    auto *tools = f.control<QComboBox>("comboboxTools");
    choose(tools, tools->itemText(1));
    choose(f.control<QComboBox>("comboboxCompressor"), compressor);
    goWithWatchdog(w);

    QCOMPARE(f.boxTexts(), QStringList());
    const QString result = game + "/effects" + extension;
    QVERIFY2(QFile::exists(result), qPrintable(QDir(game).entryList().join(' ')));
    // The sounds follow the result's table of offsets.
    const QByteArray data = TestSupport::readFile(result);
    const quint32 firstSound = qFromLittleEndian<quint32>(data.constData() + 4);
    TestSupport::writeFile(f.path("sound"), data.mid(firstSound));
    QVERIFY(decodes(f.path("sound"), decodeAs));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), 10000);
    QCOMPARE(StandInProgram::readRecord(opened).mid(1),
        QStringList { QUrl::fromLocalFile(game).toString(QUrl::FullyEncoded) });
    QCOMPARE(QDir(game).entryList(QDir::Files), QStringList({ "effects" + extension, "effects.voc" }));
    QCOMPARE(QDir(f.toolsFolder()).entryList(QDir::Files), QStringList());
}

void TestCompressionTools::failingToolLeavesNoResult()
{
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    const QString opened = recordOpener(f);
    QVERIFY(QDir().mkpath(f.toolsFolder()));
    f.chosenFile = f.path("MONSTER.SOU");
    TestSupport::writeFile(f.chosenFile, "not a speech file");
    Ttoolsfrm *w = f.create();
    goWithWatchdog(w);
    // The console said so; the launcher shows nothing and opens nothing.
    QCOMPARE(f.boxTexts(), QStringList());
    QVERIFY(StandInProgram::laterProgramHasRun(f.dir()));
    QVERIFY(!QFile::exists(opened));
    QCOMPARE(QDir(f.toolsFolder()).entryList(QDir::Files), QStringList());
    QVERIFY(!QFile::exists(f.batchFile()));
}

RAVOLT_TEST_MAIN(TestCompressionTools)
#include "TestCompressionTools.moc"
