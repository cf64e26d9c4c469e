#include "common/ToolsFixture.h"

#include "common/RealScummVM.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/WidgetSupport.h"
#include "compression/CompressionScript.h"
#include "compression/InstalledTools.h"
#include "compression/ToolCommand.h"
#include "platform/ScriptRunner.h"

#include <QComboBox>
#include <QProcess>
#include <QSpinBox>
#include <QStandardItemModel>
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

// Broken Sword 2's cluster file: the number of sounds, a mark, then per
// sound its offset and length, then the sounds (8-bit samples the tool
// turns into 16-bit ones).
QByteArray clusterFile(int samples, bool broken = false)
{
    auto le = [](quint32 v) {
        const quint32 x = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char *>(&x), 4);
    };
    const int count = 2;
    QByteArray index = le(count) + QByteArray("\xff\xf0\xff\xf0", 4);
    QByteArray data;
    for (int k = 0; k < count; ++k) {
        QByteArray sound;
        for (int i = 0; i < samples; ++i)
            sound.append(char(128 + int(60 * std::sin(2 * M_PI * (440 + 220 * k) * i / 22050))));
        // A broken file points its second sound past its end.
        const quint32 offset = broken && k == 1 ? 999999 : quint32(8 + 8 * count + data.size());
        index += le(offset) + le(quint32(sound.size()));
        data += sound;
    }
    return index + data;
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

// The lines of a run window's text, without empty ones.
QStringList lines(const QString &text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Go through the window with the installed scummvm-tools and encoders on
// small game files: where each result lands and under which name, what is
// asked before one is overwritten, what the window offers, and what a run
// shows and leaves without a terminal.
class TestCompressionTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultUnderItsRealName_data();
    void resultUnderItsRealName();
    void overwriteAskedAboutRealResult_data();
    void overwriteAskedAboutRealResult();
    void abrOfferedOnlyWhenItReachesLame();
    void chosenSettingsReachLame();
    void failureShownWithoutTerminal_data();
    void failureShownWithoutTerminal();
};

void TestCompressionTools::initTestCase()
{
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    RAVOLT_REQUIRE_INSTALLED(!ProgramLocator::findInstalled(ToolCommands::toolsCliName()).isEmpty(), "scummvm-tools");
    for (const char *p : { "lame", "oggenc", "oggdec", "flac" })
        RAVOLT_REQUIRE_INSTALLED(!ProgramLocator::findInstalled(p).isEmpty(), "the encoders");
}

void TestCompressionTools::resultUnderItsRealName_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("compressor");
    QTest::addColumn<QString>("chosen"); // in the game folder
    QTest::addColumn<QString>("result"); // "tools/..." or "game/..."
    QTest::addColumn<QString>("decodeAs");

    QTest::newRow("sou mp3, any name") << 0 << "Mp3 (default)"
                                       << "Tentacle.sou"
                                       << "tools/monster.so3"
                                       << ".so3";
    QTest::newRow("sou vorbis") << 0 << "Vorbis"
                                << "MONSTER.SOU"
                                << "tools/monster.sog"
                                << ".sog";
    QTest::newRow("sou flac") << 0 << "Flac"
                              << "Tentacle.sou"
                              << "tools/monster.sof"
                              << ".sof";
    QTest::newRow("simon mp3") << 1 << "Mp3 (default)"
                               << "effects.voc"
                               << "game/effects.mp3"
                               << ".so3";
    QTest::newRow("simon vorbis") << 1 << "Vorbis"
                                  << "Effects.part1.VOC"
                                  << "game/Effects.ogg"
                                  << ".sog";
    QTest::newRow("simon flac") << 1 << "Flac"
                                << "effects.voc"
                                << "game/effects.fla"
                                << ".sof";
    QTest::newRow("sword2 mp3") << 3 << "Mp3 (default)"
                                << "speech.clu"
                                << "tools/speech.cl3"
                                << "";
    QTest::newRow("sword2 vorbis") << 3 << "Vorbis"
                                   << "speech.part1.clu"
                                   << "tools/speech.part1.clg"
                                   << "";
    QTest::newRow("sword2 flac") << 3 << "Flac"
                                 << "SPEECH.CLU"
                                 << "tools/SPEECH.clf"
                                 << "";
}

