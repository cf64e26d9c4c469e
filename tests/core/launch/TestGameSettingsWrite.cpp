/*
 * Tests how a game's settings are stored in the ScummVM configuration file and whether they load
 * back unchanged. WriteGameSettings replaces keys where they stand, appends new ones to the game's
 * section, removes those without a value and keeps the rest, so the table test compares whole
 * files, line ends included. When a write fails it throws EIniFileError, and a file that was there
 * must survive. cleared() and clearedKeys() belong together: the second is the text that storing
 * the first produces, so they have to change together.
 */
#include "catalogue/GameTarget.h"
#include "common/EveryOption.h"
#include "common/SettingsFixture.h"
#include "launch/GameSettingsStore.h"
#include "platform/AppError.h"

#include "common/PreferencesFixture.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Qt Test keeps table cells as QVariant, so addColumn and QFETCH need a metatype for this struct.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TLaunchSettings)

namespace
{

// Every option at its Clear All value, for target sky.
TLaunchSettings cleared()
{
    TLaunchSettings s;
    s.GameTarget = "sky";
    s.clearAll();
    return s;
}

// The keys written for cleared(), each line ending in `end`.
QByteArray clearedKeys(const QByteArray &end)
{
    // This is the order in which the writer appends new keys, and it matters because results are
    // compared byte for byte. Platform, joystick, language, drive and music driver are missing,
    // since clearing them removes the key. The filter is 2x, index 1, not the 6 that loading uses
    // for an absent key.
    return "aspect_ratio=true" + end + "fullscreen=false" + end + "subtitles=true" + end + "gfx_mode=2x" + end
        + "speech_volume=192" + end + "music_volume=192" + end + "sfx_volume=192" + end + "tempo=100" + end
        + "talkspeed=60" + end + "path=" + end;
}

// A configuration as ScummVM on Linux writes it.
const QByteArray scummvmFile = "# Global settings\n"
                               "[scummvm]\n"
                               "gfx_mode=opengl\n"
                               "versioninfo=2.7.0\n"
                               "savepath=/home/user/.local/share/scummvm/saves\n"
                               "\n"
                               "# The sky target\n"
                               "[sky]\n"
                               "description=Beneath a Steel Sky (v0.0372 CD/DOS)\n"
                               "gfx_mode=hq3x\n"
                               "path=/old/sky\n"
                               "music_driver=adlib\n"
                               "platform=pc\n"
                               "gameid=sky\n"
                               "language=de\n"
                               "\n"
                               "[monkey]\n"
                               "description=The Secret of Monkey Island (CD/DOS/English)\n"
                               "path=/games/Monkey Island\n"
                               "gameid=monkey\n"
                               "fullscreen=true\n";

} // namespace

class TestGameSettingsWrite : public QObject
{
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void roundTrip_data();
    void roundTrip();
    void defaultFolderIsCreated();
    void failedWrite_data();
    void failedWrite();
    void garbageKeptByteForByte();
    void unusableTargetNotSaved();
};

