#pragma once

#include <QString>

// The text of an item of an image list box: a picture tag, one blank, the
// shown label and, for game list items, the target in a trailing comment:
//   <IMG src="idx:19" align="middle"> Indiana Jones<!--atlantis-->
namespace ListItemText
{

// The item text for picture `index` and `label`.
QString make(int index, const QString &label);

// The picture number of the tag, or `fallback` when the item has no tag or
// the number is not a whole number.
int pictureIndex(const QString &item, int fallback = -1);

// What the list shows: the item without its tag (and the blank after it) and
// without a trailing comment.
QString visibleText(const QString &item);

// The text inside the trailing "<!--...-->" comment, empty when there is none.
QString comment(const QString &item);

} // namespace ListItemText
