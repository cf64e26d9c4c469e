/*
 * Checks that TIniFile edits INI files byte by byte, changing the lines a request concerns and
 * leaving comments, blank lines, line ends and unknown bytes alone. The write and delete tables
 * share applyRow(), which writes the original bytes, applies the changes and compares the whole
 * file. Another test requires a batch to give the same bytes as single writes made in the same
 * order. The rest covers reading with a default, and failures: a write that cannot be done must
 * throw EIniFileError, and one that runs out of room must leave the old file as it was.
 */
#include "common/FileSizeLimit.h"
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "formats/TIniFile.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;

using Changes = QList<TIniFile::Change>;
// Registers the list type so that a whole batch of changes can be one table column.
Q_DECLARE_METATYPE(Changes)

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void batchEqualsOneWriteEach();
    void deleteKey_data();
    void deleteKey();
    void deleteFromMissingFile();
    void read_data();
    void read();
    void failedWrites_data();
    void failedWrites();
    void fullDiskLeavesOldFileWhole();
    void oddFiles_data();
    void oddFiles();
};

// Sections and keys match without regard to case. Rows with one change go through writeString and
// the others through writeStrings, so the table exercises both.
void TestIniFile::write_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QByteArray>("expected");

    // Gathers the awkward cases in one text: a comment header, a key padded with spaces, runs of
    // blank lines and a stray line that is neither key nor comment.
    const QByteArray cat = ";header\r\n;\r\n\r\n[a]\r\n  compatibility = 21   \r\nlongname=A\r\n\r\n\r\n"
                           "[b]\r\nlongname=B\r\n//stray\r\n\r\n";
    // The key's line is rewritten as a whole: the padding goes and the key takes the caller's
    // spelling, while the header keeps its own [a].
    QTest::newRow("changes only the key's line")
        << cat << Changes { { "A", "COMPATIBILITY", "19" } }
        << QByteArray(";header\r\n;\r\n\r\n[a]\r\nCOMPATIBILITY=19\r\nlongname=A\r\n\r\n\r\n"
                      "[b]\r\nlongname=B\r\n//stray\r\n\r\n");
    // The insertion point is right after the last key line, so the new key lands above the stray
    // line and the blank line, not at the section's end.
    QTest::newRow("new key after the section's last key")
        << cat << Changes { { "b", "compatibility", "5" } }
        << QByteArray(";header\r\n;\r\n\r\n[a]\r\n  compatibility = 21   \r\nlongname=A\r\n\r\n\r\n"
                      "[b]\r\nlongname=B\r\ncompatibility=5\r\n//stray\r\n\r\n");
    QTest::newRow("new section at the end") << cat << Changes { { "c", "k", "v" } } << cat + "[c]\r\nk=v\r\n";
    // The new line copies the file's LF ending. An empty file has none to copy and gets CRLF, as a
    // later row shows.
    QTest::newRow("LF file stays LF") << QByteArray("# scummvm\n[scummvm]\nversioninfo=2.7.0\n")
                                      << Changes { { "scummvm", "savepath", "/s/" } }
                                      << QByteArray("# scummvm\n[scummvm]\nversioninfo=2.7.0\nsavepath=/s/\n");
    // The unfinished last line must first be given an ending, or the new header would be glued to
    // it as "k=1[t]".
    QTest::newRow("no final line end") << QByteArray("[s]\r\nk=1") << Changes { { "t", "k", "2" } }
                                       << QByteArray("[s]\r\nk=1\r\n[t]\r\nk=2\r\n");
    QTest::newRow("empty file") << QByteArray() << Changes { { "s", "k", "v" } } << QByteArray("[s]\r\nk=v\r\n");
    // Both changes go to the first [s]: k is replaced there and j is added below it. The second
    // [s] keeps its k=2.
    QTest::newRow("first of a repeated section")
        << QByteArray("[s]\r\nk=1\r\n[s]\r\nk=2\r\n") << Changes { { "s", "k", "3" }, { "s", "j", "4" } }
        << QByteArray("[s]\r\nk=3\r\nj=4\r\n[s]\r\nk=2\r\n");
    // A commented-out key neither matches nor counts as the last key, so in a section without keys
    // the new line goes directly below the header.
    QTest::newRow("comment is no key") << QByteArray("[s]\r\n;k=1\r\n") << Changes { { "s", "k", "2" } }
                                       << QByteArray("[s]\r\nk=2\r\n;k=1\r\n");
    // The mark stands before the first bracket, and the header must still be recognised, or a
    // second [s] would be added.
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF[s]\r\nk=1\r\n") << Changes { { "s", "k", "2" } }
                                          << QByteArray("\xEF\xBB\xBF[s]\r\nk=2\r\n");
    // The length is given because the text holds a zero byte, at which the plain constructor would
    // stop. Ten bytes for the first two lines and fourteen for the third make 24, and the new
    // value is as long as the old one. The lone CR inside the name is no line end.
    QTest::newRow("other bytes untouched")
        << QByteArray("[s]\r\nk=1\r\nname=Caf\xE9\0x\rz\n", 24) << Changes { { "s", "k", "2" } }
        << QByteArray("[s]\r\nk=2\r\nname=Caf\xE9\0x\rz\n", 24);
    // Later changes see the result of earlier ones, so the second replaces the line the first one
    // added, spelling included.
    QTest::newRow("same key twice in a batch")
        << QByteArray("[s]\r\n") << Changes { { "s", "k", "1" }, { "S", "K", "2" } } << QByteArray("[s]\r\nK=2\r\n");
    // CR and LF each become a space, hence two spaces before [x]. Written raw, the value would
    // have opened a new section.
    QTest::newRow("line break in value stays one line")
        << QByteArray("[s]\r\n") << Changes { { "s", "k", "1\r\n[x]" } } << QByteArray("[s]\r\nk=1  [x]\r\n");
    // The third change finds the [A] created by the first in the same batch, and its key goes
    // there and not after [B].
    QTest::newRow("two new sections keep their own keys")
        << QByteArray() << Changes { { "A", "k1", "1" }, { "B", "k2", "2" }, { "a", "k3", "3" } }
        << QByteArray("[A]\r\nk1=1\r\nk3=3\r\n[B]\r\nk2=2\r\n");
}

