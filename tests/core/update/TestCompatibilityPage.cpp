/*
 * Feeds pages to CompatibilityPage::ReadCompatibilityPage and checks what it leaves behind: the
 * ratings in the catalogue file, the list handed back in the Update, and whether the page file is
 * gone. A rating comes from two lines, one with the game's target and a later one with a
 * percentage, which is stored divided by five. init gives each row a new folder with the same
 * catalogue, so rows do not affect each other. The later tests cover bad numbers, odd or missing
 * files, a failed write and very large or garbled pages.
 */
#include "catalogue/GameItem.h"
#include "common/FileSizeLimit.h"
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TMemIniFile.h"
#include "platform/AppError.h"
#include "update/CompatibilityPage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace
{

// Three games: one rated, one without the key, one with a name outside
// ASCII (Windows-1252, as the catalogue is written).
const QByteArray Fixture = ";the launcher's catalogue\r\n\r\n"
                           "[monkey]\r\nlongname=Monkey Island\r\ncompatibility=10\r\n\r\n"
                           "[sky]\r\nlongname=Beneath A Steel Sky\r\n\r\n"
                           "[caf\xE9]\r\nlongname=Caf\xE9 Game\r\ncompatibility=3\r\n\r\n";

// A name line of a page: four- and five-character cell tags around the
// target, after a tab.
QByteArray name(const QByteArray &target)
{
    // Five characters on each side of the target, counting the tab: the reader is expected to cut
    // by count, not by tag, as the row with x and y characters shows.
    return "\t<td>" + target + "</td>";
}
QByteArray rating(const QByteArray &percent)
{
    return "<td class=\"pct\">" + percent + "%</td>";
}
// Decoded as Latin-1 like the names in stored(), so that the two compare equal.
const QString Cafe = QString::fromLatin1("caf\xE9");

QByteArray lines(const QByteArrayList &list)
{
    return list.join("\r\n") + "\r\n";
}

// "target=rating" for each catalogue section, in file order, as stored.
QStringList stored(const QString &catalogueFile)
{
    // Reads the file anew, so the tests see what reached the disk. "(none)" tells a missing key
    // from a stored value.
    const TMemIniFile ini(catalogueFile);
    QStringList out;
    for (const QByteArray &section : ini.sectionNames())
        out.append(QString::fromLatin1(section + "=" + ini.readString(section, "compatibility", "(none)")));
    return out;
}

} // namespace

class TestCompatibilityPage : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void ratings_data();
    void ratings();
    void notWholeNumber_data();
    void notWholeNumber();
    void missingPage_data();
    void missingPage();
    void emptyCatalogue();
    void otherLinesKept();
    void failedWrite();
    void realisticPage();
    void hostilePages_data();
    void hostilePages();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString catalogueFile() const { return m_dir->filePath("ScummVMRavolt.ini"); }
    QString pageFile() const { return m_dir->filePath("Glyphs.htm"); }
};

void TestCompatibilityPage::init()
{
    // Runs before each data row. Replacing the pointer deletes the former folder with all that is
    // in it.
    m_dir = std::make_unique<QTemporaryDir>();
    writeFile(catalogueFile(), Fixture);
}

