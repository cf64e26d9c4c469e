/*
 * Checks how one line of the game list is put together and taken apart, how wide the drop-down for
 * a list of texts gets, and how the filter table is laid out. An item is a single string that
 * holds a glyph tag, the visible name and the target in a closing comment, so its parts can only
 * be found again by the marks around them. Qt Test runs the private slots, and a slot ending in
 * _data fills the rows that the slot of the same name then fetches one at a time.
 */
#include "catalogue/DropDownWidth.h"
#include "catalogue/GameFilter.h"
#include "catalogue/GameItem.h"
#include "common/TestEnvironment.h"

#include <QTest>

#include <algorithm>

using namespace Catalogue;

class TestGameItem : public QObject
{
    Q_OBJECT

private slots:
    void parts_data();
    void parts();
    void targetByIndex();
    void dropDownWidth_data();
    void dropDownWidth();
    void filterTable();
    void filterMenuChecks();
};

// The target lies between the last <!-- and a --> that ends the string, the glyph between the
// first colon and the next quote. The visible text is what is left without a complete tag and a
// complete closing comment.
void TestGameItem::parts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QString>("visible");

    QTest::newRow("plain") << "<IMG src=\"idx:19\" align=\"middle\"> Indiana Jones<!--atlantis-->"
                           << "atlantis"
                           << "19"
                           << "Indiana Jones";
    QTest::newRow("new item") << GameItemText("The Dig", "dig") << "dig"
                              << "21"
                              << "The Dig";
    QTest::newRow("empty name") << GameItemText("", "x") << "x"
                                << "21"
                                << "";
    // The comment that closes the item is the last one, so the marks in the name stay visible. The
    // tag's colon comes before the one in the name, so the glyph is still 21.
    QTest::newRow("comment marks inside the name") << GameItemText("A <!--b--> C: \"d\"", "t") << "t"
                                                   << "21"
                                                   << "A <!--b--> C: \"d\"";
    QTest::newRow("no comment") << "<IMG src=\"idx:3\" align=\"middle\"> Name"
                                << ""
                                << "3"
                                << "Name";
    QTest::newRow("no colon") << "Name<!--t-->"
                              << "t"
                              << ""
                              << "Name";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
    // Malformed forms: the game list, the option lists and the list box
    // all read them the same way.
    QTest::newRow("comment start and end overlap") << "a<!-->"
                                                   << ""
                                                   << ""
                                                   << "a<!-->";
    // Both marks together need seven characters and <!--> has five, so the dashes would have to
    // count twice. The item has no target and nothing is cut from its name.
    QTest::newRow("tagged, start and end overlap") << "<IMG src=\"idx:4\" align=\"middle\"> a<!-->"
                                                   << ""
                                                   << "4"
                                                   << "a<!-->";
    QTest::newRow("last comment start counts") << "<IMG src=\"idx:5\" align=\"middle\"> x<!--y<!--t-->"
                                               << "t"
                                               << "5"
                                               << "x<!--y";
    QTest::newRow("comment not at the end") << "<IMG src=\"idx:6\" align=\"middle\"> a<!--b--> c"
                                            << ""
                                            << "6"
                                            << "a<!--b--> c";
    QTest::newRow("empty target") << GameItemText("A", "") << ""
                                  << "21"
                                  << "A";
    // Seven characters are just enough for both marks: a complete comment with an empty target, so
    // it is cut from the visible text.
    QTest::newRow("empty comment without a name") << "<!---->"
                                                  << ""
                                                  << ""
                                                  << "";
    // The glyph needs only the colon and the quote, but a tag without its > is not cut away.
    QTest::newRow("unclosed tag") << "<IMG src=\"idx:5\""
                                  << ""
                                  << "5"
                                  << "<IMG src=\"idx:5\"";
    // Without a tag the first colon is the one after Day, and up to the next quote there is a
    // single blank.
    QTest::newRow("colon in an untagged name") << "Day: \"x\"<!--t-->"
                                               << "t"
                                               << " "
                                               << "Day: \"x\"";
    QTest::newRow("no quote after the colon") << "<IMG src=idx:3 align=middle> a<!--t-->"
                                              << "t"
                                              << ""
                                              << "a";
}

void TestGameItem::parts()
{
    QFETCH(QString, item);
    QFETCH(QString, target);
    QFETCH(QString, glyph);
    QFETCH(QString, visible);
    QCOMPARE(GameItemTarget(item), target);
    QCOMPARE(GameItemGlyph(item), glyph);
    QCOMPARE(GameItemVisibleText(item), visible);
}

