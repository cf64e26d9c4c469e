/*
 * Checks the way a game's section travels from the catalogue into EditorFields and back.
 * ReadEditorFields turns the stored words into positions in the choice tables, and
 * SaveEditorFields turns them into words again while rewriting the whole file in a fixed layout.
 * The tests therefore compare complete files byte for byte, first for small sections with
 * neighbours, then for odd layouts and for the built-in catalogue. Reading is forgiving and falls
 * back to defaults, so a load followed by a save can change a value that was not recognised.
 */
#include "catalogue/CatalogueFile.h"
#include "catalogue/EditorFields.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TMemIniFile.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;
using namespace Catalogue;

// The file path is passed to each call, so these tests do not depend on the launcher folder and
// need no cleanup slot.
class TestEditorFields : public QObject
{
    Q_OBJECT

private slots:
    void choiceTables();
    void load_data();
    void load();
    void save_data();
    void save();
    void rewriteLayout_data();
    void rewriteLayout();
    void builtInCatalogueSave();
    void unreadableCatalogue();
};

// EditorFields holds positions in these tables, so their order matters as much as their words. An
// entry added in the middle would shift those after it: FOA is 5 and DigDemo is 13 in the rows
// further down. Position 0 is the empty word, meaning no choice.
void TestEditorFields::choiceTables()
{
    // The stored words are those the launch options act on.
    QStringList boot;
    for (const EditorChoice &c : bootParamChoices())
        boot.append(QString::fromLatin1(c.value));
    QCOMPARE(boot,
        QStringList({ "", "Sword1", "DOTT", "FT", "FTDosDemo", "FOA", "LoomFMTowns", "MI1", "MI2", "MI2Demo", "CMI",
            "SamAndMax", "SamAndMaxMacDemo", "DigDemo" }));
    QStringList language;
    for (const EditorChoice &c : languageChoices())
        language.append(QString::fromLatin1(c.value));
    QCOMPARE(language, QStringList({ "", "Sky", "Sword1", "Maniac", "CMI", "Simon", "Dig" }));
    // The text on display is separate from the stored word: this entry shows a full title but
    // stores "Simon".
    QCOMPARE(QString::fromLatin1(languageChoices()[5].text), QString("Simon The Sorceror"));
}

// Game types are numbered 0 for SCUMM, 1 for Humongous, 2 for Revolution and 3 for anything else.
// An empty section gives the defaults: no name, type 3, rating 21 and 0 for the rest.
void TestEditorFields::load_data()
{
    QTest::addColumn<QByteArray>("section"); // lines of [game]
    QTest::addColumn<QString>("longName");
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("compatibility");
    QTest::addColumn<int>("bootParam");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("isDemo");

    QTest::newRow("all keys") << QByteArray("longname=Alpha\r\ngametype=Humongous\r\ncompatibility=19   \r\n"
                                            "bootparamtype=FOA\r\nlanguagetype=Simon\r\nIsDemo=1\r\n")
                              << "Alpha" << 1 << 19 << 5 << 5 << 1;
    QTest::newRow("nothing") << QByteArray() << "" << 3 << 21 << 0 << 0 << 0;
    QTest::newRow("keys in other letter case")
        << QByteArray("LONGNAME=Beta\r\nGAMETYPE=Revolution\r\nCOMPATIBILITY=0\r\nBOOTPARAMTYPE=DigDemo\r\n"
                      "LANGUAGETYPE=Dig\r\nISDEMO=0\r\n")
        << "Beta" << 2 << 0 << 13 << 6 << 0;
    // Key names ignore letter case but values do not: "scumm" becomes 3, while "SCUMM" in the next
    // row becomes 0.
    QTest::newRow("values in other letter case")
        << QByteArray("gametype=scumm\r\nbootparamtype=foa\r\nlanguagetype=simon\r\n") << "" << 3 << 21 << 0 << 0 << 0;
    QTest::newRow("SCUMM exactly") << QByteArray("gametype=SCUMM\r\n") << "" << 0 << 21 << 0 << 0 << 0;
    // Gives the same 3 as any unrecognised type, so the small spelling does no harm on reading.
    QTest::newRow("other written small") << QByteArray("gametype=other\r\n") << "" << 3 << 21 << 0 << 0 << 0;
    // A number outside 0 to 21 gives -1, no choice at all, whereas text that is not a number gives
    // the default 21.
    QTest::newRow("rating out of range") << QByteArray("compatibility=30\r\n") << "" << 3 << -1 << 0 << 0 << 0;
    QTest::newRow("negative rating") << QByteArray("compatibility=-1\r\n") << "" << 3 << -1 << 0 << 0 << 0;
    QTest::newRow("rating not a number") << QByteArray("compatibility=high\r\n") << "" << 3 << 21 << 0 << 0 << 0;
    // The 0x prefix is understood, so 0x10 reads as 16 and lies within the range.
    QTest::newRow("hexadecimal rating") << QByteArray("compatibility=0x10\r\n") << "" << 3 << 16 << 0 << 0 << 0;
    QTest::newRow("unknown words") << QByteArray("bootparamtype=Loom\r\nlanguagetype=Klingon\r\n") << "" << 3 << 21 << 0
                                   << 0 << 0;
    QTest::newRow("empty words") << QByteArray("bootparamtype=\r\nlanguagetype=\r\n") << "" << 3 << 21 << 0 << 0 << 0;
    // Any number other than 0 counts as a demo and is brought down to 1; "yes" is not a number and
    // gives 0.
    QTest::newRow("demo any whole number") << QByteArray("IsDemo=2\r\n") << "" << 3 << 21 << 0 << 0 << 1;
    QTest::newRow("demo not a number") << QByteArray("IsDemo=yes\r\n") << "" << 3 << 21 << 0 << 0 << 0;
    // Both lines are the same key once letter case is ignored, and the first one wins.
    QTest::newRow("first of a repeated key")
        << QByteArray("longname=First\r\nLongName=Second\r\n") << "First" << 3 << 21 << 0 << 0 << 0;
}

