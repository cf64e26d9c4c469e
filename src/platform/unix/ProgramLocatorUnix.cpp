/*
 * Finds a program by name, first on the search path and then in a replaceable list of folders that
 * is shared by the whole process.
 */
#include "platform/ProgramLocator.h"

#include <QStandardPaths>

#include <optional>

namespace ProgramLocator
{

namespace
{
// Unset means the built-in folders; set but empty means no folders at all.
std::optional<QStringList> g_systemFolders;
} // namespace

QStringList systemFolders()
{
    // Debian installs games outside the usual search path.
    if (!g_systemFolders)
        return { QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games") };
    return *g_systemFolders;
}

void setSystemFolders(const QStringList &folders)
{
    g_systemFolders = folders;
}

void resetSystemFolders()
{
    g_systemFolders.reset();
}

QString findInstalled(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    const QStringList folders = systemFolders();
    // Given an empty list, findExecutable would search the path again.
    if (folders.isEmpty())
        return {};
    return QStandardPaths::findExecutable(name, folders);
}

} // namespace ProgramLocator
