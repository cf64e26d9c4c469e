/*
 * Drives the main window's download menu actions with Qt Test and checks what reaches the user,
 * the disk, the web server and the programs started. For each test, init builds a new fixture
 * folder, a local HTTP server on its www folder and a window whose server preferences point there;
 * a test then publishes files, triggers an action and compares message boxes, requested paths and
 * leftover files. Programs that may be started are recorder scripts, so a record file shows that
 * one ran and with which arguments. The key pair and the xdg-open recorder are made once in
 * initTestCase and shared by the tests, while cleanup also checks that no box appeared under the
 * progress window.
 */
#include "common/MainfrmFixture.h"

#include "catalogue/CatalogueEntry.h"
#include "catalogue/GameItem.h"
#include "common/HttpServer.h"
#include "common/Minisigner.h"
#include "common/TestEnvironment.h"
#include "update/WebCopy.h"
#include "widgets/ImageListBox.h"
#include "widgets/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

// Daily Build, Stable Build, the extra tools and Check for Update through
// the main window, against a real web server and real signatures.
class TestMainfrmDownloads : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, then init and cleanup around each test function and each
    // data row, so the rows of checkForUpdate don't share a window, a server or a request list.
    void initTestCase();
    void init();
    void cleanup();
    void dailyBuildInstallsVerifiedBuildThenCompatibility();
    void dailyBuildWithoutNetwork();
    void unsignedBuildIsDeletedAndReported();
    void cancelInProgressWindow();
    void closingMainWindowCancelsAndEnds();
    void hostileVersionFileConfirmFitsTheScreen();
    void stableBuildMissingOnServer();
    void emptyAnswerStartsNothing();
    void extraToolsIntoToolsFolder();
    void connectErrorIsHandled();
    void checkForUpdate_data();
    void checkForUpdate();

private:
    // Can be called again inside a test, after the window exists: the downloads read the
    // preferences when they start, not when the window is created.
    void useServer(const QString &url);
    // The path starts with a slash and is the URL path under the server's root, so "/Version.ini"
    // is written to www/Version.ini.
    void publish(const QString &path, const QByteArray &body, bool sign);
    void publishRecorder(const QString &path);
    // A signed daily build large enough to be cancelled half-way, sent slowly.
    void publishSlowInstaller();
    QAction *action(const char *name) const { return m_f->window->findChild<QAction *>(name); }
    QMenu *menu(const char *name) const { return m_f->window->findChild<QMenu *>(name); }
    QStringList requestedPaths() const;
    // A preference without a value reads as -1, which makes a comparison fail instead of
    // dereferencing an empty optional.
    int glyphversion() const { return Preferences::read(Preferences::glyphversion).value_or(-1); }
    // Notes a box that the progress window, always on top, would cover.
    void noteCoveredBox(const MessageBoxes::Shown &shown);
    // Filled by the message box handlers and compared with an empty list in cleanup, so a covered
    // box fails the test even if its text was right.
    QStringList m_coveredBoxes;

    // Outlives the single tests: the key pair, the xdg-open script and its record opened.rec stay
    // at fixed paths here while the fixture folders change.
    QTemporaryDir m_keys;
    std::unique_ptr<MainfrmFixture> m_f;
    std::unique_ptr<HttpServer> m_server;
};

void TestMainfrmDownloads::initTestCase()
{
    QVERIFY(Minisigner::makeKeys(m_keys.path(), "publisher"));
    // The desktop's opener records what it was asked to open.
    QDir().mkpath(m_keys.filePath("bin"));
    StandInProgram::writeRecorder(m_keys.filePath("bin/xdg-open"), m_keys.filePath("opened.rec"));
    // The folder goes in front of the old PATH, so the recorder is found before a real xdg-open
    // and no browser opens on the desktop running the tests.
    qputenv("PATH", m_keys.filePath("bin").toLocal8Bit() + ':' + qgetenv("PATH"));
    WebCopy::setDefaultStallTimeout(3000);
}

