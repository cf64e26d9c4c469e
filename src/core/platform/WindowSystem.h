#pragma once

#include <optional>

class QWindow;

// What the desktop's window manager does for the launcher's windows.
namespace WindowSystem
{

// Whether a minimized window can be brought back without the launcher's
// tray icon: a window manager that keeps iconified windows (a task bar or
// window list reads them). False with no window manager at all.
bool restoresMinimizedWindows();
// Tests decide the answer; nullopt asks the desktop again.
void setRestoresMinimizedWindows(std::optional<bool> answer);

} // namespace WindowSystem