void TestEditorFields::load()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, longName);
    QFETCH(int, gameType);
    QFETCH(int, compatibility);
    QFETCH(int, bootParam);
    QFETCH(int, language);
    QFETCH(int, isDemo);

    // The section is written [Game] but asked for as "game", so section names must match without
    // regard to letter case. The longname in [other] must not be picked up when the game has none.
    const TMemIniFile catalogue = TMemIniFile::fromText(";c\r\n[other]\r\nlongname=x\r\n[Game]\r\n" + section);
    const EditorFields f = ReadEditorFields(catalogue, QStringLiteral("game"));
    // The target stays as the caller wrote it and does not take the spelling found in the file.
    QCOMPARE(f.target, QString("game"));
    QCOMPARE(f.longName, longName);
    QCOMPARE(f.gameType, gameType);
    QCOMPARE(f.compatibility, compatibility);
    QCOMPARE(f.bootParam, bootParam);
    QCOMPARE(f.language, language);
    QCOMPARE(f.isDemo, isDemo);
}

void TestEditorFields::save_data()
{
    QTest::addColumn<QByteArray>("section"); // lines of [game] before the save
    QTest::addColumn<QByteArray>("after"); // its lines after saving what was loaded

    // Loading turns "scumm" into type 3, and saving writes type 3 as "Other", so the stored word
    // changes although nobody edited it.
    QTest::newRow("small scumm becomes Other")
        << QByteArray("longname=A\r\ngametype=scumm\r\ncompatibility=5\r\nbootparamtype=FT\r\n"
                      "languagetype=Dig\r\nIsDemo=0\r\n")
        << QByteArray("longname=A\r\ngametype=Other\r\ncompatibility=5\r\nbootparamtype=FT\r\n"
                      "languagetype=Dig\r\nIsDemo=0\r\n");
    // The 30 loads as -1, and a rating without a choice is written as 21.
    QTest::newRow("rating 30 is saved as 21")
        << QByteArray("longname=A\r\ngametype=SCUMM\r\ncompatibility=30\r\nbootparamtype=\r\n"
                      "languagetype=\r\nIsDemo=1\r\n")
        << QByteArray("longname=A\r\ngametype=SCUMM\r\ncompatibility=21\r\nbootparamtype=\r\n"
                      "languagetype=\r\nIsDemo=1\r\n");
    // Both words load as position 0, whose stored word is empty. The keys stay, with nothing after
    // the equals sign.
    QTest::newRow("unknown words are written empty")
        << QByteArray("longname=A\r\ngametype=SCUMM\r\ncompatibility=1\r\nbootparamtype=Loom\r\n"
                      "languagetype=simon\r\nIsDemo=0\r\n")
        << QByteArray("longname=A\r\ngametype=SCUMM\r\ncompatibility=1\r\nbootparamtype=\r\n"
                      "languagetype=\r\nIsDemo=0\r\n");
    // New keys go after the last line of the section, even after one that is not a key, in the
    // order gametype, compatibility, bootparamtype, languagetype.
    QTest::newRow("missing keys go to the section's end")
        << QByteArray("LongName=A\r\nIsDemo=1\r\nstray line\r\n")
        << QByteArray("longname=A\r\nIsDemo=1\r\nstray line\r\ngametype=Other\r\ncompatibility=21\r\n"
                      "bootparamtype=\r\nlanguagetype=\r\n");
    // Each known key is replaced on its own line and respelled, so COMPATIBILITY becomes
    // compatibility. The unknown foo=bar is left as it is.
    QTest::newRow("keys keep their place and take the written name")
        << QByteArray("COMPATIBILITY=7\r\nfoo=bar\r\nLONGNAME=A\r\nisdemo=1\r\nGameType=Revolution\r\n")
        << QByteArray("compatibility=7\r\nfoo=bar\r\nlongname=A\r\nIsDemo=1\r\ngametype=Revolution\r\n"
                      "bootparamtype=\r\nlanguagetype=\r\n");
    // The second bootparamtype line survives and no third one is added. The missing keys still go
    // to the end, with IsDemo last.
    QTest::newRow("the first of a repeated key is replaced")
        << QByteArray("longname=A\r\nbootparamtype=FOA\r\ngametype=SCUMM\r\nbootparamtype=FOA\r\n")
        << QByteArray("longname=A\r\nbootparamtype=FOA\r\ngametype=SCUMM\r\nbootparamtype=FOA\r\n"
                      "compatibility=21\r\nlanguagetype=\r\nIsDemo=0\r\n");
}

