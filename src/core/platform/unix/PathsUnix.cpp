#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

// Where an install puts the modules, relative to the executable; the
// build sets it from the install folders.
#ifndef RAVOLT_INSTALLED_MODULE_FOLDER
#error "RAVOLT_INSTALLED_MODULE_FOLDER is not defined"
#endif

namespace Paths
{

namespace
{
QString g_launcherFolder;
QString g_executablePath;
QString g_desktopFolder;

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

QString executableFolder()
{
    // The start may ask before the application object exists; the
    // kernel's link to the running executable is what Qt reads too.
    return withSeparator(QFileInfo(executablePath()).path());
}

QString executablePath()
{
    if (!g_executablePath.isEmpty())
        return g_executablePath;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

void setExecutablePath(const QString &path)
{
    g_executablePath = path;
}

QStringList moduleFolders()
{
    const QString own = executableFolder();
    return { own, withSeparator(QDir::cleanPath(own + QStringLiteral(RAVOLT_INSTALLED_MODULE_FOLDER))) };
}

QString launcherFolderFor(const QString &executableFolder)
{
    // Asked as the effective user: an installed program's folder belongs
    // to the system, and each user keeps the launcher's files at home.
    const QByteArray native = QFile::encodeName(executableFolder);
    if (::faccessat(AT_FDCWD, native.constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return withSeparator(executableFolder);
    const QString own = withSeparator(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Ravolt"));
    QDir().mkpath(own);
    return own;
}

QString launcherFolder()
{
    if (g_launcherFolder.isEmpty())
        g_launcherFolder = launcherFolderFor(executableFolder());
    return g_launcherFolder;
}

void setLauncherFolder(const QString &folder)
{
    g_launcherFolder = folder.isEmpty() ? QString() : withSeparator(folder);
}

QString launcherFile(const QString &name)
{
    return launcherFolder() + name;
}

QString join(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}

QString systemConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/scummvm");
}

QString scummvmIniFileName()
{
    return QStringLiteral("scummvm.ini");
}

QString defaultSaveFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/scummvm/saves/");
}

void setDesktopFolder(const QString &folder)
{
    g_desktopFolder = folder;
}

QString longPathName(const QString &path)
{
    // No short names here; symbolic links stay as the user chose them.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QString();
    return path;
}

QString desktopFolder()
{
    if (!g_desktopFolder.isEmpty())
        return g_desktopFolder;
    // xdg-user-dir knows a desktop folder the user renamed or moved.
    QProcess p;
    p.start(QStringLiteral("xdg-user-dir"), { QStringLiteral("DESKTOP") });
    if (p.waitForFinished(2000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
        const QString dir = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        if (!dir.isEmpty() && dir != QDir::homePath()) {
            QDir().mkpath(dir);
            return dir;
        }
    }
    return QDir::homePath() + QStringLiteral("/Desktop");
}

QString shortPathName(const QString &path)
{
    // Unix file systems have no short names.
    return path;
}

} // namespace Paths
