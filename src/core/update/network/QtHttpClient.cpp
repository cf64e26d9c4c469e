// The network module: the download component's HTTP client over Qt's
// network stack, loaded at the first download.
#include "update/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>

namespace
{

// Passes the transfer interface on to a QNetworkReply, and holds the connections that carry the
// reply's signals to the caller's callbacks.
class QtHttpTransfer : public HttpTransfer
{
public:
    QtHttpTransfer(QNetworkReply *reply, QList<QMetaObject::Connection> connections)
        : m_reply(reply)
        , m_connections(std::move(connections))
    {
    }
    // The caller's events end here; the reply is deleted later, as the
    // transfer may end inside one of its own signals.
    ~QtHttpTransfer() override
    {
        // Disconnected at once because the reply outlives this object until the event loop deletes
        // it, and the callbacks may refer to variables that are gone by then.
        for (const QMetaObject::Connection &c : m_connections)
            QObject::disconnect(c);
        m_reply->deleteLater();
    }

    qint64 read(char *data, qint64 maxSize) override { return m_reply->read(data, maxSize); }
    qint64 bytesAvailable() const override { return m_reply->bytesAvailable(); }
    bool isFinished() const override { return m_reply->isFinished(); }
    void abort() override { m_reply->abort(); }
    // Gives 0 while no status line has arrived, since an invalid QVariant converts to 0. WebCopy
    // relies on this to recognise an address that never answered.
    int status() const override { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    qint64 contentLength() const override
    {
        // A missing header must differ from a length of 0, so it is reported as -1.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        return length.isValid() ? length.toLongLong() : -1;
    }
    bool failed() const override { return m_reply->error() != QNetworkReply::NoError; }
    QString redirectTarget() const override { return QString::fromLatin1(m_reply->rawHeader("Location")); }
    QString errorString() const override { return m_reply->errorString(); }

private:
    QNetworkReply *m_reply;
    QList<QMetaObject::Connection> m_connections;
};

class QtHttpClient : public HttpClient
{
public:
    QtHttpClient()
    {
        // No cache of any kind; the system's proxy configuration applies.
        m_manager.setCache(nullptr);
        // This setting applies to the whole application, not only to this manager.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    }

    std::unique_ptr<HttpTransfer> get(
        const QUrl &url, const QString &userAgent, qint64 readBuffer, Events events) override
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
        // The body as the server stores it: its announced length is then the
        // number of bytes that must arrive.
        request.setRawHeader("Accept-Encoding", "identity");
        // Redirects are followed from http to https or within one scheme, but not from https to
        // http; such a reply ends with an error and keeps its Location header.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(10);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

        QNetworkReply *reply = m_manager.get(request);
        // Once this many bytes are waiting, Qt stops reading from the network until the caller
        // reads some, which bounds the memory used.
        reply->setReadBufferSize(readBuffer);
        // The handles are kept so that the transfer's destructor can cut these connections one by
        // one. The callbacks are moved into them, so the events object is used up here.
        QList<QMetaObject::Connection> connections {
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, std::move(events.headers)),
            QObject::connect(reply, &QNetworkReply::readyRead, reply, std::move(events.dataReady)),
            QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                [report = std::move(events.certificateErrors)](const QList<QSslError> &errors) {
                    // The errors are only passed on as text. Nothing tells the reply to ignore
                    // them, so Qt ends the transfer.
                    QStringList texts;
                    for (const QSslError &e : errors)
                        texts.append(e.errorString());
                    report(texts);
                }),
            QObject::connect(reply, &QNetworkReply::finished, reply, std::move(events.finished)),
        };
        return std::make_unique<QtHttpTransfer>(reply, std::move(connections));
    }

private:
    // Qt makes the manager the parent of its replies, so the client has to outlive the transfers
    // it hands out.
    QNetworkAccessManager m_manager;
};

} // namespace

// C linkage keeps the exported name unmangled, so the function can be found by name in the loaded
// module. The caller takes ownership of the client.
extern "C" Q_DECL_EXPORT HttpClient *ravoltCreateHttpClient()
{
    return new QtHttpClient;
}
