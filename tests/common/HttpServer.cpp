/*
 * Starts a Python web server as a child process and learns its port from the first line it prints.
 * Both constructors go through start(), and a failure there leaves the port at 0, which
 * isRunning() reports. The server logs requests to a file that requests() reads back.
 */
#include "common/HttpServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>

HttpServer::HttpServer(const QString &root)
    : m_log(root + QStringLiteral(".requests.log"))
{
    start({ QStringLiteral(RAVOLT_TEST_SERVER_SCRIPT), root, m_log });
}

HttpServer::HttpServer(const QString &root, const QString &certificate, const QString &key)
    : m_tls(true)
    , m_log(root + QStringLiteral(".tls-requests.log"))
{
    start({ QStringLiteral(RAVOLT_TEST_SERVER_SCRIPT), root, m_log, certificate, key });
}

void HttpServer::start(const QStringList &arguments)
{
    // Requests logged by an earlier server for the same folder must not show up in requests().
    QFile::remove(m_log);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!m_process.waitForStarted(10000))
        return;
    QDeadlineTimer deadline(10000);
    // Output may arrive in pieces, so this waits for a whole line within one overall limit.
    while (!deadline.hasExpired() && !m_process.canReadLine())
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    const QByteArray line = m_process.readLine().trimmed();
    if (line.startsWith("PORT "))
        m_port = line.mid(5).toInt();
}

HttpServer::~HttpServer()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString HttpServer::url(const QString &behaviour) const
{
    QString u
        = QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port);
    if (!behaviour.isEmpty())
        u += QStringLiteral("/_/") + behaviour;
    return u;
}

QList<QJsonObject> HttpServer::requests() const
{
    QList<QJsonObject> seen;
    QFile f(m_log);
    if (!f.open(QIODevice::ReadOnly))
        return seen;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (!line.isEmpty())
            seen.append(QJsonDocument::fromJson(line).object());
    }
    return seen;
}

QString HttpServer::refusedUrl()
{
    // A port that was free a moment ago: nothing listens there now.
    QTcpServer probe;
    // Port 0 lets the system pick a free port, which must be read before closing.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}
