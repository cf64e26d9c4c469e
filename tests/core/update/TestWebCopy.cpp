/*
 * Drives the download component against local web servers and compares the signals it emits, in
 * order, with the files it leaves. init makes a fresh folder, server, clock and WebCopy for each
 * test; addItem queues downloads, run works through them, and record turns the signals into lines
 * of m_events. Time is held by a manual clock, so a stall happens only where a test moves it.
 * Files are served from www and saved to out, both in the same temporary folder. The program has
 * its own main because one test starts a copy of it as a child that performs a single download.
 */
#include "common/HttpServer.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/Clock.h"
#include "update/WebCopy.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace
{
// Serves both as the component's stall time and as the step of the clock, so a single step is
// enough to cause a stall. The message rounds the 1.5 seconds to 2.
constexpr int StallMs = 1500;
}

// The download component against a real web server on 127.0.0.1.
class TestWebCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savesTheBodyUnderTheTargetName();
    void requestCarriesUserAgentAndNoCacheCondition();
    void failures_data();
    void failures();
    void cannotCreateTargetFile();
    void redirectAndDispositionKeepTheTargetName();
    void cancelLeavesOldFileAndNoPartialFile();
    void itemsRunInIndexOrder();
    void signedProgramBringsItsSignature();
    void unknownSizeReportsAmountOnly();
    void certificateIsChecked();
    void withoutNetworkModule();

private:
    QString www(const QString &name) const { return m_dir->filePath(QStringLiteral("www/") + name); }
    // The out folder is not made by init: tests that need an older file in it create it, the
    // others leave that to the download.
    QString target(const QString &name) const { return m_dir->filePath(QStringLiteral("out/") + name); }
    void addItem(const QString &url, const QString &filename = QString());
    void record();
    QStringList folderEntries() const;

    // Never handed to WebCopy: it takes effect by existing, so it is made before the component and
    // destroyed after it.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<WebCopy> m_copy;
    // One line for each signal in the order of arrival, such as "start 0", "error 404 ..." and
    // "done 0".
    QStringList m_events;
    QByteArray m_body;
};

void TestWebCopy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(www(QString()));
    // 300003 bytes; the different ending shows that the last part of the body arrived too.
    m_body = QByteArray(300000, 'x') + "end";
    TestSupport::writeFile(www("build.exe"), m_body);
    TestSupport::writeFile(www("renamed.bin"), "other file");
    m_server = std::make_unique<HttpServer>(m_dir->filePath("www"));
    QVERIFY(m_server->isRunning());
    // Time moves only when a test says so: a loaded machine never stalls a
    // transfer.
    m_clock = std::make_unique<ManualClock>();
    m_copy = std::make_unique<WebCopy>();
    m_copy->setStallTimeout(StallMs);
    // The same test object runs all tests, so the lines of the one before must go.
    m_events.clear();
    record();
}

// Takes things down in reverse order: the component before the server it talks to, the server
// before the folder it serves, and the clock last.
void TestWebCopy::cleanup()
{
    m_copy.reset();
    m_server.reset();
    m_dir.reset();
    m_clock.reset();
}

// Queues one active item that saves to out. With no file name given, the name comes from the
// address. Tests change further fields through m_copy->items before they call run.
void TestWebCopy::addItem(const QString &url, const QString &filename)
{
    DownloadItem item;
    item.url = url;
    item.targetDir = m_dir->filePath(QStringLiteral("out"));
    item.targetFilename = filename;
    item.active = true;
    m_copy->items.append(item);
}

// Connects to the present m_copy only, so it must be called again whenever that object is
// replaced.
void TestWebCopy::record()
{
    connect(m_copy.get(), &WebCopy::fileStart, this, [this](int i) { m_events << QStringLiteral("start %1").arg(i); });
    connect(m_copy.get(), &WebCopy::fileDone, this, [this](int i) { m_events << QStringLiteral("done %1").arg(i); });
    connect(m_copy.get(), &WebCopy::urlNotFound, this, [this](const QString &u) { m_events << "not found " + u; });
    connect(m_copy.get(), &WebCopy::errorInfo, this,
        [this](int code, const QString &info) { m_events << QStringLiteral("error %1 ").arg(code) + info; });
    connect(m_copy.get(), &WebCopy::copyCancel, this, [this] { m_events << QStringLiteral("copy cancel"); });
}

