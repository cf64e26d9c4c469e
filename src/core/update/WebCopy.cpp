#include "update/WebCopy.h"

#include "platform/Clock.h"
#include "update/HttpClient.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace
{

// Codes of errorInfo besides the HTTP status: 3 for a file that
// cannot be written, and ours for transfers that break off.
constexpr int CannotCreateFile = 3;
constexpr int TransferBroken = 4;
constexpr int CertificateRejected = 5;

// A signature is a few hundred bytes; a server sending more is not
// sending a signature.
constexpr qint64 SignatureLimit = 64 * 1024;

int g_defaultStallTimeoutMs = WebCopy::DefaultStallTimeoutMs;

struct RunningFlag {
    bool &flag;
    ~RunningFlag() { flag = false; }
};

} // namespace

WebCopy::WebCopy(QObject *parent)
    : QObject(parent)
    , m_stallTimeoutMs(g_defaultStallTimeoutMs)
{
}

WebCopy::~WebCopy() = default;

void WebCopy::setDefaultStallTimeout(int milliseconds)
{
    g_defaultStallTimeoutMs = milliseconds > 0 ? milliseconds : DefaultStallTimeoutMs;
}

void WebCopy::run()
{
    if (m_running)
        return;
    m_running = true;
    m_cancelled = false;
    RunningFlag resetRunning { m_running };
    const int count = int(std::count_if(items.cbegin(), items.cend(), [](const DownloadItem &i) { return i.active; }));
    emit runStarted();
    int number = 0;
    for (int i = 0; i < items.size() && !m_cancelled; ++i) {
        if (!items[i].active)
            continue;
        items[i].success = false;
        ++number;
        emit fileStart(i);
        if (m_cancelled)
            break;
        Progress progress;
        progress.number = number;
        progress.count = count;
        progress.fileName = items[i].savedName();
        progress.host = QUrl(items[i].url).host();
        const QString target = items[i].targetPath();
        emit itemStarted(progress);
        const Outcome outcome = fetch(items[i].url, target, progress, true, -1);
        if (outcome == Outcome::Cancelled)
            break;
        if (outcome == Outcome::Saved) {
            if (items[i].signedProgram)
                fetchSignature(items[i]);
            if (m_cancelled) {
                // A program without its signature is no download.
                QFile::remove(target);
                QFile::remove(target + QStringLiteral(".minisig"));
                break;
            }
            items[i].success = true;
        }
        emit fileDone(i);
    }
    emit runEnded();
}

void WebCopy::fetchSignature(const DownloadItem &item)
{
    const QString target = item.targetPath() + QStringLiteral(".minisig");
    // An old signature must never vouch for a new file.
    QFile::remove(target);
    Progress progress;
    progress.fileName = item.savedName() + QStringLiteral(".minisig");
    fetch(item.signatureUrl(), target, progress, false, SignatureLimit);
}

void WebCopy::cancel()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void WebCopy::cancelFromDialog()
{
    emit copyCancel();
    cancel();
}

