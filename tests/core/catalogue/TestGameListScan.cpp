// The one-pass fill from the catalogue's bytes against the two steps over
// TMemIniFile, which stay the reference for what a list shows.
#include "catalogue/CatalogueFile.h"
#include "catalogue/GameFilter.h"
#include "catalogue/GameList.h"
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TMemIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::writeFile;
using namespace Catalogue;

namespace
{

// The reference: loads the list, then reads the same catalogue file again for the glyphs. The file
// must not change between the two calls.
GameList twoSteps(int filter, const QString &catalogueFile, const QString &scummvmIni)
{
    GameList list = LoadGameList(filter, catalogueFile, scummvmIni);
    ApplyCompatibilityGlyphs(list.items, catalogueFile);
    return list;
}

// A failing QCOMPARE returns only from this helper, not from the test that called it. Callers must
// therefore ask QTest::currentTestFailed() afterwards and stop on their own.
void compareLists(const GameList &actual, const GameList &expected)
{
    QCOMPARE(actual.items, expected.items);
    // Compared first, because value_or turns a missing caption into an empty one and would hide
    // the difference.
    QCOMPARE(actual.caption.has_value(), expected.caption.has_value());
    QCOMPARE(actual.caption.value_or(QString()), expected.caption.value_or(QString()));
    QCOMPARE(actual.checkedMenuPosition, expected.checkedMenuPosition);
    QCOMPARE(actual.error, expected.error);
}

// A literal that may hold NUL bytes.
template <size_t N> QByteArray bytes(const char (&text)[N])
{
    // N counts the closing NUL of the literal, so it is taken off: "[\0]" has N = 4 and gives
    // three bytes. Taking the array by reference keeps its length, where a plain pointer would end
    // at the first NUL.
    return QByteArray(text, qsizetype(N - 1));
}

} // namespace

// Runs the same catalogue through the one-pass fill and through twoSteps, and demands equal items,
// caption, menu position and error. The rows hold no expected results, so a new odd case needs
// only its bytes; what it should show is decided by the reference. One test varies the content of
// a good file, the other puts something else in the file's place.
class TestGameListScan : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTwoSteps_data();
    void sameAsTwoSteps();
    void oddFilesSameErrors_data();
    void oddFilesSameErrors();

private:
    // Shared by all rows and not emptied between them. The content test overwrites its two files
    // each time, and the odd-file test uses a name of its own and clears it itself.
    QTemporaryDir m_dir;
};

