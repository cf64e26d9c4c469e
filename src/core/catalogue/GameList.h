#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

class TMemIniFile;

namespace Catalogue
{

// What a game list shows after a fill; the window only displays it.
struct GameList {
    // Sorted items, each with glyph 21 until ApplyCompatibilityGlyphs.
    QStringList items;
    // The caption for lblgame; nothing when the catalogue has no sections,
    // and the label then keeps the caption it has.
    std::optional<QString> caption;
    // The filter menu position to check (see CheckFilterMenuItem); -1 for
    // an unknown filter code.
    int checkedMenuPosition = -1;
    // The catalogue (or, for Installed Games, ScummVM's file) could not be
    // read: what the window tells the user. The list is then empty.
    QString error;
};

// The catalogue's games that pass the filter (a GameFilter code), sorted
// by their whole item texts (long name, then "<!--target-->") without
// regard to letter case in the user's locale order. Each target is listed once, even when its section
// is repeated. Reads the catalogue file and, for Installed Games, the
// ScummVM configuration (GetScummVMIniPath).
GameList LoadGameList(int filter);
GameList LoadGameList(int filter, const QString &catalogueFile, const QString &scummvmIniFile);
// The same from a catalogue already read.
GameList LoadGameList(int filter, const TMemIniFile &catalogue, const QString &scummvmIniFile);

// Sets every item's glyph number to its game's compatibility rating as
// read ("21" when missing), reading the catalogue once.
void ApplyCompatibilityGlyphs(QStringList &items);
void ApplyCompatibilityGlyphs(QStringList &items, const QString &catalogueFile);
void ApplyCompatibilityGlyphs(QStringList &items, const TMemIniFile &catalogue);

// One fill of a game list, the same as LoadGameList then
// ApplyCompatibilityGlyphs, from one read of the catalogue and one pass
// over it.
GameList LoadGameListWithGlyphs(int filter);
GameList LoadGameListWithGlyphs(int filter, const QString &catalogueFile, const QString &scummvmIniFile);
GameList LoadGameListWithGlyphs(int filter, const TMemIniFile &catalogue, const QString &scummvmIniFile);
// The same from the catalogue's text, in one pass that keeps no copy of
// its keys and values.
GameList LoadGameListWithGlyphsFromText(int filter, QByteArrayView catalogueText, const QString &scummvmIniFile);

// Writes each item's glyph number as its game's compatibility in one pass
// that leaves every other line of the file as it was. Throws EIniFileError
// when the file cannot be written.
void StoreCompatibilityGlyphs(const QStringList &items);
void StoreCompatibilityGlyphs(const QStringList &items, const QString &catalogueFile);

} // namespace Catalogue