// Lists hidden and system files as well, so that a leftover partial file can't escape notice.
// Names come sorted, and a folder that does not exist gives an empty list.
QStringList TestWebCopy::folderEntries() const
{
    return QDir(m_dir->filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

void TestWebCopy::savesTheBodyUnderTheTargetName()
{
    // Target folder and its parents are made.
    addItem(m_server->url() + "/build.exe");
    m_copy->items[0].targetDir = m_dir->filePath("out/deeper/still");
    m_copy->run();
    QCOMPARE(m_events, QStringList({ "start 0", "done 0" }));
    QVERIFY(m_copy->items[0].success);
    QCOMPARE(TestSupport::readFile(m_dir->filePath("out/deeper/still/build.exe")), m_body);
}

void TestWebCopy::requestCarriesUserAgentAndNoCacheCondition()
{
    addItem(m_server->url() + "/build.exe");
    m_copy->run();
    // The items stay in the list after a run, so the same download can simply be run again.
    m_copy->run(); // a second fetch of the same address still goes to the server
    const QList<QJsonObject> seen = m_server->requests();
    QCOMPARE(seen.size(), 2);
    for (const QJsonObject &r : seen) {
        QCOMPARE(r["method"].toString(), QString("GET"));
        const QJsonObject headers = r["headers"].toObject();
        QCOMPARE(headers["User-Agent"].toString(), QString("WebCopy"));
        // With one of these headers the server could answer that nothing has changed and send no
        // body.
        for (const char *conditional : { "If-Modified-Since", "If-None-Match" })
            QVERIFY2(!headers.contains(QLatin1String(conditional)), conditional);
    }
}

void TestWebCopy::failures_data()
{
    // The word "refused" is no address; the test puts in one where the connection is refused.
    QTest::addColumn<QString>("address"); // with %1 for the server
    // The start of the single line expected between start and done; empty if there should be none.
    QTest::addColumn<QString>("event"); // with %1 for the address
    QTest::addColumn<bool>("fileDone");

    QTest::newRow("status 404") << "%1/_/status-404/build.exe"
                                << "error 404 Returned http error code 404" << true;
    QTest::newRow("status 500") << "%1/_/status-500/build.exe"
                                << "error 500 Returned http error code 500" << true;
    QTest::newRow("missing file") << "%1/nothing.exe"
                                  << "error 404 Returned http error code 404" << true;
    QTest::newRow("refused") << "refused"
                             << "not found %1" << true;
    QTest::newRow("unknown server") << "http://nothing.invalid/build.exe"
                                    << "not found %1" << true;
    // Without any answer the address counts as not found, whereas a server that falls silent later
    // gives error 4.
    QTest::newRow("no answer at all") << "%1/_/hang/build.exe"
                                      << "not found %1" << true;
    QTest::newRow("stalls mid-body") << "%1/_/stall-1000/build.exe"
                                     << "error 4 The server sent nothing for 2 seconds" << true;
    // The text after the colon is left open, since only the start of the line is compared.
    QTest::newRow("closes mid-body") << "%1/_/close-1000/build.exe"
                                     << "error 4 The transfer broke off: " << true;
    // Reports no error, yet the item is no success and the older file stays.
    QTest::newRow("empty 200") << "%1/_/empty/build.exe" << QString() << true;
    QTest::newRow("not http") << "file:///etc/passwd"
                              << "not found %1" << true;
    QTest::newRow("redirect to file://") << "%1/_/tofile/build.exe"
                                         << "error 302 The server's redirect to file:///etc/passwd was refused" << true;
}

// Runs one failing download over an existing file. Whatever the failure, the item ends with done,
// is not marked as a success, and leaves the old file alone in its folder.
void TestWebCopy::failures()
{
    QFETCH(QString, address);
    QFETCH(QString, event);
    // An older file is never destroyed by a failed transfer.
    QDir().mkpath(target(QString()));
    TestSupport::writeFile(target("build.exe"), "old build");
    const QString url = address == "refused" ? HttpServer::refusedUrl() + "/build.exe" : address.arg(m_server->url());
    addItem(url, "build.exe");
    // Where the server falls silent, time runs past the stall time once it
    // has the request (hang) or once the first bytes have arrived (stall).
    bool silent = false;
    // Moves the clock once only, however often the timer or the progress signal calls it.
    auto runOn = [this, &silent] {
        if (!silent)
            m_clock->advance(StallMs);
        silent = true;
    };
    QTimer request;
    if (address.contains("/_/hang/")) {
        // Looks at the server's list of requests until one is there. Moving the clock sooner would
        // test a slow connection instead of a missing answer.
        request.callOnTimeout([&] {
            if (!m_server->requests().isEmpty())
                runOn();
        });
        request.start(20);
    }
    if (address.contains("/_/stall-")) {
        connect(m_copy.get(), &WebCopy::progressChanged, this, [&](const WebCopy::Progress &p) {
            // Some of the body must have come first, or the case would be the same as no answer at
            // all.
            if (p.received > 0)
                runOn();
        });
    }
    m_copy->run();
    // The handler refers to locals of this function, while m_copy lives on until cleanup.
    disconnect(m_copy.get(), &WebCopy::progressChanged, this, nullptr);
    QCOMPARE(m_events.first(), QString("start 0"));
    QCOMPARE(m_events.last(), QString("done 0"));
    // Start and done, plus the line of the failure where the row expects one.
    QCOMPARE(m_events.size(), event.isEmpty() ? 2 : 3);
    if (!event.isEmpty())
        QVERIFY2(m_events[1].startsWith(event.arg(url)), qPrintable(m_events[1]));
    QVERIFY(!m_copy->items[0].success);
    QCOMPARE(TestSupport::readFile(target("build.exe")), QByteArray("old build"));
    QCOMPARE(folderEntries(), QStringList { "build.exe" });
}

void TestWebCopy::cannotCreateTargetFile()
{
    // A file where the folder should be: neither folder nor file can be
    // made, whoever runs the test.
    TestSupport::writeFile(m_dir->filePath("out"), "a file");
    addItem(m_server->url() + "/build.exe");
    // The folder would have to lie inside the file "out", which no file system permits.
    m_copy->items[0].targetDir = target("sub");
    m_copy->run();
    QCOMPARE(m_events, QStringList({ "start 0", "error 3 Cannot create file " + target("sub/build.exe"), "done 0" }));
    QVERIFY(!m_copy->items[0].success);
}

// The item decides the name on disk. Neither a redirect nor a file name suggested by the server
// changes it, and the three results lie side by side in out.
void TestWebCopy::redirectAndDispositionKeepTheTargetName()
{
    addItem(m_server->url("redirect") + "/build.exe", "a.exe");
    addItem(m_server->url("rename") + "/build.exe", "b.exe");
    addItem(m_server->url("disposition") + "/build.exe", "c.exe");
    m_copy->run();
    QCOMPARE(m_events, QStringList({ "start 0", "done 0", "start 1", "done 1", "start 2", "done 2" }));
    QCOMPARE(TestSupport::readFile(target("a.exe")), m_body);
    QCOMPARE(TestSupport::readFile(target("b.exe")), QByteArray("other file"));
    QCOMPARE(TestSupport::readFile(target("c.exe")), m_body);
    QCOMPARE(folderEntries(), QStringList({ "a.exe", "b.exe", "c.exe" }));
    // One level above out, where a suggested name with a leading "../" would end up.
    QVERIFY(!QFile::exists(m_dir->filePath("evil.exe")));
}

void TestWebCopy::cancelLeavesOldFileAndNoPartialFile()
{
    QDir().mkpath(target(QString()));
    TestSupport::writeFile(target("build.exe"), "old build");
    addItem(m_server->url("slow-10000-50") + "/build.exe");
    // A second item that must never begin: the cancel ends the whole run, not just the current
    // download.
    addItem(m_server->url() + "/renamed.bin");
    int progressSeen = 0;
    connect(m_copy.get(), &WebCopy::progressChanged, this, [&](const WebCopy::Progress &p) {
        ++progressSeen;
        QCOMPARE(p.total, qint64(m_body.size()));
        // Cancels in the middle, at 30000 of 300003 bytes or soon after, and does so only once
        // although progress may be reported again.
        if (p.received >= 30000 && !m_copy->wasCancelled())
            m_copy->cancelFromDialog();
    });
    m_copy->run();
    QVERIFY(progressSeen >= 1);
    QVERIFY(m_copy->wasCancelled());
    // A cancelled item gets no done line, unlike a failed one.
    QCOMPARE(m_events, QStringList({ "start 0", "copy cancel" }));
    QCOMPARE(TestSupport::readFile(target("build.exe")), QByteArray("old build"));
    QCOMPARE(folderEntries(), QStringList { "build.exe" });
    QVERIFY(!m_copy->items[0].success);
}

void TestWebCopy::itemsRunInIndexOrder()
{
    addItem(m_server->url() + "/renamed.bin", "first.bin");
    addItem(m_server->url() + "/renamed.bin", "skipped.bin");
    addItem(HttpServer::refusedUrl() + "/x", "failed.bin");
    addItem(m_server->url() + "/build.exe");
    // An inactive item is passed over without a signal, but the items behind it keep their index.
    m_copy->items[1].active = false;
    m_copy->run();
    // Two lines each for items 0 and 3, which succeed, and three for item 2, which fails. The text
    // of the failure is not compared.
    QCOMPARE(m_events.size(), 7);
    QCOMPARE(m_events.mid(0, 2), QStringList({ "start 0", "done 0" }));
    QCOMPARE(m_events.mid(2, 1), QStringList({ "start 2" }));
    QCOMPARE(m_events.mid(4), QStringList({ "done 2", "start 3", "done 3" }));
    QVERIFY(m_copy->items[0].success);
    QVERIFY(!m_copy->items[1].success);
    QVERIFY(!m_copy->items[2].success);
    QVERIFY(m_copy->items[3].success);
}

void TestWebCopy::signedProgramBringsItsSignature()
{
    QDir().mkpath(www("sub"));
    TestSupport::writeFile(www("sub/build.exe.minisig"), "signature text");
    TestSupport::writeFile(www("sub/page.php"), m_body);
    addItem(m_server->url() + "/sub/page.php?x=1", "build.exe");
    m_copy->items[0].signedProgram = true;
    m_copy->run();
    QCOMPARE(m_events, QStringList({ "start 0", "done 0" }));
    QCOMPARE(TestSupport::readFile(target("build.exe")), m_body);
    QCOMPARE(TestSupport::readFile(target("build.exe.minisig")), QByteArray("signature text"));

    // A missing signature is no error of the item; an old one never stays.
    QFile::remove(www("sub/build.exe.minisig"));
    // The first run left a signature in out. If it stayed, the new program would lie beside a
    // signature that belongs to an earlier download.
    m_copy->run();
    QVERIFY(m_copy->items[0].success);
    QVERIFY(!QFile::exists(target("build.exe.minisig")));
}

void TestWebCopy::unknownSizeReportsAmountOnly()
{
    addItem(m_server->url("chunked") + "/build.exe");
    qint64 lastReceived = 0;
    connect(m_copy.get(), &WebCopy::progressChanged, this, [&](const WebCopy::Progress &p) {
        // -1 means that the server named no length, as with a chunked body.
        QCOMPARE(p.total, qint64(-1));
        lastReceived = p.received;
    });
    m_copy->run();
    // The last report must cover the whole body, not stop at the block before it.
    QCOMPARE(lastReceived, qint64(m_body.size()));
    QCOMPARE(TestSupport::readFile(target("build.exe")), m_body);
}

void TestWebCopy::certificateIsChecked()
{
    const QString cert = m_dir->filePath("cert.pem");
    const QString key = m_dir->filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl",
        { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-subj", "/CN=127.0.0.1",
            "-addext", "subjectAltName=IP:127.0.0.1", "-days", "2" });
    QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
    HttpServer tls(m_dir->filePath("www"), cert, key);
    QVERIFY(tls.isRunning());

    // A certificate nobody vouches for is an error of the item, never ignored.
    addItem(tls.url() + "/build.exe");
    m_copy->run();
    QCOMPARE(m_events.size(), 3);
    QVERIFY2(m_events[1].startsWith("error 5 The server's certificate was rejected: "), qPrintable(m_events[1]));
    QVERIFY(!m_copy->items[0].success);
    QCOMPARE(folderEntries(), QStringList());

    // Trusted, it serves; but a redirect from it to plain http is refused.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificates(cert);
    QSslConfiguration::setDefaultConfiguration(trusting);
    m_events.clear();
    // A fresh component: each keeps the connections it has checked.
    m_copy = std::make_unique<WebCopy>();
    record();
    addItem(tls.url() + "/build.exe", "trusted.exe");
    // Sends the client on to the plain server started by init, whose port is known only at run
    // time.
    addItem(tls.url(QString("tohttp-%1").arg(m_server->port())) + "/build.exe", "downgraded.exe");
    m_copy->run();
    // Put back before the comparisons, because a failing one leaves the function at once.
    QSslConfiguration::setDefaultConfiguration(before);
    QCOMPARE(m_events,
        QStringList({ "start 0", "done 0", "start 1",
            QString("error 302 The server's redirect to http://127.0.0.1:%1/build.exe was refused")
                .arg(m_server->port()),
            "done 1" }));
    QCOMPARE(folderEntries(), QStringList { "trusted.exe" });
    // The redirect was refused before anything was sent: the plain server saw no request.
    QCOMPARE(m_server->requests().size(), 0);
}

// A copy of this program in a folder without the network module.
void TestWebCopy::withoutNetworkModule()
{
    // The module is looked for at run time, so the copy starts normally and fails only when it is
    // asked to download.
    const QString program = m_dir->filePath("alone/TestWebCopy");
    QVERIFY(QDir().mkpath(m_dir->filePath("alone")));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QProcess child;
    child.start(program, { "--download", m_server->url() + "/build.exe", target(QString()) });
    QVERIFY(child.waitForFinished(30000));
    // The child returns 0 even if the download fails; the outcome is in the lines it prints.
    QCOMPARE(child.exitCode(), 0);
    const QStringList events = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(events.size(), 3);
    QCOMPARE(events[0], "start 0");
    QVERIFY2(events[1].startsWith("error 4 Cannot load the network module: "), qPrintable(events[1]));
    QCOMPARE(events[2], "done 0");
    QCOMPARE(folderEntries(), QStringList());
}

// Written out instead of using the usual macro, since the child's arguments must be handled before
// the test library sees them.
int main(int argc, char *argv[])
{
    TestEnvironment ravoltTestEnvironment;
    QCoreApplication app(argc, argv);
    // The child of withoutNetworkModule: one download, its events on
    // standard output.
    if (argc == 4 && qstrcmp(argv[1], "--download") == 0) {
        WebCopy copy;
        DownloadItem item;
        item.url = QString::fromLocal8Bit(argv[2]);
        // No file name is set, so the name is taken from the address.
        item.targetDir = QString::fromLocal8Bit(argv[3]);
        item.active = true;
        copy.items.append(item);
        QTextStream out(stdout);
        // Qt::endl also flushes, so each line has left the child before the next step begins.
        QObject::connect(&copy, &WebCopy::fileStart, [&](int i) { out << "start " << i << Qt::endl; });
        QObject::connect(&copy, &WebCopy::fileDone, [&](int i) { out << "done " << i << Qt::endl; });
        QObject::connect(&copy, &WebCopy::urlNotFound, [&](const QString &u) { out << "not found " << u << Qt::endl; });
        QObject::connect(&copy, &WebCopy::errorInfo,
            [&](int code, const QString &info) { out << "error " << code << ' ' << info << Qt::endl; });
        copy.run();
        return 0;
    }
    TestWebCopy test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestWebCopy.moc"
