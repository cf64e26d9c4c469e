#include "platform/ProgramStarter.h"

#include <QProcess>

namespace ProgramStarter
{

bool startDetached(const QString &program, const QStringList &arguments, ShowMode showMode)
{
    // ScummVM has no console window here, so the show mode has nothing to act on.
    Q_UNUSED(showMode);
    return QProcess::startDetached(program, arguments);
}

bool startDetachedIn(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace ProgramStarter
