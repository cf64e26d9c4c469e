#pragma once

#include <QString>

namespace Catalogue
{

// A target is a ScummVM identifier. One that begins with "-" would reach
// ScummVM as an option, and a blank, "=", "[", "]", a line break or a NUL
// would change the lines of ScummVM's file or split the command line, so
// such a target is never run, shortcut or saved (nor an empty one).
bool IsUsableGameTarget(const QString &target);

// What Run and Create Shortcut say about such a target; empty for a usable one.
QString CheckGameTarget(const QString &target);

} // namespace Catalogue
