#include "platform/SystemInfoNative.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace SystemInfo::Native
{

bool isNtFamily()
{
    return true; // cron stands in for the Task Scheduler
}

bool isWindowsXP()
{
    return false;
}

bool isWindowsServer2003()
{
    return false;
}

QString userName()
{
    // The account the launcher runs as: the one whose crontab needs no
    // privilege.
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

} // namespace SystemInfo::Native
