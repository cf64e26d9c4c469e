/*
 * Downloads a list of items one at a time. For each, fetch starts an HTTP transfer and waits in a
 * nested event loop until the transfer finishes or a callback or the timer aborts it. run skips
 * inactive items, has signed programs hashed while they arrive and fetches their signature
 * afterwards. Since events are dispatched during the wait, cancel can be called in the middle of
 * it: it sets m_cancelled, which run and fetch both test, and aborts m_reply. The body goes into a
 * temporary file that replaces the target only after the checks at the end of fetch.
 */
#include "update/WebCopy.h"

#include "platform/Clock.h"
#include "update/HashingPipe.h"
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
#include <optional>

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

// Copied into each component by its constructor, so a change reaches only the components created
// later.
int g_defaultStallTimeoutMs = WebCopy::DefaultStallTimeoutMs;

// Clears the flag on every way out of run, so an early return cannot leave the component marked as
// running.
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

// Defined here because the header only declares HttpClient, and the unique_ptr member needs the
// complete type to delete it.
WebCopy::~WebCopy() = default;

// Zero or a negative value restores the built-in time-out.
void WebCopy::setDefaultStallTimeout(int milliseconds)
{
    g_defaultStallTimeoutMs = milliseconds > 0 ? milliseconds : DefaultStallTimeoutMs;
}

void WebCopy::run()
{
    // Events are dispatched during a transfer, so a slot or a button can get here again while the
    // first call is still waiting.
    if (m_running)
        return;
    m_running = true;
    m_cancelled = false;
    RunningFlag resetRunning { m_running };
    const int count = int(std::count_if(items.cbegin(), items.cend(), [](const DownloadItem &i) { return i.active; }));
    m_runClock.start();
    emit runStarted();
    int number = 0;
    for (int i = 0; i < items.size() && !m_cancelled; ++i) {
        if (!items[i].active)
            continue;
        items[i].success = false;
        ++number;
        emit fileStart(i);
        // A slot connected to fileStart may have called cancel. No transfer has begun for this
        // item, so it gets no itemEnded either.
        if (m_cancelled)
            break;
        Progress progress;
        progress.number = number;
        progress.count = count;
        progress.fileName = items[i].savedName();
        progress.host = QUrl(items[i].url).host();
        const QString target = items[i].targetPath();
        items[i].digest.reset();
        emit itemStarted(progress);
        // Stays empty for ordinary items, and fetch then receives a null hash and uses a plain
        // buffer.
        std::optional<Minisign::Prehash> hash;
        if (items[i].signedProgram)
            hash.emplace();
        Failure failure;
        const Outcome outcome = fetch(
            Fetch { items[i].url, target, items[i].sizeLimit, items[i].sizePreference, hash ? &*hash : nullptr },
            progress, true, failure);
        if (outcome == Outcome::Cancelled) {
            emit itemEnded(i);
            break;
        }
        if (outcome == Outcome::Saved) {
            if (items[i].signedProgram)
                fetchSignature(items[i]);
            // The cancel may have come during the signature's transfer, when the program itself
            // was already saved under its final name. Both files are therefore removed by hand.
            if (m_cancelled) {
                // A program without its signature is no download.
                QFile::remove(target);
                QFile::remove(target + QStringLiteral(".minisig"));
                emit itemEnded(i);
                break;
            }
            // The digest is set only for a program that was saved and not cancelled. A signature
            // that did not arrive does not fail the item; its file is then simply absent.
            if (hash)
                items[i].digest = hash->final();
            items[i].success = true;
        }
        emit itemEnded(i);
        // An empty body leaves the kind at None, so the item raises neither error signal, only
        // fileDone with success still false.
        if (failure.kind == Failure::NotFound)
            emit urlNotFound(failure.info);
        else if (failure.kind == Failure::Error)
            emit errorInfo(failure.code, failure.info);
        emit fileDone(i);
    }
    emit runEnded();
}

// Runs silently: with report false, fetch sends no progress and leaves the failure untouched, so
// the result shows only in whether the file exists.
void WebCopy::fetchSignature(const DownloadItem &item)
{
    const QString target = item.targetPath() + QStringLiteral(".minisig");
    // An old signature must never vouch for a new file.
    QFile::remove(target);
    Progress progress;
    progress.fileName = item.savedName() + QStringLiteral(".minisig");
    Failure ignored;
    fetch(Fetch { item.signatureUrl(), target, SignatureLimit, QString(), nullptr }, progress, false, ignored);
}

