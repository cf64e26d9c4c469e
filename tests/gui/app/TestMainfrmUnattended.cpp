#include "common/MainfrmFixture.h"

#include "app/gui/Startup.h"
#include "app/gui/UnattendedRun.h"
#include "catalogue/CatalogueFile.h"
#include "common/TestEnvironment.h"

#include "common/HttpServer.h"
#include "common/Minisigner.h"
#include "common/OddFiles.h"
#include "platform/Clock.h"
#include "update/WebCopy.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace
{
// Serves both as the default stall timeout and as the step by which the stall row advances the
// clock, so one step is a whole timeout.
constexpr int StallMs = 2000;
} // namespace

// The program as the scheduled task starts it.
class TestMainfrmUnattended : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each data row too, so time advanced in one row does not carry over
    // into the next.
    void init() { m_clock = std::make_unique<ManualClock>(); }
    void cleanup();
    void downloadsVerifiesInstallsWithoutAnyWidget();
    void createsNoWindows();
    void scheduledRunEndsWithItsStatus_data();
    void scheduledRunEndsWithItsStatus();
    void failuresAreSilent_data();
    void failuresAreSilent();
    void cancelFromTrayMenu();
    void withoutDisplay_data();
    void withoutDisplay();

private:
    // A launcher folder with a server, the publisher's key and a signed
    // stand-in installer.
    struct Site {
        // The fixture has to come first: the server's initializer asks it for the www folder, and
        // in reverse order of destruction the server goes before the fixture.
        MainfrmFixture f;
        HttpServer server { f.path("www") };
    };
    void publishInstaller(const QString &folder, const QString &record, bool sign);
    void publishInstaller(Site &site, bool sign);

    QTemporaryDir m_keys;
    // Time moves only when a test says so: a loaded machine never stalls a
    // download.
    std::unique_ptr<ManualClock> m_clock;
};

void TestMainfrmUnattended::initTestCase()
{
    QVERIFY(Minisigner::makeKeys(m_keys.path(), "publisher"));
    WebCopy::setDefaultStallTimeout(StallMs);
}

void TestMainfrmUnattended::cleanup()
{
    // The setting is static and would reach the next test. Qt Test calls cleanup() after a failed
    // check as well, so it is put back in that case too.
    MessageBoxes::setUnattended(false);
    m_clock.reset();
}

// The form for tests that have only a folder and no Site. The installer is written before it is
// signed, because the signature covers its bytes. The public key is written even when sign is
// false, so the unsigned case fails for want of a signature and not for want of a key.
void TestMainfrmUnattended::publishInstaller(const QString &folder, const QString &record, bool sign)
{
    const QString installer = folder + "/www/downloads/scummvmwin32.exe";
    QDir().mkpath(QFileInfo(installer).absolutePath());
    StandInProgram::writeRecorder(installer, record);
    if (sign)
        QVERIFY(Minisigner::sign(m_keys.filePath("publisher.key"), installer));
    TestSupport::writeFile(folder + "/trusted-keys.pub", TestSupport::readFile(m_keys.filePath("publisher.pub")));
}

void TestMainfrmUnattended::publishInstaller(Site &site, bool sign)
{
    publishInstaller(site.f.dir(), site.f.record(), sign);
    // Tests that need another server or a faulty answer write this preference again after the
    // call.
    Preferences::write(Preferences::dailybuildserver, site.server.url());
}

void TestMainfrmUnattended::downloadsVerifiesInstallsWithoutAnyWidget()
{
    Site site;
    publishInstaller(site, true);
    // An older file under the download's name: the run has to replace it, since this text could
    // not write the installer's record.
    TestSupport::writeFile(site.f.path("scummvmwin32.exe"), "old build");
    QCOMPARE(QApplication::allWidgets().size(), 0);
    // Without a tray (the offscreen platform has none) not a single widget
    // exists at any time of the run.
    qsizetype widgets = 0;
    // The timer ticks while run() processes events and keeps the largest count it sees, so a
    // widget that is gone again before run() returns can still be noticed.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] { widgets = qMax(widgets, QApplication::allWidgets().size()); });
    watch.start(5);
    QCOMPARE(UnattendedRun::run(), 0);
    watch.stop();
    QCOMPARE(widgets, 0);
    QCOMPARE(QApplication::allWidgets().size(), 0);
    QCOMPARE(site.f.boxes.size(), 0);
    // The installer is a process of its own and may still be writing when run() returns, so its
    // record gets up to ten seconds to appear.
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(site.f.record()); }, 10000));
    QCOMPARE(StandInProgram::readRecord(site.f.record()),
        QStringList({ site.f.dir(), "/a", "/verysilent", "/dir=" + site.f.dir() + "/", "/noicons" }));
    QStringList paths;
    for (const QJsonObject &r : site.server.requests())
        paths.append(r["path"].toString());
    // No compatibility update in this mode.
    QCOMPARE(paths, QStringList({ "/downloads/scummvmwin32.exe", "/downloads/scummvmwin32.exe.minisig" }));
}

