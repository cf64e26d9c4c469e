/*
 * Checks that a help request on a widget brings up either a balloon or Qt's standard tool tip,
 * depending on whether balloons are switched on. Each test sets up a BalloonHint, then sends
 * events to buttons through QApplication; the BalloonHint is never handed the buttons and has to
 * notice the events itself. The result is read back from the balloon window and from QToolTip. The
 * standard tip is shared by the whole process, so it is dismissed after each test.
 */
#include "common/TestEnvironment.h"
#include "widgets/BalloonHint.h"
#include "widgets/BalloonWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace
{
const QString hint = QStringLiteral("Select a game");

// Sends the event Qt raises when the mouse rests on a widget, so no test waits for the hover
// delay. sendEvent returns only after delivery, which lets callers check the result on the next
// line.
void askForHint(QWidget *widget)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(widget, &event);
}
} // namespace

class TestBalloonHint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void states_data();
    void states();
    void widgetWithoutHintShowsNothing();
    void markupInHintsShownLiterally_data();
    void markupInHintsShownLiterally();
    void switchingOffOrLeavingHidesBalloon();
};

void TestBalloonHint::cleanup()
{
    // Qt Test calls this after each data row too. A tip left over from one row could otherwise
    // count in the next row's isVisible checks.
    QToolTip::hideText();
}

// The first two columns are settings, the last two the expected outcome. Exactly one of the
// outcomes is true in each row, and the header setting changes nothing while balloons are off.
void TestBalloonHint::states_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("balloonShown");
    QTest::addColumn<bool>("standardTip");

    QTest::newRow("off") << false << false << false << true;
    QTest::newRow("off, header set") << false << true << false << true;
    QTest::newRow("on without header") << true << false << true << false;
    QTest::newRow("on with header") << true << true << true << false;
}

void TestBalloonHint::states()
{
    QFETCH(bool, enabled);
    QFETCH(bool, header);
    QFETCH(bool, balloonShown);
    QFETCH(bool, standardTip);

    BalloonHint balloons;
    balloons.setEnabled(enabled);
    balloons.setShowHeader(header);
    QCOMPARE(BalloonHint::headerText(), QStringLiteral("ScummVM Ravolt"));

    QPushButton button(QStringLiteral("Run"));
    button.setToolTip(hint);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    askForHint(&button);

    QCOMPARE(balloons.isBalloonVisible(), balloonShown);
    QCOMPARE(QToolTip::isVisible(), standardTip);
    if (standardTip)
        QCOMPARE(QToolTip::text(), hint);
    if (balloonShown) {
        BalloonWindow *balloon = balloons.balloon();
        QCOMPARE(balloon->text(), hint);
        QCOMPARE(balloon->hasHeader(), header);
        const QList<QLabel *> labels = balloon->findChildren<QLabel *>();
        // A title label may exist while hidden, so only a visible, bold one with the right text
        // counts. In "on without header" none may match.
        const bool titleShown = std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
            return label->isVisible() && label->text() == QStringLiteral("ScummVM Ravolt") && label->font().bold();
        });
        QCOMPARE(titleShown, header);
    }
}

void TestBalloonHint::widgetWithoutHintShowsNothing()
{
    BalloonHint balloons;
    // Balloons are on, so their absence can only come from the missing hint text. The standard tip
    // must stay away as well.
    balloons.setEnabled(true);
    QPushButton button(QStringLiteral("Run"));
    button.show();
    askForHint(&button);
    QVERIFY(!balloons.isBalloonVisible());
    QVERIFY(!QToolTip::isVisible());
}

void TestBalloonHint::switchingOffOrLeavingHidesBalloon()
{
    BalloonHint balloons;
    balloons.setEnabled(true);
    balloons.setShowHeader(true);
    QPushButton button(QStringLiteral("Run"));
    button.setToolTip(hint);
    QPushButton other(QStringLiteral("Other"));
    other.setToolTip(QStringLiteral("Run the game"));
    button.show();
    other.show();

    askForHint(&button);
    QVERIFY(balloons.isBalloonVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&other, &leave);
    QVERIFY(balloons.isBalloonVisible()); // leaving another widget is no reason
    QApplication::sendEvent(&button, &leave);
    QVERIFY(!balloons.isBalloonVisible());

    askForHint(&other);
    QCOMPARE(balloons.balloon()->text(), QStringLiteral("Run the game"));
    // A balloon is open at this point, so switching off has to close it and not just prevent the
    // next one. The following request then falls back to the standard tip.
    balloons.setEnabled(false);
    QVERIFY(!balloons.isBalloonVisible());
    askForHint(&button);
    QVERIFY(!balloons.isBalloonVisible());
    QVERIFY(QToolTip::isVisible());
}

void TestBalloonHint::markupInHintsShownLiterally_data()
{
    QTest::addColumn<bool>("balloons");
    QTest::newRow("standard hint") << false;
    QTest::newRow("balloon") << true;
}

void TestBalloonHint::markupInHintsShownLiterally()
{
    QFETCH(bool, balloons);
    // The tags, the image reference and the line break would all be changed or lost if the text
    // were read as rich text.
    const QString outside = "/games/<u>sky</u><img src=\"/etc/x.png\">\nsecond line";
    BalloonHint hints;
    hints.setEnabled(balloons);
    hints.setShowHeader(true);
    QPushButton button(QStringLiteral("Run"));
    button.setToolTip(outside);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    askForHint(&button);
    if (balloons) {
        const QList<QLabel *> labels = hints.balloon()->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            QVERIFY(label->textFormat() == Qt::PlainText || !label->pixmap().isNull());
        QCOMPARE(hints.balloon()->text(), outside);
    } else {
        QVERIFY(QToolTip::isVisible());
        QTextDocument shown;
        // QToolTip interprets markup by itself, so the tip's text may be an escaped form of the
        // hint. Reading it as HTML must give back the original; unescaped, the u tags would vanish
        // and leave "/games/sky".
        shown.setHtml(QToolTip::text());
        QCOMPARE(shown.toPlainText(), outside);
    }
}

RAVOLT_TEST_MAIN(TestBalloonHint)
#include "TestBalloonHint.moc"
