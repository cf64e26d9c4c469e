#pragma once

#include "catalogue/ListItemText.h"
#include "catalogue/ListPictures.h"

#include <QString>
#include <QStringList>

// A game list item is
//   <IMG src="idx:N" align="middle"> long name<!--target-->
// with N the compatibility glyph number; these take one apart.
namespace Catalogue
{

// The tag that opens every new item, before its glyph number is set.
inline const QString ItemTagPrefix = ListItemText::make(ListPictures::unratedGlyph, QString());

// A new item with glyph 21.
QString GameItemText(const QString &longName, const QString &target);

// The text between the "<!--" and the "-->" that end the item; empty when
// the item does not end that way.
QString GameItemTarget(const QString &item);
// The same for the item at index; empty for an index outside the list.
QString GameItemTarget(const QStringList &items, int index);

// The text between the item's first ":" and the next double quote; empty
// when either is missing.
QString GameItemGlyph(const QString &item);

// Replaces the item's glyph number: the old number text (from just after
// the first ":" up to the next "a", quote and blank included) at its first
// occurrence in the item becomes the rating, a quote and a blank. An item
// without that text stays as it is.
void SetGameItemGlyph(QString &item, const QString &rating);

// What the list shows as text: the item without its image tag (and the
// blank after it) and without the closing comment.
QString GameItemVisibleText(const QString &item);

} // namespace Catalogue
