/*
 * Checks the way from the catalogue file to the game list and back: choosing games by filter,
 * sorting them, giving them their glyphs, and storing changed glyphs without touching other lines.
 * The tests write a small catalogue, and sometimes a scummvm.ini, into two temporary folders that
 * are emptied before each row, then call the loading functions and compare items, caption, menu
 * position and error text. Loading in two steps, in one read and through the prefetch must give
 * the same list. A few tests use the built-in catalogue, whose counts are fixed here.
 */
#include "catalogue/CatalogueEntry.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/GameFilter.h"
#include "catalogue/GameItem.h"
#include "catalogue/GameList.h"
#include "catalogue/GameListPrefetch.h"
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;
using namespace Catalogue;

namespace
{

// Every filter has something to catch here: the lower-case "other", a
// non-numeric and a hexadecimal demo flag, an entry of no kind.
const QByteArray Fixture = ";comment\r\n\r\n"
                           "[scumm1]\r\nlongname=Alpha\r\ngametype=SCUMM\r\nIsDemo=0\r\ncompatibility=19   \r\n\r\n\r\n"
                           "[humo1]\r\nLongName=Beta\r\nGametype=Humongous\r\nIsDemo=1\r\n\r\n"
                           "[rev1]\r\nlongname=Gamma\r\ngametype=revolution\r\nIsDemo=0\r\ncompatibility=3\r\n"
                           "[oth1]\r\nlongname=Delta\r\ngametype=other\r\nIsDemo=yes\r\n"
                           "[monkey]\r\nlongname=Epsilon\r\ngametype=SCUMM\r\nIsDemo=0x1\r\n"
                           "[nokind]\r\nlongname=Zeta\r\n";

// Reduces items to their targets, so that tests of choice and order do not depend on names or
// glyphs.
QStringList targets(const QStringList &items)
{
    QStringList out;
    for (const QString &item : items)
        out.append(GameItemTarget(item));
    return out;
}

} // namespace

// Qt Test calls init and cleanup around each test function and around each data row, so no row
// sees files left by the one before.
class TestGameList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filters_data();
    void filters();
    void itemText();
    void unknownFilter();
    void sortOrder_data();
    void sortOrder();
    void badCatalogues_data();
    void badCatalogues();
    void installedWithoutConfig_data();
    void installedWithoutConfig();
    void unreadableFiles_data();
    void unreadableFiles();
    void builtInListsEveryGame();

    void glyphs_data();
    void glyphs();
    void glyphsTwiceStaySame();
    void oneReadFillsAsTheTwoSteps_data();
    void oneReadFillsAsTheTwoSteps();
    void prefetchedFillIsTheSameFill();
    void storeKeepsEveryOtherLine();
    void storeFailsLoudly();
    void entryByTarget();

private:
    // The file name follows the launcher folder, so this works on the temporary folder only after
    // init has set it.
    void useCatalogue(const QByteArray &text) { writeFile(catalogueFileName(), text); }
    // Section names in this file are what makes a game count as installed.
    void useConfig(const QByteArray &text) { writeFile(m_config.filePath("scummvm.ini"), text); }

    // Two folders, so that the one with scummvm.ini can be missing or odd while the catalogue
    // stays readable.
    QTemporaryDir m_launcher;
    QTemporaryDir m_config;
};

void TestGameList::init()
{
    // Rows leave folders, FIFOs and links where files belong, so the whole folder is removed. That
    // takes away the folder itself too, and mkpath has to create it again.
    QDir(m_launcher.path()).removeRecursively();
    QDir().mkpath(m_launcher.path());
    QDir(m_config.path()).removeRecursively();
    QDir().mkpath(m_config.path());
    Paths::setLauncherFolder(m_launcher.path());
    // InstalledGames looks for scummvm.ini in the folder named by this preference.
    // installedWithoutConfig later points it at a folder that does not exist.
    Preferences::write(Preferences::inipath, m_config.path());
}

