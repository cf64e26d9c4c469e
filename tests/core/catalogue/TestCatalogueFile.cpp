/*
 * Checks the built-in catalogue text and the start-up step that puts it on disk. The built-in
 * tests look at Catalogue::builtInCatalogue() in two ways: as raw bytes, where line ends, trailing
 * spaces and repeated keys show, and as a document parsed by TMemIniFile, where section order and
 * stored values show. The on-disk tests point Paths at a temporary launcher folder, call
 * EnsureCatalogueFile and compare its EnsureResult with what the folder then holds. That launcher
 * folder is shared state, so it is set before each such call and reset after each test.
 */
#include "catalogue/CatalogueFile.h"
#include "common/FileSizeLimit.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TMemIniFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using Catalogue::EnsureResult;
using TestSupport::readFile;
using TestSupport::writeFile;

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// runs before its namesake and supplies the rows, and the namesake then runs once per row.
class TestCatalogueFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when one has failed.
    // Without it, the folder set by one test would still be in force in the next, after
    // QTemporaryDir has deleted it.
    void cleanup() { TestEnvironment::resetLauncherFolder(); }

    void builtInHeaderAndLines();
    void builtInSectionsInOrder();
    void builtInCounts();
    void builtInTellingEntries_data();
    void builtInTellingEntries();
    void builtInTypesBelongToTheirGames_data();
    void builtInTypesBelongToTheirGames();

    void firstStartCreatesSecondStartKeeps();
    void existingEntryIsLeftAlone_data();
    void existingEntryIsLeftAlone();
    void unwritablePlaceFails();
    void failedMessageText();
};

// Split at single spaces, so each line of the literal but the last must end in a space. Without
// the one after "zak", the next name would become "zakzakTowns" and the comparison would fail.
static const QStringList Targets = QStringLiteral(
    "1grademo airdemo airport atlantis balloon bb2demo BluesABCTimeDemo catalog catalog2 chase circdemo comi "
    "comidemo dig digdemo digdemoMac digMac dog dottdemo f3-mdemo f4-demo farm farmdemo fate fbdemo fbear fbpack "
    "ff2-demo ff5demo footdemo foxdemo freddemo freddi freddi2 freddi3 freddi4 freddicove ft ftdemo ftMac ftpcdemo "
    "funpack game ihnm ihnm-demo indy3 indy3EGA indy3Towns indy4 indydemo ite ite-demo jungle kinddemo kyra1 "
    "kyra1cd kyra2 kyra2cd kyra3 loom loomcd loomTowns lost maniac maze mi2demo monkey monkey1 monkey2 monkeyEGA "
    "monkeyVGA moondemo mustard pajama pajama2 pajama3 pass pj2demo pj3-demo pjs-demo playfate puttcircus "
    "puttdemo puttmoon puttputt puttrace PuttsFunShop putttime puttzoo queen racedemo samdemo samdemoMac samnmax "
    "samnmax-alt samnmaxMac SamsFunShop sf2-demo sf3-demo simon1acorn simon1amiga simon1cd32 simon1demo simon1dos "
    "simon1talkie simon1win simon2dos simon2mac simon2talkie simon2win sky snmdemo snmidemo socks spyfox spyfox2 "
    "spyozon sword1 sword1demo sword2 sword2alt sword2demo tentacle tentacleMac thinkerk TimeDemo water zak "
    "zakTowns zoodemo")
                                       .split(QLatin1Char(' '));

void TestCatalogueFile::builtInHeaderAndLines()
{
    const QByteArray text = Catalogue::builtInCatalogue();
    // Runs through to the first section line, so an added or lost empty line between the comments
    // and [1grademo] fails as well.
    const QByteArray header = ";This is where the extra settings for games are stored\r\n"
                              ";The [sectionname] corresponds to the game target\r\n"
                              ";\r\n"
                              ";Prefix all comments with ; or they will be deleted when the ini is written to\r\n"
                              ";\r\n"
                              ";Valid Language Types - Sky, Simon, CMI, Maniac, Dig, Sword1\r\n"
                              ";\r\n"
                              ";Valid BootParamType Types - Sword1, DOTT, FT, FTDosDemo, FOA, LoomFMTowns, MI1, MI2, "
                              "MI2Demo, CMI, SamAndMax,\r\n"
                              ";SamAndMaxMacDemo, DigDemo\r\n"
                              ";\r\n"
                              ";Valid GameType Types - SCUMM, Humongous, Revolution, Other\r\n"
                              ";\r\n"
                              ";Valid IsDemo Types - 1, 0\r\n"
                              ";\r\n"
                              ";Valid Compatibility Values - 0-21  (0 to 20 = 0% to 100%. 21 = ?%)\r\n"
                              ";\r\n"
                              "\r\n"
                              "[1grademo]\r\n";
    QVERIFY(text.startsWith(header));
    // An exact size, so a change to the built-in text that alters its length, even by one trailing
    // space, needs a new number here.
    QCOMPARE(text.size(), 14666);
    // A CR LF pair holds one LF and one CR, so all three counts agree only when neither occurs
    // alone. One stray LF would leave 911 pairs but make the next count 912.
    QCOMPARE(text.count("\r\n"), 911);
    QCOMPARE(text.count('\n'), 911); // no bare LF
    QCOMPARE(text.count('\r'), 911); // no bare CR
    QVERIFY(text.endsWith("\r\n"));
}

