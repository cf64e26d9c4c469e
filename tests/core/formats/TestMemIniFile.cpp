/*
 * Checks how TMemIniFile parses INI bytes, answers typed reads, applies edits and writes itself
 * back to disk. Most cases build a document from bytes with fromText() and compare what a read or
 * text() returns. The disk cases work in a temporary folder of their own: they construct the
 * document from a path, change it in memory, call save(), and compare the raw file or a second
 * load. Names and values travel as QByteArray, so the expectations are exact bytes rather than
 * decoded characters.
 */
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TMemIniFile.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;

// Qt Test runs the private slots as tests. A slot whose name ends in _data only fills a table, and
// the slot of the same name without that ending then runs once per row.
class TestMemIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readString_data();
    void readString();
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void sectionNames_data();
    void sectionNames();
    void edits_data();
    void edits();
    void repeatedKeyChangedAndSaved();
    void bytesSurviveRoundTrip();
    void missingFileIsEmptyAndSaveCreatesIt();
    void unreadablePlacesNeverReplaced_data();
    void unreadablePlacesNeverReplaced();
    void hugeAndGarbageInput();
};

void TestMemIniFile::readString_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected"); // "<default>" when the default comes back

    // Blanks go in four places: around the header line, inside its brackets, and on both sides of
    // the key and of the value.
    QTest::newRow("trimmed") << QByteArray("  [ sec ]  \r\n  key  =  value  \r\n") << QByteArray("sec")
                             << QByteArray("key") << QByteArray("value");
    QTest::newRow("trailing blanks of a rating") << QByteArray("[g]\r\ncompatibility=10   \r\n") << QByteArray("g")
                                                 << QByteArray("compatibility") << QByteArray("10");
    QTest::newRow("case-insensitive names") << QByteArray("[MonKey]\r\nLongName=x\r\n") << QByteArray("monkey")
                                            << QByteArray("LONGNAME") << QByteArray("x");
    // K=2 counts as a repeat of k=1 because names ignore case, and the read stops at the first
    // match.
    QTest::newRow("first key wins") << QByteArray("[s]\r\nk=1\r\nK=2\r\n") << QByteArray("s") << QByteArray("k")
                                    << QByteArray("1");
    // [S] is a second section of the same name and is not merged into the first. The read looks
    // for j in the first [s], finds only k there, and returns the default.
    QTest::newRow("first section wins") << QByteArray("[s]\r\nk=1\r\n[S]\r\nk=2\r\nj=3\r\n") << QByteArray("s")
                                        << QByteArray("j") << QByteArray("<default>");
    // A key that is present with nothing after the = gives empty bytes. Only a key that is absent
    // gives the default.
    QTest::newRow("empty value is not the default")
        << QByteArray("[s]\r\nk=\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("");
    QTest::newRow("comment dropped") << QByteArray("[s]\r\n;k=1\r\n") << QByteArray("s") << QByteArray(";k")
                                     << QByteArray("<default>");
    // The first line is a comment, so k=1 stands before any section and is dropped. The real [t]
    // further down then has no keys.
    QTest::newRow("commented header opens nothing")
        << QByteArray(";[t]\r\nk=1\r\n[t]\r\n") << QByteArray("t") << QByteArray("k") << QByteArray("<default>");
    QTest::newRow("lines before first section dropped")
        << QByteArray("k=1\r\n[s]\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("<default>");
    QTest::newRow("line without = is no key")
        << QByteArray("[s]\r\nstray\r\nk=v\r\n") << QByteArray("s") << QByteArray("stray") << QByteArray("<default>");
    // The line is split at its first =, so later ones belong to the value.
    QTest::newRow("value holds =") << QByteArray("[s]\r\nk=a=b\r\n") << QByteArray("s") << QByteArray("k")
                                   << QByteArray("a=b");
    QTest::newRow("LF only, no final end")
        << QByteArray("[s]\nk=v") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    QTest::newRow("CR only") << QByteArray("[s]\rk=v\r[t]\rk=w\r") << QByteArray("t") << QByteArray("k")
                             << QByteArray("w");
    // The mark has to be skipped before the first line is looked at. Otherwise that line would not
    // start with [, no section would open, and k would be lost with it.
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF[s]\r\nk=v\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    // The lengths 12 and 3 are needed because QByteArray stops at the first NUL when it is built
    // from a plain literal. Without them both the input and the expectation would end after the a.
    QTest::newRow("NUL inside a value") << QByteArray("[s]\r\nk=a\0b\r\n", 12) << QByteArray("s") << QByteArray("k")
                                        << QByteArray("a\0b", 3);
    // These single bytes above 0x7F are not valid UTF-8. They must come back unchanged, which a
    // pass through a UTF-8 decoder would not allow.
    QTest::newRow("Windows-1252 bytes") << QByteArray("[s]\r\nk=Caf\xE9 \x93x\x94\r\n") << QByteArray("s")
                                        << QByteArray("k") << QByteArray("Caf\xE9 \x93x\x94");
    QTest::newRow("UTF-8 bytes") << QByteArray("[s]\r\npath=/home/j\xC3\xBCrgen\r\n") << QByteArray("s")
                                 << QByteArray("path") << QByteArray("/home/j\xC3\xBCrgen");
}

void TestMemIniFile::readString()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    const TMemIniFile doc = TMemIniFile::fromText(text);
    QCOMPARE(doc.readString(section, key, "<default>"), expected);
}

