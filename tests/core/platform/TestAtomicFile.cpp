#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/ThrowawayAccount.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace
{

struct stat statOf(const QString &path)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return st;
}

constexpr QFileDevice::Permissions ReadWriteOwner = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFileDevice::Permissions ReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;

} // namespace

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
};

void TestAtomicFile::modeKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVM.ini");
    writeFile(path, "old");
    QVERIFY(QFile::setPermissions(path, ReadWriteOwner | QFile::ReadGroup));
    AtomicFile::write(path, "new");
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0640));

    AtomicFile::Options executable;
    executable.permissions = ReadWriteOwner | QFile::ExeOwner;
    AtomicFile::write(path, "newer", executable);
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0700));
}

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
    QTest::newRow("shorter, in place") << QByteArray("[a]\r\n") << true;
    QTest::newRow("longer, in place") << QByteArray(20000, 'x') << true;
    QTest::newRow("read-only file stays") << QByteArray("[a]\r\n") << false;
}

void TestAtomicFile::readOnlyFolder()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, fileWritable);
    // Root writes into any folder, so the write runs as an account of its own.
    std::optional<ThrowawayAccount> account;
    if (ThrowawayAccount::canCreate()) {
        account.emplace();
        QVERIFY2(account->error().isEmpty(), qPrintable(account->error()));
    }
    QTemporaryDir top;
    QFile::setPermissions(top.path(), ReadOnlyFolder | QFile::WriteOwner | QFile::ExeOther);
    const QString dir = top.filePath("config");
    QVERIFY(QDir().mkdir(dir));
    const QString path = dir + "/scummvm.ini";
    const QByteArray old = "[sky]\r\npath=/games/sky\r\nmusic_volume=192\r\n";
    writeFile(path, old);
    QFile::setPermissions(path, fileWritable ? ReadWriteOwner : QFile::ReadOwner);
    if (account)
        QVERIFY(account->chown(dir) && account->chown(path));
    const ino_t inode = statOf(path).st_ino;

    bool written = false;
    {
        std::optional<ThrowawayAccount::Acting> acting;
        if (account)
            acting.emplace(*account);
        QFile::setPermissions(dir, ReadOnlyFolder);
        QFile probe(dir + "/probe");
        if (!account && probe.open(QIODevice::WriteOnly))
            QSKIP("this user writes into read-only folders");
        try {
            AtomicFile::write(path, data);
            written = true;
        } catch (const EIniFileError &e) {
            QCOMPARE(e.message(), QString("Unable to write to %1").arg(path));
        }
        QFile::setPermissions(dir, ReadOnlyFolder | QFile::WriteOwner);
    }
    QCOMPARE(written, fileWritable);
    QCOMPARE(readFile(path), fileWritable ? data : old);
    QCOMPARE(statOf(path).st_ino, inode);
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList { "scummvm.ini" });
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
        options.permissions = ReadWriteOwner | QFile::ExeOwner;
    }
    AtomicFile::write(link, "written", options);
    QCOMPARE(QFileInfo(link).isSymLink(), !replaceLink);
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
    QVERIFY_THROWS_EXCEPTION(EIniFileError, AtomicFile::write(dir.filePath("gone/f.ini"), "x"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "f.ini" });
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0666 & ~[] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }()));
}

RAVOLT_TEST_GUILESS_MAIN(TestAtomicFile)
#include "TestAtomicFile.moc"
