#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

// One HTTP GET as the download component runs it. Qt's network stack sits
// in a module of its own, loaded at the first download: loading it with the
// program would cost every start more than the main window's own controls.
class HttpTransfer
{
public:
    virtual ~HttpTransfer() = default;

    virtual qint64 read(char *data, qint64 maxSize) = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual bool isFinished() const = 0;
    // Stops the transfer; `finished` follows.
    virtual void abort() = 0;
    // The HTTP status, 0 before one arrived.
    virtual int status() const = 0;
    // The announced body length, -1 when the server does not say.
    virtual qint64 contentLength() const = 0;
    virtual bool failed() const = 0;
    // Where the last answer pointed with its Location header; empty when
    // it named none.
    virtual QString redirectTarget() const = 0;
    virtual QString errorString() const = 0;
};

class HttpClient
{
public:
    // Called on the GUI thread, from the event loop, as the transfer goes.
    struct Events {
        std::function<void()> headers;
        std::function<void()> dataReady;
        std::function<void(const QStringList &)> certificateErrors;
        std::function<void()> finished;
    };

    virtual ~HttpClient() = default;

    // Starts a GET with `userAgent`: redirects followed (at most 10, never
    // from https to http), no cache read or written, the system's proxy.
    // Reads keep pace with the caller: at most `readBuffer` bytes wait.
    virtual std::unique_ptr<HttpTransfer> get(
        const QUrl &url, const QString &userAgent, qint64 readBuffer, Events events)
        = 0;
};

// The client of the program's own network module (the first of
// Paths::moduleFolders that holds one); null, with the reason in `error`,
// when the module cannot be loaded. Loaded once and kept for the run.
std::unique_ptr<HttpClient> createHttpClient(QString *error);

// The module's entry point.
using CreateHttpClientFunction = HttpClient *(*)();
inline constexpr char CreateHttpClientSymbol[] = "ravoltCreateHttpClient";
