#pragma once

#include "platform/AppError.h"
#include "widgets/MessageBoxes.h"

class QWidget;

// Runs `action`; a failure it does not catch itself is shown in the standard
// error box over `window` and ends the action, never the program.
template <typename F> void RunShowingFailures(QWidget *window, F &&action)
{
    try {
        action();
    } catch (const AppError &e) {
        MessageBoxes::error(window, e.message());
    }
}

// A window's handler as a slot that shows its failures so:
// connect(button, &QPushButton::clicked, this, ShowingFailures(this, &Window::buttonClick)).
template <typename Window, typename... Args> auto ShowingFailures(Window *window, void (Window::*handler)(Args...))
{
    return [window, handler](Args... args) { RunShowingFailures(window, [&] { (window->*handler)(args...); }); };
}
