/*
 * Checks the boot parameter lists that FillBootParamList() returns for a game type, and the
 * BootParams helpers that filter typed input and take the number out of an item. An item is text
 * such as "300: Skip intro movies", or just "7:" when it has no description. The list tests
 * compare sizes, end items, item form and order, using two local helpers that reduce items to what
 * is being compared. The filter tests feed single characters or key events and expect a plain yes
 * or no.
 */
#include "common/TestEnvironment.h"
#include "launch/BootParams.h"

#include <QTest>

namespace
{

// An item without a description ends in its colon, so the last character decides. "7:" is not
// described; "950: Finale: Finale" is, in spite of its second colon.
bool described(const QString &item)
{
    return !item.endsWith(QLatin1Char(':'));
}

// Keeps the order and the repeats of the list, and leaves the numbers as text, so that callers can
// check positions and count duplicates.
QStringList numbers(const QStringList &items)
{
    QStringList n;
    for (const QString &item : items)
        n.append(BootParams::numberOf(item));
    return n;
}

} // namespace

class TestBootParams : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void itemForm();
    void listsNotInOrder();
    void describedItems_data();
    void describedItems();
    void shortLists();
    void typesCompareExactly_data();
    void typesCompareExactly();
    void charFilter_data();
    void charFilter();
    void keyFilter_data();
    void keyFilter();
    void numberOf_data();
    void numberOf();
};

void TestBootParams::lists_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("describedCount");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // An empty first or last means only its number is checked.
    QTest::newRow("Sword1") << "Sword1" << 62 << 62 << "0: Intro"
                            << "962: Chess Puzzle (2nd visit)";
    QTest::newRow("DOTT") << "DOTT" << 121 << 0 << "7:"
                          << "1004:";
    QTest::newRow("FT") << "FT" << 61 << 61 << "193: The Chrysler demo."
                        << "950: Finale: Finale";
    QTest::newRow("FTDosDemo") << "FTDosDemo" << 37 << 37 << "123: The Chrysler demo."
                               << "850: Corley's will";
    // The last item is left empty here, and itemForm() checks that it begins with 57663. The empty
    // cells for MI2 and SamAndMax are covered there too.
    QTest::newRow("FOA") << "FOA" << 131 << 2 << "100:"
                         << "";
    QTest::newRow("LoomFMTowns") << "LoomFMTowns" << 3 << 3 << "0: Practice Mode (Default)"
                                 << "2: Expert Mode";
    QTest::newRow("MI1") << "MI1" << 56 << 56 << "1: Monkey Island"
                         << "9432: Monkey Island Beach";
    QTest::newRow("MI2") << "MI2" << 100 << 32 << ""
                         << "";
    // First and last are equal because 11111 stands at both ends of the list, not because the list
    // has one item.
    QTest::newRow("MI2Demo") << "MI2Demo" << 23 << 23 << "11111: Beach"
                             << "11111: Beach";
    QTest::newRow("CMI") << "CMI" << 55 << 55 << "199: stop the music"
                         << "1000: carnival";
    QTest::newRow("SamAndMax") << "SamAndMax" << 44 << 44 << "101: Office with flashlight"
                               << "";
    QTest::newRow("SamAndMaxMacDemo") << "SamAndMaxMacDemo" << 1 << 1 << "-1: Skip load sounds (Mac Demo Only)"
                                      << "-1: Skip load sounds (Mac Demo Only)";
    QTest::newRow("DigDemo") << "DigDemo" << 3 << 3 << "300: Skip intro movies"
                             << "310: Canyon";
}

void TestBootParams::lists()
{
    QFETCH(QString, type);
    QFETCH(int, count);
    QFETCH(int, describedCount);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const QStringList items = FillBootParamList(type);
    // The size comes first: a wrong count ends the test here, before first() and last() are
    // called, and those need a list that is not empty.
    QCOMPARE(items.size(), count);
    QCOMPARE(int(std::count_if(items.begin(), items.end(), described)), describedCount);
    if (!first.isEmpty())
        QCOMPARE(items.first(), first);
    if (!last.isEmpty())
        QCOMPARE(items.last(), last);
}