void TestMemIniFile::readInteger_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("decimal") << QByteArray("192") << 192;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("hex") << QByteArray("0x1F") << 31;
    QTest::newRow("hex capital X") << QByteArray("0X1f") << 31;
    // Hex is taken as a 32-bit pattern, so eight F digits give -1 instead of counting as too big.
    // Decimal has no such wrap: 2147483648 in a later row gives the default.
    QTest::newRow("hex all bits") << QByteArray("0xFFFFFFFF") << -1;
    QTest::newRow("lone 0x") << QByteArray("0x") << -99;
    QTest::newRow("word") << QByteArray("abc") << -99;
    QTest::newRow("number then word") << QByteArray("12abc") << -99;
    QTest::newRow("empty") << QByteArray("") << -99;
    QTest::newRow("too big") << QByteArray("2147483648") << -99;
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not be an int expression.
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1);
    QTest::newRow("fraction") << QByteArray("1.5") << -99;
}

void TestMemIniFile::readInteger()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    const TMemIniFile doc = TMemIniFile::fromText("[s]\r\nk=" + value + "\r\n");
    // No row holds -99 as its text, so getting -99 back means the value was refused and the
    // default used.
    QCOMPARE(doc.readInteger("s", "k", -99), expected);
}

void TestMemIniFile::readBool_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    // In the number rows the default is the opposite of the expected result, so a read that merely
    // returned the default would fail.
    QTest::newRow("1") << QByteArray("[s]\r\nk=1") << false << true;
    QTest::newRow("0") << QByteArray("[s]\r\nk=0") << true << false;
    QTest::newRow("any other number") << QByteArray("[s]\r\nk=5") << false << true;
    // A word, even "true", is not a number and falls back to the default. Two rows with opposite
    // defaults are needed to show that the word itself has no say.
    QTest::newRow("word gives default on") << QByteArray("[s]\r\nk=true") << true << true;
    QTest::newRow("word gives default off") << QByteArray("[s]\r\nk=true") << false << false;
    QTest::newRow("missing") << QByteArray("[s]") << true << true;
}

void TestMemIniFile::readBool()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    QCOMPARE(TMemIniFile::fromText(text).readBool("s", "k", def), expected);
}

void TestMemIniFile::sectionNames_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("expected");
    // Repeats are listed as they stand in the text, even though a read by name reaches only the
    // first of them.
    QTest::newRow("file order with repeats") << QByteArray("[b]\r\n[a]\r\n[B]\r\n") << QByteArrayList { "b", "a", "B" };
    QTest::newRow("empty name") << QByteArray("[]\r\nk=v\r\n") << QByteArrayList { "" };
    QTest::newRow("no sections") << QByteArray("k=v\r\n;c\r\n") << QByteArrayList {};
    // The name runs to the last ] of the line, giving a]b and not a.
    QTest::newRow("bracket inside") << QByteArray("[a]b]\r\n") << QByteArrayList { "a]b" };
    QTest::newRow("not closed") << QByteArray("[a\r\n") << QByteArrayList {};
}

void TestMemIniFile::sectionNames()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, expected);
    QCOMPARE(TMemIniFile::fromText(text).sectionNames(), expected);
}

