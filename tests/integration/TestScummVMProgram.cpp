#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "launch/RunGame.h"
#include "launch/Shortcut.h"
#include "platform/DesktopShortcut.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/RealScummVM.h"

// Against the real interpreter Debian installs, and against GLib's reading
// of desktop entry files (the one desktops use to start a shortcut).
class TestScummVMProgram : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void installedInterpreterIsFoundAndCurrent();
    void desktopStartsShortcutWithExactArguments_data();
    void desktopStartsShortcutWithExactArguments();
};

void TestScummVMProgram::cleanup()
{
    TestEnvironment::resetLauncherFolder();
    TestEnvironment::resetDesktopFolder();
}

void TestScummVMProgram::installedInterpreterIsFoundAndCurrent()
{
    QTemporaryDir launcher;
    Paths::setLauncherFolder(launcher.path());
    const QString program = ScummVMProgramPath();
    QVERIFY2(!program.isEmpty(), "scummvm is not installed");
    QVERIFY(CheckRunInputs(true, "/usr/share/scummvm/beneath-a-steel-sky/").isEmpty());
    const int version = GetScummVMVersion();
    QVERIFY2(version >= 2700, qPrintable(QString::number(version)));
    QCOMPARE(OldVersionMessage(version), QString());
}

void TestScummVMProgram::desktopStartsShortcutWithExactArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("folder with blanks, ampersand and quotes")
        << QStringList { "-p/home/me/Games/Monkey & \"Co\" 'Ltd'/", " monkey" };
    QTest::newRow("characters a shell or the format would act on")
        << QStringList { "$HOME", "`id`", "\\", "\\\\x", "%f", "%%", "a;b", "~", "*", "", "new\nline" };
}

void TestScummVMProgram::desktopStartsShortcutWithExactArguments()
{
    QFETCH(QStringList, arguments);
    const QString gio = QStandardPaths::findExecutable("gio");
    RAVOLT_REQUIRE_INSTALLED(!gio.isEmpty(), "gio (libglib2.0-bin)");

    QTemporaryDir launcher;
    QTemporaryDir desktop;
    Paths::setLauncherFolder(launcher.path() + "/Ravolt $HOME & 'co'");
    QVERIFY(QDir().mkpath(Paths::launcherFolder()));
    Paths::setDesktopFolder(desktop.path());
    const QString record = launcher.filePath("record");
    StandInProgram::writeRecorder(Paths::launcherFile("scummvm"), record);

    QVERIFY(CreateGameShortcut("Monkey Island (monkey)", "The Secret of Monkey Island", arguments));
    QProcess launch;
    launch.start(gio, { "launch", DesktopShortcut::fileName(desktop.path(), "Monkey Island (monkey)") });
    QVERIFY(launch.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
    // It runs in the launcher's folder, as the Path key says.
    QCOMPARE(
        StandInProgram::readRecord(record), QStringList { QDir(Paths::launcherFolder()).canonicalPath() } + arguments);
}

RAVOLT_TEST_GUILESS_MAIN(TestScummVMProgram)
#include "TestScummVMProgram.moc"
