#include "catalogue/GameItem.h"

#include <QFontMetrics>

namespace Catalogue
{

namespace
{

const QString CommentOpen = QStringLiteral("<!--");
const QString CommentClose = QStringLiteral("-->");

// Where the closing comment starts, or -1.
qsizetype commentStart(const QString &item)
{
    if (!item.endsWith(CommentClose))
        return -1;
    return item.lastIndexOf(CommentOpen, item.size() - CommentClose.size());
}

} // namespace

QString GameItemText(const QString &longName, const QString &target)
{
    return ItemTagPrefix + longName + CommentOpen + target + CommentClose;
}

QString GameItemTarget(const QString &item)
{
    const qsizetype open = commentStart(item);
    if (open < 0)
        return QString();
    const qsizetype from = open + CommentOpen.size();
    return item.mid(from, item.size() - CommentClose.size() - from);
}

QString GameItemTarget(const QStringList &items, int index)
{
    if (index < 0 || index >= items.size())
        return QString();
    return GameItemTarget(items.at(index));
}

QString GameItemGlyph(const QString &item)
{
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return QString();
    const qsizetype quote = item.indexOf(QLatin1Char('"'), colon + 1);
    if (quote < 0)
        return QString();
    return item.mid(colon + 1, quote - colon - 1);
}

void SetGameItemGlyph(QString &item, const QString &rating)
{
    // The old number runs from the first ":" to the next "a" (of "align").
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    const qsizetype a = colon < 0 ? -1 : item.indexOf(QLatin1Char('a'), colon + 1);
    if (a <= colon + 1)
        return;
    const QString old = item.mid(colon + 1, a - colon - 1);
    item.replace(item.indexOf(old), old.size(), rating + QStringLiteral("\" "));
}

QString GameItemVisibleText(const QString &item)
{
    QString text = item;
    const qsizetype open = commentStart(text);
    if (open >= 0)
        text.truncate(open);
    if (text.startsWith(QLatin1String("<IMG"), Qt::CaseInsensitive)) {
        const qsizetype close = text.indexOf(QLatin1Char('>'));
        if (close >= 0) {
            qsizetype from = close + 1;
            if (from < text.size() && text.at(from) == QLatin1Char(' '))
                ++from;
            text.remove(0, from);
        }
    }
    return text;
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
