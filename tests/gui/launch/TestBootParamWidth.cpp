/*
 * Checks that the width computed for a list of boot parameters holds its widest entry, measured in
 * the application's default font, without growing far beyond it.
 */
#include "catalogue/DropDownWidth.h"
#include "common/TestEnvironment.h"
#include "launch/BootParams.h"

#include <QFont>
#include <QFontMetrics>
#include <QTest>

// The drop-down width measured with a real font.
class TestBootParamWidth : public QObject
{
    Q_OBJECT

private slots:
    void widestItemFits();
};

void TestBootParamWidth::widestItemFits()
{
    const QFontMetrics metrics { QFont() };
    const QStringList items = FillBootParamList(QStringLiteral("Sword1"));
    int widest = 0;
    for (const QString &item : items)
        widest = qMax(widest, metrics.horizontalAdvance(item));
    QVERIFY(widest > 0);
    const int width = ListDropDownWidth(items, metrics);
    QVERIFY(width >= widest);
    // Catches a width that fits only by being far too large: for a widest entry of 100 pixels, 100
    // to 130 pass.
    QVERIFY(width <= widest + 30);
    QCOMPARE(ListDropDownWidth(QStringList(), metrics), 1);
}

RAVOLT_TEST_MAIN(TestBootParamWidth)
#include "TestBootParamWidth.moc"
