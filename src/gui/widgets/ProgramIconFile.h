#pragma once

#include <QImage>
#include <QString>

// The program's icon as a 64 pixel PNG in the resources, for places that
// need a file rather than a drawn icon (desktop shortcuts), and pre-rendered
// at the window icon's sizes, so a start neither draws nor decodes it.
namespace ProgramIconFile
{

QString resourcePath();
// The icon at 16, 32, 48 or 64 pixels, kept as raw premultiplied RGBA
// rows: reading an image file would load Qt's image format plugins, which
// costs a start more than the icon. Null for any other size.
QImage pixels(int size);

} // namespace ProgramIconFile
