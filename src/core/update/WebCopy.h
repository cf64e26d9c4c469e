#pragma once

#include "update/DownloadItem.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <memory>

class HttpClient;
class HttpTransfer;

// The download component: a fixed list of HTTP items fetched one after
// the other into their folders. run() is synchronous on the GUI thread and
// keeps dispatching events while it waits, so a progress window, its
// Cancel button and the tray menu stay alive.
class WebCopy : public QObject
{
    Q_OBJECT

public:
    // How far the current item has got, for the progress window.
    struct Progress {
        int number = 0; // running number of the item among the active ones
        int count = 0; // active items in this run
        QString fileName;
        QString host;
        qint64 received = 0;
        qint64 total = -1; // -1 when the server does not say
        qint64 elapsedMs = 0;
    };

    // A server that sends nothing for this long is given up.
    static constexpr int DefaultStallTimeoutMs = 60000;

    explicit WebCopy(QObject *parent = nullptr);
    ~WebCopy() override;

    QList<DownloadItem> items;
    // The progress window is shown during a run (the window owner reads it).
    bool showDialog = true;

    void setStallTimeout(int milliseconds) { m_stallTimeoutMs = milliseconds; }
    // For a run nobody watches: the whole run ends within `milliseconds`
    // (0: no bound), and a server that sends less than `bytesPerSecond`
    // over any period of the no-data rule is given up (0: no bound).
    void setDeadline(qint64 milliseconds) { m_deadlineMs = milliseconds; }
    void setMinimumRate(qint64 bytesPerSecond) { m_minimumRate = bytesPerSecond; }
    // The time-out every new component starts with (tests shorten it).
    static void setDefaultStallTimeout(int milliseconds);

    // Handles every active item in index order; returns when all are done
    // or the run was cancelled. A second call while running does nothing.
    void run();
    bool isRunning() const { return m_running; }
    bool wasCancelled() const { return m_cancelled; }

    // Stops the transfer in progress at its next read; its partial file is
    // deleted and no later item starts. No copyCancel is raised.
    void cancel();
    // The progress window's Cancel button: copyCancel, then cancel().
    void cancelFromDialog();

signals:
    void fileStart(int index);
    // After every item that was not cancelled, whether it succeeded or not.
    void fileDone(int index);
    // The address could not be opened at all.
    void urlNotFound(const QString &url);
    // A status above 299, or a target file that could not be written.
    void errorInfo(int errorCode, const QString &errorInfo);
    // Never raised by HTTP items; part of the component's event set.
    void connectError();
    void copyCancel();

    void runStarted();
    // An item's transfer is over, before anything is said about it.
    void itemEnded(int index);
    void itemStarted(const WebCopy::Progress &progress);
    void progressChanged(const WebCopy::Progress &progress);
    void runEnded();

private:
    enum class Outcome { Saved, Empty, Failed, Cancelled };
    // Why a transfer failed, told once the item has ended.
    struct Failure {
        enum Kind { None, NotFound, Error } kind = None;
        int code = 0;
        QString info;
    };
    struct Fetch {
        QString url;
        QString target;
        qint64 limit = -1;
        QString limitPreference;
        Minisign::Prehash *hash = nullptr; // fed with the body as it arrives
    };

    Outcome fetch(const Fetch &request, Progress progress, bool report, Failure &failure);
    void fetchSignature(const DownloadItem &item);

    // Made at the first download, when the network module is loaded.
    std::unique_ptr<HttpClient> m_client;
    HttpTransfer *m_reply = nullptr;
    bool m_running = false;
    bool m_cancelled = false;
    int m_stallTimeoutMs;
    qint64 m_deadlineMs = 0;
    qint64 m_minimumRate = 0;
    QElapsedTimer m_runClock;
};