void TestGameSettingsWrite::write_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<TLaunchSettings>("settings");
    QTest::addColumn<QByteArray>("expected");

    TLaunchSettings s = cleared();
    s.Joystick = 1;
    // A language type with a cleared language removes language=de, and the cleared music driver
    // and platform disappear as well. The appended keys go before the blank line that ends the
    // section, so the gap ahead of [monkey] remains.
    s.LanguageType = "Sky";
    s.GamePath = "  /new/sky  ";
    QTest::newRow("ScummVM's file: keys in place, new ones appended, rest untouched")
        << scummvmFile << s
        << QByteArray("# Global settings\n[scummvm]\ngfx_mode=opengl\nversioninfo=2.7.0\n"
                      "savepath=/home/user/.local/share/scummvm/saves\n\n"
                      "# The sky target\n[sky]\ndescription=Beneath a Steel Sky (v0.0372 CD/DOS)\ngfx_mode=2x\n"
                      "path=/new/sky\ngameid=sky\n"
                      "aspect_ratio=true\nfullscreen=false\njoystick_num=1\nsubtitles=true\n"
                      "speech_volume=192\nmusic_volume=192\nsfx_volume=192\ntempo=100\ntalkspeed=60\n\n"
                      "[monkey]\ndescription=The Secret of Monkey Island (CD/DOS/English)\n"
                      "path=/games/Monkey Island\ngameid=monkey\nfullscreen=true\n");

    QByteArray others = scummvmFile;
    others.replace("[sky]", "[queen]");
    QTest::newRow("new section at the end") << others << cleared() << others + "[sky]\n" + clearedKeys("\n");
    // A new file gets CR LF line ends, while an existing file keeps its own.
    QTest::newRow("no file") << QByteArray() << cleared() << "[sky]\r\n" + clearedKeys("\r\n");

    // TEMPO is rewritten as tempo but keeps its place ahead of the appended keys. The header [Sky]
    // is matched and keeps its spelling; no second section is added.
    s = everyOption();
    s.GameTarget = "sky";
    s.GamePath = "/g/Sky é";
    QTest::newRow("every option, in order; the unstored ones absent")
        << QByteArray("[Sky]\r\nTEMPO=50\r\n") << s
        << QByteArray("[Sky]\r\ntempo=150\r\naspect_ratio=false\r\nfullscreen=true\r\nplatform=mac\r\n"
                      "joystick_num=1\r\nsubtitles=false\r\ngfx_mode=hq3x\r\nmusic_driver=adlib\r\n"
                      "language=cz\r\ncdrom=1\r\nspeech_volume=20\r\nmusic_volume=10\r\nsfx_volume=30\r\n"
                      "talkspeed=70\r\npath=/g/Sky \xC3\xA9\r\n");

    s = cleared();
    s.LanguageType = "Zak";
    s.Language = 1;
    QTest::newRow("Zak writes Maniac codes")
        << QByteArray("[sky]\nlanguage=en\n") << s << "[sky]\nlanguage=de\n" + clearedKeys("\n");

    s = cleared();
    QTest::newRow("no language type removes language")
        << QByteArray("[sky]\nlanguage=en\ncdrom=0\nplatform=pc\njoystick_num=1\nmusic_driver=adlib\n") << s
        << "[sky]\n" + clearedKeys("\n");

    s = cleared();
    // This type has no code list that could turn index 0 into a code, so the stored language=en
    // stays. With an empty type, as in the row before, it is removed.
    s.LanguageType = "Klingon";
    s.Language = 0;
    QTest::newRow("a type without a row leaves language alone")
        << QByteArray("[sky]\nlanguage=en\n") << s << "[sky]\nlanguage=en\n" + clearedKeys("\n");

    s = cleared();
    // Written as they are, the line breaks would start a section named evil. Each becomes a blank,
    // so the whole text stays the value of path.
    s.GamePath = "/a\n[evil]\nkey=1";
    QTest::newRow("a path with line breaks stays one line")
        << QByteArray("[sky]\n") << s << "[sky]\n" + clearedKeys("\n").replace("path=\n", "path=/a [evil] key=1\n");
}

void TestGameSettingsWrite::write()
{
    QFETCH(QByteArray, original);
    QFETCH(TLaunchSettings, settings);
    QFETCH(QByteArray, expected);
    SettingsFixture f;
    if (!original.isEmpty())
        f.writeIni(original);
    WriteGameSettings(settings);
    QCOMPARE(f.ini(), expected);
}

void TestGameSettingsWrite::roundTrip_data()
{
    QTest::addColumn<TLaunchSettings>("settings");
    QTest::addColumn<QByteArray>("languageType");

    TLaunchSettings s = cleared();
    s.GraphicsFilter = 6;
    s.LanguageType = "Dig";
    s.Language = 2;
    QTest::newRow("Dig index 2") << s << QByteArray("Dig");

    s = cleared();
    // 0 is a real choice for filter, platform and drive. It has to be stored and not taken for
    // unset, which is -1 for platform and drive.
    s.GraphicsFilter = 0;
    s.SoundMode = 6;
    s.Platform = 0;
    s.Joystick = 1;
    s.CdDrive = 0;
    s.LanguageType = "Zak";
    s.Language = 4;
    s.AspectRatio = false;
    s.Fullscreen = true;
    s.Subtitles = false;
    s.MusicVolume = 0;
    s.SfxVolume = 255;
    s.SpeechVolume = 128;
    s.MusicTempo = 50;
    s.TalkSpeed = 100;
    QTest::newRow("every option away from its default") << s << QByteArray("Zak");
}

void TestGameSettingsWrite::roundTrip()
{
    QFETCH(TLaunchSettings, settings);
    QFETCH(QByteArray, languageType);
    SettingsFixture f;
    // Loading takes the language type from the catalogue, not from the configuration file. The
    // entry must name the same type as the settings, or the code would be looked up in another
    // list.
    f.writeCatalogue("[sky]\r\nlanguagetype=" + languageType + "\r\n");
    f.writeIni(scummvmFile);
    TLaunchSettings s = settings;
    // Loading drops a path whose folder does not exist, so the fixture's own folder is used here.
    s.GamePath = f.path("");
    WriteGameSettings(s);

    // Loading into default settings rather than into s means that a matching value has to come
    // from the file or its defaults.
    const LoadedGame g = LoadGameSettings("sky", TLaunchSettings(), 2);
    for (const char *name :
        { "GraphicsFilter", "SoundMode", "Language", "Platform", "Joystick", "CdDrive", "MusicVolume", "SfxVolume",
            "SpeechVolume", "MusicTempo", "TalkSpeed", "AspectRatio", "Fullscreen", "Subtitles" })
        QCOMPARE(SettingsFixture::field(g.settings, name), SettingsFixture::field(s, name));
    QCOMPARE(g.settings.GamePath, s.GamePath.trimmed());
    QCOMPARE(g.settings.LanguageType, s.LanguageType);
}