void TestMainfrmDownloads::init()
{
    m_f = std::make_unique<MainfrmFixture>();
    QDir().mkpath(m_f->path("www"));
    m_server = std::make_unique<HttpServer>(m_f->path("www"));
    QVERIFY(m_server->isRunning());
    // Preferences and the trusted public key are put in place before create() builds the window,
    // which thus starts with this test's server and key.
    useServer(m_server->url());
    TestSupport::writeFile(m_f->path("trusted-keys.pub"), TestSupport::readFile(m_keys.filePath("publisher.pub")));
    // The record lies in the shared key folder, so one left by an earlier test would look like a
    // link opened by this one.
    QFile::remove(m_keys.filePath("opened.rec"));
    m_f->create();
    m_coveredBoxes.clear();
    // Stands in for the real boxes, which would block the run waiting for a click: it stores what
    // would be shown and answers 1 to each. Tests needing another answer or the real box install
    // their own handler, and the next init puts this one back.
    MessageBoxes::setTestHandler([this](const MessageBoxes::Shown &shown) {
        m_f->boxes.append(shown);
        noteCoveredBox(shown);
        return 1;
    });
}

void TestMainfrmDownloads::noteCoveredBox(const MessageBoxes::Shown &shown)
{
    // Runs at the moment the box would appear, so a progress window that is still visible now
    // would lie over it. The window is looked up by object name, as the test holds no pointer to
    // it.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "WebCopyDialog" && w->isVisible())
            m_coveredBoxes.append(shown.text);
    }
}

void TestMainfrmDownloads::cleanup()
{
    // Every box of every download came after the progress window had gone.
    QCOMPARE(m_coveredBoxes, QStringList());
    // The window goes first, while the server it downloads from still exists. Its WebCopy goes
    // with it, and so do the connections whose lambdas refer to local variables of the finished
    // test.
    m_f.reset();
    m_server.reset();
}

void TestMainfrmDownloads::useServer(const QString &url)
{
    // The three preferences share one base URL, so the tests tell the downloads apart by path
    // alone, for example /downloads/scummvmwin32.exe from /compatibility.php.
    for (const Preferences::StringValue &server :
        { Preferences::dailybuildserver, Preferences::scummvmsite, Preferences::ravoltsite })
        Preferences::write(server, url);
}

