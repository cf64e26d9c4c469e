/*
 * Draws the symbols of the second image set as antialiased vector shapes on a 16 by 16 grid.
 * draw() opens one painter, picks helpers by picture number and reports whether it knew the
 * number. The helpers paint from back to front and set the pen and brush they need, because the
 * painter keeps whatever the step before left. Some pictures are layered from shared parts: the
 * speaker serves both sound symbols, and page() lies under both document symbols. Many coordinates
 * end in .5, so that a one pixel line fills a pixel row instead of blurring over two.
 */
#include "widgets/Pictures.h"
#include "widgets/PixelArt.h"
#include "widgets/SecondImageParts.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace SymbolPictures
{

namespace
{
const QColor outline(0x30, 0x30, 0x30);

// The round cap also makes drawPoint() leave a round dot of the pen's width, which readme() and
// clock() use.
QPen thin(const QColor &c, double w = 1.0)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void cdDisc(QPainter &p)
{
    // The gradient's centre lies up and left of the disc's centre (8, 8), so the light seems to
    // come from there. The lower right rim is more than 8 away from it and takes the last colour.
    QRadialGradient sheen(QPointF(6, 5), 8);
    sheen.setColorAt(0, QColor(0xf4, 0xf4, 0xff));
    sheen.setColorAt(0.5, QColor(0xb8, 0xd8, 0xf0));
    sheen.setColorAt(0.8, QColor(0xe8, 0xc8, 0xf0));
    sheen.setColorAt(1, QColor(0xa0, 0xa0, 0xb0));
    p.setPen(thin(QColor(0x60, 0x60, 0x70)));
    p.setBrush(sheen);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setBrush(QColor(0xd0, 0xd0, 0xd8));
    p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 1, 1);
}

void speaker(QPainter &p)
{
    // The body ends at x = 8, which leaves the right half free for the sound waves or the cross.
    QPolygonF body { QPointF(1.5, 6), QPointF(4.5, 6), QPointF(8, 2.5), QPointF(8, 13.5), QPointF(4.5, 10),
        QPointF(1.5, 10) };
    p.setPen(thin(outline));
    p.setBrush(QColor(0x90, 0x98, 0xa8));
    p.drawPolygon(body);
}

void soundWaves(QPainter &p)
{
    p.setPen(thin(QColor(0x20, 0x60, 0xd0), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, from three o'clock and anticlockwise.
    // Starting at -50 and spanning 100 gives an arc that opens evenly above and below the middle.
    p.drawArc(QRectF(6, 5, 5, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(5, 2.5, 9, 11), -50 * 16, 100 * 16);
}

void keyboard(QPainter &p)
{
    p.setPen(thin(outline));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 3.5, 15, 10));
    for (const int x : { 3, 6, 9, 12 })
        p.drawLine(QPointF(x + 0.5, 3.5), QPointF(x + 0.5, 13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x18, 0x18, 0x18));
    // Each black key is 2 wide and centred on a divider: x = 3 covers 2.5 to 4.5 around the line
    // at 3.5. The divider at 9.5 gets none, which groups the keys as two and one.
    for (const int x : { 3, 6, 12 })
        p.drawRect(QRectF(x - 0.5, 4, 2, 5.5));
}

void joystick(QPainter &p)
{
    p.setPen(thin(outline));
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.drawRoundedRect(QRectF(2.5, 11, 11, 4), 1.5, 1.5);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The stick begins inside the base and ends under the ball, which is painted later and hides
    // its tip.
    p.drawLine(QPointF(8, 12), QPointF(9.5, 5));
    p.setPen(thin(QColor(0x70, 0x08, 0x08)));
    p.setBrush(QColor(0xe0, 0x20, 0x20));
    p.drawEllipse(QPointF(9.8, 4), 2.6, 2.6);
    p.setBrush(QColor(0xe0, 0x20, 0x20));
    p.drawEllipse(QPointF(4.5, 12.5), 1, 1);
}

void ratingBars(QPainter &p)
{
    p.setPen(thin(outline));
    const QColor colours[] = { QColor(0xe0, 0x30, 0x20), QColor(0xf0, 0xc0, 0x10), QColor(0x30, 0xb0, 0x30) };
    for (int i = 0; i < 3; ++i) {
        // The heights are 4, 8 and 12. Taking h from 14.5 for the top keeps all three bars on the
        // same bottom line.
        const double h = 4 + i * 4;
        p.setBrush(colours[i]);
        p.drawRect(QRectF(1.5 + i * 5, 14.5 - h, 3, h));
    }
}

void page(QPainter &p, const QColor &lines)
{
    QPolygonF sheet { QPointF(2.5, 0.5), QPointF(10, 0.5), QPointF(13.5, 4), QPointF(13.5, 15.5), QPointF(2.5, 15.5) };
    p.setPen(thin(QColor(0x50, 0x50, 0x50)));
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    // The fold is a grey triangle laid along the sheet's cut corner.
    p.setBrush(QColor(0xd8, 0xd8, 0xd8));
    p.drawPolygon(QPolygonF { QPointF(10, 0.5), QPointF(10, 4), QPointF(13.5, 4) });
    p.setPen(thin(lines));
    // Lines fall at 6.5, 8.5, 10.5 and 12.5; the space above them stays free for the header
    // iniFile() adds.
    for (int y = 6; y <= 13; y += 2)
        p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
}

void iniFile(QPainter &p)
{
    page(p, QColor(0x90, 0x90, 0x90));
    // A section header in brackets, as in the file itself.
    p.setPen(thin(QColor(0x10, 0x40, 0xb0)));
    // The brackets span y 2.5 to 4.5, above the first ruled line, and end at x = 8.5, left of the
    // fold.
    p.drawLine(QPointF(4.5, 2.5), QPointF(4.5, 4.5));
    p.drawLine(QPointF(4.5, 2.5), QPointF(5.5, 2.5));
    p.drawLine(QPointF(4.5, 4.5), QPointF(5.5, 4.5));
    p.drawLine(QPointF(8.5, 2.5), QPointF(8.5, 4.5));
    p.drawLine(QPointF(7.5, 2.5), QPointF(8.5, 2.5));
    p.drawLine(QPointF(7.5, 4.5), QPointF(8.5, 4.5));
}

void readme(QPainter &p)
{
    page(p, QColor(0x60, 0x80, 0xc0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x70, 0xd0));
    // The badge covers the ends of the lower lines, so it has to come after page(). The white
    // stroke and dot on it form an "i".
    p.drawEllipse(QPointF(11, 12), 3.5, 3.5);
    p.setPen(thin(Qt::white, 1.4));
    p.drawLine(QPointF(11, 11.5), QPointF(11, 14));
    p.drawPoint(QPointF(11, 9.8));
}

void pc(QPainter &p)
{
    p.setPen(thin(outline));
    p.setBrush(QColor(0xd8, 0xd4, 0xc8));
    p.drawRect(QRectF(1.5, 1.5, 13, 10));
    p.setBrush(QColor(0x10, 0x40, 0x90));
    p.drawRect(QRectF(3.5, 3.5, 9, 6));
    p.setBrush(QColor(0xd8, 0xd4, 0xc8));
    // The stand starts at the monitor's lower edge, 1.5 + 10 = 11.5, and ends at 13; the outlines
    // close the half pixel left before the base.
    p.drawRect(QRectF(5.5, 11.5, 5, 1.5));
    p.drawRect(QRectF(2.5, 13.5, 11, 2));
}

void boingBall(QPainter &p)
{
    QPainterPath ball;
    ball.addEllipse(QPointF(8, 8), 7, 7);
    // Four squares of 3.5 span the ball's box from 1 to 15, and the clip cuts them to the circle.
    // It is lifted again before the outline, whose outer half would otherwise be cut away.
    p.save();
    p.setClipPath(ball);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            p.fillRect(QRectF(1 + x * 3.5, 1 + y * 3.5, 3.5, 3.5), (x + y) % 2 ? Qt::white : QColor(0xd8, 0x10, 0x10));
    p.restore();
    p.setPen(thin(QColor(0x60, 0x00, 0x00)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ball);
}

void fuji(QPainter &p)
{
    const QColor atari(0xd0, 0x18, 0x18);
    p.setPen(Qt::NoPen);
    p.setBrush(atari);
    p.drawRect(QRectF(7, 1, 2, 14));
    // `side` mirrors the arm about x = 8: its top runs from 10.5 to 12.5 on the right and from 5.5
    // to 3.5 on the left. The first curve goes down the outer edge, the second comes back up the
    // inner one.
    for (const int side : { -1, 1 }) {
        QPainterPath arm;
        arm.moveTo(8 + side * 2.5, 1);
        arm.lineTo(8 + side * 4.5, 1);
        arm.cubicTo(8 + side * 4.5, 8, 8 + side * 6, 12, 8 + side * 7.5, 15);
        arm.lineTo(8 + side * 4.5, 15);
        arm.cubicTo(8 + side * 3.5, 11, 8 + side * 2.5, 7, 8 + side * 2.5, 1);
        p.drawPath(arm);
    }
}

void mac(QPainter &p)
{
    p.setPen(thin(outline));
    p.setBrush(QColor(0xe8, 0xe2, 0xd0));
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
    p.setBrush(QColor(0x30, 0x38, 0x40));
    p.drawRect(QRectF(4.5, 2.5, 7, 6));
    p.setPen(thin(QColor(0x60, 0x60, 0x60)));
    p.drawLine(QPointF(7.5, 11.5), QPointF(11, 11.5));
    p.drawLine(QPointF(4, 13.5), QPointF(12, 13.5));
}

void refreshArrow(QPainter &p, const QColor &colour)
{
    p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The arc runs anticlockwise from 60 to 330 degrees and leaves a quarter open at the right.
    // The arrowhead sits over the end at 60 degrees and points right, so the arrow reads as
    // turning clockwise.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF { QPointF(9, 0.5), QPointF(14, 3.5), QPointF(9, 6.5) });
}

void globe(QPainter &p)
{
    p.setPen(thin(QColor(0x10, 0x30, 0x70)));
    p.setBrush(QColor(0x40, 0x90, 0xe0));
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setBrush(QColor(0x40, 0xb0, 0x40));
    p.setPen(Qt::NoPen);
    // The land goes on before the grid lines, so that they cross it.
    p.drawEllipse(QPointF(5.5, 6), 2.8, 2.2);
    p.drawEllipse(QPointF(10.5, 10.5), 2.2, 2.8);
    p.setPen(thin(QColor(0xe0, 0xf0, 0xff), 0.7));
    p.setBrush(Qt::NoBrush);
    // This ellipse is as high as the globe but narrower, so its two sides read as meridians
    // meeting at the poles.
    p.drawEllipse(QPointF(8, 8), 3, 7);
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
}

void clock(QPainter &p)
{
    p.setPen(thin(QColor(0x30, 0x30, 0x30)));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    for (int h = 0; h < 12; h += 3) {
        // An hour is 30 degrees, or pi / 6. Sine for x and minus cosine for y start at the top and
        // go clockwise, since y grows downwards: h = 3 gives (13.5, 8).
        const double a = h * M_PI / 6;
        p.drawPoint(QPointF(8 + 5.5 * std::sin(a), 8 - 5.5 * std::cos(a)));
    }
    p.setPen(thin(QColor(0x10, 0x10, 0x10), 1.3));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

void gear(QPainter &p)
{
    QPolygonF teeth;
    constexpr int count = 8;
    for (int i = 0; i < count * 4; ++i) {
        const double a = i * 2 * M_PI / (count * 4);
        // Four points make one tooth and its gap, two on the outer radius and two on the inner.
        // The 32 points, 11.25 degrees apart, give eight teeth.
        const double r = (i % 4 < 2) ? 7.2 : 5.2;
        teeth << QPointF(8 + r * std::cos(a), 8 + r * std::sin(a));
    }
    p.setPen(thin(QColor(0x30, 0x30, 0x38)));
    p.setBrush(QColor(0x9a, 0xa0, 0xb0));
    p.drawPolygon(teeth);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 2, 2);
}

void wrench(QPainter &p)
{
    p.setPen(QPen(QColor(0x70, 0x74, 0x80), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 13), QPointF(9.5, 6.5));
    p.setPen(thin(QColor(0x30, 0x30, 0x38)));
    p.setBrush(QColor(0x9a, 0xa0, 0xb0));
    p.drawEllipse(QPointF(11, 5), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::transparent);
    // Clear mode erases what the polygon covers, whatever the brush colour, so the jaw is a
    // transparent notch in the head. Painting with a transparent brush in the normal mode would
    // change nothing.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawPolygon(QPolygonF { QPointF(11, 5), QPointF(13, 0), QPointF(16, 3) });
    // Back to normal painting, or later shapes on this painter would erase as well.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void spare(QPainter &p)
{
    p.setPen(thin(QColor(0x60, 0x60, 0x60)));
    p.setBrush(QColor(0xc0, 0xc0, 0xc0));
    p.drawPolygon(QPolygonF { QPointF(8, 2), QPointF(14, 8), QPointF(8, 14), QPointF(2, 8) });
}
} // namespace

bool draw(QImage &image, int index)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case Pictures::CdDrive:
        cdDisc(p);
        break;
    case Pictures::Sound:
        speaker(p);
        soundWaves(p);
        break;
    case Pictures::Midi:
        keyboard(p);
        break;
    case Pictures::NoSound:
        speaker(p);
        p.setPen(QPen(QColor(0xd0, 0x10, 0x10), 1.8, Qt::SolidLine, Qt::RoundCap));
        // The cross stands right of the speaker, where soundWaves() paints for the other symbol.
        p.drawLine(QPointF(10, 5.5), QPointF(14.5, 10.5));
        p.drawLine(QPointF(10, 10.5), QPointF(14.5, 5.5));
        break;
    case Pictures::Joystick:
        joystick(p);
        break;
    case Pictures::GlyphUpdate:
        ratingBars(p);
        break;
    case Pictures::IniFile:
        iniFile(p);
        break;
    case Pictures::Readme:
        readme(p);
        break;
    case Pictures::PlatformPc:
        pc(p);
        break;
    case Pictures::PlatformAmiga:
        boingBall(p);
        break;
    case Pictures::PlatformAtariSt:
        fuji(p);
        break;
    case Pictures::PlatformMac:
        mac(p);
        break;
    case Pictures::CheckForUpdate:
        refreshArrow(p, QColor(0x20, 0xa0, 0x30));
        break;
    case Pictures::Spare:
        spare(p);
        break;
    case Pictures::AdditionalTools:
        wrench(p);
        break;
    case Pictures::Homepage:
        globe(p);
        break;
    case Pictures::Schedule:
        clock(p);
        break;
    case Pictures::Options:
        gear(p);
        break;
    default:
        // Nothing has been painted at this point, so the image is as the caller passed it.
        return false;
    }
    return true;
}

} // namespace SymbolPictures