namespace
{

// Applies a table row's changes to a file holding `original`: one change
// through the single-key call, several in one pass.
void applyRow()
{
    // QFETCH works in a helper because it reads the row of the test now running; both calling
    // slots have tables with these three columns.
    QFETCH(QByteArray, original);
    QFETCH(Changes, changes);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ini");
    writeFile(path, original);
    TIniFile ini(path);
    // Any count other than one takes the batch path, which carries removals in the same list
    // through each change's remove flag.
    if (changes.size() != 1)
        ini.writeStrings(changes);
    else if (changes[0].remove)
        ini.deleteKey(changes[0].section, changes[0].key);
    else
        ini.writeString(changes[0].section, changes[0].key, changes[0].value);
    // Stays the last statement because a failing QCOMPARE returns from this helper alone, not from
    // the slot that called it.
    QCOMPARE(readFile(path), expected);
}

} // namespace

void TestIniFile::write()
{
    applyRow();
}

// Compares the batch with the simpler one-at-a-time path on a larger file, so the expected text
// need not be written out.
void TestIniFile::batchEqualsOneWriteEach()
{
    QByteArray original = ";c\r\n";
    // Sections g0 to g49. Those whose number divides by 3 have no compatibility key, so the
    // changes meet both replacing and inserting.
    for (int i = 0; i < 50; ++i)
        original
            += "[g" + QByteArray::number(i) + "]\r\nlongname=x\r\n" + (i % 3 ? "compatibility=1 \r\n" : "") + "\r\n";
    Changes changes;
    // Runs downwards over even numbers, against the file's order. G60 to G50 are new sections, G48
    // exists without the key and gets 48 % 22 = 4, and G46 has the key, which is replaced by 2.
    for (int i = 60; i >= 0; i -= 2)
        changes.append({ "G" + QByteArray::number(i), "Compatibility", QByteArray::number(i % 22) });

    QTemporaryDir dir;
    const QString one = dir.filePath("one.ini");
    const QString batch = dir.filePath("batch.ini");
    writeFile(one, original);
    writeFile(batch, original);
    TIniFile single(one);
    for (const TIniFile::Change &c : changes)
        single.writeString(c.section, c.key, c.value);
    TIniFile(batch).writeStrings(changes);
    QCOMPARE(readFile(batch), readFile(one));
}

using Change = TIniFile::Change;