void TestMainfrmDownloads::publish(const QString &path, const QByteArray &body, bool sign)
{
    const QString file = m_f->path("www" + path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    TestSupport::writeFile(file, body);
    // Signing comes after the write because the signature covers the final bytes. A failing
    // QVERIFY leaves only this helper, not the test that called it.
    if (sign)
        QVERIFY(Minisigner::sign(m_keys.filePath("publisher.key"), file));
}

void TestMainfrmDownloads::publishRecorder(const QString &path)
{
    const QString file = m_f->path("www" + path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Publishes a program that writes the fixture's record file when started, which lets a test
    // prove both that a download was run and that it was not.
    StandInProgram::writeRecorder(file, m_f->record());
    QVERIFY(Minisigner::sign(m_keys.filePath("publisher.key"), file));
}

void TestMainfrmDownloads::publishSlowInstaller()
{
    publishRecorder("/downloads/scummvmwin32.exe");
    const QString installer = m_f->path("www/downloads/scummvmwin32.exe");
    QFile f(installer);
    // The padding makes the file more than 200000 bytes long, so a test acting at 40000 received
    // bytes is sure to hit a running download. It changes the signed content, so the file has to
    // be signed again afterwards.
    QVERIFY(f.open(QIODevice::Append));
    f.write(QByteArray(200000, '#'));
    f.close();
    QVERIFY(Minisigner::sign(m_keys.filePath("publisher.key"), installer));
    // The behaviour becomes part of the base URL, and the server logs it as a prefix: the
    // installer is then requested as /_/slow-8192-20/downloads/scummvmwin32.exe.
    useServer(m_server->url("slow-8192-20"));
}

QStringList TestMainfrmDownloads::requestedPaths() const
{
    QStringList paths;
    for (const QJsonObject &r : m_server->requests())
        paths.append(r["path"].toString());
    return paths;
}

void TestMainfrmDownloads::dailyBuildInstallsVerifiedBuildThenCompatibility()
{
    publishRecorder("/downloads/scummvmwin32.exe");
    publish("/compatibility.php", "<html><table>\n\t<td>sky</td>\n<td>45%</td>\n</table></html>\n", false);
    TrayIcon *tray = m_f->window->findChild<TrayIcon *>();
    WebCopy *copy = m_f->window->findChild<WebCopy *>("WebCopy1");
    QVERIFY(tray && copy);
    QList<bool> enabledDuringRun;
    QList<QMenu *> trayMenuDuringRun;
    // Samples the window and the tray menu while bytes arrive, since both are back to normal once
    // the action returns and could not be checked afterwards.
    connect(copy, &WebCopy::progressChanged, this, [&] {
        enabledDuringRun.append(m_f->window->isEnabled());
        trayMenuDuringRun.append(tray->menu());
    });

    // trigger() returns only after the downloads have ended, so the checks below need no waiting.
    // Only the started installer runs on by itself, which is why its record is polled for.
    action("MenuDailyBuild")->trigger();

    QCOMPARE(m_f->boxTexts(), QStringList());
    // The order matters: the signature is fetched right after the build, and the compatibility
    // page only when the build has been dealt with.
    QCOMPARE(requestedPaths(),
        QStringList({ "/downloads/scummvmwin32.exe", "/downloads/scummvmwin32.exe.minisig", "/compatibility.php" }));
    // Without at least one sample the two checks that follow would pass without having tested
    // anything.
    QVERIFY(!enabledDuringRun.isEmpty());
    QVERIFY(!enabledDuringRun.contains(true));
    QCOMPARE(trayMenuDuringRun.count(nullptr), trayMenuDuringRun.size());
    QVERIFY(m_f->window->isEnabled());
    QCOMPARE(tray->menu(), menu("PopupMenu1"));
    QCOMPARE(glyphversion(), 140);
    // The page was applied to the catalogue and the list, then deleted.
    QVERIFY(!QFile::exists(m_f->path("Glyphs.htm")));
    // The 45% given for sky in the published page ends up as compatibility 9, both in the
    // catalogue entry and as the glyph of its line in the list.
    QCOMPARE(Catalogue::ReadCatalogueEntry("sky")->compatibility, QString("9"));
    ImageListBox *games = control<ImageListBox>(m_f->window, "comboboxgame");
    const int sky = WidgetSupport::gameIndex(games, QStringLiteral("sky"));
    QVERIFY(sky >= 0);
    QCOMPARE(Catalogue::GameItemGlyph(games->fullText(sky)), QString("9"));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(m_f->record()); }, 10000));
    // The record starts with the folder the installer ran in, followed by its arguments; /dir=
    // ends in a slash.
    QCOMPARE(StandInProgram::readRecord(m_f->record()),
        QStringList({ m_f->dir(), "/a", "/verysilent", "/dir=" + m_f->dir() + "/", "/noicons" }));
    // The installer stays; its signature has served.
    QVERIFY(QFile::exists(m_f->path("scummvmwin32.exe")));
    QVERIFY(!QFile::exists(m_f->path("scummvmwin32.exe.minisig")));
}