WebCopy::Outcome WebCopy::fetch(const QString &url, const QString &target, Progress progress, bool report, qint64 limit)
{
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || address.host().isEmpty()) {
        if (report)
            emit urlNotFound(url);
        return Outcome::Failed;
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        if (report)
            emit errorInfo(CannotCreateFile, QStringLiteral("Cannot create file ") + target);
        return Outcome::Failed;
    }

    if (!m_client) {
        QString error;
        m_client = createHttpClient(&error);
        if (!m_client) {
            if (report)
                emit errorInfo(TransferBroken, error);
            return Outcome::Failed;
        }
    }

    enum class Stop { None, Status, File, Stalled, TooLarge };
    Stop stop = Stop::None;
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    qint64 received = 0;
    QStringList certificateErrors;
    QElapsedTimer clock;
    clock.start();
    qint64 lastData = Clock::nowMs(); // when the server last sent anything
    QElapsedTimer sinceProgress;
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    QEventLoop loop;
    QTimer stall;
    stall.setInterval(std::clamp(m_stallTimeoutMs / 4, 10, 1000));

    std::unique_ptr<HttpTransfer> reply;
    auto stopWith = [&](Stop why) {
        stop = why;
        reply->abort();
    };
    auto take = [&] {
        lastData = Clock::nowMs();
        if (stop != Stop::None || m_cancelled)
            return;
        if (!file.isOpen()) {
            if (reply->status() > 299)
                return stopWith(Stop::Status);
            if (!file.open(QIODevice::WriteOnly))
                return stopWith(Stop::File);
        }
        for (;;) {
            const qint64 n = reply->read(buffer.data(), buffer.size());
            if (n <= 0)
                break;
            if (file.write(buffer.constData(), n) != n)
                return stopWith(Stop::File);
            received += n;
            if (limit >= 0 && received > limit)
                return stopWith(Stop::TooLarge);
        }
        // A few reports a second are enough for any window; the last one
        // always goes out.
        if (report && (!sinceProgress.isValid() || sinceProgress.elapsed() >= 50 || reply->isFinished())) {
            sinceProgress.start();
            progress.received = received;
            progress.total = reply->contentLength();
            progress.elapsedMs = clock.elapsed();
            emit progressChanged(progress);
        }
    };
    connect(&stall, &QTimer::timeout, this, [&] {
        if (Clock::nowMs() - lastData >= m_stallTimeoutMs)
            stopWith(Stop::Stalled);
    });
    HttpClient::Events events;
    events.headers = [&] { lastData = Clock::nowMs(); };
    events.dataReady = take;
    events.certificateErrors = [&](const QStringList &errors) { certificateErrors.append(errors); };
    events.finished = [&] { loop.quit(); };
    // Reads keep pace with the disk: the body never piles up in memory.
    reply = m_client->get(address, QStringLiteral("WebCopy"), 1 << 20, std::move(events));

    m_reply = reply.get();
    stall.start();
    if (!reply->isFinished())
        loop.exec();
    m_reply = nullptr;
    stall.stop();
    if (!reply->isFinished()) {
        // The application's end left every event loop: that is a cancel.
        m_cancelled = true;
        reply->abort();
    }
    if (m_cancelled)
        return Outcome::Cancelled; // the unfinished file is discarded with `file`
    if (stop == Stop::None && !reply->failed() && (reply->bytesAvailable() > 0 || (report && received > 0)))
        take(); // the rest, and the last progress report

    const int status = reply->status();
    auto fail = [&](int code, const QString &info) {
        if (report)
            emit errorInfo(code, info);
        return Outcome::Failed;
    };
    if (stop == Stop::Status || status > 299)
        return fail(status, QStringLiteral("Returned http error code %1").arg(status));
    if (stop == Stop::File)
        return fail(CannotCreateFile, QStringLiteral("Cannot create file ") + target);
    if (stop == Stop::TooLarge)
        return fail(TransferBroken, QStringLiteral("The server sent more than expected for ") + url);
    if (!certificateErrors.isEmpty())
        return fail(CertificateRejected,
            QStringLiteral("The server's certificate was rejected: ") + certificateErrors.join(QStringLiteral("; ")));
    if (stop == Stop::Stalled && received > 0)
        return fail(TransferBroken,
            QStringLiteral("The server sent nothing for %1 seconds").arg((m_stallTimeoutMs + 999) / 1000));
    if (stop == Stop::Stalled || (reply->failed() && received == 0 && status == 0)) {
        if (report)
            emit urlNotFound(url);
        return Outcome::Failed;
    }
    if (reply->failed())
        return fail(TransferBroken, QStringLiteral("The transfer broke off: ") + reply->errorString());
    if (received == 0)
        return Outcome::Empty;
    if (!file.commit())
        return fail(CannotCreateFile, QStringLiteral("Cannot create file ") + target);
    return Outcome::Saved;
}