void TestEditorFields::save()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    // The neighbours on both sides show that the save changes keys in the asked-for section only,
    // though each of them has a longname too.
    writeFile(path, "[before]\r\nlongname=B\r\n[game]\r\n" + section + "[after]\r\nlongname=C\r\n");
    // The file is read completely while the arguments are evaluated, before the save starts to
    // rewrite it.
    SaveEditorFields(path, ReadEditorFields(TMemIniFile(path), QStringLiteral("game")));
    // With no comments to put at the top, the file starts with the lone CR line that parts them
    // from the sections. Each section is then closed by one empty line.
    QCOMPARE(
        readFile(path), "\r\r\n[before]\r\nlongname=B\r\n\r\n[game]\r\n" + after + "\r\n[after]\r\nlongname=C\r\n\r\n");
}

void TestEditorFields::rewriteLayout_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Only lines with ; in the first column are gathered. The indented comment and the loose line
    // before the first section are dropped. As there is no [game] yet, it is added at the end.
    QTest::newRow("comments gathered at the top")
        << QByteArray(";one\r\nloose line\r\n\r\n[a]\r\nkey=1\r\n;two\r\n\r\n\r\n[b]\r\n  ;indented\r\n;three")
        << QByteArray(";one\r\n;two\r\n;three\r\n\r\r\n[a]\r\nkey=1\r\n\r\n[b]\r\n\r\n[game]\r\nlongname=N\r\n"
                      "gametype=SCUMM\r\ncompatibility=21\r\nbootparamtype=\r\nlanguagetype=\r\nIsDemo=0\r\n\r\n");
    QTest::newRow("line feeds alone become CR LF")
        << QByteArray(";one\n[game]\nlongname=Old\nx=1\n")
        << QByteArray(";one\r\n\r\r\n[game]\r\nlongname=N\r\nx=1\r\ngametype=SCUMM\r\ncompatibility=21\r\n"
                      "bootparamtype=\r\nlanguagetype=\r\nIsDemo=0\r\n\r\n");
    QTest::newRow("no comments") << QByteArray("[game]\r\n")
                                 << QByteArray("\r\r\n[game]\r\nlongname=N\r\ngametype=SCUMM\r\ncompatibility=21\r\n"
                                               "bootparamtype=\r\nlanguagetype=\r\nIsDemo=0\r\n\r\n");
}