void TestGameList::cleanup()
{
    TestEnvironment::resetLauncherFolder();
}

// Expected targets are in name order, not file order: Alpha, Beta, Delta, Epsilon, Gamma, Zeta.
// The filter code and the menu position are separate columns because they differ for all filters
// but the first.
void TestGameList::filters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("menuPosition");

    QTest::newRow("all") << 0 << QStringList { "scumm1", "humo1", "oth1", "monkey", "rev1", "nokind" }
                         << "Game: Showing All Games" << 0;
    QTest::newRow("scumm") << 1 << QStringList { "scumm1", "monkey" } << "Game: Showing SCUMM Games" << 2;
    QTest::newRow("humongous") << 2 << QStringList { "humo1" } << "Game: Showing Humongous Games" << 3;
    QTest::newRow("revolution") << 3 << QStringList { "rev1" } << "Game: Showing Revolution Games" << 4;
    QTest::newRow("other written lower case") << 4 << QStringList { "oth1" } << "Game: Showing Other Games" << 5;
    // The flag is read as a number: 1 and 0x1 make humo1 and monkey demos, while the yes of oth1
    // is no number and leaves it a full game.
    QTest::newRow("demos") << 5 << QStringList { "humo1", "monkey" } << "Game: Showing Demos" << 6;
    // Demos and full games split the list: a game without the flag, such as nokind, is a full
    // game.
    QTest::newRow("full games") << 6 << QStringList { "scumm1", "oth1", "rev1", "nokind" } << "Game: Showing Full Games"
                                << 7;
    // The sections [MONKEY] and [NoKind] match the catalogue's monkey and nokind, and the items
    // keep the catalogue's spelling.
    QTest::newRow("installed, any letter case")
        << 7 << QStringList { "monkey", "nokind" } << "Game: Showing Installed Games" << 1;
}

void TestGameList::filters()
{
    QFETCH(int, filter);
    QFETCH(QStringList, expected);
    QFETCH(QString, caption);
    QFETCH(int, menuPosition);
    useCatalogue(Fixture);
    // [scummvm] and [notincatalogue] have no section in the catalogue and so must not turn up
    // among the installed games.
    useConfig("[scummvm]\nversioninfo=2.7.0\n[MONKEY]\npath=/g\n[NoKind]\n[notincatalogue]\n");

    const GameList list = LoadGameList(filter);
    QCOMPARE(targets(list.items), expected);
    // The caption is optional because some results carry none, so the expected text is wrapped to
    // compare equal types.
    QCOMPARE(list.caption, std::optional<QString>(caption));
    QCOMPARE(list.checkedMenuPosition, menuPosition);
    QCOMPARE(gameFilterByCode(filter)->menuPosition, menuPosition);
}

void TestGameList::itemText()
{
    // The bytes E9 and 80 are Windows-1252 for é and the euro sign, and must come out as these
    // characters. A section without a longname is still listed, with an empty name.
    useCatalogue("[atlantis]\r\nlongname=Indiana Jones And The Fate Of Atlantis\r\n"
                 "[w]\r\nlongname=Caf\xE9 \x80 Game\r\n[nameless]\r\ngametype=SCUMM\r\n");
    const GameList list = LoadGameList(AllGames);
    // The nameless item comes first, since after the tag it goes on with < and that sorts before
    // the letters. 21 is the glyph of a game without a compatibility value.
    QCOMPARE(list.items,
        QStringList({ "<IMG src=\"idx:21\" align=\"middle\"> <!--nameless-->",
            "<IMG src=\"idx:21\" align=\"middle\"> Caf\u00E9 \u20AC Game<!--w-->",
            "<IMG src=\"idx:21\" align=\"middle\"> Indiana Jones And The Fate Of "
            "Atlantis<!--atlantis-->" }));
}

