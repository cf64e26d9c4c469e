#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

// The tests' web server (httpserver.py on Python's http.server) on
// 127.0.0.1, serving the files of a folder; stopped with the object.
class HttpServer
{
public:
    explicit HttpServer(const QString &root);
    // Speaks https with the certificate and key files.
    HttpServer(const QString &root, const QString &certificate, const QString &key);
    ~HttpServer();
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    bool isRunning() const { return m_port > 0; }
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>", with "/_/<behaviour>" when one is given.
    QString url(const QString &behaviour = QString()) const;

    // The requests seen so far: method, path and headers each.
    QList<QJsonObject> requests() const;

    // An address where nothing listens.
    static QString refusedUrl();

private:
    void start(const QStringList &arguments);

    QProcess m_process;
    bool m_tls = false;
    QString m_log;
    int m_port = 0;
};
