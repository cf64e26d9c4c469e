#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/ProgramStarter.h"
#include "platform/ScriptRunner.h"

#include <QElapsedTimer>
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
    TestSupport::writeFile(script, "read reply; echo \"$? [$reply] $(pwd)\" > out\n");
    QTimer watchdog;
    watchdog.callOnTimeout([] { qFatal("the script did not end"); });
    watchdog.start(30000);
    QVERIFY(ScriptRunner::runAndWait(script, dir.path()));
    QCOMPARE(TestSupport::readFile(dir.filePath("out")), "1 [] " + dir.path().toLocal8Bit() + "\n");
}

void TestScriptRunner::eventsFlowWhileWaiting()
{
    QTemporaryDir dir;
    const QString script = dir.filePath("slow.sh");
    TestSupport::writeFile(script, "sleep 0.5\n");
    int ticks = 0;
    QTimer tick;
    tick.callOnTimeout([&ticks] { ++ticks; });
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(ProgramStarter::startAndWait("/bin/sh", { script }, dir.path()));
    QVERIFY(clock.elapsed() >= 450);
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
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
    watchdog.start(60000);
    QByteArray output;
    QByteArray beforeSeen;
    QVERIFY(ScriptRunner::runReading(script, dir.path(), [&](const QByteArray &text) {
        output += text;
        if (output.contains("two") && beforeSeen.isEmpty()) {
            beforeSeen = output;
            TestSupport::writeFile(dir.filePath("seen"), "");
        }
    }));
    QCOMPARE(beforeSeen, "one\ntwo\n");
    QCOMPARE(output, "one\ntwo\n1 " + dir.path().toLocal8Bit() + "\n");
    QVERIFY(!ScriptRunner::runReading(dir.filePath("none.sh"), dir.path(), nullptr));
}

RAVOLT_TEST_MAIN(TestScriptRunner)
#include "TestScriptRunner.moc"