// 8 is the first code past the known ones. The catalogue does hold games, so the empty list comes
// from the filter alone; there is no caption, and position -1 stands for no menu entry.
void TestGameList::unknownFilter()
{
    useCatalogue(Fixture);
    const GameList list = LoadGameList(8);
    QVERIFY(list.items.isEmpty());
    QVERIFY(!list.caption);
    QCOMPARE(list.checkedMenuPosition, -1);
}

void TestGameList::sortOrder_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("letter case does not count")
        << QByteArray("[c]\r\nlongname=cherry\r\n[a]\r\nlongname=Banana\r\n[b]\r\nlongname=apple\r\n")
        << QStringList { "b", "a", "c" };
    // Same and same count as equal, so the target decides: Alpha, beta, zeta, again without regard
    // to letter case.
    QTest::newRow("equal names by target")
        << QByteArray("[zeta]\r\nlongname=Same\r\n[Alpha]\r\nlongname=same\r\n[beta]\r\nlongname=Same\r\n")
        << QStringList { "Alpha", "beta", "zeta" };
    // What is compared runs on into the comment after the name. After "Broken Sword 1" the demo
    // has a blank and the full game has <, so the demo comes first.
    QTest::newRow("longer forms before the name: a blank sorts before <")
        << QByteArray("[sword1]\r\nlongname=Broken Sword 1\r\n[sword1demo]\r\nlongname=Broken Sword 1 (Demo)\r\n")
        << QStringList { "sword1demo", "sword1" };
    // The same rule inside the brackets: "(Mac Demo)" has a blank where "(Mac)" has the closing
    // bracket, and the blank sorts first. The plain name, followed by <, comes last.
    QTest::newRow("the Dig, its demos and Mac forms")
        << QByteArray("[dig]\r\nlongname=The Dig\r\n[digdemo]\r\nlongname=The Dig (Demo)\r\n"
                      "[digdemoMac]\r\nlongname=The Dig (Mac Demo)\r\n[digMac]\r\nlongname=The Dig (Mac)\r\n")
        << QStringList { "digdemo", "digdemoMac", "digMac", "dig" };
    QTest::newRow("equal names, target letter case does not count")
        << QByteArray("[Beta]\r\nlongname=Same\r\n[alpha]\r\nlongname=Same\r\n") << QStringList { "alpha", "Beta" };
}

void TestGameList::sortOrder()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, expected);
    useCatalogue(catalogue);
    QCOMPARE(targets(LoadGameList(AllGames).items), expected);
}

// A catalogue that yields no game leaves the caption unset, whether the file is missing, empty or
// unreadable as INI text.
void TestGameList::badCatalogues_data()
{
    QTest::addColumn<QByteArray>("catalogue"); // "-" for no file at all
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("captioned");
    QTest::newRow("missing") << QByteArray("-") << QStringList() << false;
    QTest::newRow("empty") << QByteArray() << QStringList() << false;
    QTest::newRow("comments only") << QByteArray(";a\r\n;b\r\n") << QStringList() << false;
    // The length is given because the text holds a NUL byte, at which the constructor would
    // otherwise stop.
    QTest::newRow("garbage") << QByteArray("\x01\x02\xff=\x00zz\r\n]x[\r\n", 14) << QStringList() << false;
    // [DIG] names the same section as [dig]. The game appears once, with the first spelling and
    // the first longname.
    QTest::newRow("repeated section listed once, first wins")
        << QByteArray("[dig]\r\nlongname=The Dig\r\n[b]\r\nlongname=B\r\n[DIG]\r\nlongname=Again\r\n")
        << QStringList { "b", "dig" } << true;
    QTest::newRow("nameless section is no game")
        << QByteArray("[]\r\nlongname=Nothing\r\n[x]\r\nlongname=X\r\n") << QStringList { "x" } << true;
}

