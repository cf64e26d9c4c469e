#pragma once

#include <QString>

#include <optional>

// What the launcher asks about the operating system.
namespace SystemInfo
{

// True where a task scheduler exists (the Windows NT family; every
// system this builds for otherwise), so the schedule window is created.
bool isNtFamily();
bool isWindowsXP();
bool isWindowsServer2003();

// The logged-on user's name; empty when it cannot be had.
QString userName();
// This computer's name.
QString computerName();

// Tests stand in for another system; unset fields keep the real answer.
struct Overrides {
    std::optional<bool> ntFamily;
    std::optional<bool> windowsXP;
    std::optional<bool> windowsServer2003;
    std::optional<QString> userName;
};
void setOverrides(const Overrides &overrides);

} // namespace SystemInfo
