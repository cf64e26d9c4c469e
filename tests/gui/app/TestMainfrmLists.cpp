/*
 * Opens the main window's drop-down lists with the window at the top, middle and bottom of the
 * screen, and checks that each popup touches its box and stays on the screen. The data functions
 * combine each box or filter with the three positions through addPositions. The tests then move
 * the shown window with placeWindow before verifyOpensAgainstBox measures anything, since the
 * popup's place depends on the window's. The game list is also checked for its width and height,
 * and four of the lists for equal line heights.
 */
#include "common/MainfrmFixture.h"

#include "catalogue/DropDownWidth.h"
#include "catalogue/GameItem.h"
#include "common/TestEnvironment.h"
#include "common/WidgetSupport.h"
#include "widgets/DropDownBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using WidgetSupport::touches;

// The main window's lists open against their boxes wherever the window is,
// however long they are, and all draw their lines at one height.
class TestMainfrmLists : public QObject
{
    Q_OBJECT

private slots:
    void gameListOpensAgainstItsBox_data();
    void gameListOpensAgainstItsBox();
    void otherListsOpenAgainstTheirBoxes_data();
    void otherListsOpenAgainstTheirBoxes();
    void loadGameLinesAreAsTallAsTheOthers();

private:
    static void addPositions(const char *what);
    static void placeWindow(QWidget *window, double where);
    static void verifyOpensAgainstBox(QComboBox *box);
};

namespace
{

// Writes a rectangle as "x,y widthxheight", such as "20,0 300x200", for the failure messages.
QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

// Takes where as a fraction of the free height, from 0 for the top to 1 for the bottom. With 1000
// pixels of screen and a frame of 600, 0.5 puts the window 200 down and 1.0 puts it 400 down, with
// its lower edge on the screen's. The frame's height is used so that the title bar counts. The
// window must already be shown, because its windowHandle is needed.
void TestMainfrmLists::placeWindow(QWidget *window, double where)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint at(
        screen.left() + 20, screen.top() + int(where * (screen.height() - window->frameGeometry().height())));
    window->move(at);
    // The lists open against where the window system has put it.
    QTRY_COMPARE(window->windowHandle()->framePosition(), at);
}

// Leaves the list closed when it succeeds. A failed check returns from this function alone, so a
// caller with more to do must ask QTest::currentTestFailed.
void TestMainfrmLists::verifyOpensAgainstBox(QComboBox *box)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    box->showPopup();
    // The view lies inside a top-level popup of its own, and it is that window's place and size
    // that count.
    QWidget *popup = box->view()->window();
    QVERIFY(popup->isVisible());
    const QRect list = popup->geometry();
    // The box's corner is mapped to global coordinates because the popup's geometry is in them
    // too.
    const QRect boxRect(box->mapToGlobal(QPoint(0, 0)), box->size());
    QVERIFY2(
        touches(list, boxRect), qPrintable(QStringLiteral("list %1, box %2").arg(describe(list), describe(boxRect))));
    QVERIFY2(
        screen.contains(list), qPrintable(QStringLiteral("list %1, screen %2").arg(describe(list), describe(screen))));
    box->hidePopup();
}

// Adds three rows for one box or filter, named like "MenuFilterDemos, window at the top". The
// caller must already have added a QString column and a double column, in that order.
void TestMainfrmLists::addPositions(const char *what)
{
    for (const auto &[name, where] :
        { std::pair { "top", 0.0 }, std::pair { "middle", 0.5 }, std::pair { "bottom", 1.0 } })
        QTest::newRow((QByteArray(what) + ", window at the " + name).constData()) << QString::fromLatin1(what) << where;
}

void TestMainfrmLists::gameListOpensAgainstItsBox_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<double>("where");
    for (const char *filter : { "MenuFilterAllGames", "MenuFilterHumongousGames", "MenuFilterDemos" })
        addPositions(filter);
}