void TestCompatibilityPage::ratings_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("expected");

    // Even a page that rates nothing changes one thing: sky has no rating in the fixture and gets
    // 21.
    const QStringList unchanged { "monkey=10", "sky=21", Cafe + "=3" };
    // 85 / 5 = 17.
    QTest::newRow("worked example") << lines({ name("monkey"), rating("85") })
                                    << QStringList { "monkey=17", "sky=21", Cafe + "=3" };
    QTest::newRow("first line is a rating line") << lines({ rating("85") }) << unchanged;
    QTest::newRow("100 %") << lines({ name("sky"), rating("100") })
                           << QStringList { "monkey=10", "sky=20", Cafe + "=3" };
    QTest::newRow("0 %") << lines({ name("monkey"), rating("0") }) << QStringList { "monkey=0", "sky=21", Cafe + "=3" };
    // The division drops the remainder, so 4 / 5 gives 0.
    QTest::newRow("4 %") << lines({ name("monkey"), rating("4") }) << QStringList { "monkey=0", "sky=21", Cafe + "=3" };
    // 105 / 5 = 21, the same value that a game without a rating receives.
    QTest::newRow("105 % is not clamped")
        << lines({ name("monkey"), rating("105") }) << QStringList { "monkey=21", "sky=21", Cafe + "=3" };
    QTest::newRow("110 %") << lines({ name("monkey"), rating("110") })
                           << QStringList { "monkey=22", "sky=21", Cafe + "=3" };
    // 75 / 5 = 15 replaces the 10 that came from 50.
    QTest::newRow("listed twice, the later wins")
        << lines({ name("monkey"), rating("50"), name("monkey"), rating("75") })
        << QStringList { "monkey=15", "sky=21", Cafe + "=3" };
    // The target is matched without regard to case, and the section keeps its own spelling.
    QTest::newRow("other letter case") << lines({ name("MonKEY"), rating("60") })
                                       << QStringList { "monkey=12", "sky=21", Cafe + "=3" };
    // Nothing stands between > and %, so the line is passed over instead of being reported as a
    // bad number.
    QTest::newRow("> directly before %") << lines({ name("monkey"), "<td>%85</td>" }) << unchanged;
    QTest::newRow("no > in the line") << lines({ name("monkey"), "85%" }) << unchanged;
    // The % counts only if it comes after the first >; here it comes before.
    QTest::newRow("no % after the first >") << lines({ name("monkey"), "85% <td>" }) << unchanged;
    // Taking five characters from each end of ten leaves no target, so the rating after it belongs
    // to no game.
    QTest::newRow("name line of ten characters") << lines({ "<td></td>x", rating("85") }) << unchanged;
    QTest::newRow("unknown target") << lines({ name("atlantis"), rating("85") }) << unchanged;
    // The percentage is not converted for a game the catalogue lacks, so "abc" raises no error
    // here, unlike in notWholeNumber.
    QTest::newRow("unknown target with a bad percentage") << lines({ name("atlantis"), rating("abc") }) << unchanged;
    // A lone CR, a lone LF and the pair CR LF each end a line: 45 / 5 = 9 for monkey, 95 / 5 = 19
    // for sky.
    QTest::newRow("mixed line ends") << QByteArray(name("monkey") + "\r" + rating("45") + "\n" + name("sky") + "\r\n"
        + rating("95") + "\r") << QStringList { "monkey=9", "sky=19", Cafe + "=3" };
    // Five x and the last five y are cut off, which leaves monkey. The number is whatever stands
    // between > and %.
    QTest::newRow("first tag characters are any characters")
        << lines({ "xxxxxmonkeyyyyyy", "?>40%" }) << QStringList { "monkey=8", "sky=21", Cafe + "=3" };
    // The two bytes C3 A9 must be decoded to find the section whose name holds the single byte E9.
    QTest::newRow("name outside ASCII in UTF-8")
        << lines({ name("caf\xC3\xA9"), rating("90") }) << QStringList { "monkey=10", "sky=21", Cafe + "=18" };
    // A lone E9 is not valid UTF-8, so the name has to be read as Windows-1252, and it still
    // matches in capitals.
    QTest::newRow("name outside ASCII in Windows-1252")
        << lines({ name("CAF\xE9"), rating("90") }) << QStringList { "monkey=10", "sky=21", Cafe + "=18" };
    QTest::newRow("empty page") << QByteArray() << unchanged;
}

void TestCompatibilityPage::ratings()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, expected);
    writeFile(pageFile(), page);

    CompatibilityPage::Update update;
    CompatibilityPage::ReadCompatibilityPage(update, pageFile(), catalogueFile());

    QVERIFY(update.filled);
    QCOMPARE(stored(catalogueFile()), expected);
    QVERIFY(!QFile::exists(pageFile()));
    // The list shows what was stored, on All Games, sorted by name.
    QCOMPARE(update.list.checkedMenuPosition, 0);
    QCOMPARE(update.list.caption, std::optional<QString>("Game: Showing All Games"));
    QStringList shown;
    for (const QString &item : update.list.items)
        shown.append(Catalogue::GameItemTarget(item) + "=" + Catalogue::GameItemGlyph(item));
    // By long name the order is Beneath A Steel Sky, Caf\xE9 Game, Monkey Island, which are the
    // second, third and first catalogue sections.
    QStringList sortedExpected { expected[1], expected[2], expected[0] };
    QCOMPARE(shown, sortedExpected);
}

void TestCompatibilityPage::notWholeNumber_data()
{
    QTest::addColumn<QByteArray>("percent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fraction") << QByteArray("85.5") << "85.5";
    QTest::newRow("word") << QByteArray("abc") << "abc";
    QTest::newRow("inner blank") << QByteArray("8 5") << "8 5";
    // 80 characters are still quoted whole; the next row shows longer text cut to 80 with an
    // ellipsis, which keeps the message short for a huge page.
    QTest::newRow("80 characters") << QByteArray(80, 'x') << QString(80, 'x');
    QTest::newRow("10 MB of text") << QByteArray(10 << 20, 'x') << QString(80, 'x') + QChar(0x2026);
}