void TestMainfrmUnattended::createsNoWindows()
{
    MainfrmFixture f;
    const Startup::Windows w = Startup::createWindows(RunMode::Unattended);
    QCOMPARE(w.creationOrder, QStringList());
    QVERIFY(!w.main);
    QCOMPARE(QApplication::allWidgets().size(), 0);
}

void TestMainfrmUnattended::scheduledRunEndsWithItsStatus_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("reasons"); // the lines on the error stream
    QTest::newRow("build verified and started") << "verified" << 0 << QStringList();
    QTest::newRow("no server") << "writable" << 1
                               << QStringList { "ScummVM Ravolt: File not found SERVER/downloads/scummvmwin32.exe" };
    // Root may write anywhere, so the folder lies under a file instead.
    QTest::newRow("launcher folder not writable")
        << "unwritable" << 1
        << QStringList { "ScummVM Ravolt: " + Catalogue::CreateFailedMessage.simplified(),
               "ScummVM Ravolt: Error while downloading: Cannot create file FOLDER/scummvmwin32.exe" };
    QTest::newRow("catalogue is a FIFO") << "fifo" << 1
                                         << QStringList {
                                                "ScummVM Ravolt: File not found SERVER/downloads/scummvmwin32.exe"
                                            };
    // The 2 in the expected text is the deadline that the test hands to the child through
    // RAVOLT_TEST_DEADLINE.
    QTest::newRow("trickle past a short deadline")
        << "trickle" << 1
        << QStringList { "ScummVM Ravolt: Error while downloading: The download of scummvmwin32.exe did not end "
                         "within the 2 seconds allowed" };
}

// The program as the scheduled task starts it, in a process of its own: a
// message box would wait for a click forever, so ending by itself within
// the time shows that none was shown.
void TestMainfrmUnattended::scheduledRunEndsWithItsStatus()
{
    QFETCH(QString, setup);
    QFETCH(int, exitCode);
    QFETCH(QStringList, reasons);
    QTemporaryDir dir;
    QString folder = dir.path();
    // Stays in use for the rows that start no server; the verified and trickle rows replace it
    // below.
    QString server = HttpServer::refusedUrl();
    std::unique_ptr<HttpServer> www;
    if (setup == "unwritable") {
        TestSupport::writeFile(dir.filePath("file"), "x");
        folder = dir.filePath("file/cd");
    } else if (setup == "fifo") {
        // Opening a FIFO to read normally blocks until a writer comes, and none comes here. A run
        // that read the catalogue like a plain file would hang until the 60 second limit.
        QVERIFY(OddFiles::makeFifo(dir.filePath("ScummVMRavolt.ini")));
    } else if (setup == "verified" || setup == "trickle") {
        publishInstaller(folder, dir.filePath("installer.rec"), true);
        www = std::make_unique<HttpServer>(dir.filePath("www"));
        server = www->url(setup == "trickle" ? "trickle-200" : QString());
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RAVOLT_TEST_LAUNCHER_FOLDER", folder);
    env.insert("RAVOLT_TEST_DAILY_SERVER", server);
    if (setup == "trickle")
        env.insert("RAVOLT_TEST_DEADLINE", "2");
    run.setProcessEnvironment(env);
    // The child is this same executable. RAVOLT_TEST_LAUNCHER_FOLDER in its environment sends
    // main() down its other branch, so no arguments are passed.
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(run.waitForStarted());
    // A child that hangs is killed and waited for before the test fails, so that no process
    // outlives its QProcess object.
    if (!run.waitForFinished(60000)) {
        run.kill();
        run.waitForFinished();
        QFAIL("the unattended run did not end by itself");
    }
    QStringList lines;
    for (const QString &line : QString::fromLocal8Bit(run.readAllStandardError()).split('\n')) {
        // The error stream may also carry messages from Qt or the platform; only the program's own
        // lines are compared.
        if (line.startsWith("ScummVM Ravolt:"))
            lines.append(line);
    }
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), exitCode);
    // The rows are built before folder and server are known, so the placeholders are filled in
    // here: with the folder /tmp/a/file/cd, "FOLDER/scummvmwin32.exe" becomes
    // "/tmp/a/file/cd/scummvmwin32.exe".
    for (QString &reason : reasons)
        reason.replace("FOLDER", folder).replace("SERVER", server);
    // Sorting both lists leaves the order of the messages open, while a missing, extra or repeated
    // line still fails.
    lines.sort();
    reasons.sort();
    QCOMPARE(lines, reasons);
    if (setup == "verified")
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(dir.filePath("installer.rec")); }, 10000));
    else
        QVERIFY(QDir(folder).entryList({ "scummvmwin32*" }, QDir::Files | QDir::Hidden).isEmpty());
}

