/*
 * Exercises the way games known to ScummVM get into the catalogue. They come from the text of its
 * game list or from its ini file as KnownGame values, are sorted into a kind and checked for being
 * a demo, and are then appended as sections to the old catalogue text. The tests go from the pure
 * text functions, through AddGamesToCatalogue on a real file, to CatalogueEditor, where a discard
 * has to undo the addition. Old text has to stay byte for byte, and AddedGames reports one count
 * per source plus the number skipped.
 */
#include "catalogue/CatalogueEditor.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/GameItem.h"
#include "catalogue/GamesFromScummVM.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TMemIniFile.h"

#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;
using namespace Catalogue;

namespace
{

// Ends without a line end and holds a stray line, a comment after the
// header and a key twice: all of it must stay.
const QByteArray Old = ";header\r\n\r\n[monkey]\r\nLongName=Monkey Island\r\ngametype=SCUMM\r\n//stray\r\n\r\n"
                       ";later comment\r\n[Sky]\r\nlongname=Sky\r\nlongname=Twice";

// Builds a KnownGame from Latin-1 literals. The arguments run engine, target, title, while the
// fields run target, engine, game id, title, so a swap would compile unnoticed. Without a gameId
// the target doubles as one: game("sky", "skydemo", ...) has the id "skydemo".
KnownGame game(const char *engine, const char *target, const char *title, const char *gameId = nullptr)
{
    return KnownGame { QString::fromLatin1(target), QString::fromLatin1(engine),
        QString::fromLatin1(gameId ? gameId : target), QString::fromLatin1(title) };
}

} // namespace

class TestGamesFromScummVM : public QObject
{
    Q_OBJECT

private slots:
    void kindOfGame_data();
    void kindOfGame();
    void titleIsDemo_data();
    void titleIsDemo();
    void listGamesAsScummVMPrintsThem();
    void gamesOfScummVMFile();
    void keepsOldTextAndAppendsInTheEditorsOrder();
    void clashesAreSkippedNeverChanged();
    void nothingNewLeavesTheFileUntouched();
    void unusableTargetsAreLeftOut();
    void editorAddsAsOneMoreSaveThatDiscardUndoes();
    void thousandsOfGames();
};

void TestGamesFromScummVM::kindOfGame_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("gameId");
    QTest::addColumn<QString>("kind");
    QTest::newRow("LucasArts") << "scumm"
                               << "monkey2"
                               << "SCUMM";
    QTest::newRow("LucasArts, other case") << "SCUMM"
                                           << "Tentacle"
                                           << "SCUMM";
    QTest::newRow("last LucasArts") << "scumm"
                                    << "comi"
                                    << "SCUMM";
    QTest::newRow("Humongous") << "scumm"
                               << "freddi"
                               << "Humongous";
    QTest::newRow("Humongous, capitals") << "scumm"
                                         << "PuttsFunShop"
                                         << "Humongous";
    // The whole id has to match: "monkey2demo" begins with "monkey2", but that doesn't make it
    // SCUMM.
    QTest::newRow("Humongous id a LucasArts one starts") << "scumm"
                                                         << "monkey2demo"
                                                         << "Humongous";
    QTest::newRow("sky") << "sky"
                         << "sky"
                         << "Revolution";
    QTest::newRow("sword1") << "sword1"
                            << "sword1mac"
                            << "Revolution";
    QTest::newRow("sword2") << "sword2"
                            << "sword2"
                            << "Revolution";
    QTest::newRow("sword25") << "sword25"
                             << "sword25"
                             << "Revolution";
    // A LucasArts id alone isn't enough; under an engine other than scumm it has no say.
    QTest::newRow("another engine with a LucasArts id") << "ags"
                                                        << "monkey"
                                                        << "Other";
    QTest::newRow("queen") << "queen"
                           << "queen"
                           << "Other";
    QTest::newRow("no engine") << ""
                               << "lure"
                               << "Other";
}

void TestGamesFromScummVM::kindOfGame()
{
    QFETCH(QString, engine);
    QFETCH(QString, gameId);
    QFETCH(QString, kind);
    QCOMPARE(KindOfGame(engine, gameId), kind);
}