void TestBootParams::itemForm()
{
    // Matches the 13 rows of lists_data(). A new type fails here until this number is raised, and
    // it needs a row there as well.
    QCOMPARE(BootParams::types().size(), 13);
    for (const QString &type : BootParams::types()) {
        for (const QString &item : FillBootParamList(type)) {
            // "number:" or "number: description", nothing else.
            const QString number = BootParams::numberOf(item);
            bool ok = false;
            // toInt() also takes a sign, so the -1 item of SamAndMaxMacDemo passes.
            number.toInt(&ok);
            QVERIFY2(ok, qPrintable(type + ": " + item));
            // What follows the number: ":" for "7:" and ": Canyon" for "310: Canyon". A colon and
            // blank with nothing after them would fail the length test below.
            const QString rest = item.mid(number.size());
            QVERIFY2(rest == QLatin1String(":") || (rest.startsWith(QLatin1String(": ")) && rest.size() > 2),
                qPrintable(type + ": " + item));
        }
    }
    QCOMPARE(FillBootParamList(QStringLiteral("FOA")).last().left(6), QStringLiteral("57663:"));
    // The blank at the end of the expected text shows that a description follows the number.
    QCOMPARE(FillBootParamList(QStringLiteral("SamAndMax")).last().left(6), QStringLiteral("1506: "));
    QCOMPARE(FillBootParamList(QStringLiteral("MI2")).first().left(5), QStringLiteral("123: "));
    QCOMPARE(FillBootParamList(QStringLiteral("MI2")).last().left(7), QStringLiteral("10001: "));
}

void TestBootParams::listsNotInOrder()
{
    // List order is the games' own, not ascending, and numbers repeat.
    QCOMPARE(numbers(FillBootParamList(QStringLiteral("DOTT"))).mid(0, 4), (QStringList { "7", "9", "11", "10" }));
    QCOMPARE(numbers(FillBootParamList(QStringLiteral("CMI"))).count(QStringLiteral("220")), 2);
    QCOMPARE(numbers(FillBootParamList(QStringLiteral("MI2Demo"))).count(QStringLiteral("11111")), 2);
    const QStringList mi2 = numbers(FillBootParamList(QStringLiteral("MI2")));
    // 450 has to stand directly after 501. A missing number can't pass by accident: without 450
    // the left side is -1, which would need 501 at -2, and without 501 the item 450 would have to
    // come first, where itemForm() expects 123.
    QCOMPARE(mi2.indexOf(QStringLiteral("450")), mi2.indexOf(QStringLiteral("501")) + 1);
    const QStringList foa = numbers(FillBootParamList(QStringLiteral("FOA")));
    QCOMPARE(foa.mid(foa.indexOf(QStringLiteral("3939")), 3), (QStringList { "3939", "3941", "3940" }));
}

void TestBootParams::describedItems_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("describedNumbers");

    // The numbers are in list order, which is why 450 follows 500 here. 501 stands between them in
    // the list but has no description.
    QTest::newRow("MI2") << "MI2"
                         << QStringList { "123", "213", "300", "323", "332", "333", "353", "400", "408", "409", "415",
                                "456", "494", "495", "498", "500", "450", "600", "800", "850", "900", "1000", "1050",
                                "1100", "1300", "1350", "1550", "1600", "1700", "1800", "1850", "10001" };
    QTest::newRow("FOA") << "FOA" << QStringList { "26143", "57663" };
    QTest::newRow("DOTT") << "DOTT" << QStringList {};
}

void TestBootParams::describedItems()
{
    QFETCH(QString, type);
    QFETCH(QStringList, describedNumbers);
    QStringList found;
    for (const QString &item : FillBootParamList(type)) {
        if (described(item))
            found.append(BootParams::numberOf(item));
    }
    // Compares order as well as content, so a description moved to a neighbouring number fails
    // even though the count in lists() would still be right.
    QCOMPARE(found, describedNumbers);
}