void TestCatalogueFile::builtInSectionsInOrder()
{
    const TMemIniFile doc = TMemIniFile::fromText(Catalogue::builtInCatalogue());
    QStringList names;
    for (const QByteArray &n : doc.sectionNames())
        names.append(QString::fromLatin1(n));
    // Compared first, so that a lost or doubled section shows up as a plain number before the long
    // lists are compared.
    QCOMPARE(names.size(), 130);
    // Order and letter case both count: "BluesABCTimeDemo" must follow "bb2demo" and keep its
    // capitals.
    QCOMPARE(names, Targets);
    // Key names come in more than one letter case.
    const QByteArray text = Catalogue::builtInCatalogue();
    // Searched in the raw text, because a lookup through the parser does not tell the spellings
    // apart. The leading LF ties each key to the start of a line.
    for (const char *key : { "\nlongname=", "\nLongName=", "\ngametype=", "\nGametype=" })
        QVERIFY2(text.contains(key), key);
    // Asks for the small spelling everywhere, so sections that write LongName, such as [sword1],
    // pass only if the lookup ignores letter case.
    for (const QByteArray &n : doc.sectionNames())
        QVERIFY2(!doc.readString(n, "longname", QByteArray()).isEmpty(), n.constData());
}

void TestCatalogueFile::builtInCounts()
{
    const TMemIniFile doc = TMemIniFile::fromText(Catalogue::builtInCatalogue());
    // These two lists hold the words named in the header comment of the catalogue. The empty word
    // is not among them; a section without the key is skipped below.
    const QByteArrayList bootTypes = { "Sword1", "DOTT", "FT", "FTDosDemo", "FOA", "LoomFMTowns", "MI1", "MI2",
        "MI2Demo", "CMI", "SamAndMax", "SamAndMaxMacDemo", "DigDemo" };
    const QByteArrayList languageTypes = { "Sky", "Simon", "CMI", "Maniac", "Dig", "Sword1" };
    // QByteArray keys compare by exact bytes, so "Other" and "other" get separate counts.
    QMap<QByteArray, int> kinds;
    int demos = 0, boot = 0, language = 0;
    for (const QByteArray &n : doc.sectionNames()) {
        // A section without a game type would be counted under "(none)", a key the expected map
        // lacks, and so fail the comparison at the end.
        ++kinds[doc.readString(n, "gametype", "(none)")];
        const QByteArray isDemo = doc.readString(n, "IsDemo", QByteArray());
        QVERIFY2(isDemo == "0" || isDemo == "1", n.constData());
        demos += isDemo == "1";
        // The default of -1 lies outside the accepted range, so a missing or non-numeric rating
        // fails like a wrong one. Ratings followed by spaces, as in [1grademo], must still read as
        // numbers.
        const int rating = doc.readInteger(n, "compatibility", -1);
        QVERIFY2(rating >= 0 && rating <= 21, n.constData());
        // Reads one value per section, so [atlantis], which has this key twice, adds only one to
        // the count.
        const QByteArray b = doc.readString(n, "bootparamtype", QByteArray());
        if (!b.isEmpty()) {
            ++boot;
            QVERIFY2(bootTypes.contains(b), n.constData());
        }
        const QByteArray l = doc.readString(n, "languagetype", QByteArray());
        if (!l.isEmpty()) {
            ++language;
            QVERIFY2(languageTypes.contains(l), n.constData());
        }
    }
    // The counts add up to the 130 sections: 61 + 42 + 20 + 1 + 6. The single "other" is [queen].
    const QMap<QByteArray, int> expectedKinds { { "Humongous", 61 }, { "SCUMM", 42 }, { "Other", 20 }, { "other", 1 },
        { "Revolution", 6 } };
    QCOMPARE(kinds, expectedKinds);
    QCOMPARE(demos, 45);
    QCOMPARE(boot, 23);
    QCOMPARE(language, 19);
}