void TestGameListScan::sameAsTwoSteps_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    // An ordinary section body, for rows where the odd part lies outside the keys.
    const QByteArray game = "longname=Game\r\ngametype=SCUMM\r\nIsDemo=0\r\ncompatibility=4\r\n";
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("only comments and blanks") << QByteArray(";a\r\n\r\n  ; b\r\n\t\r\n");
    QTest::newRow("lines before the first section") << QByteArray("longname=Stray\r\nno equals\r\n[g]\r\n" + game);
    QTest::newRow("repeated sections, other letter case")
        << QByteArray("[Monkey]\r\nlongname=First\r\ncompatibility=2\r\n[MONKEY]\r\nlongname=Second\r\nIsDemo=1\r\n"
                      "[monkey]\r\ngametype=HUMONGOUS\r\n[b]\r\nlongname=B\r\n");
    QTest::newRow("repeated keys, first wins")
        << QByteArray("[g]\r\nlongname=One\r\nLONGNAME=Two\r\ngametype=Other\r\ngametype=SCUMM\r\n"
                      "IsDemo=1\r\nisdemo=0\r\ncompatibility=3\r\nCompatibility=9\r\n");
    QTest::newRow("keys in other case, blanks around =")
        << QByteArray("[g]\r\n  LongName \t=  Spaced Name  \r\n GAMETYPE= revolution\r\nisDEMO =0x1\r\n"
                      "COMPATIBILITY  =  12 \r\n");
    QTest::newRow("empty values and keys")
        << QByteArray("[g]\r\nlongname=\r\ngametype=\r\nIsDemo=\r\ncompatibility=\r\n=x\r\n[h]\r\n=\r\n");
    // A line without = is no key, even if it reads longname, so it must not get in the way of the
    // real longname after it.
    QTest::newRow("line without = holding a key name")
        << QByteArray("[g]\r\nlongname\r\ncompatibility\r\nlongname=Later\r\n");
    QTest::newRow("comments inside sections")
        << QByteArray("[g]\r\n;longname=Hidden\r\n  ;compatibility=1\r\nlongname=Shown\r\n; [h]\r\n");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[g]\r\n" + game + "[h]\r\nlongname=H\r\n");
    // A second mark is no longer at the start of the file and stands in front of the first header,
    // so that header may be read differently than in the row above.
    QTest::newRow("byte-order mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[g]\r\n" + game);
    QTest::newRow("CR only") << QByteArray("[g]\rlongname=G\rgametype=other\r[h]\rlongname=H\rIsDemo=1\r");
    // Mixes LF, CR and CR LF, with a CR directly before a CR LF, and ends in a header without a
    // line end.
    QTest::newRow("LF only and mixed") << QByteArray(
        "[g]\nlongname=G\r\n\r\r\n[h]\n\nlongname=H\ncompatibility=5\r[i]");
    QTest::newRow("no line end at the end") << QByteArray("[g]\r\nlongname=Last");
    QTest::newRow("NUL bytes") << bytes(
        "[g\0x]\r\nlongname=A\0B\r\ngametype=SCUMM\0\r\nIsDemo=1\0\r\ncompatibility=3\0\r\n"
        "[\0]\r\nlongname=Nul\r\n");
    // E9 and C9 are é and É in Windows-1252, so [café] and [CAFÉ] test whether letter case is
    // ignored beyond ASCII too. The next row does the same with the two-byte UTF-8 forms.
    QTest::newRow("Windows-1252 names") << QByteArray(
        "[caf\xE9]\r\nlongname=Caf\xE9 \x93quoted\x94 \x80\r\n[CAF\xC9]\r\nlongname=Other\r\n"
        "[\xE9t\xE9]\r\nlongname=\xC9t\xE9\r\n");
    QTest::newRow("UTF-8 names") << QByteArray(
        "[caf\xC3\xA9]\r\nlongname=Caf\xC3\xA9 \xE2\x80\x9C\xE2\x80\x9D\r\n[\xC3\x89T\xC3\x89]\r\n"
        "longname=\xC3\x89t\xC3\xA9\r\n");
    // Flags around the limits of 32-bit integers: 2147483648 is one above the largest signed
    // value, 4294967296 is one above the largest unsigned one, and its low 32 bits are all zero.
    // The others are incomplete or are no numbers.
    QTest::newRow("demo flags and ratings as numbers")
        << QByteArray("[a]\r\nIsDemo=0x0\r\ncompatibility=0x10\r\n[b]\r\nIsDemo=-1\r\n[c]\r\nIsDemo=+0\r\n"
                      "[d]\r\nIsDemo=4294967296\r\n[e]\r\nIsDemo=0xFFFFFFFF\r\n[f]\r\nIsDemo=0x100000000\r\n"
                      "[g]\r\nIsDemo=2147483648\r\n[h]\r\nIsDemo=-2147483648\r\n[i]\r\nIsDemo=yes\r\n"
                      "[j]\r\nIsDemo=0x\r\n[k]\r\nIsDemo=1 0\r\n[l]\r\nIsDemo=-\r\n[m]\r\nIsDemo=0X1\r\n"
                      "[n]\r\ncompatibility=-3\r\n[o]\r\ncompatibility=99999999999\r\n");
    QTest::newRow("game types in any case")
        << bytes("[a]\r\ngametype=scumm\r\n[b]\r\ngametype=HuMoNgOuS\r\n[c]\r\ngametype=Revolution \r\n"
                 "[d]\r\ngametype=OTHERS\r\n[e]\r\ngametype=SCUMM\0\r\n[f]\r\ngametype=sc\xFCmm\r\n");
    QTest::newRow("missing keys") << QByteArray("[a]\r\n[b]\r\nlongname=B\r\n[c]\r\nfoo=bar\r\n");
    QTest::newRow("nameless sections") << QByteArray(
        "[]\r\nlongname=None\r\n[ ]\r\nlongname=Blank\r\n[g]\r\nlongname=G\r\n");
    QTest::newRow("only a nameless section") << QByteArray("[]\r\nlongname=None\r\n");
    QTest::newRow("headers with blanks and brackets")
        << QByteArray("[ g ]\r\nlongname=G\r\n[[h]]\r\nlongname=H\r\n[i\r\nlongname=I\r\n [j] \r\nlongname=J\r\n"
                      "[k]x\r\nlongname=K\r\n");
    // Here the target read from the item text differs from the section name: [c<!--d] reads as d,
    // and [h<!] as no target. The one-pass fill has to arrive at the same glyphs.
    QTest::newRow("targets that look like item text")
        << QByteArray("[c<!--d]\r\nlongname=Odd\r\ncompatibility=7\r\n[d]\r\ncompatibility=9\r\n"
                      "[e-->]\r\nlongname=E\r\n[h<!]\r\ncompatibility=1\r\n[i<!-]\r\ncompatibility=2\r\n"
                      "[]\r\ncompatibility=11\r\n[f]\r\nlongname=Tag<!--inside\r\ncompatibility=5\" x\r\n");
    QTest::newRow("installed names in other case")
        << QByteArray("[Monkey]\r\nlongname=M\r\n[sky]\r\nlongname=S\r\n[caf\xE9]\r\nlongname=C\r\n");
    QTest::newRow("built-in catalogue") << builtInCatalogue();
}