void TestCompressionTools::resultUnderItsRealName()
{
    QFETCH(int, tool);
    QFETCH(QString, compressor);
    QFETCH(QString, chosen);
    QFETCH(QString, result);
    QFETCH(QString, decodeAs);
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    const QString opened = recordOpener(f);
    QVERIFY(QDir().mkpath(f.toolsFolder()));
    // A game folder whose name a command interpreter would act on.
    const QString game = f.path("game");
    const QString gameFolder = f.path("my game & co; $HOME 'x'");
    QVERIFY(QDir().mkpath(gameFolder));
    QVERIFY(QFile::link(gameFolder, game));
    f.chosenFile = gameFolder + "/" + chosen;
    TestSupport::writeFile(f.chosenFile, tool == 0 ? souFile() : tool == 1 ? simonEffectsFile() : clusterFile(6000));

    Ttoolsfrm *w = f.create();
    QVERIFY(w->prepareTools(nullptr));
    auto *tools = f.control<QComboBox>("comboboxTools");
    choose(tools, tools->itemText(tool));
    choose(f.control<QComboBox>("comboboxCompressor"), compressor);
    goWithWatchdog(w);

    QCOMPARE(f.boxTexts(), QStringList());
    QVERIFY(w->isEnabled());
    const QString resultFile
        = (result.startsWith("tools/") ? f.toolsFolder() : gameFolder) + result.mid(result.indexOf('/'));
    const QString resultFolder = QFileInfo(resultFile).absolutePath();
    QVERIFY2(QFile::exists(resultFile),
        qPrintable(QDir(resultFolder).entryList(QDir::Files).join(' ') + " / " + f.runOutputs.join('\n')));
    // The console names the file that is really there.
    QCOMPARE(f.runOutputs.size(), 1);
    QVERIFY2(lines(f.runOutputs[0]).contains("New file is " + resultFile), qPrintable(f.runOutputs[0]));
    QVERIFY(lines(f.runOutputs[0]).contains("All Done!"));

    const QByteArray data = TestSupport::readFile(resultFile);
    if (tool == 0) {
        const QList<QByteArray> parts = sounds(data);
        QCOMPARE(parts.size(), 2);
        for (int i = 0; i < parts.size(); ++i) {
            const QString part = f.path(QString("sound%1").arg(i));
            TestSupport::writeFile(part, parts[i]);
            QVERIFY2(decodes(part, decodeAs), qPrintable(part));
        }
    } else if (tool == 1) {
        const quint32 firstSound = qFromLittleEndian<quint32>(data.constData() + 4);
        TestSupport::writeFile(f.path("sound"), data.mid(firstSound));
        QVERIFY(decodes(f.path("sound"), decodeAs));
    } else {
        // An index of the same two sounds, then their data.
        QCOMPARE(qFromLittleEndian<quint32>(data.constData()), quint32(2));
        QVERIFY(data.size() > 1000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), 10000);
    QCOMPARE(StandInProgram::readRecord(opened).mid(1),
        QStringList { QUrl::fromLocalFile(resultFolder).toString(QUrl::FullyEncoded) });
    // Nothing else is left, in either folder.
    QStringList inGame { chosen };
    QStringList inTools;
    (tool == 1 ? inGame : inTools).append(QFileInfo(resultFile).fileName());
    inGame.sort();
    QCOMPARE(QDir(gameFolder).entryList(QDir::Files, QDir::Name), inGame);
    QCOMPARE(QDir(f.toolsFolder()).entryList(QDir::Files), inTools);
    QVERIFY(!QFile::exists(f.batchFile()));
    QVERIFY(!QFile::exists(CompressionFiles::scriptFile(Paths::launcherFolder())));
}

void TestCompressionTools::overwriteAskedAboutRealResult_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("compressor");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("existing"); // "tools/..." or "game/..."
    QTest::addColumn<QString>("extension");

    QTest::newRow("sou") << 0 << "Mp3 (default)"
                         << "Tentacle.sou"
                         << "tools/monster.so3"
                         << ".so3";
    QTest::newRow("simon, beside the chosen file") << 1 << "Vorbis"
                                                   << "effects.voc"
                                                   << "game/effects.ogg"
                                                   << ".ogg";
    QTest::newRow("saga") << 2 << "Flac"
                          << "voices.rsc"
                          << "tools/voices.cmp"
                          << ".cmp";
    QTest::newRow("sword2, the name up to its last dot") << 3 << "Mp3 (default)"
                                                         << "speech.part1.clu"
                                                         << "tools/speech.part1.cl3"
                                                         << ".cl3";
}

