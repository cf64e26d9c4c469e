/*
 * Builds and takes apart the text of a game list item by handing each step to ListItemText, so the
 * details of the format lie there.
 */
#include "catalogue/GameItem.h"

#include "catalogue/ListItemText.h"
#include "catalogue/ListPictures.h"

namespace Catalogue
{

QString GameItemText(const QString &longName, const QString &target)
{
    return ListItemText::make(ListPictures::unratedGlyph, longName, target);
}

QString GameItemTarget(const QString &item)
{
    return ListItemText::comment(item);
}

QString GameItemTarget(const QStringList &items, int index)
{
    if (index < 0 || index >= items.size())
        return QString();
    return GameItemTarget(items.at(index));
}

QString GameItemGlyph(const QString &item)
{
    return ListItemText::pictureText(item);
}

void SetGameItemGlyph(QString &item, const QString &rating)
{
    // The string is moved out and the result assigned back, so the caller's item is changed in
    // place.
    item = ListItemText::withPictureText(std::move(item), rating);
}

QString GameItemVisibleText(const QString &item)
{
    return ListItemText::visibleText(item);
}

} // namespace Catalogue
