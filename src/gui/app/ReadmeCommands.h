#pragma once

#include <QString>

class QWidget;
class TReadMeFrm;

// The two readme commands of the launcher's menu.
namespace ReadmeCommands
{

// ScummVM's Readme.txt from the launcher's folder, shown in `readme`
// centred on `parent`. A missing or unreadable file gives the standard
// error box naming it, and no window.
void showScummVMReadme(TReadMeFrm &readme, QWidget *parent);

// Writes the launcher's readme to "ScummVM Ravolt.txt" in the launcher's
// folder and shows that file. When it cannot be written a message box says
// so and no window opens.
void showLauncherReadme(TReadMeFrm &readme, QWidget *parent);

// The message for a readme that could not be written.
QString cannotCreateMessage();

} // namespace ReadmeCommands