void TestMainfrmDownloads::dailyBuildWithoutNetwork()
{
    const QString nowhere = HttpServer::refusedUrl();
    useServer(nowhere);
    // An older installer is present so the test can show that a failed download removes it and
    // does not start it in place of the new one.
    TestSupport::writeFile(m_f->path("scummvmwin32.exe"), "old build");
    action("MenuDailyBuild")->trigger();
    // Two boxes, one per download: the failed build does not stop the compatibility page from
    // being tried, and glyphversion still ends at 140.
    QCOMPARE(m_f->boxTexts(),
        QStringList({ "File not found " + nowhere + "/downloads/scummvmwin32.exe",
            "File not found " + nowhere + "/compatibility.php" }));
    QCOMPARE(glyphversion(), 140);
    QVERIFY(!QFile::exists(m_f->path("scummvmwin32.exe")));
    QVERIFY(m_f->window->isEnabled());
    // A started program writes its record from its own process, a moment later, so the record's
    // absence is checked only after laterProgramHasRun.
    QVERIFY(StandInProgram::laterProgramHasRun(m_f->dir()));
    QVERIFY(!QFile::exists(m_f->record()));
}

void TestMainfrmDownloads::unsignedBuildIsDeletedAndReported()
{
    // The script would create the record file if it were run. Published without a signature, it is
    // downloaded in full, but the request for its .minisig finds nothing.
    publish("/downloads/scummvmwin32.exe", "#!/bin/sh\ntouch '" + m_f->record().toLocal8Bit() + "'\n", false);
    action("MenuDailyBuild")->trigger();
    QCOMPARE(m_f->boxTexts(),
        QStringList({ "The downloaded file scummvmwin32.exe was not started and has been deleted: its signature "
                      "scummvmwin32.exe.minisig could not be downloaded.",
            "Error while downloading \nReturned http error code 404" }));
    QCOMPARE(m_f->boxes[0].kind, MessageBoxes::Kind::Error);
    QVERIFY(!QFile::exists(m_f->path("scummvmwin32.exe")));
    QVERIFY(StandInProgram::laterProgramHasRun(m_f->dir()));
    QVERIFY(!QFile::exists(m_f->record()));
}

