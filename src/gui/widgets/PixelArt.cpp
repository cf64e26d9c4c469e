/*
 * Turns rows of characters into pixels, for free patterns with a palette and for text in two small
 * bitmap fonts. A font is a hash from character to rows, built at its first use and kept for the
 * program's life. drawText() looks characters up there and paints the '#' cells. textWidth() uses
 * the same step per character as drawText(), so text placed by its measured width lands where
 * expected.
 */
#include "widgets/PixelArt.h"

#include <QHash>
#include <QImage>
#include <QList>

namespace PixelArt
{

namespace
{
// Kept in lists: an initializer_list does not own its rows.
using Glyph = QList<const char *>;

// A glyph here is seven rows of five characters. drawText() paints a row to its end but moves on
// by a fixed step of 6, so a longer row would run into the next character.
const QHash<QChar, Glyph> &largeFont()
{
    static const QHash<QChar, Glyph> font {
        { '0', { ".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###." } },
        { '1', { "..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###." } },
        { '2', { ".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####" } },
        { '3', { "####.", "....#", "....#", ".###.", "....#", "....#", "####." } },
        { '4', { "...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#." } },
        { '5', { "#####", "#....", "####.", "....#", "....#", "#...#", ".###." } },
        { '6', { "..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###." } },
        { '7', { "#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..." } },
        { '8', { ".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###." } },
        { '9', { ".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.." } },
        { '%', { "##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##" } },
        { '?', { ".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.." } },
    };
    return font;
}

// Glyphs of five rows by three columns. Lookup is by exact character, so 'a' and 'A' are separate
// entries and a letter in the other case is not found.
const QHash<QChar, Glyph> &smallFont()
{
    static const QHash<QChar, Glyph> font {
        { '1', { ".#.", "##.", ".#.", ".#.", "###" } },
        { '2', { "##.", "..#", ".#.", "#..", "###" } },
        { '3', { "##.", "..#", ".#.", "..#", "##." } },
        { 'x', { "...", "#.#", ".#.", "#.#", "..." } },
        { 'S', { ".##", "#..", ".#.", "..#", "##." } },
        { 'a', { "...", "##.", ".##", "#.#", "###" } },
        { 'E', { "###", "#..", "##.", "#..", "###" } },
        { 'A', { ".#.", "#.#", "###", "#.#", "#.#" } },
        { 'M', { "#.#", "###", "###", "#.#", "#.#" } },
        { 'T', { "###", ".#.", ".#.", ".#.", ".#." } },
        { 'V', { "#.#", "#.#", "#.#", "#.#", ".#." } },
        { 'D', { "##.", "#.#", "#.#", "#.#", "##." } },
        { 'H', { "#.#", "#.#", "###", "#.#", "#.#" } },
        { 'Q', { ".#.", "#.#", "#.#", "##.", ".##" } },
    };
    return font;
}

const QHash<QChar, Glyph> &fontOf(Font font)
{
    return font == Font::Large ? largeFont() : smallFont();
}

int glyphWidth(Font font)
{
    return font == Font::Large ? 5 : 3;
}
} // namespace

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size has uninitialised pixels, so without this fill the unpainted parts
    // would show random data.
    image.fill(Qt::transparent);
    return image;
}

void plot(QPainter &painter, int x, int y, std::initializer_list<const char *> rows, QColor (*palette)(char))
{
    int row = 0;
    for (const char *line : rows) {
        // Each row ends at its own terminator, so rows may differ in length.
        for (int column = 0; line[column] != '\0'; ++column) {
            const char c = line[column];
            if (c != '.' && c != ' ')
                painter.fillRect(x + column, y + row, 1, 1, palette(c));
        }
        ++row;
    }
}

void dot(QPainter &painter, int x, int y, const QColor &colour)
{
    painter.fillRect(x, y, 1, 1, colour);
}

int textWidth(Font font, const QString &text)
{
    if (text.isEmpty())
        return 0;
    // The last character has no blank column after it: "5%" in the large font is 2 * 6 - 1 = 11.
    // Empty text returns earlier because this would give -1.
    return int(text.size()) * (glyphWidth(font) + 1) - 1;
}

void drawText(QPainter &painter, Font font, int x, int y, const QString &text, const QColor &colour)
{
    const auto &glyphs = fontOf(font);
    for (const QChar c : text) {
        // A character without a glyph paints nothing.
        const auto it = glyphs.constFind(c);
        if (it != glyphs.constEnd()) {
            int row = 0;
            for (const char *line : *it) {
                for (int column = 0; line[column] != '\0'; ++column) {
                    if (line[column] == '#')
                        painter.fillRect(x + column, y + row, 1, 1, colour);
                }
                ++row;
            }
        }
        // The step is taken for unknown characters too, leaving a gap, so the drawn text keeps the
        // width textWidth() reports.
        x += glyphWidth(font) + 1;
    }
}

} // namespace PixelArt
