/*
 * Paints small national flags chosen by index. draw() picks a flag and builds it from whole-pixel
 * bands where it can and from antialiased shapes where it must, then puts a grey frame round it.
 * The shared helpers take positions relative to the flag's upper left corner and add left and top
 * themselves. Code that turns antialiasing on restores the painter afterwards, because the bands
 * and the frame rely on plain pixel drawing.
 */
#include "widgets/Pictures.h"
#include "widgets/PixelArt.h"
#include "widgets/SecondImageParts.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace FlagPictures
{

namespace
{
// Flags are 14 by 9 inside a one pixel frame, centred on the 16 by 16 picture.
constexpr int left = 1, top = 4, width = 14, height = 9;

const QColor red(0xd8, 0x1e, 0x2c);
const QColor white(0xff, 0xff, 0xff);
const QColor yellow(0xff, 0xcc, 0x00);

// Stacks full-width bands downwards, each starting where the one before ended. The sizes must add
// up to the height of 9, as 3 + 3 + 3 does, to fill the flag without running into the frame.
void rows(QPainter &p, std::initializer_list<std::pair<int, QColor>> bands)
{
    int y = 0;
    for (const auto &[size, colour] : bands) {
        p.fillRect(left, top + y, width, size, colour);
        y += size;
    }
}

// The same from left to right, where the sizes must add up to 14, as 5 + 4 + 5 does.
void columns(QPainter &p, std::initializer_list<std::pair<int, QColor>> bands)
{
    int x = 0;
    for (const auto &[size, colour] : bands) {
        p.fillRect(left + x, top, size, height, colour);
        x += size;
    }
}

void disc(QPainter &p, double cx, double cy, double r, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(left + cx, top + cy), r, r);
    p.restore();
}

void star(QPainter &p, double cx, double cy, double r, const QColor &colour)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between tip and notch. The first angle is -90
        // degrees, which points up because y grows downwards. The notches lie at 0.4 of the
        // radius, so r = 2.4 puts them 0.96 from the centre.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 ? r * 0.4 : r;
        points << QPointF(left + cx + radius * std::cos(angle), top + cy + radius * std::sin(angle));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(points);
    p.restore();
}

void unitedKingdom(QPainter &p)
{
    p.fillRect(left, top, width, height, QColor(0x01, 0x21, 0x69));
    // The wide diagonals would spill over the corners into the picture around the flag, so they
    // are clipped to it.
    p.setClipRect(left, top, width, height);
    p.setPen(QPen(white, 2.4));
    p.drawLine(QPointF(left, top), QPointF(left + width, top + height));
    p.drawLine(QPointF(left, top + height), QPointF(left + width, top));
    p.setPen(QPen(red, 1));
    p.drawLine(QPointF(left, top), QPointF(left + width, top + height));
    p.drawLine(QPointF(left, top + height), QPointF(left + width, top));
    p.setClipping(false);
    // The white cross goes down first and the red one inside it: red columns 6 and 7 leave one
    // white column on either side, and red row 4 leaves one white row above and below.
    p.fillRect(left + 5, top, 4, height, white);
    p.fillRect(left, top + 3, width, 3, white);
    p.fillRect(left + 6, top, 2, height, red);
    p.fillRect(left, top + 4, width, 1, red);
}

void unitedStates(QPainter &p)
{
    // Even rows are red, so the nine rows give five red and four white stripes, with red at both
    // edges.
    for (int y = 0; y < height; ++y)
        p.fillRect(left, top + y, width, 1, y % 2 ? white : QColor(0xb2, 0x22, 0x34));
    p.fillRect(left, top, 6, 5, QColor(0x3c, 0x3b, 0x6e));
    for (const QPoint &at : { QPoint(1, 1), QPoint(3, 1), QPoint(2, 2), QPoint(4, 2), QPoint(1, 3), QPoint(3, 3) })
        PixelArt::dot(p, left + at.x(), top + at.y(), white);
}

void korea(QPainter &p)
{
    p.fillRect(left, top, width, height, white);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF circle(left + 4.5, top + 1.5, 6, 6);
    p.setBrush(QColor(0xcd, 0x2e, 0x3a));
    // Pie angles count in sixteenths of a degree, counterclockwise from three o'clock: the first
    // 180 degrees are the upper half, in red, and the next 180 the lower half, in blue.
    p.drawPie(circle, 0, 180 * 16);
    p.setBrush(QColor(0x00, 0x47, 0xa0));
    p.drawPie(circle, 180 * 16, 180 * 16);
    p.restore();
    // The four trigrams, as short black strokes at the corners.
    const QColor black(0x20, 0x20, 0x20);
    for (const QPoint &at : { QPoint(1, 1), QPoint(11, 1), QPoint(1, 6), QPoint(11, 6) }) {
        p.fillRect(left + at.x(), top + at.y(), 2, 1, black);
        p.fillRect(left + at.x(), top + at.y() + 1, 2, 1, black);
    }
}