void TestCompatibilityPage::notWholeNumber()
{
    QFETCH(QByteArray, percent);
    QFETCH(QString, shown);
    // sky gets a good rating before the bad one for monkey, so there is a change to show when the
    // error comes.
    writeFile(pageFile(), lines({ name("sky"), rating("70"), name("monkey"), rating(percent) }));

    CompatibilityPage::Update update;
    QString error;
    // If nothing is thrown, error stays empty and the comparison below fails.
    try {
        CompatibilityPage::ReadCompatibilityPage(update, pageFile(), catalogueFile());
    } catch (const AppError &e) {
        error = e.message();
    }
    QCOMPARE(error, QString("'" + shown + "' is not a valid integer value"));
    // The good rating of sky is not written either: an error anywhere in the page leaves the
    // catalogue byte for byte as it was.
    QCOMPARE(readFile(catalogueFile()), Fixture);
    QVERIFY(!QFile::exists(pageFile()));
    // What changed before the error stays on screen.
    QVERIFY(update.filled);
    // sky sorts first, and 70 / 5 = 14.
    QCOMPARE(Catalogue::GameItemGlyph(update.list.items[0]), QString("14"));
}

void TestCompatibilityPage::missingPage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

void TestCompatibilityPage::missingPage()
{
    // Anything but a regular file is no page: nothing waits on it, nothing
    // is rewritten, and what stands there stays.
    QFETCH(QString, kind);
    if (kind == "fifo")
        QVERIFY(OddFiles::makeFifo(pageFile()));
    if (kind == "folder")
        QVERIFY(QDir().mkpath(pageFile()));
    CompatibilityPage::Update update;
    CompatibilityPage::ReadCompatibilityPage(update, pageFile(), catalogueFile());
    // Without a page the Update stays unfilled, and sky does not even get the 21 that an empty
    // page would give it.
    QVERIFY(!update.filled);
    QCOMPARE(readFile(catalogueFile()), Fixture);
    QCOMPARE(QFileInfo::exists(pageFile()), kind != "missing");
}

void TestCompatibilityPage::emptyCatalogue()
{
    // With no sections there is no game to rate. The page adds none, yet it is still used up and
    // removed.
    writeFile(catalogueFile(), ";nothing but a comment\r\n");
    writeFile(pageFile(), lines({ name("monkey"), rating("85") }));
    CompatibilityPage::Update update;
    CompatibilityPage::ReadCompatibilityPage(update, pageFile(), catalogueFile());
    QVERIFY(update.list.items.isEmpty());
    QCOMPARE(readFile(catalogueFile()), QByteArray(";nothing but a comment\r\n"));
    QVERIFY(!QFile::exists(pageFile()));
}

void TestCompatibilityPage::otherLinesKept()
{
    // Only the rating values change; spacing, comments, stray lines and
    // the order of keys stay byte for byte, a missing key joins its section.
    const QByteArray before = ";head\r\n[monkey]\r\n  longname = Monkey\r\n; note\r\ncompatibility=10   \r\nstray\r\n"
                              "\r\n[sky]\r\nlongname=Sky\r\n\r\n";
    // 99 / 5 = 19. The blanks after the old value go with it, while those around longname stay.
    // The new key for sky goes after its last key, before the blank line.
    const QByteArray after = ";head\r\n[monkey]\r\n  longname = Monkey\r\n; note\r\ncompatibility=19\r\nstray\r\n"
                             "\r\n[sky]\r\nlongname=Sky\r\ncompatibility=21\r\n\r\n";
    writeFile(catalogueFile(), before);
    writeFile(pageFile(), lines({ name("monkey"), rating("99") }));
    CompatibilityPage::Update update;
    CompatibilityPage::ReadCompatibilityPage(update, pageFile(), catalogueFile());
    QCOMPARE(readFile(catalogueFile()), after);
}

