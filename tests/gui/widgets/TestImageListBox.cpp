/*
 * Tests a combo box whose items are strings with a leading picture tag and sometimes a trailing
 * comment: the full string is kept, while drawing and key search go by the visible part. Items
 * with pictures are built by one helper, and the image set is given to the box before them.
 * Drawing is checked pixel by pixel against plain Qt widgets holding the same picture and text.
 * The popup tests open the list in a shown window and measure it, and the fill tests count the
 * signals of the box and its model.
 */
#include "common/TestEnvironment.h"
#include "common/WidgetSupport.h"
#include "widgets/ImageListBox.h"
#include "widgets/Pictures.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

using WidgetSupport::touches;

namespace
{
// Builds an item's full text: picture 19 gives a tag with "idx:19", a space and then the label.
// The label is appended after arg() has run, so a percent sign in it is left alone.
QString item(int picture, const QString &label)
{
    return QStringLiteral("<IMG src=\"idx:%1\" align=\"middle\"> ").arg(picture) + label;
}

// grab() paints the widget without showing it. The fixed format matters because QImages of
// different formats compare as unequal even when they look the same.
QImage rendered(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// One line of a list drawn by `delegate`.
QImage line(QAbstractItemDelegate *delegate, const QModelIndex &index, QWidget *widget)
{
    QImage image(200, 20, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill, two identical lines could differ in
    // their background.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // Takes font, palette and direction from the widget, so two delegates drawn for the same
    // widget start out equal. It also overwrites the rectangle and the state, so both are set
    // afterwards.
    option.initFrom(widget);
    option.rect = image.rect();
    option.state |= QStyle::State_Enabled;
    option.decorationSize = QSize(16, 16); // as the list view gives it
    option.decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    delegate->paint(&painter, option, index);
    return image;
}
} // namespace

class TestImageListBox : public QObject
{
    Q_OBJECT

private slots:
    void keepsFullTextShowsVisibleText();
    void pictureOfItem_data();
    void pictureOfItem();
    void closedBoxShowsPictureAndVisibleText();
    void openListShowsPictureAndVisibleText();
    void setItemsSelectsNothingSilently();
    void typingFindsTheShownName();
    void popupSize_data();
    void popupSize();
    void popupTouchesTheBox_data();
    void popupTouchesTheBox();
    void oneRowHeightWithOrWithoutPictures();
    void manyItemsFillInOneStep();
};

void TestImageListBox::keepsFullTextShowsVisibleText()
{
    ImageListBox box;
    const QString game = item(19, QStringLiteral("Indiana Jones And The Fate Of Atlantis<!--atlantis-->"));
    box.setItems({ game, item(21, QStringLiteral("Loom")) });
    QCOMPARE(box.fullText(0), game);
    QCOMPARE(box.visibleText(0), QStringLiteral("Indiana Jones And The Fate Of Atlantis"));
    QCOMPARE(box.visibleText(1), QStringLiteral("Loom"));
    // An index past the end gives an empty string.
    QCOMPARE(box.visibleText(5), QString());
}

void TestImageListBox::typingFindsTheShownName()
{
    ImageListBox box;
    box.setItems(
        { item(19, QStringLiteral("Indiana Jones<!--atlantis-->")), item(21, QStringLiteral("Loom<!--loom-->")) });
    QSignalSpy activated(&box, &QComboBox::activated);
    // Every full text begins with the same tag, so "lo" can only match on the visible name. Two
    // keys are typed, yet the choice must be reported once.
    QTest::keyClicks(&box, QStringLiteral("lo"));
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(box.fullText(1), item(21, QStringLiteral("Loom<!--loom-->")));
}

// Numbers 0 to 21 select their own glyph. Everything else, such as 22, -3, a word or no tag at
// all, ends at the fallback, which is glyph 21.
void TestImageListBox::pictureOfItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedGlyph");

    QTest::newRow("first") << item(0, "a") << 0;
    QTest::newRow("in the set") << item(19, "a") << 19;
    QTest::newRow("last") << item(21, "a") << 21;
    QTest::newRow("beyond the set") << item(22, "a") << 21;
    QTest::newRow("negative") << item(-3, "a") << 21;
    QTest::newRow("not a number") << QStringLiteral("<IMG src=\"idx:x\" align=\"middle\"> a") << 21;
    QTest::newRow("no tag") << QStringLiteral("a") << 21;
}

void TestImageListBox::pictureOfItem()
{
    QFETCH(QString, text);
    QFETCH(int, expectedGlyph);

    ImageListBox box;
    // The second argument is the fallback picture, used for items whose tag names no picture of
    // the set.
    box.setImageSet(Pictures::compatibilityGlyphs(), Pictures::compatibilityGlyph(Pictures::unratedGlyph));
    box.setItems({ text });
    QCOMPARE(box.itemPicture(0).toImage(), Pictures::compatibilityGlyph(expectedGlyph).toImage());
}

void TestImageListBox::closedBoxShowsPictureAndVisibleText()
{
    // The box must look exactly like a plain box holding the picture and the
    // visible text: no tag or comment may leak into the caption.
    ImageListBox box;
    box.setImageSet(Pictures::secondImages());
    box.setItems({ item(Pictures::Filter2x, QStringLiteral("2x<!--hidden-->")) });
    box.setCurrentIndex(0);
    box.resize(210, 22);

    QComboBox plain;
    plain.addItem(QIcon(Pictures::secondImage(Pictures::Filter2x)), QStringLiteral("2x"));
    // The default icon size depends on the style, so the plain box is set to 16 by 16 to match.
    plain.setIconSize(QSize(16, 16));
    plain.resize(210, 22);

    QCOMPARE(rendered(box), rendered(plain));

    // With nothing selected, neither the picture nor the text of the last choice may remain.
    box.setCurrentIndex(-1);
    plain.setCurrentIndex(-1);
    QCOMPARE(rendered(box), rendered(plain));
}

void TestImageListBox::openListShowsPictureAndVisibleText()
{
    ImageListBox box;
    box.setImageSet(Pictures::secondImages());
    box.setItems({ item(Pictures::FlagGerman, QStringLiteral("German<!--de-->")) });

    QStandardItemModel model;
    auto *plainItem = new QStandardItem(QIcon(Pictures::secondImage(Pictures::FlagGerman)), QStringLiteral("German"));
    // The model takes ownership of the item here, so it is not deleted by hand.
    model.appendRow(plainItem);
    QStyledItemDelegate plain;

    // The open list draws its lines.
    box.showPopup();
    // The view belongs to the box and outlives the popup's closing, so it can still serve for
    // drawing the plain line below.
    QWidget *list = box.view();
    const QImage ours = line(box.view()->itemDelegate(), box.model()->index(0, 0), list);
    box.hidePopup();
    QCOMPARE(ours, line(&plain, model.index(0, 0), list));
}

void TestImageListBox::setItemsSelectsNothingSilently()
{
    ImageListBox box;
    box.setItems({ item(1, "a"), item(2, "b") });
    // Gives the refill a selection to lose. Index 1 would still be valid among the three new
    // items, but it must not carry over. The spies are created after this line, so they count only
    // what the refills emit.
    box.setCurrentIndex(1);

    QSignalSpy indexChanged(&box, &QComboBox::currentIndexChanged);
    QSignalSpy textChanged(&box, &QComboBox::currentTextChanged);
    QSignalSpy activated(&box, &QComboBox::activated);
    box.setItems({ item(3, "c"), item(4, "d"), item(5, "e") });

    QCOMPARE(box.count(), 3);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(indexChanged.count(), 0);
    QCOMPARE(textChanged.count(), 0);
    QCOMPARE(activated.count(), 0);

    box.setItems({});
    QCOMPARE(box.count(), 0);
    QCOMPARE(indexChanged.count(), 0);
}

void TestImageListBox::popupSize_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("dropDownWidth");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<bool>("fullHeight");

