#include "app/widgets/DesktopLook.h"
#include "platform/FontFiles.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

// The windows are laid out for Tahoma's metrics; where the system has no
// Tahoma the launcher brings the metric-compatible one it finds.
class TestDesktopLook : public QObject
{
    Q_OBJECT

private slots:
    void tahomaIsThere();
    void designedTextsFit_data();
    void designedTextsFit();
};

void TestDesktopLook::tahomaIsThere()
{
    const bool systemHasIt = QFontDatabase::hasFamily("Tahoma");
    if (!systemHasIt && FontFiles::metricCompatible("Tahoma").isEmpty())
        QSKIP("neither Tahoma nor a metric-compatible font file here (Debian: fonts-wine)");
    QVERIFY(DesktopLook::provideDesignedFonts());
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(11);
    QCOMPARE(QFontInfo(tahoma).family(), QString("Tahoma"));
    QFont bold = tahoma;
    bold.setBold(true);
    QCOMPARE(QFontInfo(bold).family(), QString("Tahoma"));
}

void TestDesktopLook::designedTextsFit_data()
{
    // Texts that the substitute font cut off, with the room their controls
    // leave for text at 11 pixels.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::newRow("Other Options item") << "--copy-protection" << 84;
    QTest::newRow("Platform item") << "Atari-St" << 45;
    QTest::newRow("closed Platform box") << "Mac" << 30;
}

void TestDesktopLook::designedTextsFit()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    if (!DesktopLook::provideDesignedFonts())
        QSKIP("no Tahoma here");
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(11);
    QVERIFY2(QFontMetrics(tahoma).horizontalAdvance(text) <= room,
        qPrintable(QString::number(QFontMetrics(tahoma).horizontalAdvance(text))));
}

QTEST_MAIN(TestDesktopLook)
#include "TestDesktopLook.moc"