void WebCopy::cancel()
{
    // The flag is set before the abort because aborting can raise the finished event at once, and
    // the code that then runs has to see a cancel, not a failed transfer.
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void WebCopy::cancelFromDialog()
{
    emit copyCancel();
    cancel();
}

// Checks the address, makes the folder, starts the transfer and waits in a local event loop. What
// happened is sorted out after the loop, where the order of the tests decides which message is
// given.
WebCopy::Outcome WebCopy::fetch(const Fetch &request, Progress progress, bool report, Failure &failure)
{
    const QString &url = request.url;
    const QString &target = request.target;
    const qint64 limit = request.limit;
    auto fail = [&](int code, const QString &info) {
        if (report)
            failure = Failure { Failure::Error, code, info };
        return Outcome::Failed;
    };
    auto notFound = [&] {
        if (report)
            failure = Failure { Failure::NotFound, 0, url };
        return Outcome::Failed;
    };
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || address.host().isEmpty())
        return notFound();
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return fail(CannotCreateFile, QStringLiteral("Cannot create file ") + target);

    if (!m_client) {
        QString error;
        m_client = createHttpClient(&error);
        if (!m_client)
            return fail(TransferBroken, error);
    }

    // Tells why this function itself aborted the transfer; the reply afterwards shows only that it
    // failed.
    enum class Stop { None, Status, File, Stalled, TooLarge, Announced, Deadline, TooSlow };
    Stop stop = Stop::None;
    // QSaveFile writes beside the target and renames on commit, so an existing file survives a
    // failed download. With the fallback off, opening fails where no temporary file can be made,
    // instead of overwriting the target directly.
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    qint64 received = 0;
    QStringList certificateErrors;
    QElapsedTimer clock;
    clock.start();
    qint64 lastData = Clock::nowMs(); // when the server last sent anything
    QElapsedTimer sinceProgress;
    QElapsedTimer ratePeriod; // the period the least rate is measured over
    ratePeriod.start();
    qint64 receivedInPeriod = 0;
    QByteArray ownBuffer(request.hash ? 0 : 1024 * 1024, Qt::Uninitialized);
    // A signed program is hashed beside the transfer, in the pipe's buffers.
    std::optional<HashingPipe> pipe;
    if (request.hash)
        pipe.emplace(*request.hash);
    QEventLoop loop;
    QTimer stall;
    // The limits are tested several times within each period, yet at most once a second: 60000 / 4
    // = 15000 is cut to 1000 ms. A deadline of 4000 ms shortens that to 4000 / 8 = 500 ms.
    int checkEvery = std::clamp(m_stallTimeoutMs / 4, 10, 1000);
    if (m_deadlineMs > 0)
        checkEvery = int(std::clamp<qint64>(m_deadlineMs / 8, 10, checkEvery));
    stall.setInterval(checkEvery);

    // Declared after the file, the pipe and the loop, so it is destroyed before them and its
    // events end while the objects they use still exist.
    std::unique_ptr<HttpTransfer> reply;
    auto stopWith = [&](Stop why) {
        stop = why;
        reply->abort();
    };
    // Reads all that is available now. It also runs once after the loop, for data that was still
    // waiting when the transfer finished.
    auto take = [&] {
        lastData = Clock::nowMs();
        if (stop != Stop::None || m_cancelled)
            return;
        // The file is opened at the first data, when status and length are known, so the body of
        // an error page is never written.
        if (!file.isOpen()) {
            if (reply->status() > 299)
                return stopWith(Stop::Status);
            // Refused before a byte is written.
            if (limit >= 0 && reply->contentLength() > limit)
                return stopWith(Stop::Announced);
            if (!file.open(QIODevice::WriteOnly))
                return stopWith(Stop::File);
        }
        for (;;) {
            char *buffer = pipe ? pipe->buffer() : ownBuffer.data();
            const qint64 n = reply->read(buffer, pipe ? pipe->bufferSize() : ownBuffer.size());
            if (n <= 0)
                break;
            received += n;
            receivedInPeriod += n;
            // Tested before the write, so the file never holds more than the limit even when the
            // server announced no length or a wrong one.
            if (limit >= 0 && received > limit)
                return stopWith(Stop::TooLarge);
            if (file.write(buffer, n) != n)
                return stopWith(Stop::File);
            // Handed over only after the write, since the buffer belongs to the pipe from then on;
            // the next round asks for a buffer again.
            if (pipe)
                pipe->filled(n);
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
        if (stop != Stop::None)
            return;
        // Measured from the start of the run, not of this transfer, so later items and signatures
        // have only the time that earlier ones left.
        if (m_deadlineMs > 0 && m_runClock.elapsed() >= m_deadlineMs)
            return stopWith(Stop::Deadline);
        if (Clock::nowMs() - lastData >= m_stallTimeoutMs)
            return stopWith(Stop::Stalled);
        // Each period is judged by itself and the count then starts again, so a fast beginning
        // cannot make up for a slow rest. A least rate of 1000 over 60000 ms asks for 60000 bytes.
        if (ratePeriod.elapsed() >= m_stallTimeoutMs) {
            if (m_minimumRate > 0 && receivedInPeriod * 1000 < m_minimumRate * ratePeriod.elapsed())
                return stopWith(Stop::TooSlow);
            ratePeriod.start();
            receivedInPeriod = 0;
        }
    });
    HttpClient::Events events;
    events.headers = [&] {
        lastData = Clock::nowMs();
        // The reply is null until get has returned, hence the test. Lengths of redirects and error
        // pages do not count against the limit.
        if (stop == Stop::None && limit >= 0 && reply && reply->status() < 300 && reply->contentLength() > limit)
            stopWith(Stop::Announced);
    };
    events.dataReady = take;
    events.certificateErrors = [&](const QStringList &errors) { certificateErrors.append(errors); };
    events.finished = [&] { loop.quit(); };
    // Reads keep pace with the disk: the body never piles up in memory.
    reply = m_client->get(address, QStringLiteral("WebCopy"), 1 << 20, std::move(events));

    m_reply = reply.get();
    stall.start();
    // If the transfer has already finished, its quit came before the loop ran and had no effect;
    // entering the loop would wait for an event that is over.
    if (!reply->isFinished())
        loop.exec();
    // Cleared before the reply is destroyed at the end of this function, so a later cancel does
    // not reach a deleted transfer.
    m_reply = nullptr;
    stall.stop();
    if (!reply->isFinished()) {
        // The application's end left every event loop: that is a cancel.
        m_cancelled = true;
        reply->abort();
    }
    if (m_cancelled)
        return Outcome::Cancelled; // the unfinished file is discarded with `file`
    // This call can still set a stop reason, such as a body that proves too large, so the reasons
    // are examined only below it.
    if (stop == Stop::None && !reply->failed() && (reply->bytesAvailable() > 0 || (report && received > 0)))
        take(); // the rest, and the last progress report

    const int status = reply->status();
    const QString name = QFileInfo(target).fileName();
    // Kilobytes are rounded up: a limit of 1500 bytes reads as 2 KB.
    const QString bound = request.limitPreference.isEmpty()
        ? QStringLiteral("%1 KB").arg((limit + 1023) / 1024)
        : QStringLiteral("%1 KB (preference %2)").arg((limit + 1023) / 1024).arg(request.limitPreference);
    // The stop reasons come before the general failure test, because an aborted reply also counts
    // as failed and would give a vaguer message.
    if (stop == Stop::Announced)
        return fail(TransferBroken,
            QStringLiteral("The server announced %1 bytes for %2, more than the %3 allowed")
                .arg(reply->contentLength())
                .arg(name, bound));
    if (stop == Stop::TooLarge)
        return fail(TransferBroken, QStringLiteral("The server sent more than the %1 allowed for %2").arg(bound, name));
    if (stop == Stop::Deadline)
        return fail(TransferBroken,
            QStringLiteral("The download of %1 did not end within the %2 seconds allowed")
                .arg(name)
                .arg((m_deadlineMs + 999) / 1000));
    if (stop == Stop::TooSlow)
        return fail(TransferBroken,
            QStringLiteral("The server sent %1 slower than the %2 bytes per second required")
                .arg(name)
                .arg(m_minimumRate));
    if (status >= 300 && status < 400 && reply->failed() && !reply->redirectTarget().isEmpty()) {
        // A redirect the client would not follow (to another scheme, or
        // from https to http): not an error of the server's.
        QString pointedTo = reply->redirectTarget();
        if (pointedTo.size() > 80)
            pointedTo = pointedTo.left(80) + QChar(0x2026);
        return fail(status, QStringLiteral("The server's redirect to %1 was refused").arg(pointedTo));
    }
    if (stop == Stop::Status || status > 299)
        return fail(status, QStringLiteral("Returned http error code %1").arg(status));
    if (stop == Stop::File)
        return fail(CannotCreateFile, QStringLiteral("Cannot create file ") + target);
    // Has to precede the not-found test: a refused certificate also leaves no status and no bytes.
    if (!certificateErrors.isEmpty())
        return fail(CertificateRejected,
            QStringLiteral("The server's certificate was rejected: ") + certificateErrors.join(QStringLiteral("; ")));
    // Silence after some data is a broken transfer; silence from the start is treated below as an
    // address that could not be opened.
    if (stop == Stop::Stalled && received > 0)
        return fail(TransferBroken,
            QStringLiteral("The server sent nothing for %1 seconds").arg((m_stallTimeoutMs + 999) / 1000));
    if (stop == Stop::Stalled || (reply->failed() && received == 0 && status == 0))
        return notFound();
    if (reply->failed())
        return fail(TransferBroken, QStringLiteral("The transfer broke off: ") + reply->errorString());
    // The network stack does not always report a body the server cut short;
    // the length it announced does (bodies are asked for unencoded).
    if (reply->contentLength() >= 0 && received < reply->contentLength())
        return fail(TransferBroken,
            QStringLiteral("The transfer broke off: %1 of %2 bytes arrived").arg(received).arg(reply->contentLength()));
    // Returns without a commit, so an empty answer leaves any earlier target file as it was.
    if (received == 0)
        return Outcome::Empty;
    if (!file.commit())
        return fail(CannotCreateFile, QStringLiteral("Cannot create file ") + target);
    return Outcome::Saved;
}
