#pragma once

#include <QString>

// The text of an item of an image list box: a picture tag, one blank, the
// shown label and, for game list items, the target in a trailing comment:
//   <IMG src="idx:19" align="middle"> Indiana Jones<!--atlantis-->
// The one reader of that form: the game list, the option lists and the
// list boxes that draw them all take items apart here.
namespace ListItemText
{

// The item text for picture `index` and `label`, and with `comment` in the
// trailing comment.
QString make(int index, const QString &label);
QString make(int index, const QString &label, const QString &comment);

// The text between the item's first ":" and the next double quote (the
// glyph number as the catalogue stores it); empty when either is missing.
QString pictureText(const QString &item);

// The picture number of the tag: pictureText read as a whole number when
// both its ends lie inside a leading tag; `fallback` otherwise.
int pictureIndex(const QString &item, int fallback = -1);

// The item with its picture number replaced, as the catalogue's glyph
// update does it: the old number runs from the first ":" to the next "a"
// (of "align"), quote and blank included, and its first occurrence gives way
// to `number`, a quote and a blank, as given. Without such a run the item
// stays as it is.
QString withPictureText(QString item, const QString &number);

// What the list shows: the item without its tag (and the blank after it) and
// without a trailing comment.
QString visibleText(const QString &item);

// The text inside the trailing "<!--...-->" comment, empty when there is none.
// "<!-->" is no comment: its start and end overlap.
QString comment(const QString &item);

} // namespace ListItemText
