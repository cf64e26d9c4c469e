#include "common/TestEnvironment.h"
#include "platform/AppError.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ShowingFailures.h"
#include "widgets/WindowOperations.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace
{

// A window whose handler fails when asked to.
class Handlers : public QWidget
{
public:
    QList<int> ran; // the arguments of the handler's runs that went to the end
    void choose(int index)
    {
        if (index < 0)
            throw AppError(QStringLiteral("No such item: %1").arg(index));
        ran.append(index);
    }
};

QPoint frameCentre(const QWidget *window, const QWidget *over)
{
    return QRect(window->pos(), window->size().grownBy(ExpectedFrameMargins(window, over))).center();
}

} // namespace

class TestWindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void failureShownInTheErrorBox();
    void modalWindowCentredOverAnother_data();
    void modalWindowCentredOverAnother();
};

void TestWindowHelpers::failureShownInTheErrorBox()
{
    QList<MessageBoxes::Shown> boxes;
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &shown) {
        boxes.append(shown);
        return 1;
    });
    Handlers window;
    auto slot = ShowingFailures(&window, &Handlers::choose);
    slot(2);
    QVERIFY(boxes.isEmpty());
    // The failure ends the handler and is shown; the next run goes on.
    slot(-1);
    slot(3);
    QCOMPARE(window.ran, QList<int>({ 2, 3 }));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().kind, MessageBoxes::Kind::Error);
    QCOMPARE(boxes.first().text, QStringLiteral("No such item: -1"));
    MessageBoxes::setTestHandler(nullptr);
}

void TestWindowHelpers::modalWindowCentredOverAnother_data()
{
    QTest::addColumn<bool>("overWindow");
    QTest::newRow("over a window") << true;
    QTest::newRow("over nothing: the screen") << false;
}

void TestWindowHelpers::modalWindowCentredOverAnother()
{
    QFETCH(bool, overWindow);
    QWidget main;
    main.setGeometry(60, 40, 685, 246);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QWidget *over = overWindow ? &main : nullptr;
    const QPoint target
        = overWindow ? frameCentre(&main, nullptr) : QGuiApplication::primaryScreen()->availableGeometry().center();
    QDialog dialog;
    dialog.resize(300, 200);
    // Each showing is centred, the first too, even after the window was moved away.
    for (int showing = 0; showing < 2; ++showing) {
        dialog.move(0, 0);
        QPoint centre;
        bool modal = false;
        QTimer::singleShot(0, &dialog, [&] {
            centre = frameCentre(&dialog, over);
            modal = dialog.isModal() && dialog.isVisible();
            dialog.accept();
        });
        QCOMPARE(ExecCentredOver(&dialog, over), int(QDialog::Accepted));
        QVERIFY(modal);
        QVERIFY2((centre - target).manhattanLength() <= 2, qPrintable(QStringLiteral("showing %1").arg(showing)));
    }
    // Once it has returned, the window is its own again: shown elsewhere, it stays there.
    dialog.move(5, 7);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), QPoint(5, 7));
}

RAVOLT_TEST_MAIN(TestWindowHelpers)
#include "TestWindowHelpers.moc"