void TestGameList::badCatalogues()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, expected);
    QFETCH(bool, captioned);
    // For "-" nothing is written, and init has already emptied the folder, so there is no
    // catalogue at all.
    if (catalogue != "-")
        useCatalogue(catalogue);
    const GameList list = LoadGameList(AllGames);
    QCOMPARE(targets(list.items), expected);
    QCOMPARE(bool(list.caption), captioned);
    // Odd content is read by the INI rules, without a word.
    QCOMPARE(list.error, QString());
    // The check mark moves even when the caption stays.
    QCOMPARE(list.checkedMenuPosition, 0);
    // The dig item is last because B sorts before The Dig. Its name must come from the first
    // section, not be Again.
    if (expected.contains("dig"))
        QCOMPARE(GameItemVisibleText(list.items.last()), QStringLiteral("The Dig"));
}

void TestGameList::installedWithoutConfig_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no file") << "none";
    QTest::newRow("folder in its place") << "folder";
    QTest::newRow("inipath folder missing") << "nofolder";
}

// No usable scummvm.ini means no installed games, but the filter itself is valid and the caption
// is still set. This differs from a catalogue without games, which sets none.
void TestGameList::installedWithoutConfig()
{
    QFETCH(QString, kind);
    useCatalogue(Fixture);
    if (kind == "folder")
        QDir(m_config.path()).mkdir("scummvm.ini");
    else if (kind == "nofolder")
        Preferences::write(Preferences::inipath, m_config.filePath("gone"));
    const GameList list = LoadGameList(InstalledGames);
    QVERIFY(list.items.isEmpty());
    QCOMPARE(list.caption, std::optional<QString>("Game: Showing Installed Games"));
}

// A file that is missing gives no message, one that is there but cannot be read does. A link to
// nothing is reported for the catalogue, but for scummvm.ini it counts as missing.
void TestGameList::unreadableFiles_data()
{
    QTest::addColumn<bool>("ofConfig");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: read as missing, no message
    QTest::newRow("catalogue is a folder") << false << "folder"
                                           << "It is a folder.";
    QTest::newRow("catalogue is a FIFO") << false << "fifo"
                                         << "It is not a regular file.";
    QTest::newRow("catalogue is a link to nothing") << false << "dangling"
                                                    << "No such file or directory";
    QTest::newRow("ScummVM's file is a folder") << true << "folder"
                                                << "It is a folder.";
    QTest::newRow("ScummVM's file is a FIFO") << true << "fifo"
                                              << "It is not a regular file.";
    QTest::newRow("ScummVM's file is a link to nothing") << true << "dangling"
                                                         << "";
}

void TestGameList::unreadableFiles()
{
    QFETCH(bool, ofConfig);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Both files are first written in good form, with monkey installed. If the odd file were
    // passed over, monkey would be listed, so the empty list shows that it was used.
    useCatalogue(Fixture);
    useConfig("[monkey]\r\n");
    const QString file = ofConfig ? m_config.filePath("scummvm.ini") : catalogueFileName();
    // The good file has to go first, as a folder, FIFO or link cannot be made under a name that is
    // taken.
    QFile::remove(file);
    QStringList fifos;
    if (kind == "folder")
        QVERIFY(QDir().mkdir(file));
    else if (kind == "fifo")
        QVERIFY(OddFiles::makeFifo(file));
    else
        QVERIFY(OddFiles::makeLink(file + ".gone", file));
    if (kind == "fifo")
        fifos << file;

    // Opening a FIFO for reading waits until someone opens it for writing, which could hang the
    // test. The watchdog must therefore exist before the list is loaded; for the other kinds it
    // gets no files.
    const OddFiles::FifoWatchdog watchdog(fifos);
    const GameList list = LoadGameList(InstalledGames);
    QVERIFY2(!watchdog.fired(), "the list waited on the FIFO");
    QVERIFY(list.items.isEmpty());
    // The message names the full path and then the reason, so for a folder it ends with: It is a
    // folder.
    QCOMPARE(list.error, reason.isEmpty() ? QString() : QString("Cannot open file \"%1\". %2").arg(file, reason));
}

