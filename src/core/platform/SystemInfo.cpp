/*
 * Answers questions about the operating system from the native functions, unless an override holds
 * a value.
 */
#include "platform/SystemInfo.h"

#include "platform/SystemInfoNative.h"

namespace SystemInfo
{

namespace
{
Overrides g_overrides;
}

bool isNtFamily()
{
    // value_or() evaluates its argument first, so the system is asked even when an override wins.
    return g_overrides.ntFamily.value_or(Native::isNtFamily());
}

bool isWindowsXP()
{
    return g_overrides.windowsXP.value_or(Native::isWindowsXP());
}

bool isWindowsServer2003()
{
    return g_overrides.windowsServer2003.value_or(Native::isWindowsServer2003());
}

QString userName()
{
    // Here the system is asked only without an override.
    return g_overrides.userName ? *g_overrides.userName : Native::userName();
}

QString computerName()
{
    return Native::computerName();
}

void setOverrides(const Overrides &overrides)
{
    g_overrides = overrides;
}

} // namespace SystemInfo