void TestMemIniFile::edits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("op"); // w:section:key:value | d:section:key | e:section
    QTest::addColumn<QByteArray>("expected");

    // The base text has no blank lines, while text() writes one after each section. That is why
    // the expected results carry an extra line end even where the edit changed nothing.
    const QByteArray base = "[a]\r\nk=1\r\nj=2\r\n[b]\r\nx=3\r\n";
    // The key line takes the writer's spelling K and stays ahead of j, while the header keeps its
    // own spelling [a].
    QTest::newRow("replace keeps place, writer's case")
        << base << "w:A:K:9" << QByteArray("[a]\r\nK=9\r\nj=2\r\n\r\n[b]\r\nx=3\r\n\r\n");
    QTest::newRow("new key at section end")
        << base << "w:a:new:v" << QByteArray("[a]\r\nk=1\r\nj=2\r\nnew=v\r\n\r\n[b]\r\nx=3\r\n\r\n");
    QTest::newRow("new section at end") << base << "w:c:y:4"
                                        << QByteArray("[a]\r\nk=1\r\nj=2\r\n\r\n[b]\r\nx=3\r\n\r\n[c]\r\ny=4\r\n\r\n");
    // Only the first match goes. k=2 remains and becomes the value a later read would find.
    QTest::newRow("delete first match") << QByteArray("[a]\r\nk=1\r\nk=2\r\n") << "d:a:K"
                                        << QByteArray("[a]\r\nk=2\r\n\r\n");
    QTest::newRow("delete missing") << base << "d:a:zz" << QByteArray("[a]\r\nk=1\r\nj=2\r\n\r\n[b]\r\nx=3\r\n\r\n");
    QTest::newRow("erase section") << base << "e:A" << QByteArray("[b]\r\nx=3\r\n\r\n");
    // The line feed becomes a blank, so "1\n[evil]" is stored as "1 [evil]". Written as it is, the
    // second part would be parsed as a section header on the next load.
    QTest::newRow("line break in value stays one line")
        << base << "w:b:x:1\n[evil]" << QByteArray("[a]\r\nk=1\r\nj=2\r\n\r\n[b]\r\nx=1 [evil]\r\n\r\n");
    // A line without = can't be read as a key, yet it has to survive an edit of its neighbours.
    QTest::newRow("stray line kept") << QByteArray("[z]\r\nk=1\r\n//note\r\n") << "w:z:k:2"
                                     << QByteArray("[z]\r\nk=2\r\n//note\r\n\r\n");
}

void TestMemIniFile::edits()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, op);
    QFETCH(QByteArray, expected);
    TMemIniFile doc = TMemIniFile::fromText(text);
    // Fields are cut at each colon, so a name or value in an op can't hold one itself.
    const QList<QByteArray> parts = op.toUtf8().split(':');
    if (parts[0] == "w")
        doc.writeString(parts[1], parts[2], parts[3]);
    else if (parts[0] == "d")
        doc.deleteKey(parts[1], parts[2]);
    else
        doc.eraseSection(parts[1]);
    QCOMPARE(doc.text(), expected);
}

void TestMemIniFile::repeatedKeyChangedAndSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    // The sample mixes comment lines, trailing blanks, doubled blank lines and a repeated key.
    // After a save the comments and trailing blanks are gone and one blank line follows each
    // section.
    writeFile(path,
        ";This is where the extra settings for games are stored\r\n;\r\n\r\n"
        "[atlantis]\r\nbootparamtype=FOA\r\ncompatibility=19   \r\nbootparamtype=FOA\r\n\r\n\r\n"
        "[zak]\r\nlongname=Zak\r\n");
    TMemIniFile doc(path);
    // Only the first bootparamtype changes; the second keeps FOA in the saved file. Reads take the
    // first match, so the reload at the end still sees MI1.
    doc.writeString("atlantis", "bootparamtype", "MI1");
    doc.writeInteger("zak", "compatibility", 18);
    doc.save();
    QCOMPARE(readFile(path),
        QByteArray("[atlantis]\r\nbootparamtype=MI1\r\ncompatibility=19\r\nbootparamtype=FOA\r\n\r\n"
                   "[zak]\r\nlongname=Zak\r\ncompatibility=18\r\n\r\n"));
    QCOMPARE(TMemIniFile(path).readString("atlantis", "bootparamtype", ""), QByteArray("MI1"));
}

void TestMemIniFile::bytesSurviveRoundTrip()
{
    QByteArray all;
    // Starting at 0x21 leaves out NUL, line ends and the blank, which could be trimmed or end the
    // line. The counter is an int so that it can reach 0x100 and stop the loop, which a byte could
    // not.
    for (int c = 0x21; c < 0x100; ++c) {
        if (c != '=')
            all += char(c);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("x.ini");
    TMemIniFile doc(path);
    doc.writeString("s\xE9", "k\xC3\xA4", all);
    doc.save();
    const TMemIniFile back(path);
    QCOMPARE(back.sectionNames(), QByteArrayList { "s\xE9" });
    // The names are asked for with capital S and K but the same high bytes, so case is ignored for
    // the letters while the bytes beside them still match.
    QCOMPARE(back.readString("S\xE9", "K\xC3\xA4", ""), all);
}

void TestMemIniFile::missingFileIsEmptyAndSaveCreatesIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVM.ini");
    TMemIniFile doc(path);
    // A file that does not exist counts as a good read of an empty document, unlike one that
    // exists but can't be read.
    QVERIFY(doc.readOk());
    QVERIFY(doc.sectionNames().isEmpty());
    doc.writeString("sky", "path", "/g");
    doc.save();
    QCOMPARE(readFile(path), QByteArray("[sky]\r\npath=/g\r\n\r\n"));
}

