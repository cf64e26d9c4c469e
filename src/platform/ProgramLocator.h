#pragma once

#include <QString>
#include <QStringList>

namespace ProgramLocator
{

// An installed program of this name: the first executable on the search
// path, then in the system's folders for games. Empty when there is none.
QString findInstalled(const QString &name);

// The folders searched after the search path. Tests replace them; reset
// restores the system's own.
QStringList systemFolders();
void setSystemFolders(const QStringList &folders);
void resetSystemFolders();

} // namespace ProgramLocator