void TestGameList::builtInListsEveryGame()
{
    // init left the launcher folder empty, so the file must be newly created here and not found.
    QCOMPARE(EnsureCatalogueFile(), EnsureResult::Created);
    QStringList items = LoadGameList(AllGames).items;
    QCOMPARE(items.size(), 130);
    ApplyCompatibilityGlyphs(items);
    QVERIFY(
        items.contains("<IMG src=\"idx:19\" align=\"middle\"> Indiana Jones And The Fate Of Atlantis<!--atlantis-->"));
    QVERIFY(items.contains("<IMG src=\"idx:2\" align=\"middle\"> Big Thinkers First Grade (Demo)<!--1grademo-->"));
    // The counts check each other: 61, 42, 21 and 6 make 130, so each game has exactly one of the
    // four kinds, and 45 demos with 85 full games make 130 too.
    QCOMPARE(LoadGameList(HumongousGames).items.size(), 61);
    QCOMPARE(LoadGameList(SCUMMGames).items.size(), 42);
    QCOMPARE(LoadGameList(OtherGames).items.size(), 21);
    QCOMPARE(LoadGameList(RevolutionGames).items.size(), 6);
    QCOMPARE(LoadGameList(Demos).items.size(), 45);
    QCOMPARE(LoadGameList(FullGames).items.size(), 85);
}

// The glyph is the value as text, without the blanks around it. It is not checked against a range,
// so 40 stays 40, and only a missing key gives 21.
void TestGameList::glyphs_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("glyph");
    QTest::newRow("padded value") << QByteArray("compatibility=19   \r\n") << "19";
    QTest::newRow("missing gives unrated") << QByteArray("longname=X\r\n") << "21";
    QTest::newRow("zero") << QByteArray("compatibility=0\r\n") << "0";
    QTest::newRow("out of range, as read") << QByteArray("compatibility=40\r\n") << "40";
    QTest::newRow("key in other case") << QByteArray("COMPATIBILITY=7\r\n") << "7";
}

void TestGameList::glyphs()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, glyph);
    // The row's lines come after the longname. In the row without a rating this adds a second
    // longname, X, which is ignored because the first of a repeated key counts.
    useCatalogue("[Game]\r\nlongname=A banana\r\n" + section);
    QStringList items = LoadGameList(AllGames).items;
    ApplyCompatibilityGlyphs(items);
    QCOMPARE(items, QStringList { "<IMG src=\"idx:" + glyph + "\" align=\"middle\"> A banana<!--Game-->" });
    QCOMPARE(GameItemGlyph(items.first()), glyph);
}

// Applying glyphs replaces the number in the tag and does not add to it, so a second run over the
// same file changes nothing.
void TestGameList::glyphsTwiceStaySame()
{
    useCatalogue(Fixture);
    QStringList items = LoadGameList(AllGames).items;
    ApplyCompatibilityGlyphs(items);
    const QStringList once = items;
    ApplyCompatibilityGlyphs(items);
    QCOMPARE(items, once);
    QStringList glyphs;
    for (const QString &item : items)
        glyphs.append(GameItemGlyph(item));
    // In name order only Alpha with 19 and Gamma with 3 have a rating in the fixture; the others
    // fall back to 21.
    QCOMPARE(glyphs, QStringList({ "19", "21", "21", "21", "3", "21" }));

    // An item from elsewhere whose game is gone keeps its tag whole.
    QStringList stray { GameItemText("Lost", "lost") };
    ApplyCompatibilityGlyphs(stray);
    QCOMPARE(GameItemGlyph(stray.first()), QStringLiteral("21"));
}