void TestBootParams::shortLists()
{
    QCOMPARE(FillBootParamList(QStringLiteral("LoomFMTowns")),
        (QStringList { "0: Practice Mode (Default)", "1: Standard Mode", "2: Expert Mode" }));
    QCOMPARE(FillBootParamList(QStringLiteral("DigDemo")),
        (QStringList { "300: Skip intro movies", "305: Outside wrecked alien ship", "310: Canyon" }));
    QCOMPARE(FillBootParamList(QStringLiteral("SamAndMaxMacDemo")),
        (QStringList { "-1: Skip load sounds (Mac Demo Only)" }));
}

void TestBootParams::typesCompareExactly_data()
{
    QTest::addColumn<QString>("type");
    // Types match only in their exact spelling, without trimming or ignoring case. A type that
    // does not match gives an empty list, not an error.
    QTest::newRow("small letters") << "dott";
    QTest::newRow("mixed case") << "Mi1";
    QTest::newRow("blank around") << " DOTT";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown") << "Monkey";
}

void TestBootParams::typesCompareExactly()
{
    QFETCH(QString, type);
    QVERIFY(FillBootParamList(type).isEmpty());
}

void TestBootParams::charFilter_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << QChar('0') << true;
    QTest::newRow("9") << QChar('9') << true;
    // Backspace has to pass as the character \b, or a typed digit could not be taken back.
    QTest::newRow("Backspace") << QChar('\b') << true;
    // Refused as typed input even though one list holds -1; numberOf() still returns that number
    // from the item.
    QTest::newRow("minus") << QChar('-') << false;
    QTest::newRow("letter") << QChar('a') << false;
    QTest::newRow("colon") << QChar(':') << false;
    QTest::newRow("blank") << QChar(' ') << false;
    // Unicode counts this character as a digit, so QChar::isDigit() would let it through. Only 0
    // to 9 may pass.
    QTest::newRow("Arabic-Indic digit") << QChar(0x0663) << false;
}

void TestBootParams::charFilter()
{
    QFETCH(QChar, c);
    QFETCH(bool, accepted);
    QCOMPARE(BootParams::charAccepted(c), accepted);
}

void TestBootParams::keyFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("digit") << int(Qt::Key_3) << "3" << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << true;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << false;
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << false;
    // The text decides here, not the key position: shift turns the digit key into "!", which is
    // refused.
    QTest::newRow("shifted digit key") << int(Qt::Key_Exclam) << "!" << false;
    // One event can bring several characters. The a is enough to refuse all of "12a", digits
    // included.
    QTest::newRow("input method text") << int(Qt::Key_unknown) << "12a" << false;
    // A key that produces no text has nothing to filter and must pass, or the arrows would stop
    // working.
    QTest::newRow("arrow types nothing") << int(Qt::Key_Left) << "" << true;
    // Delete and Tab do carry text, \x7f and \t, which is no digit. They pass all the same, so
    // that editing and leaving the box still work.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << true;
    QTest::newRow("Tab leaves the box") << int(Qt::Key_Tab) << "\t" << true;
}

void TestBootParams::keyFilter()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(BootParams::keyAccepted(key, text), accepted);
}

void TestBootParams::numberOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::newRow("chosen item") << "300: Skip intro movies"
                                 << "300";
    QTest::newRow("Mac demo item") << "-1: Skip load sounds (Mac Demo Only)"
                                   << "-1";
    QTest::newRow("number and colon") << "7:"
                                      << "7";
    // Without a colon the whole text is the number, so typed text and a chosen item go through the
    // same function.
    QTest::newRow("typed number") << "300"
                                  << "300";
    QTest::newRow("first colon counts") << "950: Finale: Finale"
                                        << "950";
    // numberOf() only cuts at the colon and does not check for digits, so a caller can get back
    // text that is not a number.
    QTest::newRow("pasted text") << "abc: def"
                                 << "abc";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBootParams::numberOf()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    QCOMPARE(BootParams::numberOf(text), number);
}

RAVOLT_TEST_GUILESS_MAIN(TestBootParams)
#include "TestBootParams.moc"