    // A list longer than the drop-down scrolls, and its widest item keeps
    // its width beside the scroll bar (-1: the rule's width and the bar's).
    QTest::newRow("many items, wide list") << 200 << 333 << -1 << true;
    // The box is 120 wide and sets the lower limit: a drop-down width of 1 still opens at 120.
    QTest::newRow("narrower than the box") << 200 << 1 << 120 << true;
    QTest::newRow("one item more than fits") << 12 << 150 << -1 << true;
    QTest::newRow("few items stay short") << 2 << 205 << 205 << false;
}

void TestImageListBox::popupSize()
{
    QFETCH(int, items);
    QFETCH(int, dropDownWidth);
    QFETCH(int, expectedWidth);
    QFETCH(bool, fullHeight);

    QWidget window;
    window.resize(400, 300);
    ImageListBox box(&window);
    box.setGeometry(8, 24, 120, 22);
    box.setImageSet(Pictures::compatibilityGlyphs());
    QStringList texts;
    for (int i = 0; i < items; ++i)
        texts << item(i % 22, QStringLiteral("A rather long game name number %1<!--target%1-->").arg(i));
    box.setItems(texts);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The game list sizes its drop-down only when asked, just before it opens.
    int widthWhenAsked = -1;
    connect(&box, &ImageListBox::aboutToShowPopup, &box, [&] {
        widthWhenAsked = box.dropDownWidth();
        // Runs inside showPopup(), so the width set here must already apply to the popup being
        // opened.
        box.setDropDownWidth(dropDownWidth);
    });
    box.showPopup();
    QCOMPARE(widthWhenAsked, 0);

    // The popup is the top-level window around the view, so its size is measured and not the
    // view's.
    QWidget *popup = box.view()->window();
    QVERIFY(popup->isVisible());
    const int scrollBar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box.view());
    QCOMPARE(popup->width(), expectedWidth < 0 ? dropDownWidth + scrollBar : expectedWidth);
    if (fullHeight)
        QCOMPARE(popup->height(), ImageListBox::dropDownHeight);
    else
        QVERIFY(popup->height() < ImageListBox::dropDownHeight);
    // The scroll bar may settle only once events are processed, so this check retries for a while.
    QTRY_COMPARE(box.view()->verticalScrollBar()->isVisible(), fullHeight);
    box.hidePopup();
}