// Tests both entrances of the one-pass fill, from a file and from bytes already in memory, against
// the same expected list.
void TestGameListScan::sameAsTwoSteps()
{
    QFETCH(QByteArray, catalogue);
    const QString file = m_dir.filePath("ScummVMRavolt.ini");
    const QString config = m_dir.filePath("scummvm.ini");
    writeFile(file, catalogue);
    // Gives the installed filter something to match in several rows, with letter case unlike the
    // catalogue's, a name beyond ASCII and one with a comment mark.
    writeFile(config, "[scummvm]\r\n[MONKEY]\r\n[g]\r\n[Caf\xC3\xA9]\r\n[c<!--d]\r\n[atlantis]\r\n");
    // 0 to 7 are the known filters, and 8 adds the unknown one, which must give an empty list in
    // the same way.
    for (int filter = 0; filter <= 8; ++filter) {
        const GameList expected = twoSteps(filter, file, config);
        compareLists(LoadGameListWithGlyphs(filter, file, config), expected);
        // Stops at the first difference, and the warning adds the filter, which the comparison's
        // own message does not show.
        if (QTest::currentTestFailed()) {
            qWarning("from the file, filter %d", filter);
            return;
        }
        // Gets the same bytes without a file name, so any difference from the call above comes
        // from how the file is read.
        compareLists(LoadGameListWithGlyphsFromText(filter, catalogue, config), expected);
        if (QTest::currentTestFailed()) {
            qWarning("from the text, filter %d", filter);
            return;
        }
    }
}

void TestGameListScan::oddFilesSameErrors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to nothing") << "dangling";
}

void TestGameListScan::oddFilesSameErrors()
{
    QFETCH(QString, kind);
    const QString file = m_dir.filePath("odd.ini");
    // Clears what the previous row left: the first call removes a link or FIFO, the second a
    // folder. The row "missing" then creates nothing.
    QFile::remove(file);
    QDir(file).removeRecursively();
    QStringList fifos;
    if (kind == "folder")
        QVERIFY(QDir().mkdir(file));
    else if (kind == "fifo")
        QVERIFY(OddFiles::makeFifo(file));
    else if (kind == "dangling")
        QVERIFY(OddFiles::makeLink(file + ".gone", file));
    if (kind == "fifo")
        fifos << file;

    // Set up before the first load, as a FIFO without a writer could block it. It covers all
    // filters and both ways of loading.
    const OddFiles::FifoWatchdog watchdog(fifos);
    for (int filter = 0; filter <= 7; ++filter) {
        const GameList list = LoadGameListWithGlyphs(filter, file, QString());
        compareLists(list, twoSteps(filter, file, QString()));
        if (QTest::currentTestFailed()) {
            qWarning("filter %d", filter);
            return;
        }
        // Equal errors alone could both be empty, so this also demands a message for each odd kind
        // and none for a missing file, whatever the filter.
        QCOMPARE(list.error.isEmpty(), kind == "missing");
    }
    QVERIFY2(!watchdog.fired(), "the fill waited on the FIFO");
}

RAVOLT_TEST_GUILESS_MAIN(TestGameListScan)
#include "TestGameListScan.moc"
