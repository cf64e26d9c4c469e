#pragma once

#include "catalogue/ListPictures.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// The launcher's own artwork, drawn by code when first asked for (needs a
// QGuiApplication).
namespace Pictures
{

// The picture numbers: glyphCount, unratedGlyph, SecondImage and its names.
using namespace ListPictures;

// Compatibility glyphs, 27 by 16: 0 to 20 show 0 % to 100 % in 5 % steps.
constexpr QSize glyphSize { 27, 16 };
// Glyph n; any n outside 0..21 gives the unrated glyph.
QPixmap compatibilityGlyph(int n);
QList<QPixmap> compatibilityGlyphs();
// Glyph n, or a null picture outside 0..21 (for an image list box).
QPixmap glyphInSet(int n);

// The toggle pictures, 11 by 13.
constexpr QSize toggleSize { 11, 13 };
QPixmap tick();
QPixmap cross();

// The second image set: 16 by 16 pictures used by the option lists and the
// menus, numbered as the core numbers them.
constexpr QSize secondImageSize { 16, 16 };
// Picture `index`; outside the set a transparent 16 by 16 picture.
QPixmap secondImage(int index);
QList<QPixmap> secondImages();
// Picture `index`, or a null picture outside the set (for an image list box).
QPixmap secondImageInSet(int index);

// The program's icon at 16, 32, 48 and 64 pixels.
QIcon programIcon();
// Draws the icon at `size` pixels; the shipped ravolt.png is this at 64,
// the raw ravolt16/32/48/64.rgba at their sizes.
QImage drawProgramIcon(int size);

} // namespace Pictures