// In each Change the fourth field set to true means removal, and the value is then left empty.
// Mixed rows show that removals and writes take effect in list order.
void TestIniFile::deleteKey_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray cfg = "# top\n[scummvm]\nversioninfo=2.7.0\n\n[sky]\n# keep\nplatform=pc\ncdrom=1\n\n[b]\nk=1\n";
    QTest::newRow("only the key's line goes")
        << cfg << Changes { Change { "SKY", "Platform", {}, true } }
        << QByteArray("# top\n[scummvm]\nversioninfo=2.7.0\n\n[sky]\n# keep\ncdrom=1\n\n[b]\nk=1\n");
    // Removing something absent must not add a header or touch a byte, neither for a missing key
    // nor for a missing section.
    QTest::newRow("missing key or section changes nothing")
        << cfg << Changes { Change { "sky", "language", {}, true }, Change { "none", "k", {}, true } } << cfg;
    // With cdrom gone, platform is the section's last key, so tempo follows it and stays above the
    // blank line.
    QTest::newRow("last key deleted, new key in its place")
        << cfg << Changes { Change { "sky", "cdrom", {}, true }, Change { "sky", "tempo", "100" } }
        << QByteArray("# top\n[scummvm]\nversioninfo=2.7.0\n\n[sky]\n# keep\nplatform=pc\ntempo=100\n\n[b]\nk=1\n");
    // The deleted line's position is not remembered; the key returns as a new one after cdrom.
    QTest::newRow("deleted then written goes to the end")
        << cfg << Changes { Change { "sky", "platform", {}, true }, Change { "sky", "platform", "mac" } }
        << QByteArray("# top\n[scummvm]\nversioninfo=2.7.0\n\n[sky]\n# keep\ncdrom=1\nplatform=mac\n\n[b]\nk=1\n");
    // Adding j needs a line end after k=1, yet once j is removed the file must again end without
    // one.
    QTest::newRow("written then deleted leaves nothing")
        << QByteArray("[s]\r\nk=1") << Changes { Change { "s", "j", "2" }, Change { "s", "j", {}, true } }
        << QByteArray("[s]\r\nk=1");
    // Removing the last key does not remove the section, even one that the same batch created.
    QTest::newRow("new section written then emptied keeps its header")
        << QByteArray("[s]\r\n") << Changes { Change { "t", "j", "2" }, Change { "t", "j", {}, true } }
        << QByteArray("[s]\r\n[t]\r\n");
    // The deletion takes just the first k. The write then finds the former second one, k=2, and
    // replaces it in place.
    QTest::newRow("a repeat of the key becomes the first")
        << QByteArray("[s]\nk=1\nj=0\nk=2\n[t]\nk=3\n")
        << Changes { Change { "s", "k", {}, true }, Change { "s", "k", "4" } }
        << QByteArray("[s]\nj=0\nk=4\n[t]\nk=3\n");
    QTest::newRow("last line without its end")
        << QByteArray("[s]\nj=0\nk=1") << Changes { Change { "s", "k", {}, true } } << QByteArray("[s]\nj=0\n");
    // As with writing, a repeated section is not searched: the first [s] has no k, so nothing is
    // deleted.
    QTest::newRow("repeated section untouched")
        << QByteArray("[s]\nj=0\n[s]\nk=1\n") << Changes { Change { "s", "k", {}, true } }
        << QByteArray("[s]\nj=0\n[s]\nk=1\n");
}

void TestIniFile::deleteKey()
{
    applyRow();
}

// A deletion with nothing to delete must not create the file as a side effect.
void TestIniFile::deleteFromMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("none.ini");
    TIniFile(path).deleteKey("s", "k");
    QVERIFY(!QFileInfo::exists(path));
}

// The default passed by read() is "def", so a row expecting that text means the key was not found.
void TestIniFile::read_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("trimmed") << QByteArray("[s]\r\n k = 10   \r\n") << QByteArray("K") << QByteArray("10");
    QTest::newRow("missing") << QByteArray("[s]\r\n") << QByteArray("k") << QByteArray("def");
    // The first [s] is empty, and its repeat is not consulted even though it holds the key.
    QTest::newRow("first section only") << QByteArray("[s]\r\n[s]\r\nk=2\r\n") << QByteArray("k") << QByteArray("def");
    // The value also ends the file without a line break, so neither its length nor the missing
    // ending may cut it short.
    QTest::newRow("longer than 2047 bytes, whole")
        << "[s]\r\nk=" + QByteArray(3824, 'x') << QByteArray("k") << QByteArray(3824, 'x');
}

