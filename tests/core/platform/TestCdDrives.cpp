/*
 * Checks how CdDrives::listFromFile picks drive names out of a file laid out like the kernel's
 * CD-ROM information. Small files are written into a temporary folder, and each result is compared
 * with the names expected, order included.
 */
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/CdDrives.h"

#include <QTemporaryDir>
#include <QTest>

class TestCdDrives : public QObject
{
    Q_OBJECT

private slots:
    void list_data();
    void list();
    void missingFile();
};

void TestCdDrives::list_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("drives");

    // The header alone must yield no drive, although it contains "CD-ROM" and "cdrom.c".
    const QByteArray head = "CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\n";
    QTest::newRow("no drives line") << head << QStringList {};
    QTest::newRow("empty drives line") << head + "drive name:\t\n" << QStringList {};
    QTest::newRow("one drive") << head + "drive name:\t\tsr0\ndrive speed:\t\t24\n" << QStringList { "sr0" };
    // The kernel lists the last detected drive first; the list keeps its order.
    QTest::newRow("two drives") << head + "drive name:\t\tsr1\tsr0\ndrive speed:\t\t48\t24\nCan close tray:\t\t1\t1\n"
                                << QStringList { "sr1", "sr0" };
    // Here the speed comes before the name, so neither a line's position nor the 48 may decide
    // what counts as a drive.
    QTest::newRow("only the drives line counts") << head + "drive speed:\t\t48\ndrive name:\t\thdc\n"
                                                 << QStringList { "hdc" };
    QTest::newRow("empty file") << QByteArray() << QStringList {};
}

void TestCdDrives::list()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, drives);
    QTemporaryDir dir;
    const QString file = dir.filePath("info");
    TestSupport::writeFile(file, info);
    QCOMPARE(CdDrives::listFromFile(file), drives);
}

void TestCdDrives::missingFile()
{
    QTemporaryDir dir;
    // Nothing was written into the folder, so the path leads to no file, and the result must be
    // the same empty list as for an empty file.
    QCOMPARE(CdDrives::listFromFile(dir.filePath("info")), QStringList {});
}

RAVOLT_TEST_GUILESS_MAIN(TestCdDrives)
#include "TestCdDrives.moc"
