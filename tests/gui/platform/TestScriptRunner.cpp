/*
 * Runs small shell scripts through the script runner and the program starter and judges them by
 * the files and output they leave. Each script works in a temporary folder of its own test and
 * prints or creates something only the expected behaviour can produce. Timers and callbacks of the
 * test act while the call under test is still waiting.
 */
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/ProgramStarter.h"
#include "platform/ScriptRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Without a display the script runs without a window and with no input,
// and the wait keeps the application's events flowing.
class TestScriptRunner : public QObject
{
    Q_OBJECT

private slots:
    void runsWithoutInputInFolder();
    void eventsFlowWhileWaiting();
    void missingScriptOrProgram();
    void runReadingHandsOverOutput();
};

void TestScriptRunner::runsWithoutInputInFolder()
{
    QTemporaryDir dir;
    const QString script = dir.filePath("run.sh");
    // At the end of input read fails with status 1 and leaves reply empty, so the line starts with
    // "1 []"; a script that was given input would print something else.
    TestSupport::writeFile(script, "read reply; echo \"$? [$reply] $(pwd)\" > out\n");
    QTimer watchdog;
    watchdog.callOnTimeout([] { qFatal("the script did not end"); });
    // The timer fires only because the wait handles events; a script stuck on its input then ends
    // the test instead of hanging it.
    watchdog.start(30000);
    QVERIFY(ScriptRunner::runAndWait(script, dir.path()));
    QCOMPARE(TestSupport::readFile(dir.filePath("out")), "1 [] " + dir.path().toLocal8Bit() + "\n");
}

void TestScriptRunner::eventsFlowWhileWaiting()
{
    QTemporaryDir dir;
    const QString script = dir.filePath("wait.sh");
    // The script ends only once a timer of the waiting launcher has fired
    // (or gives up after a minute).
    TestSupport::writeFile(script,
        "i=0\nwhile [ ! -e go ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done\n"
        "[ -e go ] && : > out\n");
    QTimer tick;
    tick.setSingleShot(true);
    tick.callOnTimeout([&dir] { TestSupport::writeFile(dir.filePath("go"), ""); });
    tick.start(20);
    QVERIFY(ProgramStarter::startAndWait("/bin/sh", { script }, dir.path()));
    QVERIFY2(QFile::exists(dir.filePath("out")), "no events while waiting");
}

void TestScriptRunner::missingScriptOrProgram()
{
    QTemporaryDir dir;
    QVERIFY(!ScriptRunner::runAndWait(dir.filePath("none.sh"), dir.path()));
    QVERIFY(!ProgramStarter::startAndWait(dir.filePath("no-such-program"), {}, dir.path()));
}

void TestScriptRunner::runReadingHandsOverOutput()
{
    QTemporaryDir dir;
    const QString script = dir.filePath("run.sh");
    // The second line waits until the first has been handed over.
    TestSupport::writeFile(script,
        "echo one; echo two >&2\n"
        "i=0; while [ ! -e seen ] && [ $i -lt 1500 ]; do sleep 0.02; i=$((i+1)); done\n"
        "read reply; echo \"$? $(pwd)\"\n");
    QTimer watchdog;
    watchdog.callOnTimeout([] { qFatal("the script did not end"); });
    // Longer than the script's own limit of 1500 rounds of 0.02 seconds, about 30 seconds, so late
    // output fails a comparison below before this timer ends the run.
    watchdog.start(60000);
    QByteArray output;
    QByteArray beforeSeen;
    QVERIFY(ScriptRunner::runReading(script, dir.path(), [&](const QByteArray &text) {
        output += text;
        // The text may arrive in pieces, so the gathered output is searched. The copy is taken
        // once, before the file that lets the script go on exists.
        if (output.contains("two") && beforeSeen.isEmpty()) {
            beforeSeen = output;
            TestSupport::writeFile(dir.filePath("seen"), "");
        }
    }));
    // Had the output been handed over only at the end, this copy would hold the third line too.
    QCOMPARE(beforeSeen, "one\ntwo\n");
    QCOMPARE(output, "one\ntwo\n1 " + dir.path().toLocal8Bit() + "\n");
    QVERIFY(!ScriptRunner::runReading(dir.filePath("none.sh"), dir.path(), nullptr));
}

RAVOLT_TEST_MAIN(TestScriptRunner)
#include "TestScriptRunner.moc"