void TestIniFile::read()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ini");
    writeFile(path, text);
    QCOMPARE(TIniFile(path).readString("s", key, "def"), expected);
    // Repeated for each row: a file that does not exist reads as the default and raises no error.
    QCOMPARE(TIniFile(dir.filePath("none.ini")).readString("s", key, "def"), QByteArray("def"));
}

// Paths are relative to the temporary folder, which failedWrites() creates anew for each row.
void TestIniFile::failedWrites_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("folder where the file should be") << "folder";
    QTest::newRow("missing parent folder") << "gone/f.ini";
}

void TestIniFile::failedWrites()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    // Made for both rows, but just the first one points at it. "gone" is deliberately not created,
    // and the write must fail instead of making it.
    QDir(dir.path()).mkdir("folder");
    const QString path = dir.filePath(relative);
    try {
        TIniFile(path).writeString("s", "k", "v");
        // Reached when no exception came, so a write that fails silently also fails the test.
        QFAIL("write reported success");
    } catch (const EIniFileError &e) {
        // The message must name the full path exactly as it was given to the constructor.
        QCOMPARE(e.message(), QStringLiteral("Unable to write to %1").arg(path));
    }
}

void TestIniFile::fullDiskLeavesOldFileWhole()
{
    // A file-size limit stands in for a full disk, and works for root too.
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVM.ini");
    const QByteArray original = "[scummvm]\r\nsavepath=/old/\r\n";
    // Written before the limit exists. The old content is 27 bytes and would fit under it anyway.
    writeFile(path, original);

    bool threw = false;
    try {
        // The new value alone has 200 bytes against a limit of 64, so the write must break off
        // partway. Being local to the try block, the limit is gone before the checks below read
        // the file.
        const FileSizeLimit limit(64);
        TIniFile(path).writeString("scummvm", "savepath", QByteArray(200, 'x'));
    } catch (const EIniFileError &) {
        threw = true;
    }
    QVERIFY(threw);
    QCOMPARE(readFile(path), original);
    // Also requires that no half-written file is left listed beside the original.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "ScummVM.ini" });
}

void TestIniFile::oddFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link") << "link";
}

// ScummVM's file as something else: nothing waits, a link is written
// through and stays, anything else is refused with the write error.
void TestIniFile::oddFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("scummvm.ini");
    const QString target = dir.filePath("dotfiles-scummvm.ini");
    // Stays empty for the folder and the link, so the watchdog then has no FIFO to look after.
    QStringList fifos;
    if (kind == "FIFO") {
        QVERIFY(OddFiles::makeFifo(path));
        fifos << path;
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        TestSupport::writeFile(target, "; mine\r\n[sky]\r\npath=/g/\r\n");
        QVERIFY(OddFiles::makeLink(target, path));
    }
    // Set up before the first access, because opening a FIFO that has no partner at its other end
    // can block forever and hang the test run.
    const OddFiles::FifoWatchdog watchdog(fifos, 1000);
    TIniFile ini(path);
    // Reading through the link gives the target's value. A FIFO or folder reads as the default,
    // without an exception.
    QCOMPARE(ini.readString("sky", "path", "none"), kind == "link" ? QByteArray("/g/") : QByteArray("none"));
    bool written = true;
    try {
        ini.writeString("sky", "music_volume", "100");
    } catch (const EIniFileError &e) {
        QCOMPARE(e.message(), QString("Unable to write to %1").arg(path));
        written = false;
    }
    // Comes before the result is judged, so that a blocked access is reported as such and not as a
    // wrong outcome.
    QVERIFY2(!watchdog.fired(), "the file was waited on");
    QCOMPARE(written, kind == "link");
    if (kind == "link") {
        // Replacing the path with a fresh file would turn the link into a regular file and leave
        // the target without the new key, which is why both are checked.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(TestSupport::readFile(target), QByteArray("; mine\r\n[sky]\r\npath=/g/\r\nmusic_volume=100\r\n"));
    } else {
        // After a refused write the folder must still be a folder, and the FIFO must not have
        // become one.
        QCOMPARE(QFileInfo(path).isDir(), kind == "folder");
    }
}

RAVOLT_TEST_GUILESS_MAIN(TestIniFile)
#include "TestIniFile.moc"
