/*
 * Runs a private Xvfb for a test and looks windows up in it through xwininfo. start() has to
 * succeed first: it stores the display name that topWindows() passes on, and findWindow() searches
 * the text topWindows() returns. Failures come back as a reason, an empty text or no value, so the
 * caller decides what to do.
 */
#include "common/TestDisplay.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

TestDisplay::~TestDisplay()
{
    if (m_server.state() == QProcess::Running) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }
}

bool TestDisplay::available()
{
    return !QStandardPaths::findExecutable("Xvfb").isEmpty() && !QStandardPaths::findExecutable("xwininfo").isEmpty();
}

QString TestDisplay::start()
{
    // Without -noreset the server resets whenever its last client leaves,
    // and a program that connects meanwhile finds no display.
    m_server.start("Xvfb", { "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset" });
    if (!m_server.waitForStarted(5000))
        return QStringLiteral("Xvfb did not start");
    // The server writes its number once it can take clients. Its early exit ends the wait too, and
    // the empty line read then is reported below.
    if (!QTest::qWaitFor([this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; }, 10000))
        return QStringLiteral("Xvfb named no display");
    const QString number = QString::fromLatin1(m_server.readLine().trimmed());
    if (number.isEmpty())
        return QStringLiteral("Xvfb gave no display");
    m_name = ":" + number;
    return {};
}

QString TestDisplay::topWindows() const
{
    QProcess p;
    p.start("xwininfo", { "-display", m_name, "-root", "-children" });
    if (!p.waitForFinished(5000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

std::optional<TestDisplay::Window> TestDisplay::findWindow(const QString &title) const
{
    // The lazy gap skips the class names up to the size: 0x400003 "Game": (...)  640x480+0+0 gives
    // the id 4194307 and 640 by 480.
    const QRegularExpression line("(0x[0-9a-f]+) \"" + QRegularExpression::escape(title) + "\".*?\\s(\\d+)x(\\d+)\\+");
    const QRegularExpressionMatch m = line.match(topWindows());
    if (!m.hasMatch())
        return std::nullopt;
    return Window { m.captured(1).toUInt(nullptr, 16), QSize(m.captured(2).toInt(), m.captured(3).toInt()) };
}