void TestMainfrmUnattended::failuresAreSilent_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("no server") << "refused";
    QTest::newRow("status 404") << "404";
    QTest::newRow("unsigned") << "unsigned";
    QTest::newRow("server stalls") << "stall";
    QTest::newRow("empty answer") << "empty";
}

void TestMainfrmUnattended::failuresAreSilent()
{
    QFETCH(QString, fault);
    Site site;
    publishInstaller(site, fault != "unsigned");
    if (fault == "refused")
        Preferences::write(Preferences::dailybuildserver, HttpServer::refusedUrl());
    // The signature file stays on the server, so it is the installer alone that cannot be fetched.
    if (fault == "404")
        QFile::remove(site.f.path("www/downloads/scummvmwin32.exe"));
    if (fault == "stall" || fault == "empty")
        Preferences::write(Preferences::dailybuildserver, site.server.url(fault == "stall" ? "stall-100" : "empty"));
    // Time runs on for the stalling server once it has the request, past
    // whatever it still sends before it falls silent.
    QTimer stalled;
    // The clock stands still until the request is in, so connecting cannot time out. After that
    // each tick adds a full timeout: three ticks move it by 6000 ms, and one tick after the last
    // bytes is enough.
    stalled.callOnTimeout([&] {
        if (!site.server.requests().isEmpty())
            m_clock->advance(StallMs);
    });
    if (fault == "stall")
        stalled.start(20);
    QCOMPARE(UnattendedRun::run(), 1);
    QCOMPARE(site.f.boxes.size(), 0);
    QVERIFY(!QFile::exists(site.f.path("scummvmwin32.exe")));
    // Kept before the record check: once a program started later has run, a missing record means
    // that the installer was not started, rather than that it was slow to write.
    QVERIFY(StandInProgram::laterProgramHasRun(site.f.dir()));
    QVERIFY(!QFile::exists(site.f.record()));
}

void TestMainfrmUnattended::cancelFromTrayMenu()
{
    Site site;
    publishInstaller(site, true);
    const QString installer = site.f.path("www/downloads/scummvmwin32.exe");
    QFile f(installer);
    QVERIFY(f.open(QIODevice::Append));
    f.write(QByteArray(100000, '#'));
    // Closed before signing, because QFile buffers writes and the signer has to read the appended
    // bytes. The earlier signature no longer fits the longer file; without a new one the run could
    // end with 1 for a bad signature instead of the cancel.
    f.close();
    QVERIFY(Minisigner::sign(m_keys.filePath("publisher.key"), installer));
    Preferences::write(Preferences::dailybuildserver, site.server.url("slow-4096-20"));
    // The user picks the tray's one item once the file has begun to arrive.
    QTimer pick;
    connect(&pick, &QTimer::timeout, this, [&] {
        // Both name patterns are needed because a partial download may have a hidden name. The
        // timer goes on ticking after the first match, so the click may arrive more than once
        // before the run ends.
        if (!QDir(site.f.dir())
                 .entryList({ ".*scummvmwin32*", "*scummvmwin32*" }, QDir::Files | QDir::Hidden)
                 .isEmpty())
            UnattendedRun::MenuCancelDownloadClick();
    });
    pick.start(20);
    QCOMPARE(UnattendedRun::run(), 1);
    pick.stop();
    QCOMPARE(site.f.boxes.size(), 0);
    QCOMPARE(QDir(site.f.dir()).entryList({ "*scummvmwin32*", ".*scummvmwin32*" }, QDir::Files | QDir::Hidden),
        QStringList());
    QVERIFY(StandInProgram::laterProgramHasRun(site.f.dir()));
    QVERIFY(!QFile::exists(site.f.record()));
}

