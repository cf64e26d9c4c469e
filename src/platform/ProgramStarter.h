#pragma once

#include <QString>
#include <QStringList>

// How a started program's window first appears, where the system has such
// a choice.
enum class ShowMode {
    Hidden,
    Minimized,
};

namespace ProgramStarter
{

// Starts the program with exactly these arguments, never through a shell,
// and returns at once; the program inherits the current directory and
// outlives the launcher. False when it could not be started.
bool startDetached(const QString &program, const QStringList &arguments, ShowMode showMode);

// Starts the program in the working folder, with no input, and waits until
// it has ended; meanwhile the application's pending events are handled
// every 10 ms, so its windows keep painting. False when it could not be
// started.
bool startAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder);
// The same with the given working folder, shown normally.
bool startDetachedIn(const QString &program, const QStringList &arguments, const QString &workingFolder);

} // namespace ProgramStarter
