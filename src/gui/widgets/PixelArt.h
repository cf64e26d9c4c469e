#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

#include <initializer_list>

// Small helpers for the launcher's hand-made pixel pictures.
namespace PixelArt
{

// A transparent picture of the given size.
QImage canvas(int width, int height);

// Paints rows of characters at (x, y); '.' and ' ' stay transparent, any
// other character takes the colour `palette` gives for it.
void plot(QPainter &painter, int x, int y, std::initializer_list<const char *> rows, QColor (*palette)(char));

// One pixel.
void dot(QPainter &painter, int x, int y, const QColor &colour);

enum class Font {
    Large, // 5 by 7 digits, "%" and "?"
    Small // 3 by 5 digits and the letters of the filter badges
};

// Width in pixels of `text` in `font`, one blank column between characters.
int textWidth(Font font, const QString &text);
// Draws `text` with its top left corner at (x, y).
void drawText(QPainter &painter, Font font, int x, int y, const QString &text, const QColor &colour);

} // namespace PixelArt