void TestGameSettingsWrite::defaultFolderIsCreated()
{
    // A fresh account has no ScummVM configuration folder until ScummVM
    // first runs; the first Run still stores its settings.
    QTemporaryDir home;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    {
        const PreferencesFixture preferences;
        TLaunchSettings s = cleared();
        s.GameTarget = "sky";
        WriteGameSettings(s);
    }
    const QString written = home.filePath("config/scummvm/scummvm.ini");
    // Restored before the checks, because a failing QVERIFY returns from the function at once and
    // would leave the variable changed for later tests.
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QVERIFY(QFile::exists(written));
    QVERIFY(TestSupport::readFile(written).startsWith("[sky]\r\n"));
}

void TestGameSettingsWrite::failedWrite_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("missing folder") << "gone" << false;
    QTest::newRow("configuration file is a folder") << "folder" << false;
    QTest::newRow("read-only folder and file") << "locked" << true;
}

void TestGameSettingsWrite::failedWrite()
{
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    SettingsFixture f;
    const QString dir = f.path(folder);
    // Set before iniPath() and writeIni() are used, since both follow this preference into the
    // chosen folder.
    Preferences::write(Preferences::inipath, dir);
    if (folder == "folder")
        QVERIFY(QDir().mkpath(f.iniPath()));
    if (readOnly) {
        QVERIFY(QDir().mkpath(dir));
        f.writeIni(scummvmFile);
        // A writable file in a read-only folder is rewritten in place.
        QFile::setPermissions(f.iniPath(), QFile::ReadOwner);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
        // Permission bits do not bind root, so the probe finds out whether the folder is really
        // closed. If it is not, the permissions are put back before QSKIP, which leaves the
        // function.
        QFile probe(dir + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into read-only folders");
        }
    }
    try {
        WriteGameSettings(cleared());
        QFAIL("the write reported success");
    } catch (const EIniFileError &e) {
        QCOMPARE(e.message(), QString("Unable to write to %1").arg(f.iniPath()));
    }
    if (readOnly) {
        QCOMPARE(f.ini(), scummvmFile);
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList { "scummvm.ini" });
        // Files cannot be deleted from a folder without write permission on it, so it is given
        // back before the fixture ends.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void TestGameSettingsWrite::garbageKeptByteForByte()
{
    SettingsFixture f;
    QByteArray noise(256 * 1024, Qt::Uninitialized);
    // The largest product, 262143 * 7919, is about 2.08 billion and still fits a 32-bit int; a
    // buffer a little larger would overflow it.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + (i >> 5)) & 0xFF);
    noise.replace('[', '{'); // no sections in the noise
    noise += '\n';
    f.writeIni(noise);
    WriteGameSettings(cleared());
    const QByteArray out = f.ini();
    QVERIFY(out.startsWith(noise));
    // New lines take the file's first line end.
    qsizetype first = 0;
    while (noise[first] != '\r' && noise[first] != '\n')
        ++first;
    // LF counts as a line end, CR LF as one, and a CR followed by another byte as one of its own.
    // The LF added to the noise stops the search above and keeps first + 1 inside the array when a
    // CR is found.
    const QByteArray end = noise[first] == '\n' ? "\n" : (noise[first + 1] == '\n' ? "\r\n" : "\r");
    QCOMPARE(out.sliced(noise.size()), "[sky]" + end + clearedKeys(end));
}

void TestGameSettingsWrite::unusableTargetNotSaved()
{
    // A target that would add a section or an option of its own to the file
    // is refused before anything is written.
    SettingsFixture f;
    f.writeIni(scummvmFile);
    TLaunchSettings s = cleared();
    // CheckGameTarget rejects this text, which is shaped like a command-line option, and the
    // exception must carry that function's message.
    s.GameTarget = "--config=evil.ini";
    try {
        WriteGameSettings(s);
        QFAIL("the write reported success");
    } catch (const EIniFileError &e) {
        QCOMPARE(e.message(), Catalogue::CheckGameTarget(s.GameTarget));
    }
    QCOMPARE(f.ini(), scummvmFile);
}

RAVOLT_TEST_GUILESS_MAIN(TestGameSettingsWrite)
#include "TestGameSettingsWrite.moc"
