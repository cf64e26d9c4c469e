/*
 * Tests TrackBar, a horizontal slider without ticks whose outer rim is masked off and which shows
 * its value in a tooltip during a drag. The mask is checked both as a rectangle and by asking the
 * parent window which child lies at a point. For the drag, a subclass finds the handle and
 * hand-made mouse events press, move and release it, in that order, as each step relies on the
 * state the one before left.
 */
#include "common/TestEnvironment.h"
#include "widgets/TrackBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

namespace
{
class ProbedTrackBar : public TrackBar
{
public:
    using TrackBar::TrackBar;

    // initStyleOption is protected, hence the subclass. The handle's place depends on style, size
    // and value, so ask after these are set.
    QPoint handleCentre() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
    }
};

// buttons is the state after the event: a press passes the left button, a release passes none.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, {});
    QApplication::sendEvent(widget, &event);
}
} // namespace

class TestTrackBar : public QObject
{
    Q_OBJECT

private slots:
    void shape();
    void maskInset_data();
    void maskInset();
    void onlyInnerPartTakesTheMouse();
    void showsValueWhileDragged();
};

void TestTrackBar::shape()
{
    TrackBar bar;
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    QCOMPARE(bar.tickPosition(), QSlider::NoTicks);
}

void TestTrackBar::maskInset_data()
{
    QTest::addColumn<int>("inset");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");

    // An inset of -1 means clipInset is not called. The default of 2 on each side leaves 81 - 4 =
    // 77 by 25 - 4 = 21.
    QTest::newRow("default inset") << -1 << QSize(81, 25) << QRect(2, 2, 77, 21);
    QTest::newRow("after resize") << 2 << QSize(120, 30) << QRect(2, 2, 116, 26);
    QTest::newRow("wider inset") << 5 << QSize(81, 25) << QRect(5, 5, 71, 15);
    // With no inset there is no mask, and the bounding rectangle of an empty region is a null one.
    QTest::newRow("no inset") << 0 << QSize(81, 25) << QRect();
    // Twice 20 exceeds both sides, so a single pixel in the middle is left: (30 - 1) / 2 = 14 and
    // (20 - 1) / 2 = 9.
    QTest::newRow("inset larger than the bar") << 20 << QSize(30, 20) << QRect(14, 9, 1, 1);
}

void TestTrackBar::maskInset()
{
    QFETCH(int, inset);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);

    TrackBar bar;
    bar.resize(81, 25);
    bar.show(); // hidden widgets get their resize only when shown
    if (inset >= 0)
        bar.clipInset(inset);
    bar.resize(size);
    QCOMPARE(bar.mask().boundingRect(), expected);
}

void TestTrackBar::onlyInnerPartTakesTheMouse()
{
    QWidget window;
    window.resize(200, 100);
    TrackBar bar(&window);
    bar.setGeometry(248 - 200, 70 - 40, 81, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint origin = bar.pos();
    // childAt respects masks. With an inset of 2 the bar reaches from (2, 2) to (78, 22), so both
    // corners fall through to the window.
    QCOMPARE(window.childAt(origin + QPoint(1, 1)), nullptr);
    QCOMPARE(window.childAt(origin + QPoint(80, 24)), nullptr);
    QCOMPARE(window.childAt(origin + QPoint(2, 2)), &bar);
    QCOMPARE(window.childAt(origin + QPoint(40, 12)), &bar);
}

void TestTrackBar::showsValueWhileDragged()
{
    ProbedTrackBar bar;
    bar.setRange(0, 255);
    bar.setValue(192);
    bar.resize(81, 25);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    const QPoint handle = bar.handleCentre();
    sendMouse(&bar, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    QVERIFY(bar.isSliderDown());
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("192"));

    sendMouse(&bar, QEvent::MouseMove, handle - QPoint(20, 0), Qt::LeftButton);
    QVERIFY(bar.value() < 192);
    QVERIFY(QToolTip::isVisible());
    // How far 20 pixels move the value depends on the style, so the text is compared with the
    // bar's own value.
    QCOMPARE(QToolTip::text(), QString::number(bar.value()));

    sendMouse(&bar, QEvent::MouseButtonRelease, handle - QPoint(20, 0), Qt::NoButton);
    QVERIFY(!bar.isSliderDown());
    // A tooltip may go away after a short delay, so this polls instead of checking once.
    QTRY_VERIFY(!QToolTip::isVisible());

    // A value set by the program is no drag and shows nothing.
    bar.setValue(10);
    QVERIFY(!QToolTip::isVisible());
}

RAVOLT_TEST_MAIN(TestTrackBar)
#include "TestTrackBar.moc"
