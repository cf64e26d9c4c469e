/*
 * Checks that the launcher finds the installed ScummVM, accepts a game folder for a run, and reads
 * a version recent enough to need no message.
 */
#include "common/TestEnvironment.h"
#include "launch/RunGame.h"
#include "platform/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/RealScummVM.h"

// Against the real interpreter Debian installs.
class TestScummVMProgram : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void installedInterpreterIsFoundAndCurrent();
};

void TestScummVMProgram::cleanup()
{
    // QtTest calls this after each test function, even a failed one, so the path of a temporary
    // folder already deleted does not stay in force.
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

RAVOLT_TEST_GUILESS_MAIN(TestScummVMProgram)
#include "TestScummVMProgram.moc"
