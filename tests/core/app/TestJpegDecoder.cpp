/*
 * Checks the JPEG decoder on good pictures and on damaged or oversized ones. Inputs come from the
 * source tree, and the bad ones are mostly made in memory by cutting or changing the bytes of the
 * real logo. A picture that decodes has to come out as RGB888 with an empty error; a refused one
 * has to give a null image and a message with a fixed beginning.
 */
#include "app/JpegDecoder.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestJpegDecoder : public QObject
{
    Q_OBJECT

private slots:
    void shippedLogo();
    void validPictures_data();
    void validPictures();
    void refused_data();
    void refused();
    void missingFile();

private:
    static QByteArray seed(const QString &name);
};

QByteArray TestJpegDecoder::seed(const QString &name)
{
    // ctest names the source tree; started by hand, the test knows its own.
    QString source = qEnvironmentVariable("RAVOLT_SOURCE_DIR");
    if (source.isEmpty())
        source = QStringLiteral(QT_TESTCASE_SOURCEDIR "/..");
    return TestSupport::readFile(source + "/fuzz/seeds/jpeg/" + name);
}

// Sets the height and width of the first frame header (SOF0 or SOF2).
static QByteArray withDeclaredSize(QByteArray jpeg, int width, int height)
{
    // The scan starts after the two-byte start marker. The frame header holds its marker, two
    // length bytes and one precision byte, so the height is at i + 5 and the width at i + 7, high
    // byte first: 345 is 0x0159 and is written as 01 59. The bound keeps i + 8 inside the data.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xFF);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xFF);
            return jpeg;
        }
    }
    qFatal("no frame header");
}

void TestJpegDecoder::shippedLogo()
{
    // The copy built into the program.
    Q_INIT_RESOURCE(about);
    QString error;
    const QImage logo = JpegDecoder::decodeFile(":/app/logo.jpg", &error);
    QVERIFY2(!logo.isNull(), qPrintable(error));
    QCOMPARE(logo.size(), QSize(345, 244));
    QCOMPARE(logo.format(), QImage::Format_RGB888);
    QVERIFY(error.isEmpty());
}

void TestJpegDecoder::validPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("baseline") << "baseline.jpg" << QSize(8, 8);
    QTest::newRow("progressive") << "progressive.jpg" << QSize(16, 16);
    QTest::newRow("grey scale comes out as RGB") << "gray.jpg" << QSize(8, 8);
    QTest::newRow("odd size, 4:2:0, restart markers") << "odd420.jpg" << QSize(17, 13);
}

void TestJpegDecoder::validPictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // Starts filled, so the last check shows that a successful decode clears it.
    QString error = "unset";
    const QImage image = JpegDecoder::decode(seed(file), &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QVERIFY(error.isEmpty());
}

void TestJpegDecoder::refused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");

    // Three steps up from the seed folder is the source root, which makes the shipped logo
    // reachable through seed().
    const QByteArray logo = seed("../../../src/core/app/resources/logo.jpg");
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("garbage") << QByteArray("this is not a picture at all") << "Not a JPEG file";
    QTest::newRow("only the start marker") << QByteArray("\xFF\xD8", 2) << "";
    QTest::newRow("header only") << logo.left(300) << "";
    QTest::newRow("truncated in the image data") << logo.left(logo.size() / 2) << "";
    QTest::newRow("truncated before the end marker") << logo.left(logo.size() - 2) << "";
    // Inverts 64 bytes in the middle; the length and the headers at the start stay as they were.
    QByteArray flipped = logo;
    for (qsizetype i = logo.size() / 2; i < logo.size() / 2 + 64; ++i)
        flipped[i] = char(~flipped[i]);
    QTest::newRow("corrupt image data") << flipped << "";
    QTest::newRow("huge declared size") << withDeclaredSize(logo, 60000, 60000) << "too large";
    QTest::newRow("one side too long") << withDeclaredSize(logo, JpegDecoder::MaxSide + 1, 1) << "too large";
    // 8192 by 8192 is 67,108,864 pixels. The declared size has to be refused by itself, as the
    // image data behind it is still the small logo's.
    QTest::newRow("too many pixels") << withDeclaredSize(logo, 8192, 8192) << "too large";
    QTest::newRow("zero height") << withDeclaredSize(logo, 345, 0) << "";
}

void TestJpegDecoder::refused()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    QString error;
    const QImage image = JpegDecoder::decode(data, &error);
    QVERIFY(image.isNull());
    QVERIFY(error.startsWith("The JPEG picture cannot be read: "));
    // A row's reason need only appear somewhere in the message.
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestJpegDecoder::missingFile()
{
    QString error;
    QVERIFY(JpegDecoder::decodeFile(QDir::currentPath() + "/no such.jpg", &error).isNull());
    QVERIFY2(error.contains("no such.jpg") && error.contains("No such file or directory"), qPrintable(error));
}

RAVOLT_TEST_GUILESS_MAIN(TestJpegDecoder)
#include "TestJpegDecoder.moc"