void TestEditorFields::rewriteLayout()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    writeFile(path, before);
    // Fields not set here keep their initial values, which are written as SCUMM, 21, two empty
    // words and 0. A type read from an empty section would be written as Other instead.
    EditorFields f;
    f.target = QStringLiteral("game");
    f.longName = QStringLiteral("N");
    SaveEditorFields(path, f);
    QCOMPARE(readFile(path), after);
    // The lone CR line and the empty lines do not pile up.
    SaveEditorFields(path, f);
    QCOMPARE(readFile(path), after);
}

void TestEditorFields::builtInCatalogueSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    writeFile(path, builtInCatalogue());
    // Only the name is changed after loading, so other differences in the file come from the
    // rewrite itself.
    EditorFields atlantis = ReadEditorFields(TMemIniFile(path), QStringLiteral("atlantis"));
    QCOMPARE(atlantis.bootParam, 5);
    QCOMPARE(atlantis.compatibility, 19);
    atlantis.longName = QStringLiteral("Fate Of Atlantis");
    SaveEditorFields(path, atlantis);

    const QByteArray text = readFile(path);
    // The header has 16 comment lines. Splitting at LF leaves the CR on each, so the loop only has
    // to put the LF back.
    const QList<QByteArray> header = builtInCatalogue().split('\n').mid(0, 16);
    QByteArray expectedTop;
    for (const QByteArray &line : header)
        expectedTop += line + '\n';
    // The empty line that followed the header has become the lone CR line.
    QVERIFY(text.startsWith(expectedTop + "\r\r\n[1grademo]\r\n"));
    // Equal counts show that no comment was lost or doubled in the move to the top.
    QCOMPARE(text.count(";"), builtInCatalogue().count(";"));
    // The rating loses its trailing spaces because its line is written anew. The first
    // bootparamtype is replaced, the second stays, and the missing languagetype is added at the
    // end.
    QVERIFY(text.contains("[atlantis]\r\nlongname=Fate Of Atlantis\r\nIsDemo=0\r\nbootparamtype=FOA\r\n"
                          "compatibility=19\r\ngametype=SCUMM\r\nbootparamtype=FOA\r\nlanguagetype=\r\n\r\n[balloon]"));
    // A line starting with // is not treated as a comment, so it stays in its section and is not
    // moved to the top.
    QVERIFY(text.contains("compatibility=18\r\n//FM Towns Non-Interactive Demos\r\n\r\n["));
    // Every line ends in CR LF, and every section is followed by exactly
    // one empty line.
    QCOMPARE(text.count('\n'), text.count("\r\n"));
    // One less than the 130 sections, because the first follows the lone CR line and does not
    // match this pattern.
    QCOMPARE(text.count("\r\n\r\n["), 129);
    QVERIFY(!text.contains("\r\n\r\n\r\n"));
    QVERIFY(text.endsWith("\r\n\r\n"));
    // The rewrite keeps all sections, in the same order and spelling.
    QCOMPARE(TMemIniFile(path).sectionNames(), TMemIniFile::fromText(builtInCatalogue()).sectionNames());
}

void TestEditorFields::unreadableCatalogue()
{
    QTemporaryDir dir;
    EditorFields f;
    f.target = QStringLiteral("game");
    // A folder in the catalogue's place, and no catalogue at all: both are
    // reported and nothing is written.
    QVERIFY(QDir(dir.path()).mkdir("ScummVMRavolt.ini"));
    // The error must come before anything is replaced: the folder is still a folder afterwards.
    QVERIFY_THROWS_EXCEPTION(AppError, SaveEditorFields(dir.filePath("ScummVMRavolt.ini"), f));
    QVERIFY(QFileInfo(dir.filePath("ScummVMRavolt.ini")).isDir());
    // Saving does not create a catalogue. It needs one to read first, unlike EnsureCatalogueFile,
    // which makes the file when it is missing.
    QVERIFY_THROWS_EXCEPTION(AppError, SaveEditorFields(dir.filePath("missing.ini"), f));
    QVERIFY(!QFile::exists(dir.filePath("missing.ini")));
}

RAVOLT_TEST_GUILESS_MAIN(TestEditorFields)
#include "TestEditorFields.moc"