void TestGamesFromScummVM::titleIsDemo_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("demo");
    QTest::newRow("in brackets") << "The Dig (Demo)" << true;
    QTest::newRow("ScummVM's variant") << "Beneath a Steel Sky (v0.0272 Demo/DOS)" << true;
    QTest::newRow("at the end") << "AGI Demo" << true;
    QTest::newRow("at the start") << "Demo Game" << true;
    QTest::newRow("small letters") << "Inferno: the demo of a rotten bastard" << true;
    QTest::newRow("alone") << "DEMO" << true;
    QTest::newRow("inside a word") << "Demon Day" << false;
    QTest::newRow("joined to a word") << "DemonSlayer 4" << false;
    QTest::newRow("after letters") << "Pseudemo" << false;
    // A digit counts as part of the word, just as a letter does.
    QTest::newRow("after a digit") << "2demo" << false;
    // The hit inside "Demon" must not end the search, or the whole word after it would be missed.
    QTest::newRow("later a whole word") << "Demon Demo" << true;
    QTest::newRow("none") << "Lure of the Temptress" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGamesFromScummVM::titleIsDemo()
{
    QFETCH(QString, title);
    QFETCH(bool, demo);
    QCOMPARE(TitleIsDemo(title), demo);
}

void TestGamesFromScummVM::listGamesAsScummVMPrintsThem()
{
    // ScummVM 2.7's own lines: an id longer than its column is followed by
    // one blank, titles are UTF-8, the header line has trailing blanks.
    const QByteArray output
        = "Game ID                        Full Title                                                 \n"
          "------------------------------ -----------------------------------------------------------\n"
          "scumm:atlantis                 Indiana Jones and the Fate of Atlantis\n"
          "ags:agenttrinityepisode0theultimatum Agent Trinity - Episode 0 - The Ultimatum\n"
          "ags:atthecafe                  At the Caf\xc3\xa9\r\n"
          "sky:sky                        Beneath a Steel Sky\n"
          "not a game line\n"
          "\n";
    // Six lines follow the rule of dashes; the one without an engine and id, and the empty one,
    // are dropped without an error, which leaves four.
    const QList<KnownGame> games = ParseListGames(output);
    QCOMPARE(games.size(), 4);
    QCOMPARE(games[0].engineId, "scumm");
    QCOMPARE(games[0].gameId, "atlantis");
    QCOMPARE(games[0].target, "atlantis");
    QCOMPARE(games[0].title, "Indiana Jones and the Fate of Atlantis");
    QCOMPARE(games[1].gameId, "agenttrinityepisode0theultimatum");
    QCOMPARE(games[1].title, "Agent Trinity - Episode 0 - The Ultimatum");
    // This line ends in a carriage return and line feed, and neither may end up in the title.
    QCOMPARE(games[2].title, QString::fromUtf8("At the Caf\xc3\xa9"));
    QCOMPARE(games[3].engineId, "sky");
    // Nothing before the rule of dashes is a game.
    QVERIFY(ParseListGames("scumm:monkey Monkey\n").isEmpty());
}

void TestGamesFromScummVM::gamesOfScummVMFile()
{
    // Five sections go in and three come out, as [scummvm] and [keymapper] aren't games. Of the
    // rest, [lure] and [freddi] lack keys that have to be filled in from the section name.
    const TMemIniFile ini = TMemIniFile::fromText("[scummvm]\r\nversioninfo=2.7.0\r\n"
                                                  "[keymapper]\r\nkeymap_global=x\r\n"
                                                  "[monkey2-vga]\r\ngameid=monkey2\r\nengineid=scumm\r\n"
                                                  "description=Monkey Island 2 (VGA)\r\npath=/g/m2\r\n"
                                                  "[lure]\r\npath=/g/lure\r\n"
                                                  "[freddi]\r\nengineid=scumm\r\n");
    const QList<KnownGame> games = GamesOfScummVMFile(ini);
    QCOMPARE(games.size(), 3);
    QCOMPARE(games[0].target, "monkey2-vga");
    QCOMPARE(games[0].gameId, "monkey2");
    QCOMPARE(games[0].title, "Monkey Island 2 (VGA)");
    QCOMPARE(KindOfGame(games[0].engineId, games[0].gameId), "SCUMM");
    // Without a description the target names the game, and stands for its id.
    QCOMPARE(games[1].title, "lure");
    QCOMPARE(games[2].gameId, "freddi");
    QCOMPARE(KindOfGame(games[2].engineId, games[2].gameId), "Humongous");
}

