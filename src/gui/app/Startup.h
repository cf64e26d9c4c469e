#pragma once

#include "app/RunMode.h"

#include <QStringList>

#include <memory>

class TEditfrm;
class TMainfrm;
class TOptionsfrm;
class TReadMeFrm;
class Ttasksfrm;
class Ttoolsfrm;

namespace Startup
{

// The windows of one run, created once and kept until the program ends.
struct Windows {
    Windows();
    ~Windows();
    Windows(Windows &&) noexcept;

    std::unique_ptr<TMainfrm> main;
    std::unique_ptr<TReadMeFrm> readme;
    std::unique_ptr<Ttasksfrm> tasks; // only where the system has a task scheduler
    std::unique_ptr<Ttoolsfrm> tools;
    std::unique_ptr<TEditfrm> editor;
    std::unique_ptr<TOptionsfrm> options;
    // Object names of the windows in the order they were created.
    QStringList creationOrder;
};

// Creates the windows of the run mode in their fixed order and prepares
// them as the start does (the main window shown only when interactive).
// Needs the application object.
Windows createWindows(RunMode mode);

// Finishes or undoes what a write cut short last time left behind (an
// in-place rewrite's journal, unfinished copies beside the catalogue, its
// backup, ScummVM's file and the readme). The start runs it before
// anything reads those files.
void finishInterruptedWrites();

// The program entry: decides the run mode and runs the launcher.
int run(int argc, char *argv[]);

} // namespace Startup
