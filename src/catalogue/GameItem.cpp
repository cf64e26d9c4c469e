#include "catalogue/GameItem.h"

#include "catalogue/ListItemText.h"
#include "catalogue/ListPictures.h"

#include <QFontMetrics>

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
    // An index of -1, as for no selection, gives an empty target.
    if (index < 0 || index >= items.size())
        return QString();
    return GameItemTarget(items.at(index));
}

QString GameItemGlyph(const QString &item)
{
    return ListItemText::pictureText(item);
}

QString GameItemVisibleText(const QString &item)
{
    return ListItemText::visibleText(item);
}

int GameListDropDownWidth(const QStringList &visibleTexts, const QFontMetrics &metrics)
{
    return GameListDropDownWidth(
        visibleTexts, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}

int GameListDropDownWidth(const QStringList &visibleTexts, const std::function<int(const QString &)> &textWidth)
{
    int value = 0;
    for (const QString &text : visibleTexts) {
        const int width = textWidth(text);
        if (width > value)
            value = width + 30;
    }
    return value;
}

} // namespace Catalogue
