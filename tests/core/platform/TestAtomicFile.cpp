/*
 * Runs AtomicFile against real files and checks what is on disk afterwards: content, mode, owner,
 * inode, links and stray files. The first tests call write, both where the folder lets a file be
 * replaced and where it must be rewritten in place under a journal. The later ones stage what an
 * interrupted save leaves behind, with journals from journalFor stored by putJournal or with
 * leftover copies, and then call recover. Locks taken with flock stand for another process that is
 * still saving.
 */
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/ThrowawayAccount.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/file.h>
#include <sys/stat.h>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace
{

// lstat describes a link itself and not its target. A path that cannot be read ends the whole run
// through qFatal, so call this only for files that must exist.
struct stat statOf(const QString &path)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return st;
}

constexpr QFileDevice::Permissions ReadWriteOwner = QFile::ReadOwner | QFile::WriteOwner;
// Mode 0500: the owner can list and enter the folder but cannot create, rename or remove entries
// in it.
constexpr QFileDevice::Permissions ReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;

} // namespace

// Each test works in a temporary folder of its own. The journal folder is not part of it, so a
// journal left there by one test would still be there for the next.
class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void modeKept();
    void ownerKeptWhenRootSaves();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void links_data();
    void links();
    void leavesNoTemporaryFile();
    void recoverJournal_data();
    void recoverJournal();
    void journalInUseStays();
    void leftoverCopiesRemoved();
};

void TestAtomicFile::modeKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVM.ini");
    writeFile(path, "old");
    QVERIFY(QFile::setPermissions(path, ReadWriteOwner | QFile::ReadGroup));
    AtomicFile::write(path, "new");
    QCOMPARE(readFile(path), QByteArray("new"));
    // The mask 07777 drops the file type bits from st_mode. Owner read and write plus group read
    // make 0640, which the write must carry over when no permissions are given.
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0640));

    AtomicFile::Options executable;
    // Permissions given in the options win over those the file has: 0640 becomes 0700.
    executable.permissions = ReadWriteOwner | QFile::ExeOwner;
    AtomicFile::write(path, "newer", executable);
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0700));
}

// A new file belongs to whoever creates it, so a save that replaces the file must hand the owner
// and group on. This needs the right to create an account and is skipped without it.
void TestAtomicFile::ownerKeptWhenRootSaves()
{
    if (!ThrowawayAccount::canCreate())
        QSKIP(qPrintable(ThrowawayAccount::skipReason()));
    ThrowawayAccount account;
    QVERIFY2(account.error().isEmpty(), qPrintable(account.error()));
    QTemporaryDir dir;
    const QString path = dir.filePath("scummvm.ini");
    writeFile(path, "[sky]\r\npath=/g\r\n");
    QVERIFY(QFile::setPermissions(path, ReadWriteOwner | QFile::ReadGroup));
    QVERIFY(account.chown(path));

    AtomicFile::write(path, "[sky]\r\npath=/h\r\n");
    const struct stat st = statOf(path);
    QCOMPARE(st.st_uid, account.uid());
    QCOMPARE(st.st_gid, account.gid());
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QCOMPARE(readFile(path), QByteArray("[sky]\r\npath=/h\r\n"));
}

void TestAtomicFile::readOnlyFolder_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("journalWritable");
    // The old text is 42 bytes and this one is 5, so a rewrite in place must also cut off the
    // remaining 37.
    QTest::newRow("shorter, in place") << QByteArray("[a]\r\n") << true << true;
    QTest::newRow("longer, in place") << QByteArray(20000, 'x') << true << true;
    QTest::newRow("read-only file stays") << QByteArray("[a]\r\n") << false << true;
    // Without a journal a crash could tear the file: refused instead.
    QTest::newRow("no place for the journal") << QByteArray("[a]\r\n") << true << false;
}

