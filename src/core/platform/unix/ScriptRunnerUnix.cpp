/*
 * Runs scripts with /bin/sh and waits for them. runAndWait shows the script in a terminal window
 * when there is a display and a terminal program, and otherwise runs it directly; runReading uses
 * no terminal, because its output goes to a callback. Both return false for a path that is not a
 * file.
 */
#include "platform/ScriptRunner.h"

#include "platform/ProgramLocator.h"
#include "platform/ProgramStarter.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace ScriptRunner
{

namespace
{

// Qt's platform in use decides which variable counts, so an offscreen run has no display even with
// DISPLAY set.
bool hasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QStringLiteral("xcb"))
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (platform.startsWith(QStringLiteral("wayland")))
        return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return false;
}

QString terminal()
{
    // Debian's choice of terminal first; every one of them takes -T and -e.
    const QString chosen = ProgramLocator::findInstalled(QStringLiteral("x-terminal-emulator"));
    return chosen.isEmpty() ? ProgramLocator::findInstalled(QStringLiteral("xterm")) : chosen;
}

} // namespace

bool runAndWait(const QString &scriptFile, const QString &workingFolder)
{
    if (!QFileInfo(scriptFile).isFile())
        return false;
    const QString shell = QStringLiteral("/bin/sh");
    const QString term = hasDisplay() ? terminal() : QString();
    if (term.isEmpty())
        return ProgramStarter::startAndWait(shell, { scriptFile }, workingFolder);
    // -e comes last because the terminal takes what follows as the command to run.
    return ProgramStarter::startAndWait(term,
        { QStringLiteral("-T"), QStringLiteral("ScummVM Ravolt"), QStringLiteral("-e"), shell, scriptFile },
        workingFolder);
}

bool terminalAvailable()
{
    return hasDisplay() && !terminal().isEmpty();
}

bool runReading(
    const QString &scriptFile, const QString &workingFolder, const std::function<void(const QByteArray &)> &output)
{
    if (!QFileInfo(scriptFile).isFile())
        return false;
    return ProgramStarter::startAndWaitReading(QStringLiteral("/bin/sh"), { scriptFile }, workingFolder, output);
}

} // namespace ScriptRunner
