#pragma once

#include <QString>

namespace ScriptRunner
{

// Carries out a shell script and waits for it, handling events as
// ProgramStarter::startAndWait does. With a display and a terminal program
// it runs in a terminal window, so the user sees its output and answers its
// pause; otherwise it runs without a window and with no input. False when
// the script is missing or could not be started.
bool runAndWait(const QString &scriptFile, const QString &workingFolder);

} // namespace ScriptRunner
