#include "platform/SystemInfo.h"

namespace SystemInfo
{

bool isNtFamily()
{
    return true; // cron and systemd timers stand in for the Task Scheduler
}

bool isWindowsXP()
{
    return false;
}

bool isWindowsServer2003()
{
    return false;
}

} // namespace SystemInfo
