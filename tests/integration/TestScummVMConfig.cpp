/*
 * Has the launcher write a full set of settings for one game, then lets the real ScummVM read that
 * file and save it again, and checks that the launcher reads the same values back. The file also
 * holds a hand-written entry for a second game and ScummVM's own section, which have to come
 * through both writers unchanged. Each ScummVM run gets its own home folder, so the user's
 * configuration is not touched. The order matters: the values are compared after ScummVM has
 * rewritten the file, and the launcher's second write goes over that rewritten form.
 */
#include "common/SettingsFixture.h"
#include "common/TestEnvironment.h"
#include "formats/TMemIniFile.h"
#include "launch/GameSettingsStore.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "common/EveryOption.h"
#include "common/RealScummVM.h"

namespace
{

const QString skyData = RealScummVM::skyData();

QString scummvm()
{
    return RealScummVM::program();
}

// The defaults describe a run that did not end: they come back unchanged when the start fails, and
// with just the output filled in after a timeout. Check finished before exitCode, because a crash
// leaves the exit code without meaning.
struct Run {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// ScummVM with a home of its own, no window and no sound device, bounded in time.
Run runScummVM(const QString &home, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("SDL_VIDEODRIVER", "dummy");
    env.insert("SDL_AUDIODRIVER", "dummy");
    QProcess p;
    p.setProcessEnvironment(env);
    // Error messages join the normal output, so that a failed check can print the reason ScummVM
    // gave.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(scummvm(), arguments);
    Run run;
    if (!p.waitForStarted(10000))
        return run;
    if (!p.waitForFinished(60000)) {
        p.kill();
        // The second wait collects the killed process before p is destroyed, and what it had
        // printed is still returned.
        p.waitForFinished(5000);
        run.output = QString::fromLocal8Bit(p.readAll());
        return run;
    }
    run.finished = p.exitStatus() == QProcess::NormalExit;
    run.exitCode = p.exitCode();
    run.output = QString::fromLocal8Bit(p.readAll());
    return run;
}

// Every option set, for sky in its data folder.
TLaunchSettings skySettings()
{
    TLaunchSettings s = everyOption();
    s.GameTarget = "sky";
    // The same name stands as languagetype in the catalogue the test writes.
    s.LanguageType = "Sky";
    s.Language = 1;
    s.GamePath = skyData;
    return s;
}

} // namespace

class TestScummVMConfig : public QObject
{
    Q_OBJECT

private slots:
    void settingsSurviveScummVM();
};

void TestScummVMConfig::settingsSurviveScummVM()
{
    RAVOLT_REQUIRE_INSTALLED(!scummvm().isEmpty(), "ScummVM");
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(skyData).isDir(), "Beneath a Steel Sky");

    SettingsFixture f;
    const QString home = f.path("home");
    const QString emptyFolder = f.path("empty");
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(emptyFolder));
    f.writeCatalogue("[sky]\r\nlanguagetype=Sky\r\nbootparamtype=Sky\r\n");
    // ScummVM counts a section as a game only with a gameid, which its own
    // --add writes; the launcher's keys go beside it.
    f.writeIni("# Hand-written\n[scummvm]\nversioninfo=2.7.0\nsavepath=" + f.path("saves").toUtf8()
        + "\n\n[monkey]\ndescription=The Secret of Monkey Island\ngameid=monkey\npath=/nowhere/monkey\n"
          "talkspeed = 90\n\n[sky]\ngameid=sky\ndescription=Beneath a Steel Sky\n");

    const TLaunchSettings written = skySettings();
    WriteGameSettings(written);
    const QString config = "--config=" + f.iniPath();

    const Run list = runScummVM(home, { config, "--list-targets" });
    QVERIFY2(list.finished && list.exitCode == 0, qPrintable(list.output));
    // The name has to start a line and be followed by a blank, so "sky" inside a description or a
    // path does not count.
    QVERIFY2(list.output.contains(QRegularExpression("(^|\\n)sky\\s")), qPrintable(list.output));
    QVERIFY2(list.output.contains(QRegularExpression("(^|\\n)monkey\\s")), qPrintable(list.output));

    // Adding games from a folder without any makes ScummVM save its file.
    const Run add = runScummVM(home, { config, "--add", "--path=" + emptyFolder });
    QVERIFY2(add.finished && add.exitCode == 0, qPrintable(add.output));
    const QByteArray rewritten = f.ini();
    // The blanks around "=" were put in by hand. Their loss proves that ScummVM saved the file;
    // without this check the comparisons below could be reading the launcher's own text.
    QVERIFY2(rewritten.contains("talkspeed=90") && !rewritten.contains("talkspeed = 90"), rewritten.constData());

    const LoadedGame g = LoadGameSettings("sky", TLaunchSettings(), 2);
    QVERIFY(g.error.isEmpty());
    QCOMPARE(g.settings.GamePath, written.GamePath);
    for (const char *name :
        { "GraphicsFilter", "SoundMode", "Language", "Platform", "Joystick", "CdDrive", "MusicVolume", "SfxVolume",
            "SpeechVolume", "MusicTempo", "TalkSpeed", "AspectRatio", "Fullscreen", "Subtitles" })
        QCOMPARE(SettingsFixture::field(g.settings, name), SettingsFixture::field(written, name));

    const TMemIniFile ini(f.iniPath());
    QCOMPARE(ini.readString("sky", "gameid", ""), QByteArray("sky"));
    QCOMPARE(ini.readString("scummvm", "versioninfo", ""), QByteArray("2.7.0"));
    QCOMPARE(ini.readString("scummvm", "savepath", ""), f.path("saves").toUtf8());
    QCOMPARE(ini.readString("monkey", "description", ""), QByteArray("The Secret of Monkey Island"));
    QCOMPARE(ini.readString("monkey", "gameid", ""), QByteArray("monkey"));
    QCOMPARE(ini.readString("monkey", "path", ""), QByteArray("/nowhere/monkey"));
    QCOMPARE(ini.readInteger("monkey", "talkspeed", 0), 90);
    // The four are description, gameid, path and talkspeed; a fifth would mean that a key of sky's
    // had strayed into this section.
    QCOMPARE(ini.sectionKeys("monkey").size(), 4);

    // And the launcher writes over ScummVM's rewrite without harm.
    TLaunchSettings again = written;
    again.MusicTempo = 60;
    WriteGameSettings(again);
    const Run relist = runScummVM(home, { config, "--list-targets" });
    QVERIFY2(relist.output.contains(QRegularExpression("(^|\\n)sky\\s")), qPrintable(relist.output));
    QCOMPARE(LoadGameSettings("sky", TLaunchSettings(), 2).settings.MusicTempo, 60);
}

RAVOLT_TEST_GUILESS_MAIN(TestScummVMConfig)
#include "TestScummVMConfig.moc"
