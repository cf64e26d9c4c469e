/*
 * Runs short shell scripts through ProgramStarter and checks what the caller learns about them.
 * startWatched() returns an object whose signals report an early failure and the end of the watch,
 * so those tests attach spies and let the event loop run. runAndRead() instead hands back the exit
 * status and both output streams in one result. Each script sits in a temporary folder that goes
 * away with its test.
 */
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/ProgramStarter.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

// Starting a program watched for its first moments.
class TestProgramStarter : public QObject
{
    Q_OBJECT

private slots:
    void watch_data();
    void watch();
    void keepsRunningPastTheWatch();
    void watcherGoneProgramStays();
    void notStarted();
    void runAndRead();
};

void TestProgramStarter::watch_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");

    // The script's $1 is the --floppy-intro that watch() passes. The expected output holds the
    // line from standard output and the one from standard error, joined in the order they were
    // written.
    QTest::newRow("ends with a failure") << QByteArray(
        "echo starting\necho \"scummvm: Unrecognized option '$1'\" >&2\nexit 1\n")
                                         << true << 1
                                         << QByteArray("starting\nscummvm: Unrecognized option '--floppy-intro'\n");
    QTest::newRow("ends well") << QByteArray("echo done\nexit 0\n") << false << 0 << QByteArray();
    // Death by a signal is expected as the shell would report it, 128 plus the signal's number:
    // SIGSEGV is 11 on Linux, which gives 139.
    QTest::newRow("killed by a signal") << QByteArray("kill -SEGV $$\n") << true << 128 + SIGSEGV << QByteArray();
}

void TestProgramStarter::watch()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, failed);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    QTemporaryDir dir;
    const QString program = dir.filePath("prog");
    StandInProgram::writeScript(program, body);
    WatchedProgram *run
        = ProgramStarter::startWatched(program, { "--floppy-intro" }, ShowMode::Minimized, 5000, nullptr);
    QVERIFY(run);
    // Started without a parent, so the test has to delete it, also when a check below returns
    // early.
    std::unique_ptr<WatchedProgram> owned(run);
    QSignalSpy failures(run, &WatchedProgram::failedEarly);
    QSignalSpy ended(run, &WatchedProgram::watchEnded);
    // An ended program ends the watch before its time.
    QVERIFY(ended.wait(4000));
    QCOMPARE(failures.size(), failed ? 1 : 0);
    if (failed) {
        QCOMPARE(failures.at(0).at(0).toInt(), status);
        QCOMPARE(failures.at(0).at(1).toByteArray(), output);
    }
    QVERIFY(!run->isWatching());
}

void TestProgramStarter::keepsRunningPastTheWatch()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("prog");
    // With exec, sleep takes over the shell's process, so the signal sent to that process id
    // reaches the program itself and no child is left sleeping.
    StandInProgram::writeScript(program, "echo hello\nexec sleep 30\n");
    std::unique_ptr<WatchedProgram> run(ProgramStarter::startWatched(program, {}, ShowMode::Minimized, 300, nullptr));
    QVERIFY(run);
    QSignalSpy failures(run.get(), &WatchedProgram::failedEarly);
    QSignalSpy ended(run.get(), &WatchedProgram::watchEnded);
    QVERIFY(ended.wait(3000));
    QCOMPARE(failures.size(), 0);
    QVERIFY(TestSupport::processRunning(run->processId()));
    // What fails after the watch is ScummVM's own business: by the time the
    // watcher has reaped it, it would have said so.
    const qint64 pid = run->processId();
    ::kill(pid_t(pid), SIGTERM);
    // A process that has ended keeps its /proc entry until its parent reaps it, so the entry's
    // disappearance shows that the watcher has done so.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QString("/proc/%1").arg(pid)), 30000);
    QCOMPARE(failures.size(), 0);
}

void TestProgramStarter::watcherGoneProgramStays()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("prog");
    StandInProgram::writeScript(program, "exec sleep 30\n");
    WatchedProgram *run = ProgramStarter::startWatched(program, {}, ShowMode::Hidden, 5000, nullptr);
    QVERIFY(run);
    const qint64 pid = run->processId();
    // Deleted well inside the 5000 ms watch, so the watcher goes while it is still watching.
    delete run;
    QVERIFY(TestSupport::processRunning(pid));
    ::kill(pid_t(pid), SIGKILL);
}

void TestProgramStarter::notStarted()
{
    QTemporaryDir dir;
    // A program that cannot be started gives a null pointer rather than an object that fails
    // later.
    QVERIFY(!ProgramStarter::startWatched(dir.filePath("missing"), {}, ShowMode::Hidden, 1000, nullptr));
}

void TestProgramStarter::runAndRead()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("prog");
    StandInProgram::writeScript(program, "echo \"out $1\"\necho err >&2\nexit 3\n");
    // The blank in "a b" shows that an argument reaches the program whole: split in two, $1 would
    // be only "a".
    const ProgramOutput out = ProgramStarter::runAndRead(program, { "a b" }, 5000);
    QVERIFY(out.finished);
    QCOMPARE(out.exitStatus, 3);
    QCOMPARE(out.standardOutput, QByteArray("out a b\n"));
    QCOMPARE(out.standardError, QByteArray("err\n"));

    // A program that does not answer in time is ended.
    const QString pidFile = dir.filePath("pid");
    // The script notes its process id before exec, which keeps that id, so the test can look for
    // the program after runAndRead() has given up on it.
    StandInProgram::writeScript(program, "echo $$ > '" + pidFile.toLocal8Bit() + "'\nexec sleep 30\n");
    QVERIFY(!ProgramStarter::runAndRead(program, {}, 300).finished);
    const qint64 pid = TestSupport::readFile(pidFile).trimmed().toLongLong();
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::processRunning(pid), 10000);
}

RAVOLT_TEST_GUILESS_MAIN(TestProgramStarter)
#include "TestProgramStarter.moc"
