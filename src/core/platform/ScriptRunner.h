#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace ScriptRunner
{

// Carries out a shell script and waits for it, handling events as
// ProgramStarter::startAndWait does. With a display and a terminal program
// it runs in a terminal window, so the user sees its output and answers its
// pause; otherwise it runs without a window and with no input. False when
// the script is missing or could not be started.
bool runAndWait(const QString &scriptFile, const QString &workingFolder);

// There is a display and a terminal program to run a script in.
bool terminalAvailable();

// Carries out the script without a window and with no input, handing over
// what it prints as it comes; waits as runAndWait does.
bool runReading(
    const QString &scriptFile, const QString &workingFolder, const std::function<void(const QByteArray &)> &output);

} // namespace ScriptRunner