void TestGamesFromScummVM::keepsOldTextAndAppendsInTheEditorsOrder()
{
    AddedGames added;
    // The outer list holds the sources, the inner ones their games. Two sources with one and two
    // games give the counts 1 and 2 below.
    const QByteArray text = CatalogueWithGames(Old,
        { { game("scumm", "monkey2-vga", "Monkey Island 2 (VGA)", "monkey2") },
            { game("sky", "skydemo", "Beneath a Steel Sky (Demo)"), game("queen", "queen", "Flight of the Queen") } },
        &added);
    QCOMPARE(added.added, QList<int>({ 1, 2 }));
    QCOMPARE(added.skipped, 0);
    // Old breaks off after "longname=Twice", so a line end has to come first, or the new header
    // would be glued to that value. The sections then follow in the order of the sources, each
    // closed by an empty line. The kind comes from engine and id, and IsDemo is 1 just for the
    // title with "(Demo)".
    QCOMPARE(text,
        Old
            + "\r\n[monkey2-vga]\r\nlongname=Monkey Island 2 (VGA)\r\ngametype=SCUMM\r\ncompatibility=21\r\n"
              "bootparamtype=\r\nlanguagetype=\r\nIsDemo=0\r\n\r\n"
              "[skydemo]\r\nlongname=Beneath a Steel Sky (Demo)\r\ngametype=Revolution\r\ncompatibility=21\r\n"
              "bootparamtype=\r\nlanguagetype=\r\nIsDemo=1\r\n\r\n"
              "[queen]\r\nlongname=Flight of the Queen\r\ngametype=Other\r\ncompatibility=21\r\n"
              "bootparamtype=\r\nlanguagetype=\r\nIsDemo=0\r\n\r\n");
    // An old text that ends its last line gets nothing in between.
    QCOMPARE(CatalogueWithGames("[a]\r\n", { { game("queen", "queen", "Q") } }, nullptr).left(14),
        QByteArray("[a]\r\n[queen]\r\n"));
}

void TestGamesFromScummVM::clashesAreSkippedNeverChanged()
{
    AddedGames added;
    // "MONKEY" and "sky" clash with the catalogue in other letter case,
    // "queen" of the second source with the first, "dup" within a source.
    const QByteArray text = CatalogueWithGames(Old,
        { { game("scumm", "MONKEY", "Another Monkey"), game("queen", "queen", "Queen"), game("queen", "dup", "First"),
              game("ags", "dup", "Second") },
            { game("sky", "sky", "Beneath a Steel Sky"), game("queen", "Queen", "Queen again") } },
        &added);
    // The first source adds "queen" and the first "dup"; "MONKEY", the second "dup", "sky" and
    // "Queen" make up the four skipped. The second source keeps its place in the list with a 0.
    QCOMPARE(added.added, QList<int>({ 2, 0 }));
    QCOMPARE(added.skipped, 4);
    QVERIFY(text.startsWith(Old));
    const TMemIniFile after = TMemIniFile::fromText(text);
    QCOMPARE(after.sectionNames(), QByteArrayList({ "monkey", "Sky", "queen", "dup" }));
    QCOMPARE(after.readString("dup", "longname", QByteArray()), QByteArray("First"));
    // Old spells this key "LongName", so the lookup has to ignore letter case.
    QCOMPARE(after.readString("monkey", "longname", QByteArray()), QByteArray("Monkey Island"));
}