void TestCompatibilityPage::failedWrite()
{
    // A file-size limit below the catalogue's size stands in for a file
    // that cannot be written, and holds for root too.
    writeFile(pageFile(), lines({ name("monkey"), rating("85") }));
    bool threw = false;
    CompatibilityPage::Update update;
    try {
        // Created after the page was written, so the limit meets only the rewriting of the
        // catalogue. It ends with the try block, before the files are checked.
        const FileSizeLimit limit(32);
        CompatibilityPage::ReadCompatibilityPage(update, pageFile(), catalogueFile());
    } catch (const EIniFileError &) {
        // Only this error type counts; any other exception would leave the test and fail it.
        threw = true;
    }
    QVERIFY(threw);
    // A write that fails must not leave a shortened catalogue behind.
    QCOMPARE(readFile(catalogueFile()), Fixture);
    QVERIFY(!QFile::exists(pageFile()));
}

void TestCompatibilityPage::realisticPage()
{
    // A page of a few hundred games in one-cell-per-line table rows, with
    // a header, scripts, comments and another table around it.
    QByteArray catalogue;
    // The title, style and closing lines hold a % after a > with words between them. They follow
    // no known target, so they must not raise the bad number error, which would end this test.
    QByteArray page = "<!DOCTYPE html>\n<html><head><title>Compatibility</title>\n"
                      "<script>var x = a > b ? '10%' : '20%';</script>\n"
                      "<!-- ratings below; 5% means barely starts -->\n"
                      "<style>td { width: 50%; }</style>\n</head><body>\n"
                      "<table class=\"news\">\n<tr>\n\t<td>headline</td>\n\t<td>99%</td>\n</tr>\n</table>\n"
                      "<table class=\"games\">\n";
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        const QByteArray target = "game" + QByteArray::number(i);
        catalogue += "[" + target + "]\r\nlongname=Game " + QByteArray::number(i) + "\r\ncompatibility=1\r\n\r\n";
        // Gives values from 0 to 100. For i = 15 it is 105 % 101 = 4, which is stored as 0.
        const int percent = (i * 7) % 101;
        page += "<tr>\n\t<td>Game " + QByteArray::number(i) + "</td>\n";
        page += "\t<td>" + target + "</td>\n";
        // The digit in the class name must not get into the number, which starts only after the >.
        page += "\t<td class=\"pct" + QByteArray::number(i % 3) + "\">" + QByteArray::number(percent) + "%</td>\n";
        page += "</tr>\n";
        expected.append(QString::fromLatin1(target) + "=" + QString::number(percent / 5));
    }
    // A game the page does not mention keeps its old rating.
    catalogue += "[notlisted]\r\nlongname=Not On The Page\r\ncompatibility=2\r\n";
    expected.append("notlisted=2");
    page += "</table>\n<p>Last updated today; 100% of games listed.</p>\n</body></html>\n";
    writeFile(catalogueFile(), catalogue);
    writeFile(pageFile(), page);

    CompatibilityPage::Update update;
    CompatibilityPage::ReadCompatibilityPage(update, pageFile(), catalogueFile());
    QCOMPARE(stored(catalogueFile()), expected);
}

void TestCompatibilityPage::hostilePages_data()
{
    QTest::addColumn<QByteArray>("page");
    QByteArray garbage(1 << 20, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps round by definition.
    quint32 seed = 12345;
    for (char &c : garbage) {
        seed = seed * 1103515245 + 12345;
        c = char(seed >> 24);
    }
    QTest::newRow("binary garbage") << garbage;
    // The length is given because a plain conversion of the literal would stop at the first NUL.
    // 30 bytes reach past the % and end inside the last closing tag.
    QTest::newRow("NUL bytes") << QByteArray("\t<td>monkey</td>\0\n<td>\0"
                                             "85%</td>\n",
        30);
    QTest::newRow("one 10 MB line") << QByteArray(10 << 20, '>');
    QTest::newRow("10 MB line before a rating") << QByteArray(QByteArray(10 << 20, 'x') + "\n<td>50%</td>\n");
}

void TestCompatibilityPage::hostilePages()
{
    QFETCH(QByteArray, page);
    writeFile(pageFile(), page);
    CompatibilityPage::Update update;
    try {
        CompatibilityPage::ReadCompatibilityPage(update, pageFile(), catalogueFile());
    } catch (const AppError &) {
        // A bad percentage is an answer too; what matters is what is written.
    }
    // The page is removed on both paths, after a normal return and after an error.
    QVERIFY(!QFile::exists(pageFile()));
    const QStringList after = stored(catalogueFile());
    QCOMPARE(after.size(), 3);
    // No page here rates sky. It has 21 if the catalogue was rewritten, and no key if an error
    // came first and left the file alone.
    QVERIFY(after[1] == "sky=21" || after[1] == "sky=(none)");
}

RAVOLT_TEST_GUILESS_MAIN(TestCompatibilityPage)
#include "TestCompatibilityPage.moc"
