#include "platform/unix/CronDaemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace CronDaemon
{

namespace
{

constexpr int SystemctlTimeoutMs = 30000;

Places g_places;

bool isCronName(const QByteArray &name)
{
    return name == "cron" || name == "crond";
}

bool serviceActive()
{
    const QString program = g_places.systemctl.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("systemctl"))
                                                         : g_places.systemctl;
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(
        program, { QStringLiteral("is-active"), QStringLiteral("cron.service"), QStringLiteral("crond.service") });
    if (!process.waitForStarted(SystemctlTimeoutMs))
        return false;
    if (!process.waitForFinished(SystemctlTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    // One answer per unit asked about, in order.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.trimmed() == "active")
            return true;
    }
    return false;
}

bool processRuns()
{
    const QDir folder(g_places.processFolder);
    for (const QString &entry : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile comm(folder.filePath(entry + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && isCronName(comm.readAll().trimmed()))
            return true;
    }
    return false;
}

bool hasServiceManager()
{
    return QFileInfo(g_places.serviceManagerFolder).isDir();
}

// The installed daemon, looked for also where root's programs are.
QString installedDaemon()
{
    QStringList folders = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders += { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/local/sbin") };
    for (const QString &name : { QStringLiteral("cron"), QStringLiteral("crond") }) {
        const QString found = QStandardPaths::findExecutable(name, folders);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

void setPlaces(const Places &places)
{
    g_places = places;
}

bool isRunning()
{
    return (hasServiceManager() && serviceActive()) || processRuns();
}

QString notRunningWarning()
{
    if (isRunning())
        return QString();
    const QString daemon = installedDaemon();
    if (daemon.isEmpty())
        return QStringLiteral("The task has been saved, but no cron daemon is installed, so it will not run. Install "
                              "one (the package cron) and start it.");
    const QString start
        = hasServiceManager() ? QStringLiteral("systemctl enable --now %1").arg(QFileInfo(daemon).fileName()) : daemon;
    return QStringLiteral("The task has been saved, but no cron daemon is running, so it will not run until one is "
                          "started. Start it as root with: %1")
        .arg(start);
}

} // namespace CronDaemon