// Rows hold no expected list, as the two separate steps provide it. The odd row puts quotes and
// comment marks into ratings, names and targets, where reading the item text back gives something
// else than the section name.
void TestGameList::oneReadFillsAsTheTwoSteps_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<int>("filter");
    QTest::newRow("fixture, all") << Fixture << int(AllGames);
    QTest::newRow("fixture, demos") << Fixture << int(Demos);
    QTest::newRow("fixture, other") << Fixture << int(OtherGames);
    QTest::newRow("built-in, all") << builtInCatalogue() << int(AllGames);
    QTest::newRow("built-in, humongous") << builtInCatalogue() << int(HumongousGames);
    // The second step gets only item texts, so it has to find each game through the target in
    // them. For [c<!--d] the last <!-- counts and the target reads d, which leads to rating 9 and
    // not 7. [f<!] and [g<!-] run into the closing --> and leave no target at all.
    QTest::newRow("odd ratings and names")
        << QByteArray("[a]\r\nlongname=Quote \" in name\r\ncompatibility=\r\n"
                      "[b]\r\nlongname=Tag<!--inside\r\ncompatibility=5\" x\r\n"
                      "[c<!--d]\r\nlongname=Odd target\r\ncompatibility=7\r\n"
                      "[d]\r\ncompatibility=9\r\n"
                      "[A]\r\nlongname=Repeated\r\ncompatibility=1\r\n"
                      "[e-->]\r\nlongname=Ends like a comment\r\ncompatibility=idx:3\r\n"
                      "[f<!]\r\ncompatibility=4\r\n[g<!-]\r\ncompatibility=6\r\n[]\r\ncompatibility=8\r\n")
        << int(AllGames);
}

void TestGameList::oneReadFillsAsTheTwoSteps()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(int, filter);
    useCatalogue(catalogue);
    GameList twoSteps = LoadGameList(filter);
    ApplyCompatibilityGlyphs(twoSteps.items);
    // Must reproduce even the results that follow from reading odd item text back, not just the
    // plain rating of each section.
    const GameList once = LoadGameListWithGlyphs(filter);
    QCOMPARE(once.items, twoSteps.items);
    QCOMPARE(once.caption, twoSteps.caption);
    QCOMPARE(once.checkedMenuPosition, twoSteps.checkedMenuPosition);
}

// A prefetched list may be used only if it equals what a direct read would give now. In any other
// case take returns nothing, and the caller has to load the list itself.
void TestGameList::prefetchedFillIsTheSameFill()
{
    useCatalogue(Fixture);
    const QString file = catalogueFileName();
    const GameList direct = LoadGameListWithGlyphs(AllGames);

    GameListPrefetch::start(file);
    // take follows start at once, so it must deliver the complete list without the caller waiting
    // first.
    const std::optional<GameList> read = GameListPrefetch::take(AllGames, file);
    // Ends the test if nothing was given, before the optional is dereferenced below.
    QVERIFY(read);
    QCOMPARE(read->items, direct.items);
    QCOMPARE(read->caption, direct.caption);
    QVERIFY(!GameListPrefetch::take(AllGames, file)); // given once

    // Another filter, another file, or the file changed meanwhile: the
    // caller reads it itself.
    GameListPrefetch::start(file);
    // start takes no filter; here the list it prepares is the one for AllGames. Each refused take
    // is followed by a new start, so that no check depends on what the one before left behind.
    QVERIFY(!GameListPrefetch::take(Demos, file));
    GameListPrefetch::start(file);
    QVERIFY(!GameListPrefetch::take(AllGames, file + ".other"));
    GameListPrefetch::start(file);
    // The change has to come after start: it makes the prefetched list outdated, since the game
    // Late would be missing from it.
    useCatalogue(Fixture + "[late]\r\nlongname=Late\r\n");
    QVERIFY(!GameListPrefetch::take(AllGames, file));

    // No catalogue yet: nothing is started.
    QFile::remove(file);
    GameListPrefetch::start(file);
    QVERIFY(!GameListPrefetch::take(AllGames, file));
}