void TestMainfrmLists::gameListOpensAgainstItsBox()
{
    QFETCH(QString, filter);
    QFETCH(double, where);
    MainfrmFixture f; // the built-in catalogue
    TMainfrm *w = f.createShown();
    QMenu *filters = control<QMenu>(w, "PopupMenu4");
    QAction *command = filters->findChild<QAction *>(filter);
    QVERIFY(command);
    command->trigger();
    placeWindow(w, where);

    auto *games = control<ImageListBox>(w, "comboboxgame");
    // Makes sure that each filter leaves enough games for the list to scroll, as the width worked
    // out below includes a scroll bar.
    QVERIFY(games->count() > 40);
    QStringList visible;
    for (int i = 0; i < games->count(); ++i)
        visible << games->visibleText(i);
    // The list scrolls: the rule's width counts the scroll bar's.
    const int scrollBar = games->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, games->view());
    // The list is as wide as its text needs plus the scroll bar, but never narrower than the box.
    // Text needing 300 and a bar of 15 give 315 for a box of 200, while a box of 400 gives 400.
    const int ruled = qMax(ListDropDownWidth(visible, w->fontMetrics()) + scrollBar, games->width());
    // Every opening, not just the first, in place and as wide as the rule says.
    for (int opening = 0; opening < 2; ++opening) {
        verifyOpensAgainstBox(games);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(games->view()->window()->width(), ruled);
        QCOMPARE(games->view()->window()->height(), ImageListBox::dropDownHeight);
    }
    // Opening and closing the list twice must not choose a game.
    QCOMPARE(games->currentIndex(), -1);
}

void TestMainfrmLists::otherListsOpenAgainstTheirBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("where");
    for (const char *box : { "comboboxgraphics", "comboboxsound", "comboboxlanguage", "comboboxJoystick",
             "comboboxPlatform", "comboboxBootParam", "comboboxLoadGame" })
        addPositions(box);
}

void TestMainfrmLists::otherListsOpenAgainstTheirBoxes()
{
    QFETCH(QString, box);
    QFETCH(double, where);
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    auto *list = control<QComboBox>(w, box.toLatin1().constData());
    // QComboBox opens no popup without items, so boxes that may be empty are given some before
    // they are measured.
    if (box == QLatin1String("comboboxBootParam"))
        static_cast<DropDownBox *>(list)->addItems({ "1: Start", "2: Ship", "3: End" });
    // Thirty entries, from "0: Saved game 0" to "29: Saved game 29", make a long list. Image lists
    // that already have items keep them.
    if (auto *images = qobject_cast<ImageListBox *>(list); images && images->count() == 0) {
        QStringList saves;
        for (int slot = 0; slot < 30; ++slot)
            saves << QStringLiteral("%1: Saved game %1").arg(slot);
        images->setItems(saves);
    }
    placeWindow(w, where);
    verifyOpensAgainstBox(list);
}

void TestMainfrmLists::loadGameLinesAreAsTallAsTheOthers()
{
    MainfrmFixture f;
    TMainfrm *w = f.createShown();
    auto *loadGame = control<ImageListBox>(w, "comboboxLoadGame");
    loadGame->setItems({ "0: Autosave", "1: In the jungle" });
    QList<int> heights;
    for (const char *name : { "comboboxLoadGame", "comboboxgraphics", "comboboxgame", "comboboxPlatform" }) {
        auto *box = control<ImageListBox>(w, name);
        box->showPopup();
        // The popup has to be open here, since a row's rectangle is known only once the view has
        // been laid out. The first row stands for the rest.
        heights << box->view()->visualRect(box->model()->index(0, 0)).height();
        box->hidePopup();
    }
    for (int i = 1; i < heights.size(); ++i)
        QCOMPARE(heights.at(0), heights.at(i));
}

RAVOLT_TEST_MAIN(TestMainfrmLists)
#include "TestMainfrmLists.moc"