void TestImageListBox::popupTouchesTheBox_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<double>("where"); // of the screen's height, for the box's top
    // Three list lengths at three heights make nine rows, for example "130 items, box at 50%".
    for (const int items : { 3, 130, 5000 })
        for (const double where : { 0.0, 0.5, 1.0 })
            QTest::addRow("%d items, box at %d%%", items, int(where * 100)) << items << where;
}

void TestImageListBox::popupTouchesTheBox()
{
    QFETCH(int, items);
    QFETCH(double, where);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Without a frame, no title bar shifts the box away from the intended place.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(400, 30);
    // Scales over the room left by the window. On a screen 1000 high the 30 high window starts at
    // offset 0, 485 or 970. At the bottom only 4 pixels remain below the box, so the list has to
    // open upwards.
    window.move(screen.left() + 100, screen.top() + int(where * (screen.height() - window.height())));
    ImageListBox box(&window);
    box.setGeometry(4, 4, 200, 22);
    box.setImageSet(Pictures::compatibilityGlyphs());
    QStringList texts;
    for (int i = 0; i < items; ++i)
        texts << item(i % 22, QStringLiteral("Game number %1<!--target%1-->").arg(i));
    box.setItems(texts);
    box.setDropDownWidth(333);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The second opening must be placed and sized like the first, with nothing left over from the
    // earlier popup.
    for (int opening = 0; opening < 2; ++opening) {
        box.showPopup();
        QWidget *popup = box.view()->window();
        QVERIFY(popup->isVisible());
        const QRect list = popup->geometry();
        // The popup's geometry is in screen coordinates, so the box is mapped to them before the
        // two are compared.
        const QRect boxRect(box.mapToGlobal(QPoint(0, 0)), box.size());
        QVERIFY2(touches(list, boxRect),
            qPrintable(QStringLiteral("list %1,%2 %3x%4, box %5,%6 %7x%8")
                           .arg(list.x())
                           .arg(list.y())
                           .arg(list.width())
                           .arg(list.height())
                           .arg(boxRect.x())
                           .arg(boxRect.y())
                           .arg(boxRect.width())
                           .arg(boxRect.height())));
        QVERIFY(screen.contains(list));
        // A long list scrolls, beside its widest item.
        const int scrollBar
            = items > 100 ? box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box.view()) : 0;
        // 3 items give exactly 333; 130 and 5000 items add the scroll bar's width.
        QCOMPARE(list.width(), 333 + scrollBar);
        QVERIFY(list.height() <= ImageListBox::dropDownHeight);
        if (items > 100)
            QCOMPARE(list.height(), ImageListBox::dropDownHeight);
        box.hidePopup();
    }
}

