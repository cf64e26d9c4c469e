#include "MainfrmFixture.h"

#include "app/gui/Startup.h"
#include "app/widgets/TrayIcon.h"
#include "common/TestEnvironment.h"

#include "common/OddFiles.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTimer>

// The program as the scheduled task starts it.
class TestMainfrmUnattended : public QObject
{
    Q_OBJECT

private slots:
    void onlyHiddenMainWindow();
    void scheduledRunAlwaysEnds_data();
    void scheduledRunAlwaysEnds();
};

void TestMainfrmUnattended::onlyHiddenMainWindow()
{
    MainfrmFixture f;
    Startup::Windows w = Startup::createWindows(RunMode::Unattended);
    QCOMPARE(w.creationOrder, QStringList { "Mainfrm" });
    QVERIFY(w.main);
    QVERIFY(!w.readme);
    QVERIFY(!w.main->isVisible());
    QVERIFY(w.main->trayIcon()->isActive());
    QCOMPARE(w.main->trayIcon()->menu(), control<QMenu>(w.main, "PopupMenu3"));
    QCOMPARE(control<QMenu>(w.main, "PopupMenu3")->actions().size(), 1);
    QCOMPARE(control<QMenu>(w.main, "PopupMenu3")->actions()[0]->text(), QString("Cancel download and exit"));
    QCOMPARE(w.main->trayIcon()->hint(), QString("Downloading ScummVM Daily Build"));
    QVERIFY(w.main->endRequested());

    // The end request stops the program's message loop as soon as it runs.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(f.boxes.isEmpty());
}

void TestMainfrmUnattended::scheduledRunAlwaysEnds_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("launcher folder writable") << "writable" << 0 << "";
    // Root may write anywhere, so the folder lies under a file instead.
    QTest::newRow("launcher folder not writable")
        << "unwritable" << 1 << "ScummVM Ravolt: Could not find or create ScummVMRavolt.ini";
    QTest::newRow("catalogue is a FIFO") << "fifo" << 1
                                         << "ScummVM Ravolt: Cannot open file \"%1\". Not a regular file";
}

// The program as the scheduled task starts it, in a process of its own: a
// message box would wait for a click forever, so ending by itself within
// the time shows that none was shown.
void TestMainfrmUnattended::scheduledRunAlwaysEnds()
{
    QFETCH(QString, setup);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString folder = dir.path();
    if (setup == "unwritable") {
        TestSupport::writeFile(dir.filePath("file"), "x");
        folder = dir.filePath("file/cd");
    } else if (setup == "fifo") {
        // Opening a FIFO that has no writer normally blocks, so this row also shows that the kind
        // of file is looked at before it is read.
        QVERIFY(OddFiles::makeFifo(dir.filePath("ScummVMRavolt.ini")));
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This variable sends main of the same test executable into its child branch, which supplies
    // the -U argument itself; hence the empty argument list below.
    env.insert("RAVOLT_TEST_LAUNCHER_FOLDER", folder);
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(run.waitForStarted());
    if (!run.waitForFinished(60000)) {
        run.kill();
        run.waitForFinished();
        QFAIL("the unattended run did not end by itself");
    }
    const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), exitCode);
    // Other output on the error stream is tolerated, the program's own prefix is not. In the FIFO
    // row "%1" becomes the full path of the ini file; a message without the marker passes through
    // arg unchanged.
    if (message.isEmpty())
        QVERIFY2(!errors.contains("ScummVM Ravolt:"), qPrintable(errors));
    else
        QVERIFY2(errors.contains(message.arg(QDir(folder).filePath("ScummVMRavolt.ini"))), qPrintable(errors));
}

int main(int argc, char *argv[])
{
    // The child of scheduledRunAlwaysEnds: the program itself, run with -U.
    if (qEnvironmentVariableIsSet("RAVOLT_TEST_LAUNCHER_FOLDER")) {
        TestEnvironment ravoltTestEnvironment;
        Paths::setLauncherFolder(qEnvironmentVariable("RAVOLT_TEST_LAUNCHER_FOLDER"));
        char unattendedArgument[] = "-U";
        char *childArguments[] = { argv[0], unattendedArgument, nullptr };
        return Startup::run(2, childArguments);
    }

    TestEnvironment ravoltTestEnvironment;
    QApplication app(argc, argv);
    TestMainfrmUnattended test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestMainfrmUnattended.moc"
