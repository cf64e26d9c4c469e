#pragma once

#include <QString>

#include <exception>

// A failure that carries the message the application's error box shows.
class AppError : public std::exception
{
public:
    explicit AppError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A preference value that is missing, of the wrong kind, or under a root
// that this system does not have.
class EJclRegistryError : public AppError
{
public:
    using AppError::AppError;
};

// A configuration file that could not be written.
class EIniFileError : public AppError
{
public:
    using AppError::AppError;
};
