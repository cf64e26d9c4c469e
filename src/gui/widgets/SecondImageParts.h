#pragma once

#include <QImage>

// The drawing of the second image set, split by kind of picture. Each draws
// picture `index` into a transparent 16 by 16 image and says whether it knew it.
namespace FlagPictures
{
bool draw(QImage &image, int index);
}
namespace SymbolPictures
{
bool draw(QImage &image, int index);
}
namespace FilterPreviews
{
bool draw(QImage &image, int index);
}
