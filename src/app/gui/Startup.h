#pragma once

#include "app/RunMode.h"

#include <QStringList>

#include <memory>

class TMainfrm;
class TReadMeFrm;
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
    std::unique_ptr<Ttoolsfrm> tools;
    // Object names of the windows in the order they were created.
    QStringList creationOrder;
};

// Creates the windows of the run mode in their fixed order and prepares
// them as the start does (the main window shown only when interactive).
// Needs the application object.
Windows createWindows(RunMode mode);

// The program entry: decides the run mode and runs the launcher.
int run(int argc, char *argv[]);

} // namespace Startup