void TestAtomicFile::readOnlyFolder()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, fileWritable);
    QFETCH(bool, journalWritable);
    // Root writes into any folder, so the write runs as an account of its own.
    std::optional<ThrowawayAccount> account;
    // Without the right to create accounts, account stays empty and the test runs as the current
    // user; the probe below then decides whether that proves anything.
    if (ThrowawayAccount::canCreate()) {
        account.emplace();
        QVERIFY2(account->error().isEmpty(), qPrintable(account->error()));
    }
    QTemporaryDir top;
    // Mode 0701 lets the throwaway account pass through to config and state, which the owner-only
    // mode of a QTemporaryDir would prevent.
    QFile::setPermissions(top.path(), ReadOnlyFolder | QFile::WriteOwner | QFile::ExeOther);
    const QString dir = top.filePath("config");
    QVERIFY(QDir().mkdir(dir));
    const QString path = dir + "/scummvm.ini";
    const QByteArray old = "[sky]\r\npath=/games/sky\r\nmusic_volume=192\r\n";
    writeFile(path, old);
    QFile::setPermissions(path, fileWritable ? ReadWriteOwner : QFile::ReadOwner);
    const QString state = top.filePath("state");
    QVERIFY(QDir().mkdir(state));
    // Ownership is handed over after everything has been created, so that the account can change
    // modes and write in these places itself.
    if (account)
        QVERIFY(account->chown(dir) && account->chown(path) && account->chown(state));
    if (!journalWritable)
        QVERIFY(QFile::setPermissions(state, ReadOnlyFolder));
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    // Must be set before the write, so that the journal goes into the state folder whose mode this
    // test controls.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const auto restoreState = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });
    // Taken before the write: an unchanged inode afterwards shows that the file was rewritten and
    // not swapped for a new one.
    const ino_t inode = statOf(path).st_ino;

    bool written = false;
    {
        std::optional<ThrowawayAccount::Acting> acting;
        if (account)
            acting.emplace(*account);
        // Closed only now, since the file inside had to be created first.
        QFile::setPermissions(dir, ReadOnlyFolder);
        QFile probe(dir + "/probe");
        // Tried only without an account. If the probe opens, the folder's mode does not hold this
        // user back, and the test would not reach the rewrite in place.
        if (!account && probe.open(QIODevice::WriteOnly))
            QSKIP("this user writes into read-only folders");
        try {
            AtomicFile::write(path, data);
            written = true;
        } catch (const EIniFileError &e) {
            // The message names the file being saved, also when it is the journal that could not
            // be written.
            QCOMPARE(e.message(), QString("Unable to write to %1").arg(path));
        }
        // Write permission has to return, or QTemporaryDir could not delete the file inside.
        QFile::setPermissions(dir, ReadOnlyFolder | QFile::WriteOwner);
    }
    // True for the first two rows and false for the other two, where the old text must still be
    // complete.
    QCOMPARE(written, fileWritable && journalWritable);
    QCOMPARE(readFile(path), written ? data : old);
    QCOMPARE(statOf(path).st_ino, inode);
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList { "scummvm.ini" });
    // A finished rewrite leaves no journal behind.
    QCOMPARE(QDir(AtomicFile::journalFolder()).entryList(QDir::Files), QStringList());
}

void TestAtomicFile::links_data()
{
    QTest::addColumn<bool>("replaceLink");
    QTest::newRow("written through") << false;
    QTest::newRow("link replaced") << true;
}

void TestAtomicFile::links()
{
    QFETCH(bool, replaceLink);
    QTemporaryDir dir;
    const QString target = dir.filePath("notes.txt");
    const QString link = dir.filePath("entry");
    writeFile(target, "my notes");
    QVERIFY(QFile::setPermissions(target, ReadWriteOwner));
    QVERIFY(OddFiles::makeLink(target, link));

    AtomicFile::Options options;
    if (replaceLink) {
        options.links = AtomicFile::Links::Replace;
        // The mode differs from the target's 0600, so the last check shows if it was applied to
        // the target by mistake.
        options.permissions = ReadWriteOwner | QFile::ExeOwner;
    }
    AtomicFile::write(link, "written", options);
    QCOMPARE(QFileInfo(link).isSymLink(), !replaceLink);
    // Reading follows a link, so this holds in both rows; the target's own content below tells
    // them apart.
    QCOMPARE(readFile(link), QByteArray("written"));
    QCOMPARE(readFile(target), replaceLink ? QByteArray("my notes") : QByteArray("written"));
    QCOMPARE(statOf(target).st_mode & 07777, mode_t(0600));
}

void TestAtomicFile::leavesNoTemporaryFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ini");
    AtomicFile::write(path, "one");
    AtomicFile::write(path, "two");
    // The folder "gone" does not exist, and the failure must be reported by an exception without
    // leaving anything in dir.
    QVERIFY_THROWS_EXCEPTION(EIniFileError, AtomicFile::write(dir.filePath("gone/f.ini"), "x"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "f.ini" });
    // umask can only be read by setting it, so the lambda sets 0 and puts the old value straight
    // back. With a umask of 022 the expected mode is 0644.
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0666 & ~[] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }()));
}

