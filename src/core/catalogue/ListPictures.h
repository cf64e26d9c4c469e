#pragma once

// The picture numbers that list items carry in their tag (see ListItemText):
// the game list draws compatibility glyphs, the option lists and menus the
// second image set. The core names them; the widgets draw them.
namespace ListPictures
{

// Compatibility glyphs: 0 to 20 show 0 % to 100 % in 5 % steps.
constexpr int glyphCount = 22;
constexpr int unratedGlyph = 21;

// The second image set.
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

} // namespace ListPictures
