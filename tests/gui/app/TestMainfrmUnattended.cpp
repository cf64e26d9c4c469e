#include "common/MainfrmFixture.h"

#include "app/gui/Startup.h"
#include "common/TestEnvironment.h"
#include "widgets/TrayIcon.h"

#include "common/HttpServer.h"
#include "common/Minisigner.h"
#include "common/OddFiles.h"
#include "platform/Clock.h"
#include "update/WebCopy.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

namespace
{
constexpr int StallMs = 2000;
} // namespace

// The program as the scheduled task starts it.
class TestMainfrmUnattended : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_clock = std::make_unique<ManualClock>(); }
    void cleanup() { m_clock.reset(); }
    void onlyHiddenMainWindow();
    void scheduledRunAlwaysEnds_data();
    void scheduledRunAlwaysEnds();
    void downloadsVerifiesInstallsAndEnds();
    void failuresAreSilent_data();
    void failuresAreSilent();
    void cancelFromTrayMenu();
    void withoutDisplay_data();
    void withoutDisplay();

private:
    // A launcher folder with a server, the publisher's key and a signed
    // stand-in installer; the servers point at `behaviour` of the server.
    struct Site {
        MainfrmFixture f;
        HttpServer server { f.path("www") };
    };
    void publishInstaller(Site &site, bool sign);
    static void endsByItself();
    static QList<QWidget *> visibleWindows();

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

void TestMainfrmUnattended::publishInstaller(Site &site, bool sign)
{
    const QString installer = site.f.path("www/downloads/scummvmwin32.exe");
    QDir().mkpath(QFileInfo(installer).absolutePath());
    StandInProgram::writeRecorder(installer, site.f.record());
    if (sign)
        QVERIFY(Minisigner::sign(m_keys.filePath("publisher.key"), installer));
    TestSupport::writeFile(site.f.path("trusted-keys.pub"), TestSupport::readFile(m_keys.filePath("publisher.pub")));
    Preferences::write(Preferences::dailybuildserver, site.server.url());
}

void TestMainfrmUnattended::endsByItself()
{
    // The end request stops the program's message loop as soon as it runs;
    // the guard must not outlive this test.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(30000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

QList<QWidget *> TestMainfrmUnattended::visibleWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown.append(w);
    }
    return shown;
}

void TestMainfrmUnattended::onlyHiddenMainWindow()
{
    MainfrmFixture f;
    Startup::Windows w = Startup::createWindows(RunMode::Unattended);
    QCOMPARE(w.creationOrder, QStringList { "Mainfrm" });
    QVERIFY(w.main);
    QVERIFY(!w.readme);
    QVERIFY(!w.main->isVisible());
    // Shown only where the desktop has a tray; the rest of the creation work
    // runs after the download and gives the tray the window's caption.
    QCOMPARE(w.main->trayIcon()->isActive(), QSystemTrayIcon::isSystemTrayAvailable());
    QCOMPARE(w.main->trayIcon()->menu(), control<QMenu>(w.main, "PopupMenu3"));
    QCOMPARE(control<QMenu>(w.main, "PopupMenu3")->actions().size(), 1);
    QCOMPARE(control<QMenu>(w.main, "PopupMenu3")->actions()[0]->text(), QString("Cancel download and exit"));
    QCOMPARE(w.main->trayIcon()->hint(), QString("ScummVM Ravolt 1.4.0"));
    QVERIFY(w.main->endRequested());

    endsByItself();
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
        QVERIFY(OddFiles::makeFifo(dir.filePath("ScummVMRavolt.ini")));
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    if (message.isEmpty())
        QVERIFY2(!errors.contains("ScummVM Ravolt:"), qPrintable(errors));
    else
        QVERIFY2(errors.contains(message.arg(QDir(folder).filePath("ScummVMRavolt.ini"))), qPrintable(errors));
}