void TestMemIniFile::unreadablePlacesNeverReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder where the file should be") << "folder";
    QTest::newRow("missing parent folder") << "noparent";
    QTest::newRow("unreadable file") << "unreadable";
    QTest::newRow("FIFO") << "fifo";
}

void TestMemIniFile::unreadablePlacesNeverReplaced()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath("ScummVM.ini");
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("ScummVM.ini"));
    } else if (kind == "noparent") {
        // The file is merely absent here, so reading succeeds with an empty document. The save is
        // what fails, because the parent folder is not created for it.
        path = dir.filePath("gone/ScummVM.ini");
    } else if (kind == "fifo") {
        QVERIFY(OddFiles::makeFifo(path));
    } else {
        writeFile(path, "[keep]\r\nk=v\r\n");
        QFile::setPermissions(path, QFileDevice::Permissions());
        // Some users, such as root, can open a file that has no permission bits. The row would
        // prove nothing for them, so it is skipped.
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this user reads every file");
    }
    // Set up before the document is constructed, because opening a FIFO for reading can block
    // until a writer comes. The other kinds pass an empty list.
    const OddFiles::FifoWatchdog watchdog(kind == "fifo" ? QStringList { path } : QStringList());
    TMemIniFile doc(path);
    QVERIFY2(!watchdog.fired(), "the read waited on the FIFO");
    QCOMPARE(doc.readOk(), kind == "noparent");
    QVERIFY(doc.sectionNames().isEmpty());
    // An edit is accepted in memory even after a failed read. The refusal comes from save(), as an
    // EIniFileError naming the path.
    doc.writeString("s", "k", "v");
    try {
        doc.save();
        QFAIL("save reported success");
    } catch (const EIniFileError &e) {
        QCOMPARE(e.message(), QStringLiteral("Unable to write to %1").arg(path));
    }
    // A save that put a new file in place of the FIFO would turn the path into a regular file.
    if (kind == "fifo")
        QVERIFY(!QFileInfo(path).isFile());
    if (kind == "unreadable") {
        // Read permission has to come back first, or the test could not look at the content it
        // wants to find untouched.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readFile(path), QByteArray("[keep]\r\nk=v\r\n"));
    }
}

void TestMemIniFile::hugeAndGarbageInput()
{
    // Binary garbage: whatever it parses to, nothing crashes and a save of
    // it parses back to the same document.
    QByteArray garbage(4 << 20, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator rng(42);
    for (char &c : garbage)
        c = char(rng.bounded(256));
    const TMemIniFile doc = TMemIniFile::fromText(garbage);
    // The garbage itself is not compared, since text() drops and rewrites parts of it. What must
    // hold is that parsing the written text and writing it again changes nothing.
    QCOMPARE(TMemIniFile::fromText(doc.text()).text(), doc.text());

    // A line of several megabytes.
    const QByteArray longValue(6 << 20, 'x');
    QCOMPARE(TMemIniFile::fromText("[s]\r\nk=" + longValue + "\r\n").readString("s", "k", ""), longValue);

    // 100 MB of sections; the last key is still found.
    QTemporaryDir dir;
    const QString path = dir.filePath("big.ini");
    QByteArray big;
    // The loop ends just after passing 100 MB, and one filler section is about a hundred bytes.
    // The extra megabyte covers that overshoot and the last section without another reallocation.
    big.reserve(101 << 20);
    const QByteArray filler(80, 'v');
    int n = 0;
    while (big.size() < (100 << 20))
        big += "[g" + QByteArray::number(n++) + "]\r\nlongname=" + filler + "\r\n";
    big += "[last]\r\nk=end";
    writeFile(path, big);
    const TMemIniFile huge(path);
    QCOMPARE(huge.readString("LAST", "k", ""), QByteArray("end"));
    // n was raised once per filler section, and [last] adds one more.
    QCOMPARE(huge.sectionNames().size(), n + 1);
}

RAVOLT_TEST_GUILESS_MAIN(TestMemIniFile)
#include "TestMemIniFile.moc"
