/*
 * Paints the launcher's artwork into QImages and hands it out as pixmaps. Numbered pictures pass
 * through cached(), which keeps one static array per set and calls the set's draw function only
 * for a slot that is still null. The list functions ask for the numbers in turn, so they fill and
 * share the same slots. The two toggles and the program icon are single pictures, held in
 * function-local statics. Numbers from callers are checked before they index an array.
 */
#include "widgets/Pictures.h"

#include "widgets/PixelArt.h"
#include "widgets/ProgramIconFile.h"
#include "widgets/SecondImageParts.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace Pictures
{

namespace
{
const QColor glyphText(0x20, 0x20, 0x20);
const QColor glyphBack(0xf7, 0xf7, 0xf7);
const QColor glyphBorder(0x7a, 0x7a, 0x7a);
const QColor barEmpty(0xd0, 0xd0, 0xd0);

// Red for 0 % through yellow to green for 100 %.
QColor ratingColour(int n)
{
    // The hue runs from 0 (red) to 120 (green): n = 10 gives 120 * 10 / 20 = 60, yellow. Only
    // rated glyphs come here, so n is 0 to 20 and the hue stays valid.
    return QColor::fromHsv(120 * n / 20, 230, 215);
}

QImage drawGlyph(int n)
{
    QImage image = PixelArt::canvas(glyphSize.width(), glyphSize.height());
    QPainter p(&image);
    // A light box with cut corners, so the glyph reads on any list colour.
    p.fillRect(1, 1, 25, 14, glyphBack);
    p.fillRect(1, 0, 25, 1, glyphBorder);
    p.fillRect(1, 15, 25, 1, glyphBorder);
    p.fillRect(0, 1, 1, 14, glyphBorder);
    p.fillRect(26, 1, 1, 14, glyphBorder);

    // Any other number, the unrated glyph's included, takes the "?%" text and the chequered bar.
    const bool rated = n >= 0 && n <= 20;
    const QString text = rated ? QString::number(n * 5) + QLatin1Char('%') : QStringLiteral("?%");
    const int width = PixelArt::textWidth(PixelArt::Font::Large, text);
    // Centred by the measured width: "100%" is 23 pixels wide and starts at (27 - 23) / 2 = 2,
    // "5%" is 11 wide and starts at 8.
    PixelArt::drawText(p, PixelArt::Font::Large, (glyphSize.width() - width) / 2, 2, text, glyphText);

    const int barLeft = 2, barTop = 10, barWidth = 23, barHeight = 4;
    if (rated) {
        // Adding half the divisor rounds to the nearest pixel: n = 1 gives 33 / 20 = 1, so 5 %
        // already shows, and n = 20 gives 470 / 20 = 23, the full bar. For n = 0 the width is 0
        // and the bar stays empty.
        const int filled = (barWidth * n + 10) / 20;
        p.fillRect(barLeft, barTop, barWidth, barHeight, barEmpty);
        p.fillRect(barLeft, barTop, filled, barHeight, ratingColour(n));
    } else {
        // The chequered greys keep an unrated bar apart from the plain empty bar of 0 %.
        for (int y = 0; y < barHeight; ++y)
            for (int x = 0; x < barWidth; ++x)
                PixelArt::dot(
                    p, barLeft + x, barTop + y, (x + y) % 2 ? QColor(0xb0, 0xb0, 0xb0) : QColor(0xe4, 0xe4, 0xe4));
    }
    return image;
}

// The palette plot() calls for each painted character of the toggle patterns.
QColor toggleColour(char c)
{
    switch (c) {
    case 'b':
        return QColor(0x6d, 0x6d, 0x6d);
    case 'w':
        return Qt::white;
    case 'g':
        return QColor(0x1a, 0x9a, 0x1a);
    case 'd':
        return QColor(0x0e, 0x62, 0x0e);
    case 'r':
        return QColor(0xd4, 0x20, 0x20);
    default:
        return QColor(0x8e, 0x10, 0x10);
    }
}

QImage drawToggle(bool on)
{
    QImage image = PixelArt::canvas(toggleSize.width(), toggleSize.height());
    QPainter p(&image);
    if (on) {
        // The pattern is 11 rows high and starts at y = 1, which leaves one transparent row above
        // and one below in the 13 pixel picture.
        PixelArt::plot(p, 0, 1,
            { "bbbbbbbbbbb", "bwwwwwwwwwb", "bwwwwwwwwgb", "bwwwwwwwgdb", "bwgwwwwgdwb", "bwdgwwgdwwb", "bwwdggdwwwb",
                "bwwwdgwwwwb", "bwwwwdwwwwb", "bwwwwwwwwwb", "bbbbbbbbbbb" },
            toggleColour);
    } else {
        PixelArt::plot(p, 0, 1,
            { "bbbbbbbbbbb", "bwwwwwwwwwb", "bwrwwwwwrwb", "bwrrwwwrrwb", "bwwrrwrrwwb", "bwwwrrrwwwb", "bwwrrwrrwwb",
                "bwrrwwwrrwb", "bwrwwwwwrwb", "bwwwwwwwwwb", "bbbbbbbbbbb" },
            toggleColour);
    }
    return image;
}

QImage drawSecond(int index)
{
    QImage image = PixelArt::canvas(secondImageSize.width(), secondImageSize.height());
    if (index >= 0 && index < secondImageCount) {
        // Each part returns true once it has drawn the picture, and that stops the chain, so at
        // most one of them claims an index.
        if (!FlagPictures::draw(image, index) && !FilterPreviews::draw(image, index))
            SymbolPictures::draw(image, index);
    }
    return image;
}

// Pictures are drawn the first time they are asked for: a start shows few
// of them.
template <int Count> QPixmap cached(QPixmap (&pictures)[Count], int n, QImage (*draw)(int))
{
    // A null pixmap marks a slot not drawn yet. n is not checked here, so callers must pass 0 to
    // Count - 1.
    if (pictures[n].isNull())
        pictures[n] = QPixmap::fromImage(draw(n));
    return pictures[n];
}

// A picture's place in the list equals its number. The first call draws whatever the cache behind
// `picture` does not hold yet.
QList<QPixmap> all(int count, QPixmap (*picture)(int))
{
    QList<QPixmap> pictures;
    pictures.reserve(count);
    for (int i = 0; i < count; ++i)
        pictures.append(picture(i));
    return pictures;
}
} // namespace

QList<QPixmap> compatibilityGlyphs()
{
    return all(glyphCount, compatibilityGlyph);
}

QPixmap compatibilityGlyph(int n)
{
    static QPixmap glyphs[glyphCount];
    // Bad numbers are folded into the unrated slot before the array is indexed, so -1 and 500
    // share one cached picture.
    return cached(glyphs, n >= 0 && n < glyphCount ? n : unratedGlyph, drawGlyph);
}

QPixmap glyphInSet(int n)
{
    return n >= 0 && n < glyphCount ? compatibilityGlyph(n) : QPixmap();
}

QPixmap tick()
{
    // A pixmap needs the QGuiApplication, so it is made at the first call and not as a global at
    // program start.
    static const QPixmap picture = QPixmap::fromImage(drawToggle(true));
    return picture;
}

QPixmap cross()
{
    static const QPixmap picture = QPixmap::fromImage(drawToggle(false));
    return picture;
}

QList<QPixmap> secondImages()
{
    return all(secondImageCount, secondImage);
}

QPixmap secondImage(int index)
{
    static QPixmap images[secondImageCount];
    if (index >= 0 && index < secondImageCount)
        return cached(images, index, drawSecond);
    // There is no slot for an index outside the set, so this empty picture is made anew at each
    // call; -1 makes drawSecond() skip the parts.
    return QPixmap::fromImage(drawSecond(-1));
}

QPixmap secondImageInSet(int index)
{
    return index >= 0 && index < secondImageCount ? secondImage(index) : QPixmap();
}

QImage drawProgramIcon(int size)
{
    QImage image = PixelArt::canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are on a 16 by 16 grid whatever the size. Pen widths of 16.0 / size
    // undo the scale: at 64 pixels 0.25 units times 4 is one pixel.
    p.scale(size / 16.0, size / 16.0);

    QLinearGradient back(0, 0, 0, 16);
    back.setColorAt(0, QColor(0x4a, 0x3c, 0xb0));
    back.setColorAt(1, QColor(0x1c, 0x14, 0x4e));
    p.setPen(QPen(QColor(0x0d, 0x0a, 0x26), 16.0 / size));
    p.setBrush(back);
    // The half unit margin keeps the outer half of the outline inside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);

    // The Run button's triangle: the launcher exists to start games.
    QPainterPath play;
    play.moveTo(4.8, 3.4);
    play.lineTo(4.8, 12.6);
    play.lineTo(12.6, 8);
    play.closeSubpath();
    QLinearGradient green(0, 3, 0, 13);
    green.setColorAt(0, QColor(0x9c, 0xf0, 0x6a));
    green.setColorAt(1, QColor(0x2e, 0x9e, 0x1a));
    p.setPen(QPen(QColor(0x10, 0x4a, 0x08), 16.0 / size));
    p.setBrush(green);
    p.drawPath(play);

    // The spark of "volt" needs room; small icons keep only the triangle.
    if (size >= 32) {
        QPainterPath bolt;
        bolt.moveTo(8.9, 4.6);
        bolt.lineTo(6.3, 8.6);
        bolt.lineTo(8.0, 8.6);
        bolt.lineTo(7.0, 11.6);
        bolt.lineTo(10.2, 7.4);
        bolt.lineTo(8.5, 7.4);
        bolt.lineTo(9.8, 4.6);
        bolt.closeSubpath();
        p.setPen(QPen(QColor(0x7a, 0x52, 0x00), 16.0 / size));
        p.setBrush(QColor(0xff, 0xdc, 0x3a));
        p.drawPath(bolt);
    }
    return image;
}

QIcon programIcon()
{
    // Every window and the tray ask for it at start: made once, from the
    // pre-rendered files.
    static const QIcon drawn = [] {
        QIcon icon;
        for (const int size : { 16, 32, 48, 64 }) {
            // pixels() gives a null image when the resource is absent or has the wrong length; the
            // icon is then drawn at that size instead.
            const QImage shipped = ProgramIconFile::pixels(size);
            icon.addPixmap(QPixmap::fromImage(shipped.isNull() ? drawProgramIcon(size) : shipped));
        }
        return icon;
    }();
    return drawn;
}

} // namespace Pictures
