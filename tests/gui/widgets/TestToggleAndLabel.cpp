/*
 * Tests two small widgets: ToggleImage, whose state of 0 or 1 picks the cross or the tick, and
 * ClickLabel, a caption that is underlined while hovered and reports clicks. The toggle is changed
 * through its methods and must ignore the mouse. The label gets enter and leave events built by
 * hand, so its hover tests need no real pointer. Its font is the delicate part: underlining must
 * not cut it off from the font of its window.
 */
#include "common/TestEnvironment.h"
#include "widgets/ClickLabel.h"
#include "widgets/Pictures.h"
#include "widgets/ToggleImage.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

class TestToggleAndLabel : public QObject
{
    Q_OBJECT

private slots:
    void toggleStates_data();
    void toggleStates();
    void clickingToggleImageDoesNothing();
    void labelUnderlinesWhileHovered();
    void hoveredLabelFollowsWindowFont_data();
    void hoveredLabelFollowsWindowFont();
    void labelClicks_data();
    void labelClicks();
};

void TestToggleAndLabel::toggleStates_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("flipped");

    QTest::newRow("0") << 0 << 0 << 1;
    QTest::newRow("1") << 1 << 1 << 0;
    // Just 1 is kept as 1. The 5 is stored as 0, so the first flip gives 1 and the second returns
    // to 0.
    QTest::newRow("other values are 0") << 5 << 0 << 1;
    QTest::newRow("negative is 0") << -1 << 0 << 1;
}

void TestToggleAndLabel::toggleStates()
{
    QFETCH(int, initial);
    QFETCH(int, stored);
    QFETCH(int, flipped);

    ToggleImage toggle(nullptr, initial);
    QCOMPARE(toggle.size(), QSize(11, 13));
    QCOMPARE(toggle.state(), stored);
    QCOMPARE(toggle.pixmap().toImage(), (stored ? Pictures::tick() : Pictures::cross()).toImage());

    // The spy is attached after construction, so it counts the two flips and not the initial
    // state.
    QSignalSpy changed(&toggle, &ToggleImage::stateChanged);
    QCOMPARE(toggle.flip(), flipped);
    QCOMPARE(toggle.state(), flipped);
    QCOMPARE(toggle.pixmap().toImage(), (flipped ? Pictures::tick() : Pictures::cross()).toImage());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(toggle.flip(), stored);

    toggle.setState(toggle.state());
    QCOMPARE(changed.count(), 2); // setting the same state is no change
}

void TestToggleAndLabel::clickingToggleImageDoesNothing()
{
    ToggleImage toggle(nullptr, 1);
    toggle.show();
    QTest::mouseClick(&toggle, Qt::LeftButton);
    QTest::mouseDClick(&toggle, Qt::LeftButton);
    QCOMPARE(toggle.state(), 1);
}

void TestToggleAndLabel::labelUnderlinesWhileHovered()
{
    ClickLabel label(QStringLiteral("Sound Mode"));
    label.show();
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!label.font().underline());

    QSignalSpy entered(&label, &ClickLabel::mouseEntered);
    QSignalSpy left(&label, &ClickLabel::mouseLeft);
    // The event carries the position in label, window and screen coordinates. sendEvent delivers
    // it before returning, so the font can be checked straight away.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&label, &enter);
    QVERIFY(label.font().underline());
    QCOMPARE(entered.count(), 1);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QVERIFY(!label.font().underline());
    QCOMPARE(left.count(), 1);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
}

void TestToggleAndLabel::hoveredLabelFollowsWindowFont_data()
{
    QTest::addColumn<bool>("bold");
    QTest::newRow("plain") << false;
    QTest::newRow("bold heading") << true;
}

void TestToggleAndLabel::hoveredLabelFollowsWindowFont()
{
    QFETCH(bool, bold);
    QWidget window;
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(11);
    window.setFont(tahoma);
    auto *label = new ClickLabel(QStringLiteral("Default Options"), &window);
    if (bold) {
        // A default QFont with just bold set marks the weight alone as the label's own; family and
        // size still come from the window.
        QFont own;
        own.setBold(true);
        label->setFont(own);
    }
    // There is no layout to size the label, so it is given its size here, and after the font
    // change it has to resize itself.
    label->adjustSize();
    window.show();
    // Hovering changes the label's font and back. If that left a complete font set on the label,
    // the window's later change would no longer reach it; the second round starts from what the
    // first one left.
    for (int i = 0; i < 2; ++i) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(label, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
    }
    // A copy of the window's font with another family, so the pixel size stays 11 and the label
    // must still report it.
    QFont serif = window.font();
    serif.setFamily("DejaVu Serif");
    window.setFont(serif);
    QCOMPARE(label->font().family(), QString("DejaVu Serif"));
    QCOMPARE(label->font().pixelSize(), 11);
    QCOMPARE(label->font().bold(), bold);
    QVERIFY(!label->font().underline());
    // Placed by hand, it fits its caption in the new font.
    QCOMPARE(label->size(), label->sizeHint());
}

void TestToggleAndLabel::labelClicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << Qt::LeftButton << QPoint(5, 5) << 1;
    QTest::newRow("right click") << Qt::RightButton << QPoint(5, 5) << 0;
    // The press is at (5, 5) in each row; this release lies far to the right of the 80 pixel wide
    // label, so the click is called off.
    QTest::newRow("released outside") << Qt::LeftButton << QPoint(500, 5) << 0;
}

void TestToggleAndLabel::labelClicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    ClickLabel label(QStringLiteral("Fullscreen"));
    // A fixed size keeps (5, 5) inside and (500, 5) outside, whatever the font.
    label.resize(80, 16);
    label.show();
    QSignalSpy clicked(&label, &ClickLabel::clicked);
    QTest::mousePress(&label, button, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, button, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
}

RAVOLT_TEST_MAIN(TestToggleAndLabel)
#include "TestToggleAndLabel.moc"