void TestMainfrmUnattended::downloadsVerifiesInstallsAndEnds()
{
    Site site;
    publishInstaller(site, true);
    // In small pieces, so the watch below sees the download under way.
    Preferences::write(Preferences::dailybuildserver, site.server.url("slow-32-50"));
    TestSupport::writeFile(site.f.path("scummvmwin32.exe"), "old build");
    // Nothing is ever shown while the download runs.
    QList<QWidget *> seen;
    QStringList hints;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        seen += visibleWindows();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *main = qobject_cast<TMainfrm *>(top);
                main && main->trayIcon() && main->trayIcon()->menu() == top->findChild<QMenu *>("PopupMenu3"))
                hints.append(main->trayIcon()->hint());
        }
    });
    watch.start(5);
    Startup::Windows w = Startup::createWindows(RunMode::Unattended);
    watch.stop();
    QVERIFY(w.main->endRequested());
    endsByItself();
    QCOMPARE(seen, QList<QWidget *>());
    // While the file arrives the tray says so and offers only to cancel.
    QVERIFY(!hints.isEmpty());
    QCOMPARE(hints.first(), QString("Downloading ScummVM Daily Build"));
    QCOMPARE(site.f.boxes.size(), 0);
    QCOMPARE(w.main->trayIcon()->menu(), control<QMenu>(w.main, "PopupMenu3"));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(site.f.record()); }, 10000));
    QCOMPARE(StandInProgram::readRecord(site.f.record()),
        QStringList({ site.f.dir(), "/a", "/verysilent", "/dir=" + site.f.dir() + "/", "/noicons" }));
    QStringList paths;
    for (const QJsonObject &r : site.server.requests())
        paths.append(r["path"].toString());
    // No compatibility update in this mode.
    QCOMPARE(paths,
        QStringList(
            { "/_/slow-32-50/downloads/scummvmwin32.exe", "/_/slow-32-50/downloads/scummvmwin32.exe.minisig" }));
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
    if (fault == "404")
        QFile::remove(site.f.path("www/downloads/scummvmwin32.exe"));
    if (fault == "stall" || fault == "empty")
        Preferences::write(Preferences::dailybuildserver, site.server.url(fault == "stall" ? "stall-100" : "empty"));
    // Time runs on for the stalling server once it has the request, past
    // whatever it still sends before it falls silent.
    QTimer stalled;
    stalled.callOnTimeout([&] {
        if (!site.server.requests().isEmpty())
            m_clock->advance(StallMs);
    });
    if (fault == "stall")
        stalled.start(20);
    Startup::Windows w = Startup::createWindows(RunMode::Unattended);
    QVERIFY(w.main->endRequested());
    endsByItself();
    QCOMPARE(site.f.boxes.size(), 0);
    QVERIFY(!QFile::exists(site.f.path("scummvmwin32.exe")));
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
    f.close();
    QVERIFY(Minisigner::sign(m_keys.filePath("publisher.key"), installer));
    Preferences::write(Preferences::dailybuildserver, site.server.url("slow-4096-20"));
    // The user picks the tray's one item once the file has begun to arrive.
    bool picked = false;
    QTimer look;
    look.callOnTimeout([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *copy = top->objectName() == "Mainfrm" ? top->findChild<WebCopy *>("WebCopy1") : nullptr;
            auto *cancel = top->findChild<QAction *>("MenuCancelDownload");
            if (!copy || !cancel)
                continue;
            look.stop();
            connect(copy, &WebCopy::progressChanged, cancel, [&picked, cancel](const WebCopy::Progress &p) {
                if (p.received > 0 && !picked) {
                    picked = true;
                    cancel->trigger();
                }
            });
        }
    });
    look.start(5);
    Startup::Windows w = Startup::createWindows(RunMode::Unattended);
    QVERIFY(picked);
    QVERIFY(w.main->endRequested());
    endsByItself();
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
    const QString program = site.f.path("ScummVMRavolt");
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/../ScummVMRavolt", program));
    // Its network module goes with it.
    const QDir built(QCoreApplication::applicationDirPath() + "/..");
    const QStringList module = built.entryList({ "ravolt_network.*" }, QDir::Files);
    QCOMPARE(module.size(), 1);
    QVERIFY(QFile::copy(built.filePath(module[0]), site.f.path(module[0])));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        SettingsRegistryStore settings(site.f.path("config"));
        settings.writeString(RegistryRoot::CurrentUser, Preferences::KeyPath, "dailybuildserver",
            serverUp ? site.server.url() : HttpServer::refusedUrl());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QLatin1String(name));
    env.insert("XDG_CONFIG_HOME", site.f.path("config"));
    env.insert("HOME", site.f.dir());
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, { "-U" });
    const bool ended = run.waitForFinished(60000);
    if (!ended)
        run.kill();
    QVERIFY2(ended, run.readAll().constData());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    if (serverUp) {
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(site.f.record()); }, 10000));
        QCOMPARE(StandInProgram::readRecord(site.f.record()).mid(1),
            QStringList({ "/a", "/verysilent", "/dir=" + site.f.dir() + "/", "/noicons" }));
    } else {
        QVERIFY(StandInProgram::laterProgramHasRun(site.f.dir()));
        QVERIFY(!QFile::exists(site.f.record()));
    }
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
    // The hidden window of the unattended run never ends the loop by closing.
    QApplication::setQuitOnLastWindowClosed(false);
    TestMainfrmUnattended test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestMainfrmUnattended.moc"