void TestGamesFromScummVM::nothingNewLeavesTheFileUntouched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    writeFile(path, Old);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // A read-only file is not written at all when nothing is new.
    const AddedGames added = AddGamesToCatalogue(path, { { game("scumm", "monkey", "M") }, {} });
    // "monkey" is in the catalogue already, and the second source is empty; both sources still get
    // a count, so callers can match counts to sources by position.
    QCOMPARE(added.added, QList<int>({ 0, 0 }));
    QCOMPARE(readFile(path), Old);
}

void TestGamesFromScummVM::unusableTargetsAreLeftOut()
{
    AddedGames added;
    // Five targets are refused: an empty one, one with a leading blank, one holding the "<!--"
    // with which list items mark their target, one outside the code page and one with a bracket.
    // The character outside the code page needs a KnownGame built by hand, because game() reads
    // its arguments as Latin-1.
    const QByteArray text = CatalogueWithGames("",
        { { game("ags", "", "Empty"), game("ags", " blank", "Blank"), game("ags", "a<!--b", "Markup"),
            KnownGame { QString::fromUtf8("\xe6\x97\xa5"), "ags", "x", "Not in the code page" },
            game("ags", "[odd", "Bracket"), game("ags", "fine", "Fine") } },
        &added);
    QCOMPARE(added.added, QList<int>({ 1 }));
    QCOMPARE(added.skipped, 5);
    QCOMPARE(TMemIniFile::fromText(text).sectionNames(), QByteArrayList({ "fine" }));
}

void TestGamesFromScummVM::editorAddsAsOneMoreSaveThatDiscardUndoes()
{
    QTemporaryDir dir;
    CatalogueEditor editor(dir.filePath("ScummVMRavolt.ini"), dir.filePath("BACKUPScummVMRavolt.ini"));
    editor.setDialogs({ [](const QString &) { return true; }, nullptr, nullptr });
    // A whole catalogue: the editor backs up no file that looks cut off.
    const QByteArray whole = Old + "\r\n";
    writeFile(editor.catalogueFile(), whole);
    editor.FormShow();
    // An entry is picked beforehand, so the empty target field after AddGames shows that the
    // choice was cleared.
    editor.comboboxeditgameChange(0);
    QVERIFY(!editor.discardEnabled());

    const std::optional<AddedGames> added = editor.AddGames({ { game("queen", "queen", "Flight of the Queen") } });
    QVERIFY(added);
    QCOMPARE(added->added, QList<int>({ 1 }));
    // The addition is already on disk, so there's something to discard but nothing left to save.
    QVERIFY(editor.discardEnabled());
    QVERIFY(!editor.saveEnabled());
    // The list shows the new game, and nothing is chosen.
    QCOMPARE(editor.games().size(), 3);
    QVERIFY(editor.fields().target.isEmpty());
    QVERIFY(editor.games().filter("<!--queen-->").size() == 1);

    editor.btnDiscardChangesClick();
    QCOMPARE(readFile(editor.catalogueFile()), whole);
    QCOMPARE(editor.games().size(), 2);
}

void TestGamesFromScummVM::thousandsOfGames()
{
    // As many as ScummVM 2.7 lists; a quadratic step would show here.
    QList<KnownGame> many;
    // qPrintable points into a temporary that lives to the end of the statement, which is long
    // enough because game() copies the characters into its own strings.
    for (int i = 0; i < 20000; ++i)
        many.append(game("ags", qPrintable(QStringLiteral("game%1").arg(i)), "A game"));
    AddedGames added;
    const QByteArray text = CatalogueWithGames(builtInCatalogue(), { {}, many }, &added);
    // The games are in the second source, hence index 1. For a list that is too short value()
    // gives 0, so the comparison fails without an access out of range.
    QCOMPARE(added.added.value(1), 20000);
    QVERIFY(text.startsWith(builtInCatalogue()));
    // The 130 is the number of sections in the built-in catalogue and has to follow when a game is
    // added to it. The sum also shows that not one of the 20000 names was lost.
    QCOMPARE(TMemIniFile::fromText(text).sectionNames().size(), 130 + 20000);
}

RAVOLT_TEST_GUILESS_MAIN(TestGamesFromScummVM)
#include "TestGamesFromScummVM.moc"