namespace
{

// The old text is 58 bytes and the new one 25; the difference is what leaves an old tail when a
// rewrite stops halfway.
const QByteArray OldText = "[sky]\r\npath=/games/sky\r\nmusic_volume=192\r\nsubtitles=true\r\n";
const QByteArray NewText = "[sky]\r\npath=/games/sky2\r\n";

// recover is not told the name of the journal, so it must find it in this folder. The name is
// fixed, and a second call overwrites the first journal.
QString putJournal(const QByteArray &journal)
{
    const QString folder = AtomicFile::journalFolder();
    QDir().mkpath(folder);
    const QString name = folder + "/test.journal";
    writeFile(name, journal);
    return name;
}

} // namespace

// An empty left means the file does not exist before recover, and an empty expected means it must
// not exist afterwards. With a whole journal the save is completed, unless the file was changed by
// someone else or removed.
void TestAtomicFile::recoverJournal_data()
{
    QTest::addColumn<std::optional<QByteArray>>("left"); // the file as the crash left it
    QTest::addColumn<bool>("journalWhole");
    QTest::addColumn<std::optional<QByteArray>>("expected");
    // The new text followed by the old one from byte 25 on, so after "path=/games/sky2" comes the
    // broken line "usic_volume=192".
    const QByteArray torn = NewText + OldText.mid(NewText.size());
    QByteArray blocks = OldText;
    blocks.replace(0, 8, NewText.first(8));
    QTest::newRow("cut before the file was touched") << std::optional(OldText) << true << std::optional(NewText);
    QTest::newRow("new text over the old one's tail") << std::optional(torn) << true << std::optional(NewText);
    QTest::newRow("parts of each, as a power cut leaves") << std::optional(blocks) << true << std::optional(NewText);
    QTest::newRow("finished, only the journal left") << std::optional(NewText) << true << std::optional(NewText);
    // A journal cut short was written before the file was touched.
    QTest::newRow("journal cut short") << std::optional(OldText) << false << std::optional(OldText);
    QTest::newRow("changed by someone else since") << std::optional<QByteArray>("[sky]\r\nedited=1\r\n") << true
                                                   << std::optional<QByteArray>("[sky]\r\nedited=1\r\n");
    QTest::newRow("removed since") << std::optional<QByteArray>() << true << std::optional<QByteArray>();
}

void TestAtomicFile::recoverJournal()
{
    QFETCH(std::optional<QByteArray>, left);
    QFETCH(bool, journalWhole);
    QFETCH(std::optional<QByteArray>, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    if (left)
        writeFile(path, *left);
    QByteArray journal = AtomicFile::journalFor(path, OldText, NewText);
    // Losing its last ten bytes makes the journal incomplete, and its new text must then not be
    // used.
    if (!journalWhole)
        journal.chop(10);
    const QString journalFile = putJournal(journal);

    AtomicFile::recover({ path });
    QCOMPARE(QFileInfo::exists(path), expected.has_value());
    if (expected)
        QCOMPARE(readFile(path), *expected);
    // The journal goes in every row, also when it was cut short or no longer fits the file.
    QVERIFY(!QFileInfo::exists(journalFile));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        expected ? QStringList { "ScummVMRavolt.ini" } : QStringList());
}

void TestAtomicFile::journalInUseStays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    writeFile(path, OldText);
    const QString journalFile = putJournal(AtomicFile::journalFor(path, OldText, NewText));
    // Another launcher's save is still at work on it.
    QFile journal(journalFile);
    QVERIFY(journal.open(QIODevice::ReadOnly));
    // An flock lock belongs to the open file, not to the process, so it also stands in the way of
    // recover opening the journal again within this same process.
    QCOMPARE(::flock(journal.handle(), LOCK_EX), 0);
    AtomicFile::recover({ path });
    QCOMPARE(readFile(path), OldText);
    QVERIFY(QFileInfo::exists(journalFile));
    // Closing the file releases the lock, and the same call that did nothing before now completes
    // the save.
    journal.close();
    AtomicFile::recover({ path });
    QCOMPARE(readFile(path), NewText);
    QVERIFY(!QFileInfo::exists(journalFile));
}