void israel(QPainter &p)
{
    const QColor israelBlue(0x00, 0x38, 0xb8);
    p.fillRect(left, top, width, height, white);
    p.fillRect(left, top + 1, width, 1, israelBlue);
    p.fillRect(left, top + 7, width, 1, israelBlue);
    // With r = 2.4 around the middle at 4.5, the corners reach from 2.1 to 6.9, between the
    // stripes in rows 1 and 7.
    const double cx = left + 7, cy = top + 4.5, r = 2.4;
    QPolygonF up, down;
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        up << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
        // Subtracting the same offsets mirrors the triangle through the centre, so one loop yields
        // both halves of the star.
        down << QPointF(cx - r * std::cos(a), cy - r * std::sin(a));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(israelBlue, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(up);
    p.drawPolygon(down);
    p.restore();
}

void czechia(QPainter &p)
{
    rows(p, { { 4, white }, { 5, red } });
    QPolygonF wedge { QPointF(left, top), QPointF(left + 7, top + 4.5), QPointF(left, top + height) };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x45, 0x7e));
    p.drawPolygon(wedge);
    p.restore();
}
} // namespace

bool draw(QImage &image, int index)
{
    QPainter p(&image);
    switch (index) {
    case Pictures::FlagEnglish:
        unitedKingdom(p);
        break;
    case Pictures::FlagGerman:
        rows(p, { { 3, QColor(0x10, 0x10, 0x10) }, { 3, QColor(0xdd, 0x00, 0x00) }, { 3, yellow } });
        break;
    case Pictures::FlagFrench:
        columns(p, { { 5, QColor(0x00, 0x23, 0x95) }, { 4, white }, { 5, QColor(0xed, 0x29, 0x39) } });
        break;
    case Pictures::FlagItalian:
        columns(p, { { 5, QColor(0x00, 0x92, 0x46) }, { 4, white }, { 5, QColor(0xce, 0x2b, 0x37) } });
        break;
    case Pictures::FlagPortuguese:
        columns(p, { { 6, QColor(0x04, 0x6a, 0x38) }, { 8, QColor(0xda, 0x29, 0x1c) } });
        disc(p, 6, 4.5, 2.2, yellow);
        break;
    case Pictures::FlagSpanish:
        rows(p, { { 2, QColor(0xc6, 0x0b, 0x1e) }, { 5, yellow }, { 2, QColor(0xc6, 0x0b, 0x1e) } });
        break;
    case Pictures::FlagJapanese:
        p.fillRect(left, top, width, height, white);
        disc(p, 7, 4.5, 2.8, QColor(0xbc, 0x00, 0x2d));
        break;
    case Pictures::FlagChinese:
        p.fillRect(left, top, width, height, QColor(0xde, 0x29, 0x10));
        star(p, 3, 3, 2.4, yellow);
        for (const QPoint &at : { QPoint(6, 1), QPoint(7, 2), QPoint(7, 4), QPoint(6, 5) })
            PixelArt::dot(p, left + at.x(), top + at.y(), yellow);
        break;
    case Pictures::FlagKorean:
        korea(p);
        break;
    case Pictures::FlagHebrew:
        israel(p);
        break;
    case Pictures::FlagEnglishUsa:
        unitedStates(p);
        break;
    case Pictures::FlagSwedish:
        p.fillRect(left, top, width, height, QColor(0x00, 0x6a, 0xa7));
        p.fillRect(left + 4, top, 2, height, QColor(0xfe, 0xcc, 0x00));
        p.fillRect(left, top + 4, width, 2, QColor(0xfe, 0xcc, 0x00));
        break;
    case Pictures::FlagCzech:
        czechia(p);
        break;
    case Pictures::FlagRussian:
        rows(p, { { 3, white }, { 3, QColor(0x00, 0x39, 0xa6) }, { 3, QColor(0xd5, 0x2b, 0x1e) } });
        break;
    default:
        // Nothing has been drawn yet, so an index without a flag leaves the picture as it was.
        return false;
    }
    // A thin frame keeps white bands visible on a white list.
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setBrush(Qt::NoBrush);
    // A one pixel outline covers one pixel more than the size given: 15 by 10 from (0, 3) ends at
    // column 15 and row 13, just outside the flag.
    p.drawRect(left - 1, top - 1, width + 1, height + 1);
    return true;
}

} // namespace FlagPictures
