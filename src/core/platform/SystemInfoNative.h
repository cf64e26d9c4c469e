#pragma once

#include <QString>

// The system's own answers, one implementation per system.
namespace SystemInfo::Native
{

bool isNtFamily();
bool isWindowsXP();
bool isWindowsServer2003();
QString userName();
QString computerName();

} // namespace SystemInfo::Native