void TestMainfrmDownloads::cancelInProgressWindow()
{
    publishSlowInstaller();
    // A QVERIFY that fails inside a helper returns from the helper only, so the test has to ask
    // whether it should go on.
    if (QTest::currentTestFailed())
        return;

    WebCopy *copy = m_f->window->findChild<WebCopy *>("WebCopy1");
    QWidget *progressWindow = nullptr;
    QString caption;
    QString fileLine;
    connect(copy, &WebCopy::progressChanged, this, [&](const WebCopy::Progress &p) {
        // Waits until the transfer is well under way, then acts once: as soon as progressWindow is
        // set, later progress signals are ignored.
        if (p.received < 40000 || progressWindow)
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "WebCopyDialog" && w->isVisible())
                progressWindow = w;
        }
        if (!progressWindow)
            return;
        // Caption and file line are copied before the click, while the window still shows the
        // running download.
        caption = progressWindow->windowTitle();
        fileLine = progressWindow->findChild<QLabel *>("lblFile")->text();
        QTest::mouseClick(progressWindow->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    });

    action("MenuDailyBuild")->trigger();

    QVERIFY(progressWindow);
    QVERIFY(caption.startsWith("Downloading : ") && caption.endsWith("% completed"));
    QCOMPARE(fileLine, QString("File : 1 of 1 scummvmwin32.exe from 127.0.0.1"));
    QVERIFY(!(progressWindow->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(progressWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!progressWindow->isVisible());
    // Cancel says nothing; the compatibility download still follows.
    QCOMPARE(m_f->boxTexts(), QStringList({ "Error while downloading \nReturned http error code 404" }));
    QCOMPARE(requestedPaths().last(), QString("/_/slow-8192-20/compatibility.php"));
    QVERIFY(!requestedPaths().contains("/_/slow-8192-20/downloads/scummvmwin32.exe.minisig"));
    QVERIFY(!QFile::exists(m_f->path("scummvmwin32.exe")));
    // The second pattern also catches hidden files whose names begin with a dot, so a partial
    // download under a temporary name would be found too.
    const QStringList leftovers
        = QDir(m_f->dir()).entryList({ "*scummvmwin32*", ".*scummvmwin32*" }, QDir::Files | QDir::Hidden);
    QCOMPARE(leftovers, QStringList());
    QVERIFY(m_f->window->isEnabled());
    QVERIFY(StandInProgram::laterProgramHasRun(m_f->dir()));
    QVERIFY(!QFile::exists(m_f->record()));
}

void TestMainfrmDownloads::stableBuildMissingOnServer()
{
    // As the server has no /scummvmstable.php, the old file must be gone after the 404, with a
    // single request made and no signature asked for.
    TestSupport::writeFile(m_f->path("scummvmstable.exe"), "old stable build");
    action("MenuStableBuild")->trigger();
    QCOMPARE(m_f->boxTexts(), QStringList({ "Error while downloading \nReturned http error code 404" }));
    QVERIFY(!QFile::exists(m_f->path("scummvmstable.exe")));
    QCOMPARE(requestedPaths(), QStringList({ "/scummvmstable.php" }));
    QVERIFY(m_f->window->isEnabled());
}

void TestMainfrmDownloads::emptyAnswerStartsNothing()
{
    useServer(m_server->url("empty"));
    // Called directly instead of through the menu, because the return value is part of the check:
    // an answer without content must give false, yet without a message box.
    QVERIFY(!m_f->window->StartSingleDownload(3));
    QCOMPARE(m_f->boxTexts(), QStringList());
    QVERIFY(!QFile::exists(m_f->path("scummvmstable.exe")));
    QVERIFY(m_f->window->isEnabled());
}

void TestMainfrmDownloads::extraToolsIntoToolsFolder()
{
    publishRecorder("/files/ExtraTools.exe");
    // How another window is handed the download.
    TMainfrm *main = m_f->window.get();
    // The lambda holds a plain pointer to the window, so it must not be called after the fixture
    // has been reset.
    const std::function<bool(int)> download = [main](int item) { return main->StartSingleDownload(item); };
    QVERIFY(download(4));
    QCOMPARE(m_f->boxTexts(), QStringList());
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(m_f->record()); }, 10000));
    // A single entry means that the tools installer ran in the tools folder and was given no
    // arguments.
    QCOMPARE(StandInProgram::readRecord(m_f->record()), QStringList({ m_f->path("tools") }));
    QVERIFY(QFile::exists(m_f->path("tools/ExtraTools.exe")));
}

void TestMainfrmDownloads::connectErrorIsHandled()
{
    // HTTP never raises it, but a component that does is answered.
    WebCopy *copy = m_f->window->findChild<WebCopy *>("WebCopy1");
    TrayIcon *tray = m_f->window->findChild<TrayIcon *>();
    // Sets by hand the state a running download leaves, a disabled window and a tray without a
    // menu, so that the handler's work of restoring both can be seen.
    m_f->window->setEnabled(false);
    tray->setMenu(nullptr);
    emit copy->connectError();
    QCOMPARE(m_f->boxTexts(), QStringList({ "No active internet connection found" }));
    QVERIFY(m_f->window->isEnabled());
    QCOMPARE(tray->menu(), menu("PopupMenu1"));
}

