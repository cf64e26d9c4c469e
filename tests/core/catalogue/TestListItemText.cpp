/*
 * Tests the reading and writing of list items, strings in which an IMG tag with a picture number,
 * the visible text and a closing comment are packed together. The parsing rows go through
 * pictureIndex, visibleText and comment, each given the whole item, and make has to produce what
 * these three can take apart. withPictureText swaps the number in an item by a looser rule of its
 * own.
 */
#include "catalogue/ListItemText.h"
#include "common/TestEnvironment.h"

#include <QTest>

class TestListItemText : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void makeRoundTrips();
    void withPictureText_data();
    void withPictureText();
};

void TestListItemText::parse_data()
{
    QTest::addColumn<QString>("item");
    // -1 stands for an item from which no number can be read.
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("comment");

    QTest::newRow("option item") << "<IMG src=\"idx:16\" align=\"middle\"> Normal" << 16 << "Normal"
                                 << "";
    QTest::newRow("game item") << "<IMG src=\"idx:19\" align=\"middle\"> Indiana Jones<!--atlantis-->" << 19
                               << "Indiana Jones"
                               << "atlantis";
    QTest::newRow("unrated game") << "<IMG src=\"idx:21\" align=\"middle\"> <!--x-->" << 21 << ""
                                  << "x";
    QTest::newRow("only one blank taken") << "<IMG src=\"idx:1\" align=\"middle\">  two" << 1 << " two"
                                          << "";
    QTest::newRow("no blank after tag") << "<IMG src=\"idx:3\" align=\"middle\">three" << 3 << "three"
                                        << "";
    QTest::newRow("tag in lower case") << "<img src=\"idx:2\" align=\"middle\"> German" << 2 << "German"
                                       << "";
    QTest::newRow("rating with blanks") << "<IMG src=\"idx: 7 \" align=\"middle\"> a" << 7 << "a"
                                        << "";
    // A number is passed on as read, with no check that such a picture exists.
    QTest::newRow("rating outside the set") << "<IMG src=\"idx:99\" align=\"middle\"> a" << 99 << "a"
                                            << "";
    QTest::newRow("number not whole") << "<IMG src=\"idx:abc\" align=\"middle\"> a" << -1 << "a"
                                      << "";
    QTest::newRow("empty number") << "<IMG src=\"idx:\" align=\"middle\"> a" << -1 << "a"
                                  << "";
    QTest::newRow("no tag") << "plain text" << -1 << "plain text"
                            << "";
    QTest::newRow("no tag but comment") << "Sam<!--samnmax-->" << -1 << "Sam"
                                        << "samnmax";
    // Without a ">" there's no tag, so the number isn't read and the whole string is visible.
    QTest::newRow("unclosed tag") << "<IMG src=\"idx:5\"" << -1 << "<IMG src=\"idx:5\""
                                  << "";
    QTest::newRow("idx only after the tag") << "<IMG> idx:5\"" << -1 << "idx:5\""
                                            << "";
    // A comment counts only at the very end; here it stays part of the visible text.
    QTest::newRow("comment not at end") << "<IMG src=\"idx:4\" align=\"middle\"> a<!--b--> c" << 4 << "a<!--b--> c"
                                        << "";
    // "<!--" and "-->" need seven characters between them, and this has five, sharing the dashes.
    QTest::newRow("comment start and end overlap") << "a<!-->" << -1 << "a<!-->"
                                                   << "";
    QTest::newRow("empty comment") << "<IMG src=\"idx:0\" align=\"middle\"> a<!---->" << 0 << "a"
                                   << "";
    // The number drawn is the one the catalogue stores: from the first ":".
    QTest::newRow("colon before the number") << "<IMG alt=\"a:b\" src=\"idx:5\"> a" << -1 << "a"
                                             << "";
    // The first quote after the colon comes behind the ">", so no complete number lies within the
    // tag.
    QTest::newRow("number ends after the tag") << "<IMG src=idx:5> a\"" << -1 << "a\""
                                               << "";
    QTest::newRow("empty") << "" << -1 << ""
                           << "";
}

void TestListItemText::parse()
{
    QFETCH(QString, item);
    QFETCH(int, picture);
    QFETCH(QString, visible);
    QFETCH(QString, comment);

    QCOMPARE(ListItemText::pictureIndex(item), picture);
    // The second argument replaces only a missing number: a 0 or 99 read from the item has to win
    // over the 21.
    QCOMPARE(ListItemText::pictureIndex(item, 21), picture == -1 ? 21 : picture);
    QCOMPARE(ListItemText::visibleText(item), visible);
    QCOMPARE(ListItemText::comment(item), comment);
}

void TestListItemText::makeRoundTrips()
{
    // make adds just the tag; the comment with the target is already in the text it's given.
    const QString item = ListItemText::make(21, QStringLiteral("Beneath a Steel Sky<!--sky-->"));
    QCOMPARE(item, QStringLiteral("<IMG src=\"idx:21\" align=\"middle\"> Beneath a Steel Sky<!--sky-->"));
    QCOMPARE(ListItemText::pictureIndex(item), 21);
    QCOMPARE(ListItemText::visibleText(item), QStringLiteral("Beneath a Steel Sky"));
    QCOMPARE(ListItemText::comment(item), QStringLiteral("sky"));
}

void TestListItemText::withPictureText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("changed");

    QTest::newRow("new game item") << "<IMG src=\"idx:21\" align=\"middle\"> Sky<!--sky-->"
                                   << "19"
                                   << "<IMG src=\"idx:19\" align=\"middle\"> Sky<!--sky-->";
    // The number is text and goes in with its blank, giving "idx:99 ".
    QTest::newRow("number as read, no range check") << "<IMG src=\"idx:3\" align=\"middle\"> a"
                                                    << "99 "
                                                    << "<IMG src=\"idx:99 \" align=\"middle\"> a";
    // What is replaced runs from the colon to the next letter a. Here that is '1" title="x" ' up
    // to "align", and '5" ' takes its place, so the title is lost.
    QTest::newRow("run ends at the first a") << "<IMG src=\"idx:1\" title=\"x\" align=\"middle\"> a"
                                             << "5"
                                             << "<IMG src=\"idx:5\" align=\"middle\"> a";
    QTest::newRow("no colon") << "Sky<!--sky-->"
                              << "5"
                              << "Sky<!--sky-->";
    // With the a right behind the colon the run is empty, and the item stays as it is.
    QTest::newRow("a right after the colon") << "x:abc"
                                             << "5"
                                             << "x:abc";
    // Without an a to end the run nothing is changed.
    QTest::newRow("no a after the colon") << "x:1\" "
                                          << "5"
                                          << "x:1\" ";
}

void TestListItemText::withPictureText()
{
    QFETCH(QString, item);
    QFETCH(QString, number);
    QFETCH(QString, changed);
    QCOMPARE(ListItemText::withPictureText(item, number), changed);
}

RAVOLT_TEST_GUILESS_MAIN(TestListItemText)
#include "TestListItemText.moc"
