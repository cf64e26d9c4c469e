/*
 * Checks the images that Pictures hands out: how many there are, their sizes, that no two in a
 * list are alike, and what an index outside a list gives. Two helpers bring a pixmap to 32-bit
 * ARGB first, so that comparing does not depend on the format the pixmap was stored in; one gives
 * the raw bytes, the other counts the pixels that show. The program icon is compared with the
 * shipped images pixel by pixel, within a tolerance.
 */
#include "common/TestEnvironment.h"
#include "widgets/Pictures.h"
#include "widgets/ProgramIconFile.h"

#include <QImage>
#include <QSet>
#include <QTest>

namespace
{
QByteArray pixels(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The bytes are copied, so the result outlives the local image. At four bytes per pixel the
    // rows have no padding, so equal pixels give equal bytes; the size is not part of them and is
    // checked separately.
    return QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
}

// Pixels that are not fully transparent.
int paintedPixels(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) != 0;
    return painted;
}
} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void glyphsAreDistinctAndSized();
    void glyphOutsideRangeIsUnrated_data();
    void glyphOutsideRangeIsUnrated();
    void toggles();
    void secondImagesAreDistinctAndSized();
    void secondImageOutsideSetIsBlank();
    void programIcon();
};

void TestPictures::glyphsAreDistinctAndSized()
{
    const QList<QPixmap> glyphs = Pictures::compatibilityGlyphs();
    QCOMPARE(glyphs.size(), 22);
    // Equal images collapse into one entry, so the set reaches 22 only if no two glyphs are alike.
    QSet<QByteArray> seen;
    for (int n = 0; n < glyphs.size(); ++n) {
        QCOMPARE(glyphs.at(n).size(), QSize(27, 16));
        QCOMPARE(pixels(Pictures::compatibilityGlyph(n)), pixels(glyphs.at(n)));
        seen.insert(pixels(glyphs.at(n)));
    }
    QCOMPARE(seen.size(), 22);
}

void TestPictures::glyphOutsideRangeIsUnrated_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("-1") << -1;
    QTest::newRow("22") << 22;
    QTest::newRow("large") << 100000;
    // This value has no positive counterpart in an int, so a range check that negates it would go
    // wrong here.
    QTest::newRow("most negative") << std::numeric_limits<int>::min();
}

void TestPictures::glyphOutsideRangeIsUnrated()
{
    QFETCH(int, n);
    // Index 21 is the last of the 22 glyphs and doubles as the answer to a number out of range.
    QCOMPARE(pixels(Pictures::compatibilityGlyph(n)), pixels(Pictures::compatibilityGlyph(21)));
}

void TestPictures::toggles()
{
    QCOMPARE(Pictures::tick().size(), QSize(11, 13));
    QCOMPARE(Pictures::cross().size(), QSize(11, 13));
    QVERIFY(pixels(Pictures::tick()) != pixels(Pictures::cross()));
}

void TestPictures::secondImagesAreDistinctAndSized()
{
    const QList<QPixmap> images = Pictures::secondImages();
    QCOMPARE(images.size(), 43);
    QSet<QByteArray> seen;
    for (int i = 0; i < images.size(); ++i) {
        QCOMPARE(images.at(i).size(), QSize(16, 16));
        // One blank image would still count as distinct in the set, so each must also show more
        // than 20 of its 256 pixels.
        QVERIFY2(paintedPixels(images.at(i)) > 20, qPrintable(QString::number(i)));
        seen.insert(pixels(images.at(i)));
    }
    QCOMPARE(seen.size(), 43);
}

void TestPictures::secondImageOutsideSetIsBlank()
{
    for (const int index : { -1, 43, 1000 }) {
        const QPixmap image = Pictures::secondImage(index);
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(paintedPixels(image), 0);
    }
}

void TestPictures::programIcon()
{
    const QIcon icon = Pictures::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : { 16, 32, 48, 64 })
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));

    // The shipped files are the drawn icon, so the two never drift apart (a
    // little leeway for antialiasing).
    QList<std::pair<int, QImage>> shippedImages;
    for (const int size : { 16, 32, 48, 64 })
        shippedImages.append({ size, ProgramIconFile::pixels(size) });
    shippedImages.append({ 64, QImage(ProgramIconFile::resourcePath()) });
    for (const auto &[size, shipped] : shippedImages) {
        QCOMPARE(shipped.size(), QSize(size, size));
        const QImage a = shipped.convertToFormat(QImage::Format_ARGB32);
        const QImage b = Pictures::drawProgramIcon(size).convertToFormat(QImage::Format_ARGB32);
        // A pixel counts once, even if both its grey value and its alpha are off by more than 8.
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                differing += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 8
                    || qAbs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 8;
        // The leeway grows with the edge length, in integer arithmetic: size 16 gives 16 * 40 / 64
        // + 1 = 11, so up to 10 pixels may differ; size 64 allows up to 40.
        QVERIFY2(differing < size * 40 / 64 + 1, qPrintable(QStringLiteral("%1: %2").arg(size).arg(differing)));
    }
}

RAVOLT_TEST_MAIN(TestPictures)
#include "TestPictures.moc"
