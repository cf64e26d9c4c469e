#pragma once

#include <QString>
#include <QStringList>

namespace ProgramLocator
{

// An installed program of this name: the first executable on the search
// path, then in the system's folders for games. Empty when there is none.
QString findInstalled(const QString &name);

// The readme an installed program keeps with its documentation (for a
// program in PREFIX/bin or PREFIX/games: PREFIX/share/doc/NAME/README.md,
// compressed or not). Empty when there is none.
QString installedReadme(const QString &programPath);

// The folders searched after the search path. Tests replace them; reset
// restores the system's own.
QStringList systemFolders();
void setSystemFolders(const QStringList &folders);
void resetSystemFolders();

} // namespace ProgramLocator
