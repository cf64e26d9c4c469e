#pragma once

// What the launcher asks about the operating system.
namespace SystemInfo
{

// True where a task scheduler exists (the Windows NT family; every
// system this builds for otherwise), so the schedule window is created.
bool isNtFamily();
bool isWindowsXP();
bool isWindowsServer2003();

} // namespace SystemInfo