void TestMainfrmDownloads::closingMainWindowCancelsAndEnds()
{
    publishSlowInstaller();
    if (QTest::currentTestFailed())
        return;
    m_f->window->show();
    WebCopy *copy = m_f->window->findChild<WebCopy *>("WebCopy1");
    bool closed = false;
    connect(copy, &WebCopy::progressChanged, this, [&](const WebCopy::Progress &p) {
        if (p.received >= 40000 && !closed) {
            closed = true;
            m_f->window->close();
        }
    });
    // The program's own loop: it must end by itself once the window is gone.
    QTimer::singleShot(0, this, [&] { action("MenuDailyBuild")->trigger(); });
    QTimer guard;
    guard.setSingleShot(true);
    // If the loop doesn't end by itself, the guard ends it after 30 seconds with code 7, so the
    // comparison with 0 fails instead of the test hanging.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(30000);
    QCOMPARE(QCoreApplication::exec(), 0);
    guard.stop();

    QVERIFY(closed);
    QVERIFY(m_f->window->endRequested());
    QCOMPARE(m_f->boxTexts(), QStringList());
    // Nothing more was fetched, nothing kept, nothing started.
    QCOMPARE(requestedPaths(), QStringList { "/_/slow-8192-20/downloads/scummvmwin32.exe" });
    QCOMPARE(
        QDir(m_f->dir()).entryList({ "*scummvmwin32*", ".*scummvmwin32*" }, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(StandInProgram::laterProgramHasRun(m_f->dir()));
    QVERIFY(!QFile::exists(m_f->record()));
}

void TestMainfrmDownloads::hostileVersionFileConfirmFitsTheScreen()
{
    // Changeno claims far more lines than the 25 that follow, each 2000 characters wide. The file
    // comes to 50364 bytes, below the 64 KB cap, so it is accepted and its text does reach the
    // confirmation box.
    QByteArray file = "[CurrentVersion]\nVersion=141\nChangeno=2000000000\n";
    for (int i = 0; i < 25; ++i)
        file += "Changelog" + QByteArray::number(i) + "=" + QByteArray(2000, 'w') + "\n";
    publish("/Version.ini", file, false);
    // The real box, as the user sees it.
    MessageBoxes::setTestHandler(nullptr);
    QRect box;
    QList<QRect> buttons;
    bool progressShown = false;
    QTimer look;
    // The real box blocks trigger() in its own event loop, and this timer still fires there. It
    // measures the box while it is on screen, then closes it so that the action can return.
    connect(&look, &QTimer::timeout, this, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        look.stop();
        box = shown->frameGeometry();
        for (QAbstractButton *b : shown->buttons())
            buttons.append(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
        // noteCoveredBox is not called without a test handler, so the progress window is looked
        // for here instead.
        for (QWidget *w : QApplication::topLevelWidgets())
            progressShown = progressShown || (w->objectName() == "WebCopyDialog" && w->isVisible());
        shown->reject();
    });
    look.start(10);
    action("MenuCheckForUpdate")->trigger();
    look.stop();

    QVERIFY(box.isValid());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(box),
        qPrintable(QString("box %1,%2 %3x%4 on a screen of %5x%6")
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height())
                       .arg(screen.width())
                       .arg(screen.height())));
    QCOMPARE(buttons.size(), 2);
    for (const QRect &b : buttons)
        QVERIFY(screen.contains(b));
    QVERIFY(!progressShown);
    // reject() must count as a No: dismissing the box opens no site.
    QVERIFY(!QFile::exists(m_keys.filePath("opened.rec")));
}

