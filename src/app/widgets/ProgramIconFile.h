#pragma once

#include <QString>

// The program's icon as a 64 pixel PNG in the resources, for places that
// need a file rather than a drawn icon (desktop shortcuts).
namespace ProgramIconFile
{

QString resourcePath();

} // namespace ProgramIconFile
