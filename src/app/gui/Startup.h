#pragma once

namespace Startup {

// The program entry: decides the run mode and runs the launcher.
int run(int argc, char *argv[]);

} // namespace Startup
