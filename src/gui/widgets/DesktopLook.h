#pragma once

// How every window of the launcher looks on the desktop, set once at start.
namespace DesktopLook
{

// Registers the metric-compatible Tahoma for this application when the
// system has no Tahoma, so the windows are laid out with the metrics they
// were designed for. Returns whether Tahoma is there afterwards.
bool provideDesignedFonts();

// The program's icon on every window, and Tahoma at 11 pixels for every
// window that sets no font of its own (menus, message boxes, hints), as
// the main window has. One font for all also spares the start loading a
// second one.
void install();

} // namespace DesktopLook
