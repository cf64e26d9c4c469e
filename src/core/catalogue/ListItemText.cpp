/*
 * Builds image list items and takes them apart again by searching the text, without a parser. The
 * two private helpers find where the leading tag ends and where the trailing comment starts;
 * visibleText is what lies between these points. pictureText and withPictureText look for the
 * first colon instead and do not check for a tag, which pictureIndex does.
 */
#include "catalogue/ListItemText.h"

namespace ListItemText
{

namespace
{
const QLatin1String tagStart("<IMG");
const QLatin1String commentStart("<!--");
const QLatin1String commentEnd("-->");

// Length of the leading tag with its following blank; 0 when there is none.
qsizetype tagLength(const QString &item)
{
    if (!item.startsWith(tagStart, Qt::CaseInsensitive))
        return 0;
    const qsizetype close = item.indexOf(QLatin1Char('>'));
    if (close < 0)
        return 0;
    // For the tag with "idx:19" and "middle" the bracket is at 32, so the length is 33, or 34 with
    // the blank.
    qsizetype end = close + 1;
    if (end < item.size() && item.at(end) == QLatin1Char(' '))
        ++end;
    return end;
}

// Start of a comment that ends the item, or -1.
qsizetype commentPosition(const QString &item)
{
    if (!item.endsWith(commentEnd))
        return -1;
    // Takes the last start, so an earlier "<!--" in the label remains part of the visible text.
    const qsizetype at = item.lastIndexOf(commentStart, item.size() - commentEnd.size());
    // "<!-->" is not a comment: its start and end overlap.
    if (at >= 0 && at + commentStart.size() > item.size() - commentEnd.size())
        return -1;
    return at;
}
} // namespace

QString make(int index, const QString &label)
{
    return QLatin1String("<IMG src=\"idx:") + QString::number(index) + QLatin1String("\" align=\"middle\"> ") + label;
}

QString make(int index, const QString &label, const QString &comment)
{
    return QLatin1String("<IMG src=\"idx:") + QString::number(index) + QLatin1String("\" align=\"middle\"> ") + label
        + commentStart + comment + commentEnd;
}

QString pictureText(const QString &item)
{
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    const qsizetype quote = item.indexOf(QLatin1Char('"'), colon + 1);
    if (quote < 0)
        return {};
    return item.mid(colon + 1, quote - colon - 1);
}

int pictureIndex(const QString &item, int fallback)
{
    const qsizetype tag = tagLength(item);
    if (tag == 0)
        return fallback;
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    // A missing quote gives -1 and gets past this test, but pictureText is then empty, the
    // conversion fails and the fallback is returned all the same.
    if (colon < 0 || colon >= tag || item.indexOf(QLatin1Char('"'), colon + 1) >= tag)
        return fallback;
    bool ok = false;
    const int n = pictureText(item).trimmed().toInt(&ok);
    return ok ? n : fallback;
}

QString withPictureText(QString item, const QString &number)
{
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    const qsizetype a = colon < 0 ? -1 : item.indexOf(QLatin1Char('a'), colon + 1);
    // Also true when the colon or the "a" is missing, as a is then -1, and when nothing stands
    // between them.
    if (a <= colon + 1)
        return item;
    // In an item made here with picture 19 this is 19, the quote and the blank, which is why the
    // replacement puts a quote and a blank back.
    const QString old = item.mid(colon + 1, a - colon - 1);
    item.replace(item.indexOf(old), old.size(), number + QLatin1String("\" "));
    return item;
}

QString visibleText(const QString &item)
{
    const qsizetype from = tagLength(item);
    qsizetype to = commentPosition(item);
    // Covers both no comment (-1) and a comment start that falls inside the tag.
    if (to < from)
        to = item.size();
    return item.mid(from, to - from);
}

QString comment(const QString &item)
{
    const qsizetype at = commentPosition(item);
    if (at < 0)
        return {};
    const qsizetype from = at + commentStart.size();
    return item.mid(from, item.size() - commentEnd.size() - from);
}

} // namespace ListItemText
