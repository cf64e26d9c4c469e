#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

#include <optional>

// An X display of the test's own (Xvfb on a number the server finds free),
// up for the whole test. It never resets when its last client leaves, so
// one ScummVM after another finds it.
class TestDisplay
{
public:
    ~TestDisplay();

    // Whether Xvfb and xwininfo are installed; without them window tests skip.
    static bool available();
    // Starts the server; the reason when it could not.
    QString start();
    // ":N", or empty before a successful start.
    QString name() const { return m_name; }

    // The top windows, as xwininfo lists them.
    QString topWindows() const;

    struct Window {
        quint32 id = 0;
        QSize size;
    };
    // The top window of that title.
    std::optional<Window> findWindow(const QString &title) const;

private:
    QProcess m_server;
    QString m_name;
};
