/*
 * Feeds small version files to the parser and compares the version number, the newer flag and the
 * change log text. The rows of reading_data carry the rules: Changeno is the last index and not a
 * count, each line ends with a carriage return, and long input is cut. The question test then
 * builds the user's prompt from a parsed file and tries the largest line count. No files or
 * network are involved.
 */
#include "common/TestEnvironment.h"
#include "update/VersionFile.h"

#include <QTest>

// The version file as the version check reads it.
class TestVersionFile : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void question();
};

void TestVersionFile::reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("version");
    // Whether the version is above 140, the number reading() passes as the present one.
    QTest::addColumn<bool>("newer");
    QTest::addColumn<QString>("changeLog");

    // Changeno=1 reads Changelog0 and Changelog1, giving two lines.
    QTest::newRow("the example") << QByteArray("[CurrentVersion]\r\nVersion=141\r\nChangeno=1\r\nChangelog0=A\r\n"
                                               "Changelog1=B\r\n")
                                 << 141 << true << "A\rB\r";
    // A missing Changeno counts as 0, so one line is read; Changelog0 is missing too, which leaves
    // an empty line.
    QTest::newRow("same version") << QByteArray("[CurrentVersion]\nVersion=140\n") << 140 << false << "\r";
    QTest::newRow("older version") << QByteArray("[CurrentVersion]\nVersion=139\n") << 139 << false << "\r";
    QTest::newRow("newer, no change log keys") << QByteArray("[CurrentVersion]\nVersion=200\n") << 200 << true << "\r";
    // The last index lies before 0, so no line is read and the text is empty, without even a
    // carriage return.
    QTest::newRow("negative Changeno") << QByteArray("[CurrentVersion]\nVersion=141\nChangeno=-1\nChangelog0=A\n")
                                       << 141 << true << "";
    // Changelog1 is absent and becomes an empty line, so C stays in third place.
    QTest::newRow("missing line still counts")
        << QByteArray("[CurrentVersion]\nVersion=141\nChangeno=2\nChangelog0=A\nChangelog2=C\n") << 141 << true
        << "A\r\rC\r";
    QTest::newRow("names without letter case, values trimmed")
        << QByteArray("[currentversion]\nVERSION = 141 \nchangeNO=0\nCHANGELOG0=  first  \n") << 141 << true
        << "first\r";
    // Changelog00 does not answer for Changelog0, nor Changelog01 for Changelog1, so both lines
    // are empty.
    QTest::newRow("leading zeros are not key names")
        << QByteArray("[CurrentVersion]\nVersion=141\nChangeno=1\nChangelog00=X\nChangelog01=Y\n") << 141 << true
        << "\r\r";
    // A value that is no whole number counts as 0: the version is then never newer, and one change
    // log line is read.
    QTest::newRow("not a number") << QByteArray("[CurrentVersion]\nVersion=1.5\nChangeno=x\n") << 0 << false << "\r";
    QTest::newRow("other section") << QByteArray("[Version]\nVersion=999\n") << 0 << false << "\r";
    QTest::newRow("a web page") << QByteArray("<html><body>Version=999</body></html>") << 0 << false << "\r";
    QTest::newRow("empty") << QByteArray() << 0 << false << "\r";
    QByteArray many = "[CurrentVersion]\nVersion=141\nChangeno=2000000000\n";
    QString shown;
    // The file offers 25 lines but only 0 to 19 are expected, followed by a line with just an
    // ellipsis.
    for (int i = 0; i < 25; ++i) {
        many += "Changelog" + QByteArray::number(i) + "=line " + QByteArray::number(i) + "\n";
        if (i < 20)
            shown += "line " + QString::number(i) + "\r";
    }
    QTest::newRow("hostile Changeno: the first 20 lines") << many << 141 << true << shown + QChar(0x2026) + "\r";
    // Exactly at the limit: 60 characters stay whole and get no ellipsis.
    QTest::newRow("a line of 60 characters")
        << QByteArray("[CurrentVersion]\nVersion=141\nChangelog0=" + QByteArray(60, 'a') + "\n") << 141 << true
        << QString(60, 'a') + "\r";
    QTest::newRow("a longer line is cut")
        << QByteArray("[CurrentVersion]\nVersion=141\nChangelog0=" + QByteArray(60000, 'a') + "\n") << 141 << true
        << QString(60, 'a') + QChar(0x2026) + "\r";
    // The byte e9 is an e with acute accent in Windows-1252 but no valid UTF-8 on its own, so it
    // shows which decoding is used.
    QTest::newRow("Windows-1252 text") << QByteArray("[CurrentVersion]\nVersion=141\nChangelog0=caf\xe9\n") << 141
                                       << true << QString::fromUtf8("caf\xc3\xa9\r");
}

void TestVersionFile::reading()
{
    QFETCH(QByteArray, text);
    QFETCH(int, version);
    QFETCH(bool, newer);
    QFETCH(QString, changeLog);
    const VersionFile::Contents c = VersionFile::parse(text);
    QCOMPARE(c.version, version);
    QCOMPARE(VersionFile::isNewer(c, 140), newer);
    QCOMPARE(c.changeLog, changeLog);
}

// Checks that the change log goes into the prompt unchanged, with its carriage returns.
void TestVersionFile::question()
{
    const VersionFile::Contents c
        = VersionFile::parse("[CurrentVersion]\nVersion=141\nChangeno=1\nChangelog0=A\nChangelog1=B\n");
    QCOMPARE(VersionFile::newVersionQuestion(c),
        QString("A new version is available, visit the Ravolt site to get it?\rNew in this version - A\rB\r"));
    // A hostile line count ends the reading instead of filling the memory.
    const VersionFile::Contents huge = VersionFile::parse("[CurrentVersion]\nVersion=141\nChangeno=2147483647\n");
    // 2147483647 is the largest int, so a loop that counts up to and including it could not end by
    // its own condition.
    QVERIFY(huge.changeLog.size() <= 10001);
}

RAVOLT_TEST_GUILESS_MAIN(TestVersionFile)
#include "TestVersionFile.moc"
