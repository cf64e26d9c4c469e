#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// The launcher's own artwork, drawn by code when first asked for (needs a
// QGuiApplication).
namespace Pictures
{

// Compatibility glyphs, 27 by 16: 0 to 20 show 0 % to 100 % in 5 % steps.
constexpr int glyphCount = 22;
constexpr int unratedGlyph = 21;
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

// The second image set: 43 pictures of 16 by 16 used by the option lists and
// the menus.
enum SecondImage {
    CdDrive = 0,
    FlagEnglish = 1, // United Kingdom
    FlagGerman = 2,
    FlagFrench = 3,
    FlagItalian = 4,
    FlagPortuguese = 5,
    FlagSpanish = 6,
    FlagJapanese = 7,
    FlagChinese = 8,
    FlagKorean = 9,
    FlagHebrew = 10,
    FlagEnglishUsa = 11,
    FlagSwedish = 12,
    Sound = 13,
    Midi = 14,
    NoSound = 15,
    FilterNormal = 16,
    Filter2x = 17,
    Filter3x = 18,
    Filter2xSai = 19,
    FilterSuper2xSai = 20,
    FilterSupereagle = 21,
    FilterAdvMame = 22,
    FilterTv2x = 23,
    FilterDotmatrix = 24,
    FilterHq2x = 25,
    FilterHq3x = 26,
    Joystick = 27,
    GlyphUpdate = 28,
    IniFile = 29, // also the game manager
    Readme = 30,
    PlatformPc = 31,
    PlatformAmiga = 32,
    PlatformAtariSt = 33,
    PlatformMac = 34,
    CheckForUpdate = 35,
    FlagCzech = 36,
    Spare = 37,
    AdditionalTools = 38,
    Homepage = 39,
    Schedule = 40,
    FlagRussian = 41,
    Options = 42
};
constexpr int secondImageCount = 43;
constexpr QSize secondImageSize { 16, 16 };
// Picture `index`; outside the set a transparent 16 by 16 picture.
QPixmap secondImage(int index);
QList<QPixmap> secondImages();
// Picture `index`, or a null picture outside the set (for an image list box).
QPixmap secondImageInSet(int index);

// The program's icon at 16, 32, 48 and 64 pixels.
QIcon programIcon();
// Draws the icon at `size` pixels; the shipped ravolt.png is this at 64,
// ravolt16.png, ravolt32.png and ravolt48.png at their sizes.
QImage drawProgramIcon(int size);

} // namespace Pictures
