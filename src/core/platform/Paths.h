#pragma once

#include <QString>
#include <QStringList>

// Where the launcher's files and ScummVM's files live on this system.
namespace Paths
{

// The folder of the launcher's executable, with a trailing separator.
QString executableFolder();
// The launcher's own executable, full path (what a scheduler starts).
QString executablePath();
// Tests stand a program of their own in for the executable; empty restores it.
void setExecutablePath(const QString &path);
// The folders the program's own modules are looked for in, in order:
// beside the executable (a build folder, a portable copy), then the
// private library folder of an install, found relative to the executable.
QStringList moduleFolders();

// Where the launcher keeps its files, with a trailing separator: the
// executable's folder when this user may write into it, otherwise a folder
// of the user's own, $XDG_DATA_HOME/Ravolt/, created when first asked.
QString launcherFolder();
// That rule for a given executable folder.
QString launcherFolderFor(const QString &executableFolder);
// Tests put the launcher's folder somewhere of their own.
void setLauncherFolder(const QString &folder);
// The launcher's folder followed by a file name.
QString launcherFile(const QString &name);

// Joins a folder and a name with the platform's separator, as given (a
// folder that already ends in one gives a doubled separator).
QString join(const QString &folder, const QString &name);

// The folder that holds ScummVM's configuration when no other is set:
// the Windows folder on Windows, ScummVM's own configuration folder
// ($XDG_CONFIG_HOME/scummvm) elsewhere.
QString systemConfigFolder();
// The name of ScummVM's configuration file in that folder.
QString scummvmIniFileName();
// ScummVM's default folder for saved games, with a trailing separator.
QString defaultSaveFolder();
// The long form of an existing path; empty when the path is empty or no
// longer exists. Systems without short names give the path unchanged.
QString longPathName(const QString &path);

// The user's desktop folder. When the desktop's user folders name one
// that does not exist yet, it is created first, as their own tool would.
QString desktopFolder();
// Tests put the desktop folder somewhere of their own; empty restores it.
void setDesktopFolder(const QString &folder);

// The short (8.3) form of a path where the file system has one; the path
// unchanged where it has none or the short form cannot be obtained.
QString shortPathName(const QString &path);

} // namespace Paths