void TestCatalogueFile::builtInTellingEntries_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("1grademo") << QByteArray("[1grademo]\r\nlongname=Big Thinkers First Grade (Demo)\r\n"
                                            "gametype=Humongous\r\nIsDemo=1\r\ncompatibility=2    \r\n");
    // Has bootparamtype twice and spaces after the rating. Both are part of the text and are
    // compared as they stand.
    QTest::newRow("atlantis") << QByteArray("[atlantis]\r\nlongname=Indiana Jones And The Fate Of Atlantis\r\n"
                                            "IsDemo=0\r\nbootparamtype=FOA\r\ncompatibility=19   \r\n"
                                            "gametype=SCUMM\r\nbootparamtype=FOA\r\n");
    QTest::newRow("comi") << QByteArray("[comi]\r\nlongname=Monkey Island 3 (CMI)\r\nlanguagetype=CMI\r\n"
                                        "gametype=SCUMM\r\nIsDemo=0\r\nbootparamtype=CMI\r\ncompatibility=17\r\n");
    QTest::newRow("sword1") << QByteArray("[sword1]\r\nLongName=Broken Sword 1\r\ngametype=Revolution\r\nIsDemo=0\r\n"
                                          "compatibility=19\r\nlanguagetype=Sword1\r\nbootparamtype=Sword1\r\n");
    QTest::newRow("simon2win") << QByteArray(
        "[simon2win]\r\nLongName=Simon The Sorcerer 2 Talkie (Windows)\r\n"
        "gametype=Other\r\nIsDemo=0\r\ncompatibility=21\r\nlanguagetype=Simon\r\n");
    // The last line starts with // and not with ;, so it is an ordinary line belonging to this
    // section.
    QTest::newRow("zakTowns") << QByteArray("[zakTowns]\r\nLongName=Zak McKracken (256 Colour FM Towns Version)\r\n"
                                            "gametype=SCUMM\r\nIsDemo=0\r\ncompatibility=18\r\n"
                                            "//FM Towns Non-Interactive Demos\r\n");
}

void TestCatalogueFile::builtInTellingEntries()
{
    // Compares text and not parsed values, so key order, key spelling and trailing spaces all
    // matter.
    QFETCH(QByteArray, block);
    // Each block is followed by an empty line: it is the whole section.
    QVERIFY(Catalogue::builtInCatalogue().contains(block + "\r\n"));
}

void TestCatalogueFile::builtInTypesBelongToTheirGames_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    const struct {
        const char *target, *key, *value;
    } rows[] = {
        { "sword1", "bootparamtype", "Sword1" },
        { "comi", "bootparamtype", "CMI" },
        { "atlantis", "bootparamtype", "FOA" },
        { "ft", "bootparamtype", "FT" },
        { "ftpcdemo", "bootparamtype", "FTDosDemo" },
        { "tentacle", "bootparamtype", "DOTT" },
        { "samnmax", "bootparamtype", "SamAndMax" },
        { "samdemoMac", "bootparamtype", "SamAndMaxMacDemo" },
        { "monkey", "bootparamtype", "MI1" },
        { "monkey2", "bootparamtype", "MI2" },
        { "mi2demo", "bootparamtype", "MI2Demo" },
        { "digdemo", "bootparamtype", "DigDemo" },
        { "loomTowns", "bootparamtype", "LoomFMTowns" },
        { "sky", "languagetype", "Sky" },
        { "simon1dos", "languagetype", "Simon" },
        { "simon2win", "languagetype", "Simon" },
        { "dig", "languagetype", "Dig" },
        { "maniac", "languagetype", "Maniac" },
        { "zak", "languagetype", "Maniac" },
        { "comi", "languagetype", "CMI" },
        { "sword1", "languagetype", "Sword1" },
        { "queen", "gametype", "other" },
        { "sky", "gametype", "Revolution" },
    };
    // The row name joins target and key, which keeps games listed for two keys apart, such as
    // "comi bootparamtype" and "comi languagetype".
    for (const auto &r : rows)
        QTest::addRow("%s %s", r.target, r.key) << QByteArray(r.target) << QByteArray(r.key) << QByteArray(r.value);
}

