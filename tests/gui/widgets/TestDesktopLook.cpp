#include "common/TestEnvironment.h"
#include "platform/FontFiles.h"
#include "widgets/DesktopLook.h"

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
    void windowsWithoutAFontOfTheirOwnUseTahoma();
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
    // Texts the wider substitute cut off in their boxes, with their width
    // in the designed font at 11 pixels (the substitute: 94, 41 and 22).
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("Other Options item") << "--copy-protection" << 83;
    QTest::newRow("Platform item") << "Atari-St" << 36;
    QTest::newRow("closed Platform box") << "Mac" << 19;
    QTest::newRow("game label") << "Game: Showing All Games" << 128;
}

void TestDesktopLook::designedTextsFit()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    if (!DesktopLook::provideDesignedFonts())
        QSKIP("no Tahoma here");
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(11);
    QCOMPARE(QFontMetrics(tahoma).horizontalAdvance(text), width);
}

// Menus, message boxes and hints, as the windows they belong to.
void TestDesktopLook::windowsWithoutAFontOfTheirOwnUseTahoma()
{
    if (!DesktopLook::provideDesignedFonts())
        QSKIP("no Tahoma here");
    const QFont before = QApplication::font();
    DesktopLook::install();
    const QFont look = QApplication::font();
    QApplication::setFont(before);
    QCOMPARE(look.family(), QString("Tahoma"));
    QCOMPARE(look.pixelSize(), 11);
    QVERIFY(!QApplication::windowIcon().isNull());
}

RAVOLT_TEST_MAIN(TestDesktopLook)
#include "TestDesktopLook.moc"