void TestCompressionTools::overwriteAskedAboutRealResult()
{
    QFETCH(int, tool);
    QFETCH(QString, compressor);
    QFETCH(QString, chosen);
    QFETCH(QString, existing);
    QFETCH(QString, extension);
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    const QString game = f.path("game");
    QVERIFY(QDir().mkpath(game));
    QVERIFY(QDir().mkpath(f.toolsFolder()));
    f.chosenFile = game + "/" + chosen;
    TestSupport::writeFile(f.chosenFile, tool == 0 ? souFile() : tool == 1 ? simonEffectsFile() : clusterFile(3000));
    const bool inTools = existing.startsWith("tools/");
    const QString earlier = (inTools ? f.toolsFolder() : game) + existing.mid(existing.indexOf('/'));
    TestSupport::writeFile(earlier, "an earlier result");

    Ttoolsfrm *w = f.create();
    QVERIFY(w->prepareTools(nullptr));
    auto *tools = f.control<QComboBox>("comboboxTools");
    choose(tools, tools->itemText(tool));
    choose(f.control<QComboBox>("comboboxCompressor"), compressor);
    f.answers = { 2 }; // Cancel
    goWithWatchdog(w);
    QCOMPARE(f.boxTexts(),
        QStringList { "A compressed " + extension + " file already exists in "
            + (inTools ? QString("the tools folder") : game)
            + ", if you continue it will be overwritten.\rDo you want to continue?" });
    QCOMPARE(f.runOutputs, QStringList());
    QVERIFY(!QFile::exists(f.batchFile()));
    QCOMPARE(TestSupport::readFile(earlier), "an earlier result");

    // OK runs the tool, which replaces it (SAGA's tool accepts no file
    // that can be made here).
    if (tool == 2)
        return;
    f.boxes.clear();
    f.answers = { 1 };
    goWithWatchdog(w);
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY2(lines(f.runOutputs.value(0)).contains("All Done!"), qPrintable(f.runOutputs.value(0)));
    QVERIFY(TestSupport::readFile(earlier) != "an earlier result");
}

void TestCompressionTools::abrOfferedOnlyWhenItReachesLame()
{
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    QVERIFY(QDir().mkpath(f.toolsFolder()));

    // The installed tools take --abr and encode VBR all the same.
    const InstalledTools::Probe installed = InstalledTools::probe(ProgramLocator::findInstalled("scummvm-tools-cli"));
    QCOMPARE(installed.version, "2.7.0");
    QVERIFY(installed.lameReached);
    QVERIFY(!installed.abrReachesLame);

    Ttoolsfrm *w = f.create();
    auto *mode = f.control<QComboBox>("comboboxMode");
    auto *modes = qobject_cast<QStandardItemModel *>(mode->model());
    QVERIFY(modes->item(1)->isEnabled()); // not known before the tools are looked at
    QVERIFY(w->prepareTools(nullptr));
    QCOMPARE(mode->itemText(1), "ABR");
    QVERIFY(!modes->item(1)->isEnabled());
    const QString hint = "The installed scummvm-tools 2.7.0 never pass an ABR rate on to lame: they encode VBR instead";
    QCOMPARE(modes->item(1)->toolTip(), hint);
    QCOMPARE(f.control<QSpinBox>("spineditABR")->toolTip(), hint);
    QVERIFY(!f.control<QSpinBox>("spineditABR")->isEnabled());
    // The tools' own programs are taken at their word.
    f.addProgram(f.toolsFolder(), "compress_sword2");
    auto *tools = f.control<QComboBox>("comboboxTools");
    choose(tools, tools->itemText(3));
    QVERIFY(modes->item(1)->isEnabled());
    QCOMPARE(f.control<QSpinBox>("spineditABR")->toolTip(), "Min=4 Max=310 (Default=256)");
    choose(tools, tools->itemText(0));
    QVERIFY(!modes->item(1)->isEnabled());

    // Tools that pass the rate on get it offered.
    ToolsFixture g(ToolsFixture::SearchPath::StandInsOnly);
    QVERIFY(QDir().mkpath(g.toolsFolder()));
    for (const char *encoder : { "lame", "oggenc", "flac" })
        g.addProgram(g.bin(), encoder);
    StandInProgram::writeScript(g.bin() + "/scummvm-tools-cli",
        "[ \"$1\" = --version ] && { echo 'ScummVM Tools 9.0.0'; exit 0; }\n"
        "while [ $# -gt 1 ]; do case $1 in --lame-path) lame=$2; shift;; --abr) rate=$2; shift;; esac; shift; done\n"
        "\"$lame\" --abr \"$rate\" tempfile.raw tempfile.mp3\n");
    const InstalledTools::Probe passing = InstalledTools::probe(g.bin() + "/scummvm-tools-cli");
    QCOMPARE(passing.version, "9.0.0");
    QVERIFY(passing.abrReachesLame);
    g.create();
    QVERIFY(g.window->prepareTools(nullptr));
    auto *gModes = qobject_cast<QStandardItemModel *>(g.control<QComboBox>("comboboxMode")->model());
    QVERIFY(gModes->item(1)->isEnabled());
    choose(g.control<QComboBox>("comboboxMode"), "ABR");
    QVERIFY(g.control<QSpinBox>("spineditABR")->isEnabled());
}

