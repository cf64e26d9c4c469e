#pragma once

// The scheduled task's update run ("-U"): downloads, verifies and starts
// the daily build without building any window, then ends.
namespace UnattendedRun
{

// Needs the application object. 0 only when the build was verified and
// its installer started; otherwise 1, each reason one line on the
// standard error stream.
int run();

// The tray menu's one item: cancels the download and ends the run.
void MenuCancelDownloadClick();

} // namespace UnattendedRun
