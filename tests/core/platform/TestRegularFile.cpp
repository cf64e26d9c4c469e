/*
 * Checks how RegularFile reads a path that may hold something other than an ordinary file. The
 * table in kinds_data() names a kind of path; kinds() builds it in a temporary folder, reads it
 * once whole and once in pieces, and expects the same status, reason and bytes both ways. A
 * watchdog shows whether a read got stuck on a FIFO. The other tests cover the size limit and a
 * file the user may not read.
 */
#include "common/OddFiles.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/ThrowawayAccount.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using RegularFile::Status;

class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void readsAtMostTheLimit();
    void noPermission();
};

void TestRegularFile::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ordinary file") << "file" << int(Status::Read) << "";
    QTest::newRow("link to an ordinary file") << "link" << int(Status::Read) << "";
    QTest::newRow("nothing there") << "missing" << int(Status::Missing) << "";
    // The path runs through an ordinary file as if it were a folder. That counts as nothing there,
    // with no reason given, and not as a file that cannot be read.
    QTest::newRow("under a file") << "underfile" << int(Status::Missing) << "";
    QTest::newRow("folder") << "folder" << int(Status::Unreadable) << "It is a folder.";
    QTest::newRow("FIFO") << "fifo" << int(Status::Unreadable) << "It is not a regular file.";
    QTest::newRow("link to a FIFO") << "fifolink" << int(Status::Unreadable) << "It is not a regular file.";
    QTest::newRow("device") << "device" << int(Status::Unreadable) << "It is not a regular file.";
    // The system reports the same error as for a path with nothing there, but the link itself
    // exists, so it has its own status and keeps the reason.
    QTest::newRow("dangling link") << "dangling" << int(Status::DanglingLink) << "No such file or directory";
}

void TestRegularFile::kinds()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath("f.ini");
    // Target of the link in the "link" row, and the file that "underfile" tries to pass through.
    TestSupport::writeFile(dir.filePath("real"), "[s]\nk=v\n");
    QStringList fifos;
    if (kind == "file")
        TestSupport::writeFile(path, "[s]\nk=v\n");
    else if (kind == "link")
        QVERIFY(OddFiles::makeLink(dir.filePath("real"), path));
    else if (kind == "underfile")
        path = dir.filePath("real/f.ini");
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("f.ini"));
    else if (kind == "fifo")
        QVERIFY(OddFiles::makeFifo(path));
    else if (kind == "fifolink")
        QVERIFY(OddFiles::makeFifo(dir.filePath("fifo")) && OddFiles::makeLink(dir.filePath("fifo"), path));
    else if (kind == "device")
        path = "/dev/zero";
    else if (kind == "dangling")
        QVERIFY(OddFiles::makeLink(dir.filePath("gone"), path));
    // Matches both "fifo" and "fifolink". The watchdog gets the FIFO itself, which is f.ini in the
    // first case and the link's target in the second.
    if (kind.startsWith("fifo"))
        fifos << dir.filePath(kind == "fifo" ? "f.ini" : "fifo");

    const OddFiles::FifoWatchdog watchdog(fifos);
    const RegularFile::Contents c = RegularFile::read(path);
    QVERIFY2(!watchdog.fired(), "the read waited on the FIFO");
    QCOMPARE(int(c.status), status);
    QCOMPARE(c.reason, reason);
    // Whatever the failure, no bytes come back with it.
    QCOMPARE(c.data, status == int(Status::Read) ? QByteArray("[s]\nk=v\n") : QByteArray());
    if (!reason.isEmpty())
        QCOMPARE(
            RegularFile::openErrorMessage(path, c.reason), QString("Cannot open file \"%1\". %2").arg(path, reason));

    // The same in pieces, as a large file is read.
    QByteArray pieces;
    int count = 0;
    const RegularFile::Contents p = RegularFile::readInPieces(path, 3, [&](const char *data, qint64 size) {
        pieces.append(data, size);
        ++count;
    });
    QVERIFY2(!watchdog.fired(), "the read in pieces waited on the FIFO");
    QCOMPARE(int(p.status), status);
    QCOMPARE(p.reason, reason);
    QCOMPARE(pieces, c.data);
    // The content is 8 bytes long, so pieces of at most 3 arrive as 3, 3 and 2: three calls. On a
    // failure the callback is not called at all.
    QCOMPARE(count, status == int(Status::Read) ? 3 : 0);
}

void TestRegularFile::readsAtMostTheLimit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("save.s00");
    TestSupport::writeFile(path, QByteArray(100000, 'x'));
    QCOMPARE(RegularFile::read(path, 44).data, QByteArray(44, 'x'));
    // A limit of 0 means no bytes, not no limit, and the read still counts as a success. Without a
    // limit the whole 100000 bytes come back.
    QCOMPARE(RegularFile::read(path, 0).data, QByteArray());
    QCOMPARE(int(RegularFile::read(path, 0).status), int(Status::Read));
    QCOMPARE(RegularFile::read(path).data.size(), 100000);
}

void TestRegularFile::noPermission()
{
    // Root reads files whatever their permissions, so the refusal can only be seen as another
    // account.
    if (!ThrowawayAccount::canCreate())
        QSKIP(qPrintable(ThrowawayAccount::skipReason()));
    ThrowawayAccount account;
    QVERIFY2(account.error().isEmpty(), qPrintable(account.error()));
    QTemporaryDir dir;
    // Others may enter and list the folder, so the refusal comes from the file's own permissions.
    QFile::setPermissions(
        dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString path = dir.filePath("ScummVMRavolt.ini");
    TestSupport::writeFile(path, "[s]\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    // Declared outside the block so that only the read runs as the account and the checks run as
    // the starting user again.
    RegularFile::Contents c;
    {
        const ThrowawayAccount::Acting acting(account);
        QVERIFY(acting.ok());
        c = RegularFile::read(path);
    }
    QCOMPARE(int(c.status), int(Status::Unreadable));
    QCOMPARE(c.reason, QString("Permission denied"));
}

RAVOLT_TEST_GUILESS_MAIN(TestRegularFile)
#include "TestRegularFile.moc"