void TestCompressionTools::chosenSettingsReachLame()
{
    // A lame of the test's own records what the tool hands it, then encodes.
    ToolsFixture f(ToolsFixture::SearchPath::WithSystemTools);
    const QString record = f.path("lame.args");
    StandInProgram::writeScript(f.bin() + "/lame",
        "printf '%s\\n' \"$*\" >> " + CompressionScript::Quoted(record) + "\nexec /usr/bin/lame \"$@\"\n");
    QVERIFY(QDir().mkpath(f.toolsFolder()));
    f.chosenFile = f.path("MONSTER.SOU");
    TestSupport::writeFile(f.chosenFile, souFile());
    Ttoolsfrm *w = f.create();
    QVERIFY(w->prepareTools(nullptr));
    choose(f.control<QComboBox>("comboboxVBRmin"), "32");
    choose(f.control<QComboBox>("comboboxVBRmax"), "64");
    choose(f.control<QComboBox>("comboboxVBRquality"), "2");
    choose(f.control<QComboBox>("comboboxMPEGquality"), "5");
    goWithWatchdog(w);
    QVERIFY(QFile::exists(f.toolsFolder() + "/monster.so3"));
    const QStringList calls = QString::fromLocal8Bit(TestSupport::readFile(record)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(calls.size(), 2); // one per sound
    for (const QString &call : calls) {
        QVERIFY2(call.contains("--vbr-new -V 2 -b 32 -B 64 ") && call.contains(" -q 5 "), qPrintable(call));
        QVERIFY(!call.contains("--abr"));
    }
}

void TestCompressionTools::failureShownWithoutTerminal_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("leftBehind"); // by the tool, in the tools folder
    QTest::addColumn<QString>("toolSays");
    QTest::newRow("sou") << 0 << "MONSTER.SOU" << QStringList { "tempfile.dat", "tempfile.idx" } << "Bad SOU";
    QTest::newRow("sword2") << 3 << "speech.clu"
                            << QStringList { "tempfile.dat", "tempfile.idx", "tempfile.mp3", "tempfile.wav" }
                            << "Read beyond the end of file";
}

void TestCompressionTools::failureShownWithoutTerminal()
{
    QFETCH(int, tool);
    QFETCH(QString, chosen);
    QFETCH(QStringList, leftBehind);
    QFETCH(QString, toolSays);
    ToolsFixture f(ToolsFixture::SearchPath::ToolsOnly);
    QVERIFY(!ScriptRunner::terminalAvailable());
    QVERIFY(QDir().mkpath(f.toolsFolder()));
    f.chosenFile = f.path(chosen);
    TestSupport::writeFile(f.chosenFile, tool == 0 ? QByteArray("not a speech file") : clusterFile(3000, true));
    QStringList inToolsFolderAtEnd;
    f.beforeRunOutputCloses = [&] { inToolsFolderAtEnd = QDir(f.toolsFolder()).entryList(QDir::Files); };
    Ttoolsfrm *w = f.create();
    QVERIFY(w->prepareTools(nullptr));
    auto *tools = f.control<QComboBox>("comboboxTools");
    choose(tools, tools->itemText(tool));
    goWithWatchdog(w);

    // The run's own window said so; the launcher shows nothing more.
    QCOMPARE(f.boxTexts(), QStringList());
    QCOMPARE(f.runOutputs.size(), 1);
    QVERIFY(f.runOutputWasModal);
    const QStringList shown = lines(f.runOutputs[0]);
    QCOMPARE(shown.last(), "Something went wrong!");
    QVERIFY2(f.runOutputs[0].contains(toolSays), qPrintable(f.runOutputs[0]));
    QVERIFY(!f.runOutputs[0].contains("All Done!"));
    // What the tool left is gone once the window is closed.
    QCOMPARE(inToolsFolderAtEnd, leftBehind);
    QCOMPARE(QDir(f.toolsFolder()).entryList(QDir::Files), QStringList());
    QVERIFY(!QFile::exists(f.batchFile()));
    QVERIFY(w->isEnabled());
}

RAVOLT_TEST_MAIN(TestCompressionTools)
#include "TestCompressionTools.moc"