void TestMainfrmUnattended::withoutDisplay_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::newRow("build arrives") << true;
    QTest::newRow("no server") << false;
}

void TestMainfrmUnattended::withoutDisplay()
{
    // The program itself, as a scheduler starts it: no display, no platform
    // chosen, a launcher folder and a settings folder of its own.
    QFETCH(bool, serverUp);
    Site site;
    publishInstaller(site, true);
    const QString refused = HttpServer::refusedUrl();
    const QString program = site.f.path("ScummVMRavolt");
    // No test variable names the launcher folder here, so the program is copied to where the
    // public key lies and where the installer is expected to be started from.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/../ScummVMRavolt", program));
    // Its network module goes with it.
    const QDir built(QCoreApplication::applicationDirPath() + "/..");
    const QStringList module = built.entryList({ "ravolt_network.*" }, QDir::Files);
    // Exactly one match makes module[0] valid and leaves no doubt which module is copied.
    QCOMPARE(module.size(), 1);
    QVERIFY(QFile::copy(built.filePath(module[0]), site.f.path(module[0])));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        // The inner scope ends the store before the child starts. Its folder is the one given as
        // XDG_CONFIG_HOME below, so the child reads this server address and not the settings of
        // the user running the tests.
        SettingsRegistryStore settings(site.f.path("config"));
        settings.writeString(RegistryRoot::CurrentUser, Preferences::KeyPath, "dailybuildserver",
            serverUp ? site.server.url() : refused);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test itself may run with an offscreen platform set; if inherited, it would hide that the
    // program needs a display.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QLatin1String(name));
    env.insert("XDG_CONFIG_HOME", site.f.path("config"));
    env.insert("HOME", site.f.dir());
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(program, { "-U" });
    const bool ended = run.waitForFinished(60000);
    if (!ended)
        run.kill();
    // Read after a possible kill, so that a run that did not end still shows its output in the
    // failure message.
    const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
    QVERIFY2(ended, qPrintable(errors));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    if (serverUp) {
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(site.f.record()); }, 10000));
        // The first entry is left out; the four after it are the installer's switches.
        QCOMPARE(StandInProgram::readRecord(site.f.record()).mid(1),
            QStringList({ "/a", "/verysilent", "/dir=" + site.f.dir() + "/", "/noicons" }));
    } else {
        // A failed night is visible in the scheduler's log.
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(errors.contains("ScummVM Ravolt: File not found " + refused + "/downloads/scummvmwin32.exe\n"),
            qPrintable(errors));
        QVERIFY(StandInProgram::laterProgramHasRun(site.f.dir()));
        QVERIFY(!QFile::exists(site.f.record()));
    }
}

int main(int argc, char *argv[])
{
    // The child of scheduledRunEndsWithItsStatus: the program itself, run with -U.
    if (qEnvironmentVariableIsSet("RAVOLT_TEST_LAUNCHER_FOLDER")) {
        TestEnvironment ravoltTestEnvironment;
        // The folder and server are set before Startup::run(), which thus finds them in place as
        // an installed program would.
        Paths::setLauncherFolder(qEnvironmentVariable("RAVOLT_TEST_LAUNCHER_FOLDER"));
        Preferences::write(Preferences::dailybuildserver, qEnvironmentVariable("RAVOLT_TEST_DAILY_SERVER"));
        if (qEnvironmentVariableIsSet("RAVOLT_TEST_DEADLINE"))
            Preferences::write(Preferences::unattendeddeadline, qEnvironmentVariableIntValue("RAVOLT_TEST_DEADLINE"));
        // argv entries are not const, so the switch needs an array of its own. The count of 2
        // leaves out the closing null pointer.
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
