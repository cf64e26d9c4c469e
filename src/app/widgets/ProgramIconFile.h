#pragma once

#include <QString>

// The program's icon as a 64 pixel PNG in the resources, for places that
// need a file rather than a drawn icon (desktop shortcuts), and its smaller
// sizes, so a start decodes them instead of drawing them.
namespace ProgramIconFile
{

QString resourcePath();
// The same icon pre-rendered at 16, 32 or 48 pixels (for the window icon).
QString resourcePath(int size);

} // namespace ProgramIconFile
