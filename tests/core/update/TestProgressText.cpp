/*
 * Checks the texts that ProgressText makes from a WebCopy::Progress. Each row supplies the byte
 * counts and the elapsed time; the test puts them into a Progress with a fixed file and host and
 * compares the resulting lines. No transfer or clock is involved, so the results depend on the
 * numbers alone.
 */
#include "common/TestEnvironment.h"
#include "update/ProgressText.h"

#include <QTest>

// The lines of the progress window.
class TestProgressText : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

void TestProgressText::lines_data()
{
    QTest::addColumn<qint64>("received");
    // -1 stands for a size that is not known.
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<bool>("dataArrived");
    QTest::addColumn<QStringList>("expected"); // caption, progress, rate, time

    QTest::newRow("before data") << qint64(0) << qint64(-1) << qint64(0) << false
                                 << QStringList { "Downloading ...", "Progress : 0 B",
                                        "Transfer rate :", "Estimated time left :" };
    // 42 MB in 42 seconds is 1.0 MB/s, and the remaining 58 MB then take 58 seconds.
    QTest::newRow("42 percent") << qint64(42 * 1024 * 1024) << qint64(100 * 1024 * 1024) << qint64(42000) << true
                                << QStringList { "Downloading : 42% completed", "Progress : 42.0 MB of 100.0 MB",
                                       "Transfer rate : 1.0 MB/s", "Estimated time left : 0:58" };
    // Without a total there is no percentage and no time left, but the rate can still be given:
    // 1536 bytes in one second.
    QTest::newRow("unknown size") << qint64(1536) << qint64(-1) << qint64(1000) << true
                                  << QStringList { "Downloading ...", "Progress : 1.5 KB", "Transfer rate : 1.5 KB/s",
                                         "Estimated time left :" };
    // 10 ms is too short for a rate, yet the time left is 0:00 because nothing remains.
    QTest::newRow("complete") << qint64(2000) << qint64(2000) << qint64(10) << true
                              << QStringList { "Downloading : 100% completed", "Progress : 2.0 KB of 2.0 KB",
                                     "Transfer rate :", "Estimated time left : 0:00" };
    // 2 MB in 50 ms would read as 40 MB/s, so both the rate and the time based on it are left
    // blank.
    QTest::newRow("a burst at the start")
        << qint64(2 * 1024 * 1024) << qint64(100 * 1024 * 1024) << qint64(50) << true
        << QStringList { "Downloading : 2% completed", "Progress : 2.0 MB of 100.0 MB",
               "Transfer rate :", "Estimated time left :" };
    // 3000 of 2000 bytes would be 150%. The caption stops at 100% and the time at 0:00, while the
    // progress line shows the true 2.9 KB.
    QTest::newRow("more than announced") << qint64(3000) << qint64(2000) << qint64(1000) << true
                                         << QStringList { "Downloading : 100% completed", "Progress : 2.9 KB of 2.0 KB",
                                                "Transfer rate : 2.9 KB/s", "Estimated time left : 0:00" };
}

void TestProgressText::lines()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(bool, dataArrived);
    QFETCH(QStringList, expected);
    WebCopy::Progress p;
    p.number = 1;
    p.count = 1;
    p.fileName = "scummvmwin32.exe";
    p.host = "downloads.scummvm.org";
    p.received = received;
    p.total = total;
    p.elapsedMs = elapsedMs;
    QCOMPARE(ProgressText::fileLine(p), QString("File : 1 of 1 scummvmwin32.exe from downloads.scummvm.org"));
    // In the order of the expected column. dataArrived reaches only the caption.
    const QStringList lines { ProgressText::caption(p, dataArrived), ProgressText::progressLine(p),
        ProgressText::rateLine(p), ProgressText::timeLine(p) };
    QCOMPARE(lines, expected);
}

RAVOLT_TEST_GUILESS_MAIN(TestProgressText)
#include "TestProgressText.moc"