void TestCatalogueFile::builtInTypesBelongToTheirGames()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    const TMemIniFile doc = TMemIniFile::fromText(Catalogue::builtInCatalogue());
    // The key is found whatever its letter case, but the value must match exactly: "Other" would
    // fail for [queen].
    QCOMPARE(doc.readString(target, key, QByteArray()), value);
}

void TestCatalogueFile::firstStartCreatesSecondStartKeeps()
{
    QTemporaryDir dir;
    Paths::setLauncherFolder(dir.path());
    const QString path = dir.filePath("ScummVMRavolt.ini");
    // The file name follows the launcher folder set just before, so the calls below work inside
    // the temporary folder.
    QCOMPARE(Catalogue::catalogueFileName(), path);

    QCOMPARE(Catalogue::EnsureCatalogueFile(), EnsureResult::Created);
    QCOMPARE(readFile(path), Catalogue::builtInCatalogue());
    // The new catalogue must be the only file listed, with no helper file left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "ScummVMRavolt.ini" });

    // Differs from the built-in text, so a second start that wrote the catalogue again would be
    // noticed.
    const QByteArray edited = "[monkey]\r\nlongname=Edited\r\n";
    writeFile(path, edited);
    QCOMPARE(Catalogue::EnsureCatalogueFile(), EnsureResult::Existed);
    QCOMPARE(readFile(path), edited);
}

void TestCatalogueFile::existingEntryIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    // A file of zero bytes still counts as existing and is not filled.
    QTest::newRow("empty file") << "empty";
    QTest::newRow("folder of that name") << "folder";
    // QFile::exists follows links and reports false for this one, so a check built on it alone
    // would take the place for free.
    QTest::newRow("dangling link") << "link";
}

void TestCatalogueFile::existingEntryIsLeftAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    Paths::setLauncherFolder(dir.path());
    const QString path = dir.filePath("ScummVMRavolt.ini");
    if (kind == "empty")
        writeFile(path, QByteArray());
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("ScummVMRavolt.ini"));
    else
        QVERIFY(QFile::link(dir.filePath("elsewhere.ini"), path));

    QCOMPARE(Catalogue::EnsureCatalogueFile(), EnsureResult::Existed);
    // Shows that nothing was written through the link, which would have created its target. In the
    // other two rows no such file is ever involved.
    QVERIFY(!QFile::exists(dir.filePath("elsewhere.ini")));
    if (kind == "empty")
        QCOMPARE(readFile(path), QByteArray());
}

void TestCatalogueFile::unwritablePlaceFails()
{
    QTemporaryDir dir;
    // A launcher folder that is not there, as on a disc image.
    Paths::setLauncherFolder(dir.filePath("gone"));
    // The missing folder is not created on the way; the call reports failure.
    QCOMPARE(Catalogue::EnsureCatalogueFile(), EnsureResult::Failed);

    // A read-only folder stops everyone but root; a file-size limit stops root too.
    QVERIFY(QDir(dir.path()).mkdir("ro"));
    Paths::setLauncherFolder(dir.filePath("ro"));
    // Reading and entering stay allowed, so the folder can still be listed while new files are
    // refused.
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
    // The lambda keeps the limit's lifetime to this one call, so it does not reach the steps that
    // follow. At 1024 bytes it is far below the 14666 the catalogue needs.
    const EnsureResult result = [] {
        const FileSizeLimit limit(1024);
        return Catalogue::EnsureCatalogueFile();
    }();
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the folder read-only when QTemporaryDir removes it.
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, EnsureResult::Failed);
    // Hidden files are listed too, so a partly written file under a dotted name would also be
    // found.
    QCOMPARE(QDir(dir.filePath("ro")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestCatalogueFile::failedMessageText()
{
    // The lines are parted by a bare CR: with CR LF, the second and third parts would begin with a
    // LF and not match. The spaces before the breaks belong to the text.
    QCOMPARE(Catalogue::CreateFailedMessage.split(QLatin1Char('\r')),
        QStringList({ "Could not find or create ScummVMRavolt.ini ",
            "It is possible that you are running from a read-only location, like a cd ", "Ravolt will now close :~" }));
}

// The class is declared in this source file and not in a header, so its moc output has to be
// included after it.
RAVOLT_TEST_GUILESS_MAIN(TestCatalogueFile)
#include "TestCatalogueFile.moc"