// An index of -1 or one equal to the list's size gives an empty target instead of a read outside
// the list.
void TestGameItem::targetByIndex()
{
    const QStringList items { GameItemText("A", "a"), GameItemText("B", "b") };
    QCOMPARE(GameItemTarget(items, 1), QStringLiteral("b"));
    QCOMPARE(GameItemTarget(items, -1), QString());
    QCOMPARE(GameItemTarget(items, 2), QString());
}

// The value starts at 1 and changes only when a text is wider than it, to that width plus 30. For
// 10, 50 and 100 it goes to 40, 80 and 130.
void TestGameItem::dropDownWidth_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty list keeps the box's width") << QList<int> {} << 1;
    QTest::newRow("only empty texts") << QList<int> { 0, 0 } << 1;
    QTest::newRow("one") << QList<int> { 100 } << 130;
    QTest::newRow("widest first") << QList<int> { 200, 150, 199 } << 230;
    QTest::newRow("widest first, narrow between") << QList<int> { 300, 10, 200 } << 330;
    // The value already holds the margin, so a slightly wider item later
    // does not raise it.
    QTest::newRow("within the margin") << QList<int> { 100, 120 } << 130;
    QTest::newRow("equal to the value") << QList<int> { 200, 230 } << 230;
    QTest::newRow("beyond the margin") << QList<int> { 100, 131 } << 161;
    QTest::newRow("growing") << QList<int> { 10, 50, 100 } << 130;
}

void TestGameItem::dropDownWidth()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, expected);
    // Item i is measured as widths[i] pixels.
    QStringList texts;
    // Each text is its own index, so the measuring function can turn it back into a number and
    // look up the width without a font.
    for (int i = 0; i < widths.size(); ++i)
        texts.append(QString::number(i));
    const int result = ListDropDownWidth(texts, [&](const QString &t) { return widths.at(t.toInt()); });
    QCOMPARE(result, expected);
    // An empty list has no largest element to dereference. For the other lists the order may
    // change the result, but it must hold the widest text with at most 30 pixels to spare.
    const int widest = widths.isEmpty() ? 0 : *std::max_element(widths.begin(), widths.end());
    if (widest > 0)
        QVERIFY(result >= widest && result <= widest + 30);
}

void TestGameItem::filterTable()
{
    const auto &table = gameFilters();
    const QStringList captions { "All Games", "Installed Games", "SCUMM Games", "Humongous Games", "Revolution Games",
        "Other Games", "Demos", "Full Games" };
    // Codes do not follow the menu: Installed Games has code 7 but stands second, so the entries
    // after it have a code one below their position.
    const QList<int> codes { 0, 7, 1, 2, 3, 4, 5, 6 };
    for (int i = 0; i < FilterMenuItemCount; ++i) {
        QCOMPARE(table[i].menuPosition, i);
        QCOMPARE(QString::fromLatin1(table[i].menuCaption), captions[i]);
        QCOMPARE(table[i].code, codes[i]);
        QCOMPARE(QString::fromLatin1(table[i].labelCaption), "Game: Showing " + captions[i]);
        // The item name is the caption without blanks, so Full Games gives MenuFilterFullGames.
        // remove works in place and needs a copy of the const caption.
        QCOMPARE(
            QString::fromLatin1(table[i].menuItemName), "MenuFilter" + QString(captions[i]).remove(QLatin1Char(' ')));
    }
    QCOMPARE(gameFilterByCode(-1), nullptr);
    QCOMPARE(gameFilterByCode(8), nullptr);
}

void TestGameItem::filterMenuChecks()
{
    // The argument is a menu position, not a filter code: 1 checks Installed Games, while code 1
    // is SCUMM Games at position 2. Positions outside 0 to 7 check nothing.
    QCOMPARE(CheckFilterMenuItem(1), QList<bool>({ false, true, false, false, false, false, false, false }));
    QCOMPARE(CheckFilterMenuItem(8), QList<bool>(8, false));
    QCOMPARE(CheckFilterMenuItem(-1), QList<bool>(8, false));
}

// The class has Q_OBJECT in a .cpp file, so the moc output must be included at the end, after the
// full class.
RAVOLT_TEST_GUILESS_MAIN(TestGameItem)
#include "TestGameItem.moc"
