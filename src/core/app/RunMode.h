#pragma once

#include <QString>
#include <QStringList>

enum class RunMode {
    Interactive, // no argument
    Unattended, // the scheduled task's update run ("-U")
    None, // any other argument: the program ends at once
};

// The run mode of the program's arguments (without the program name):
// the first argument, upper-cased, less its first character, is "U" for
// the unattended update; further arguments are ignored.
RunMode ReadRunModeArgument(const QStringList &arguments);

namespace AppVersion
{

// The program version number, shown as its digits joined by points.
inline constexpr int Number = 140;
QString text(int number = Number);
// "ScummVM Ravolt 1.4.0": main window caption and tray hint.
QString caption();

} // namespace AppVersion