void TestImageListBox::oneRowHeightWithOrWithoutPictures()
{
    // Saved games carry no picture; their lines are as tall as the others.
    QWidget window;
    window.resize(400, 300);
    ImageListBox pictured(&window);
    pictured.setImageSet(Pictures::secondImages());
    pictured.setItems({ item(Pictures::FlagGerman, "German"), item(Pictures::FlagFrench, "French") });
    ImageListBox plain(&window);
    // This box has an image set too, but its items carry no tag, so only the missing pictures
    // could make its rows differ.
    plain.setImageSet(Pictures::secondImages());
    plain.setItems({ "1: Before the ship", "2: On the ship" });
    ImageListBox glyphs(&window);
    glyphs.setImageSet(Pictures::compatibilityGlyphs());
    glyphs.setItems({ item(19, "Loom<!--loom-->") });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<int> heights;
    for (ImageListBox *box : { &pictured, &plain, &glyphs }) {
        box->showPopup();
        // Measured while the list is open, when its rows have been laid out. The heights are
        // stored in the order of the loop, so index 0 is the pictured box that the others are
        // compared with.
        heights.append(box->view()->visualRect(box->model()->index(0, 0)).height());
        box->hidePopup();
    }
    QCOMPARE(heights.at(1), heights.at(0));
    QCOMPARE(heights.at(2), heights.at(0));
    QVERIFY(heights.at(0) >= 16);
}

void TestImageListBox::manyItemsFillInOneStep()
{
    // A fill is one reset of the model: the box keeps every text and finds
    // a name by its first letters among many thousands.
    ImageListBox box;
    QStringList texts;
    // Numbers are padded to six digits, so 42 becomes "Game 000042". All these names start with
    // "G", which leaves the item added after the loop, at index 100000, as the only match for
    // "za".
    for (int i = 0; i < 100000; ++i)
        texts << item(i % 22, QStringLiteral("Game %1<!--t%1-->").arg(i, 6, 10, QLatin1Char('0')));
    texts << item(3, QStringLiteral("Zak McKracken<!--zak-->"));
    const QSize emptyHint = box.sizeHint();
    // The spies watch the model the box has before the fill, so setItems() must reset that same
    // model; a replaced one would leave the count at 0.
    QSignalSpy reset(box.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(box.model(), &QAbstractItemModel::rowsInserted);
    box.setItems(texts);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(box.count(), 100001);
    QCOMPARE(box.sizeHint(), emptyHint); // never measured item by item
    QCOMPARE(box.fullText(100000), item(3, QStringLiteral("Zak McKracken<!--zak-->")));
    QCOMPARE(box.itemText(100000), QStringLiteral("Zak McKracken"));
    QTest::keyClicks(&box, QStringLiteral("za"));
    QCOMPARE(box.currentIndex(), 100000);
}

RAVOLT_TEST_MAIN(TestImageListBox)
#include "TestImageListBox.moc"
