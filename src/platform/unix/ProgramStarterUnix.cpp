/*
 * Starts programs through QProcess, passing the arguments as a list so that none is split or
 * quoted again. The detached calls report only whether the start worked, while startAndWait keeps
 * the child attached.
 */
#include "platform/ProgramStarter.h"

#include <QCoreApplication>
#include <QProcess>

namespace ProgramStarter
{

bool startDetached(const QString &program, const QStringList &arguments, ShowMode showMode)
{
    // ScummVM has no console window here, so the show mode has nothing to act on.
    Q_UNUSED(showMode);
    return QProcess::startDetached(program, arguments);
}

bool startAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // The null device gives the child an immediate end of input.
    process.setStandardInputFile(QProcess::nullDevice());
    // Output goes straight to the launcher's own streams, so no pipe has to be read.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    while (!process.waitForFinished(10))
        QCoreApplication::processEvents();
    return true;
}

bool startDetachedIn(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace ProgramStarter
