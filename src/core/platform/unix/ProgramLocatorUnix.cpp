/*
 * Finds an installed program by name, first on the PATH and then in extra folders, and finds the
 * readme for a program's path. The extra folders are process-wide state, which each search reads
 * anew.
 */
#include "platform/ProgramLocator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace ProgramLocator
{

namespace
{
// Unset means the built-in folders; a set but empty list means no extra folders.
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
    // Given an empty list, findExecutable() would search the PATH again.
    if (folders.isEmpty())
        return {};
    return QStandardPaths::findExecutable(name, folders);
}

QString installedReadme(const QString &programPath)
{
    if (programPath.isEmpty())
        return {};
    const QFileInfo program(programPath);
    // For /usr/games/foo this is /usr/games/.., so the readme is looked for in /usr/share/doc/foo.
    const QDir prefix(program.absolutePath() + QStringLiteral("/.."));
    const QString docs = prefix.absoluteFilePath(QStringLiteral("share/doc/") + program.fileName());
    for (const char *name : { "README.md.gz", "README.md", "README.gz", "README", "README.txt" }) {
        const QFileInfo readme(docs + QLatin1Char('/') + QLatin1String(name));
        if (readme.isFile())
            return QDir::cleanPath(readme.absoluteFilePath());
    }
    return {};
}

} // namespace ProgramLocator