void TestMainfrmDownloads::checkForUpdate_data()
{
    QTest::addColumn<QString>("server"); // "refused", or a behaviour of the test server
    QTest::addColumn<QByteArray>("file"); // published as /Version.ini unless empty
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("opened");

    const QString question = "A new version is available, visit the Ravolt site to get it?\nNew in this version - ";
    // Changeno is the number of the last entry, not a count: 1 brings in both Changelog0 and
    // Changelog1. In the next row there is no Changeno, and the question ends with one empty line.
    QTest::newRow("newer, Yes") << ""
                                << QByteArray("[CurrentVersion]\r\nVersion=141\r\nChangeno=1\r\n"
                                              "Changelog0=A\r\nChangelog1=B\r\n")
                                << 1 << QStringList { question + "A\nB\n" } << true;
    QTest::newRow("newer, No") << "" << QByteArray("[CurrentVersion]\nVersion=141\n") << 2
                               << QStringList { question + "\n" } << false;
    QTest::newRow("same version") << "" << QByteArray("[CurrentVersion]\nVersion=140\nChangeno=3\n") << 1
                                  << QStringList { "You have the latest version" } << false;
    // A page without a version entry is not an error: it counts as no newer version.
    QTest::newRow("web page") << "" << QByteArray("<html><body>moved</body></html>") << 1
                              << QStringList { "You have the latest version" } << false;
    QTest::newRow("not on server") << "" << QByteArray() << 1
                                   << QStringList { "Error while downloading \nReturned http error code 404",
                                          "Error while downloading" }
                                   << false;
    QTest::newRow("empty answer") << "empty" << QByteArray() << 1 << QStringList { "Error while downloading" } << false;
    // A version file is a few lines: a larger one is refused before a byte is written.
    QTest::newRow("past its cap") << "" << QByteArray("[CurrentVersion]\nVersion=141\n" + QByteArray(70 * 1024, ';'))
                                  << 1
                                  << QStringList { "Error while downloading \nThe server announced 71709 bytes for "
                                                   "Version.ini, more than the 64 KB (preference maxversionkb) allowed",
                                         "Error while downloading" }
                                  << false;
    // %1 stands for the refused address, which is known only while the row runs; checkForUpdate
    // fills it in.
    QTest::newRow("no server") << "refused" << QByteArray() << 1
                               << QStringList { "File not found %1/Version.ini", "Error while downloading" } << false;
}

void TestMainfrmDownloads::checkForUpdate()
{
    QFETCH(QString, server);
    QFETCH(QByteArray, file);
    QFETCH(int, answer);
    QFETCH(QStringList, boxes);
    QFETCH(bool, opened);
    QString base = m_server->url(server == "refused" ? QString() : server);
    if (server == "refused")
        base = HttpServer::refusedUrl();
    useServer(base);
    if (!file.isEmpty())
        publish("/Version.ini", file, false);
    // An old copy never answers for the new one.
    TestSupport::writeFile(m_f->path("Version.ini"), "[CurrentVersion]\nVersion=999\n");
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &shown) {
        m_f->boxes.append(shown);
        noteCoveredBox(shown);
        if (shown.kind == MessageBoxes::Kind::Confirmation) {
            // On failure QCOMPARE returns without a value, which a handler returning int can't do,
            // so unexpected captions give a warning and do not fail the row.
            if (shown.buttonCaptions != QStringList({ "&Yes", "&No" }))
                qWarning("captions %s", qPrintable(shown.buttonCaptions.join(',')));
            return answer;
        }
        return 1;
    });

    action("MenuCheckForUpdate")->trigger();

    // Only texts with a placeholder go through arg(), which would print a warning for the others.
    for (QString &b : boxes)
        b = b.contains("%1") ? b.arg(base) : b;
    QCOMPARE(m_f->boxTexts(), boxes);
    QVERIFY(!QFile::exists(m_f->path("Version.ini")));
    if (opened) {
        // The opener runs as a separate process, so its record may appear some time after the
        // action has returned. The first entry, its working folder, is left out of the comparison.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(m_keys.filePath("opened.rec")); }, 10000));
        QCOMPARE(
            StandInProgram::readRecord(m_keys.filePath("opened.rec")).mid(1), QStringList({ m_server->url() + "/" }));
    } else {
        QVERIFY(StandInProgram::laterProgramHasRun(m_f->dir()));
        QVERIFY(!QFile::exists(m_keys.filePath("opened.rec")));
    }
    QVERIFY(m_f->window->isEnabled());
}

int main(int argc, char *argv[])
{
    // Constructed before the application object, and so destroyed after it.
    TestEnvironment ravoltTestEnvironment;
    QApplication app(argc, argv);
    // Without this, Qt could end the loop itself when the last window closes, and
    // closingMainWindowCancelsAndEnds would pass even if the main window never asked to end.
    QApplication::setQuitOnLastWindowClosed(false);
    TestMainfrmDownloads test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestMainfrmDownloads.moc"