void TestAtomicFile::leftoverCopiesRemoved()
{
    QTemporaryDir dir;
    const QString launcher = dir.filePath("launcher");
    const QString linked = dir.filePath("elsewhere");
    QVERIFY(QDir().mkdir(launcher) && QDir().mkdir(linked));
    const QString catalogue = launcher + "/ScummVMRavolt.ini";
    writeFile(catalogue, "[a]\r\n");
    // ScummVM's file is a link; its copies are made beside its target.
    writeFile(linked + "/scummvm.ini", "[scummvm]\r\n");
    QVERIFY(OddFiles::makeLink(linked + "/scummvm.ini", launcher + "/scummvm.ini"));

    // A copy's name is a dot, the file's name, a dot, a part such as "k2j4h1x9" or "0", and
    // ".ravolt-save". The list below breaks this in one way or another: no leading dot, no middle
    // part, capitals or a blank in it, something after the end, or another file's name.
    const QStringList ours { ".ScummVMRavolt.ini.k2j4h1x9.ravolt-save", ".ScummVMRavolt.ini.0.ravolt-save" };
    // Named like a copy of a file that is not given, or not quite like one.
    const QStringList theirs { "ScummVMRavolt.ini.bak", "ScummVMRavolt.ini.k2j4h1", ".ScummVMRavolt.ini.ravolt-save",
        ".ScummVMRavolt.ini.K2J4.ravolt-save", ".ScummVMRavolt.ini.a b.ravolt-save",
        ".ScummVMRavolt.ini.abc.ravolt-save.old", ".Version.ini.abc.ravolt-save", "notes.txt" };
    // Each file holds its own name, so the comparison at the end also notices content that was
    // swapped or overwritten.
    for (const QString &name : ours + theirs)
        writeFile(launcher + '/' + name, "kept? " + name.toUtf8());
    // Lies beside the link's target, so it is found only if recover resolves the link it is given.
    writeFile(linked + "/.scummvm.ini.zz9.ravolt-save", "copy");
    // Only plain files are ever copies.
    QVERIFY(QDir().mkdir(launcher + "/.ScummVMRavolt.ini.dir1.ravolt-save"));
    QVERIFY(OddFiles::makeLink(launcher + "/notes.txt", launcher + "/.ScummVMRavolt.ini.link1.ravolt-save"));
    QVERIFY(OddFiles::makeFifo(launcher + "/.ScummVMRavolt.ini.fifo1.ravolt-save"));
    // A copy still being written by another launcher stays.
    writeFile(launcher + "/.ScummVMRavolt.ini.busy1.ravolt-save", "busy");
    QFile busy(launcher + "/.ScummVMRavolt.ini.busy1.ravolt-save");
    QVERIFY(busy.open(QIODevice::ReadOnly));
    // The lock lasts until busy is destroyed at the end of the function, so it covers the call to
    // recover.
    QCOMPARE(::flock(busy.handle(), LOCK_EX), 0);

    // Opening a FIFO for reading normally waits until someone opens it for writing, so recover
    // could hang on this one. The watchdog must therefore exist before the call.
    OddFiles::FifoWatchdog watchdog({ launcher + "/.ScummVMRavolt.ini.fifo1.ravolt-save" });
    AtomicFile::recover({ catalogue, launcher + "/scummvm.ini" });
    QVERIFY(!watchdog.fired());

    // The names in ours are left out, as these two are the copies that recover must remove from
    // this folder.
    QStringList expected = theirs
        + QStringList { "ScummVMRavolt.ini", "scummvm.ini", ".ScummVMRavolt.ini.dir1.ravolt-save",
              ".ScummVMRavolt.ini.link1.ravolt-save", ".ScummVMRavolt.ini.fifo1.ravolt-save",
              ".ScummVMRavolt.ini.busy1.ravolt-save" };
    expected.sort();
    // Without QDir::System the FIFO would not be listed, and without QDir::Hidden the names with a
    // leading dot would be missing.
    QStringList now = QDir(launcher).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    now.sort();
    // As sets, the two differences give the names wrongly removed and wrongly kept for the failure
    // message.
    const QSet<QString> nowSet(now.begin(), now.end()), expectedSet(expected.begin(), expected.end());
    QVERIFY2(nowSet == expectedSet,
        qPrintable("gone: " + QStringList((expectedSet - nowSet).values()).join(' ')
            + "; left: " + QStringList((nowSet - expectedSet).values()).join(' ')));
    for (const QString &name : theirs)
        QCOMPARE(readFile(launcher + '/' + name), "kept? " + name.toUtf8());
    // The copy beside the target is gone, while the target itself is still there.
    QCOMPARE(QDir(linked).entryList(QDir::Files | QDir::Hidden), QStringList { "scummvm.ini" });
}

RAVOLT_TEST_GUILESS_MAIN(TestAtomicFile)
#include "TestAtomicFile.moc"
