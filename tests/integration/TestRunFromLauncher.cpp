/*
 * Drives the launcher's window as a user would and checks that a click on Run brings up the real
 * ScummVM with sky. A shell script in the launcher's folder takes the interpreter's place, leaving
 * two files to follow: one with the process id, one with the output. The test waits for the id
 * first, so that it can end the process whatever happens next, and then for the output that shows
 * the game was picked.
 */
#include "common/MainfrmFixture.h"

#include "common/RealScummVM.h"
#include "common/TestEnvironment.h"
#include "widgets/ToggleImage.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include <csignal>

#include <sys/types.h>

namespace
{

// The file's bytes; empty while it does not exist yet.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Run through the window starts the installed interpreter on the game.
class TestRunFromLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsRealInterpreter();
};

void TestRunFromLauncher::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::program()).isExecutable(), "ScummVM");
}

void TestRunFromLauncher::runsRealInterpreter()
{
    RAVOLT_REQUIRE_INSTALLED(QFileInfo(RealScummVM::skyData()).isDir(), "Beneath a Steel Sky");
    MainfrmFixture f;
    Preferences::write(Preferences::closeonrun, 0);
    Preferences::write(Preferences::alwayswriteini, 0);
    const QString log = f.path("scummvm.log");
    const QString pidFile = f.path("scummvm.pid");
    // The launcher does not capture the output of a run: the stand-in keeps
    // it, then becomes the real interpreter with the same arguments. Its
    // questions are answered by the interpreter itself.
    StandInProgram::writeScript(Paths::launcherFile("scummvm"),
        "case \"$1\" in --version|--detect|--list-saves|--list-audio-devices) exec "
            + RealScummVM::program().toLocal8Bit() + " \"$@\";; esac\necho $$ > '" + pidFile.toLocal8Bit() + "'\nexec "
            + RealScummVM::program().toLocal8Bit() + " \"$@\" > '" + log.toLocal8Bit() + "' 2>&1\n");
    // Set before the click so that the started process can inherit them; the guard unsets them
    // even when a failed check returns early.
    qputenv("SDL_VIDEODRIVER", "dummy");
    qputenv("SDL_AUDIODRIVER", "dummy");
    auto environment = qScopeGuard([] {
        qunsetenv("SDL_VIDEODRIVER");
        qunsetenv("SDL_AUDIODRIVER");
    });

    TMainfrm *w = f.createShown();
    QVERIFY(f.chooseGame("sky"));
    QCOMPARE(control<ToggleImage>(w, "imgCloseOnRun")->state(), 0);
    control<QLineEdit>(w, "editboxpath")->setText(RealScummVM::skyData());
    QTest::mouseClick(control<QPushButton>(w, "btnrun"), Qt::LeftButton);
    QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxTexts().join('\n')));

    // The shell creates the file before echo fills it, so the wait is for text, not for existence.
    // exec keeps the process id, so "4242\n" gives 4242, the interpreter's own.
    QVERIFY(QTest::qWaitFor([&] { return !contents(pidFile).trimmed().isEmpty(); }, 15000));
    const pid_t pid = pid_t(contents(pidFile).trimmed().toLong());
    // Text that is no number converts to 0, and kill() with 0 would signal the test's own process
    // group.
    QVERIFY(pid > 0);
    auto stop = qScopeGuard([pid] {
        if (TestSupport::processRunning(pid)) {
            ::kill(pid, SIGTERM);
            if (!QTest::qWaitFor([pid] { return !TestSupport::processRunning(pid); }, 5000))
                ::kill(pid, SIGKILL);
        }
    });

    const bool started = QTest::qWaitFor(
        [&] {
            const QByteArray text = contents(log);
            return text.contains("User picked target 'sky'") && text.contains("Beneath a Steel Sky");
        },
        30000);
    // Read afresh, so a timeout reports whatever the log holds by then.
    const QByteArray text = contents(log);
    QVERIFY2(started, text.constData());
    QVERIFY2(!text.contains("Unrecognized option"), text.constData());
    QVERIFY(w->isVisible());
}

RAVOLT_TEST_MAIN(TestRunFromLauncher)
#include "TestRunFromLauncher.moc"