// Edits glyphs in the item texts as a user of the list would, stores them, and compares the whole
// file with the built-in text changed in the same places.
void TestGameList::storeKeepsEveryOtherLine()
{
    QCOMPARE(EnsureCatalogueFile(), EnsureResult::Created);
    QStringList items = LoadGameList(AllGames).items;
    ApplyCompatibilityGlyphs(items);
    for (QString &item : items) {
        // The closing quote is part of the search, so only the whole number matches. If the rating
        // were not the expected one, nothing would be replaced and the comparison at the end would
        // fail.
        if (GameItemTarget(item) == "zakTowns")
            item.replace("idx:18\"", "idx:5\"");
        else if (GameItemTarget(item) == "atlantis")
            item.replace("idx:19\"", "idx:7\"");
    }
    StoreCompatibilityGlyphs(items);

    // Only compatibility lines change: each loses its padding, two take a
    // new number; comments, the stray line and all spacing stay.
    QString expected = QString::fromLatin1(builtInCatalogue());
    // Turns "compatibility=19" with trailing blanks into the bare line. This must come before the
    // next two replacements, which look for lines without padding.
    expected.replace(QRegularExpression("compatibility=(\\d+) +\r\n"), "compatibility=\\1\r\n");
    // A rating alone could match several games, so the neighbouring line is part of the search and
    // ties each change to one section.
    expected.replace("compatibility=18\r\n//FM Towns", "compatibility=5\r\n//FM Towns");
    expected.replace("bootparamtype=FOA\r\ncompatibility=19\r\n", "bootparamtype=FOA\r\ncompatibility=7\r\n");
    // Latin-1 maps each byte to one character, so this compares the files byte by byte, line ends
    // included.
    QCOMPARE(QString::fromLatin1(readFile(catalogueFileName())), expected);
}

// A folder under the catalogue's name cannot be written as a file. Storing must throw, so that the
// caller learns that the ratings were not saved.
void TestGameList::storeFailsLoudly()
{
    QDir(m_launcher.path()).mkdir("ScummVMRavolt.ini");
    QVERIFY_THROWS_EXCEPTION(EIniFileError, StoreCompatibilityGlyphs({ GameItemText("A", "a") }));
}

void TestGameList::entryByTarget()
{
    // Adds a section with a padded rating, a repeated key and an empty value, and without a
    // longname.
    useCatalogue(Fixture
        + "[atlantis]\r\nIsDemo=0\r\nbootparamtype=FOA\r\ncompatibility=19   \r\n"
          "bootparamtype=DOTT\r\nlanguagetype=\r\n");
    // The target is found in any letter case: HUMO1 gives the section [humo1].
    const auto beta = ReadCatalogueEntry("HUMO1");
    QVERIFY(beta);
    QCOMPARE(beta->longName, QStringLiteral("Beta"));
    QCOMPARE(beta->gameType, QStringLiteral("Humongous"));
    QVERIFY(beta->isDemo);
    // Beta has no compatibility line, so the entry carries the same 21 that the list shows; other
    // missing texts are empty.
    QCOMPARE(beta->compatibility, QStringLiteral("21"));
    QVERIFY(beta->bootParamType.isEmpty() && beta->languageType.isEmpty());

    const auto atlantis = ReadCatalogueEntry("atlantis");
    QVERIFY(atlantis);
    QVERIFY(atlantis->longName.isEmpty() && !atlantis->isDemo);
    QCOMPARE(atlantis->bootParamType, QStringLiteral("FOA")); // the first of a repeated key
    QCOMPARE(atlantis->compatibility, QStringLiteral("19"));
    QCOMPARE(atlantis->languageType, QString());

    // An unknown target gives no entry, rather than one filled with defaults.
    QVERIFY(!ReadCatalogueEntry("missing"));
}

RAVOLT_TEST_GUILESS_MAIN(TestGameList)
#include "TestGameList.moc"
