#pragma once

#include "catalogue/GameList.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The compatibility page the project publishes, read for the ratings of
// the catalogue's games.
namespace CompatibilityPage
{

// "Glyphs.htm" in the launcher's folder, where the download puts the page.
QString pageFileName();

// Sets the glyph number of every item whose target the page rates (the
// percentage divided by 5, not clamped; a later line for a target wins).
// Throws AppError naming a percentage text that is not a whole number;
// items changed before it keep their new numbers.
void ApplyPage(QStringList &items, QByteArrayView page);

// What the update showed: the All Games list with the glyphs as far as
// they were applied, also when an error stopped it.
struct Update {
    Catalogue::GameList list;
    bool filled = false; // the list was filled, so the window shows it
};

// The whole update over files, as the window runs it when the page has
// arrived: nothing at all when the page is missing; otherwise the All Games
// list of the catalogue with its glyphs, the page's ratings applied to it
// and every item's number written back in one pass, and the page deleted
// whatever happened. Throws AppError for a percentage that is not a whole
// number (nothing written) and EIniFileError for a failed write.
void ReadCompatibilityPage(Update &update, const QString &pageFile, const QString &catalogueFile);

} // namespace CompatibilityPage
