/*
 * Paints 16 by 16 sample pictures that hint at what graphics filters do to an image. draw() looks
 * the index up in a table, lets render() fill the whole picture from one calculated scene in the
 * look the table names, then puts a badge on top. The looks differ only in where the scene is
 * sampled and which pixels are darkened; no real filter runs here.
 */
#include "widgets/Pictures.h"
#include "widgets/PixelArt.h"
#include "widgets/SecondImageParts.h"

#include <cmath>

namespace FilterPreviews
{

namespace
{
// A tiny scene (a red ball over sky and grass) at any position of 0..16.
QColor scene(double x, double y)
{
    // The ball has radius 4.6. The highlight is tested on the squared distance, so 2.2 there means
    // a radius of about 1.5.
    const double dx = x - 6.5, dy = y - 6.0;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d < 4.6) {
        const double hx = x - 5.0, hy = y - 4.5;
        return hx * hx + hy * hy < 2.2 ? QColor(0xff, 0xb0, 0xa0) : QColor(0xd0, 0x20, 0x20);
    }
    if (y >= 11.5)
        return QColor(0x3c, 0x9a, 0x3c);
    return QColor(0x70, 0xb0, 0xf0);
}

QColor average(double x, double y, double size)
{
    int r = 0, g = 0, b = 0;
    constexpr int steps = 4;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            // Samples sit at the centres of a 4 by 4 grid: for size 1 the offsets are 0.125,
            // 0.375, 0.625 and 0.875, which softens the edges.
            const QColor c = scene(x + (i + 0.5) * size / steps, y + (j + 0.5) * size / steps);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    }
    constexpr int n = steps * steps;
    return QColor(r / n, g / n, b / n);
}

enum class Look { Blocks4, Blocks2, Smooth, Scanlines, Dots };

void render(QImage &image, Look look)
{
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            QColor c;
            switch (look) {
            case Look::Blocks4:
                // Integer division gives a whole block the one sample at its middle: x from 4 to 7
                // becomes 6, so the ball turns into coarse squares.
                c = scene((x / 4) * 4 + 2, (y / 4) * 4 + 2);
                break;
            case Look::Blocks2:
                c = scene((x / 2) * 2 + 1, (y / 2) * 2 + 1);
                break;
            case Look::Smooth:
                c = average(x, y, 1);
                break;
            case Look::Scanlines:
                c = average(x, y, 1);
                if (y % 2)
                    c = c.darker(170);
                break;
            case Look::Dots:
                c = scene((x / 2) * 2 + 1, (y / 2) * 2 + 1);
                // Only a pixel with even x and even y keeps its full colour, one in four, so each
                // 2 by 2 block shows as a dot.
                if (x % 2 || y % 2)
                    c = c.darker(200);
                break;
            }
            image.setPixelColor(x, y, c);
        }
    }
}
} // namespace

bool draw(QImage &image, int index)
{
    struct Preview {
        int index;
        Look look;
        const char *badge;
    };
    static const Preview previews[] = {
        { Pictures::FilterNormal, Look::Blocks4, "1x" },
        { Pictures::Filter2x, Look::Blocks2, "2x" },
        { Pictures::Filter3x, Look::Blocks2, "3x" },
        { Pictures::Filter2xSai, Look::Smooth, "Sa" },
        { Pictures::FilterSuper2xSai, Look::Smooth, "S2" },
        { Pictures::FilterSupereagle, Look::Smooth, "SE" },
        { Pictures::FilterAdvMame, Look::Blocks2, "AM" },
        { Pictures::FilterTv2x, Look::Scanlines, "TV" },
        { Pictures::FilterDotmatrix, Look::Dots, "DM" },
        { Pictures::FilterHq2x, Look::Smooth, "H2" },
        { Pictures::FilterHq3x, Look::Smooth, "H3" },
    };
    for (const Preview &preview : previews) {
        if (preview.index != index)
            continue;
        render(image, preview.look);
        // The filter's short name in a corner badge tells the previews apart.
        QPainter p(&image);
        p.fillRect(7, 9, 9, 7, QColor(0x18, 0x18, 0x18));
        PixelArt::drawText(p, PixelArt::Font::Small, 8, 10, QString::fromLatin1(preview.badge), Qt::white);
        return true;
    }
    return false;
}

} // namespace FilterPreviews
