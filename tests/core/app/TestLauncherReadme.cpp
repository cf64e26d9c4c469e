/*
 * Checks the launcher's own readme text, the writing of it to the launcher folder and the decoding
 * of readme files. The text tests look at the built-in bytes; the write tests point Paths at a
 * temporary folder first, since writeLauncherReadme() takes its target from there. The rest feeds
 * ReadmeFile bytes in several encodings and paths that cannot be opened, and expects an AppError
 * for those paths.
 */
#include "app/LauncherReadme.h"
#include "app/ReadmeFile.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/AppError.h"
#include "platform/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;

class TestLauncherReadme : public QObject
{
    Q_OBJECT

private slots:
    void textIsPlainCrLfAscii();
    void textNamesEveryControl_data();
    void textNamesEveryControl();
    void rewrittenEveryTime();
    void unwritableFolder_data();
    void unwritableFolder();
    void decode_data();
    void decode();
    void loadFailures();
};

void TestLauncherReadme::textIsPlainCrLfAscii()
{
    const QByteArray text = LauncherReadme::launcherReadmeText();
    QVERIFY2(text.size() > 4500 && text.size() < 5200, QByteArray::number(text.size()));
    QVERIFY(text.startsWith("ScummVM Ravolt 1.4.0\r\n"));
    QVERIFY(text.endsWith("\r\n"));
    // Both counts equal the number of pairs only if no line feed or carriage return stands alone:
    // a\r\nb\n has two line feeds but one pair, and would fail.
    QCOMPARE(text.count('\n'), text.count("\r\n"));
    QCOMPARE(text.count('\r'), text.count("\r\n"));
    for (const char c : text)
        QVERIFY2(uchar(c) < 0x80 && (uchar(c) >= 0x20 || c == '\r' || c == '\n'), "not plain ASCII");
}

void TestLauncherReadme::textNamesEveryControl_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : { "Browse", "Update", "Clear All", "Create Shortcut", "Run", "Fullscreen", "Aspect Ratio",
             "Subtitles", "Dump Scripts", "Save Settings", "Close On Run", "Daily Build", "Stable Build",
             "Graphics Filter", "Sound Mode", "Boot Param", "Load Game", "Thanks" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestLauncherReadme::textNamesEveryControl()
{
    QFETCH(QString, name);
    QVERIFY(QString::fromLatin1(LauncherReadme::launcherReadmeText()).contains(name));
}

void TestLauncherReadme::rewrittenEveryTime()
{
    QTemporaryDir dir;
    Paths::setLauncherFolder(dir.path() + '/');
    const QString path = LauncherReadme::writeLauncherReadme();
    QCOMPARE(path, dir.filePath("ScummVM Ravolt.txt"));
    QCOMPARE(readFile(path), LauncherReadme::launcherReadmeText());

    // Text a user put into the file is replaced, not kept or added to.
    writeFile(path, "my own notes\r\n");
    LauncherReadme::writeLauncherReadme();
    QCOMPARE(readFile(path), LauncherReadme::launcherReadmeText());
    // The write must also leave no second file, such as a temporary one, beside the readme.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "ScummVM Ravolt.txt" });
}

void TestLauncherReadme::unwritableFolder_data()
{
    QTest::addColumn<QString>("blocker");
    // As root every folder is writable, so the write is made impossible
    // another way.
    QTest::newRow("the file's name is taken by a folder") << "ScummVM Ravolt.txt/";
    QTest::newRow("the launcher's folder is under a file") << "notafolder";
}

void TestLauncherReadme::unwritableFolder()
{
    QFETCH(QString, blocker);
    QTemporaryDir dir;
    // The final slash marks the row that makes a folder under the readme's name. The other row
    // makes a plain file and then names a folder below it, which cannot exist.
    if (blocker.endsWith('/')) {
        QVERIFY(QDir(dir.path()).mkdir(blocker));
        Paths::setLauncherFolder(dir.path() + '/');
    } else {
        writeFile(dir.filePath(blocker), "x");
        Paths::setLauncherFolder(dir.filePath(blocker) + "/sub/");
    }
    QVERIFY_THROWS_EXCEPTION(EIniFileError, LauncherReadme::writeLauncherReadme());
}

void TestLauncherReadme::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << "a\nb\n";
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("caf\xC3\xA9");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFok") << "ok";
    // E9 followed by a space is not valid UTF-8, so the bytes are read as Windows-1252, where E9
    // is an e with an acute accent and 80 is the euro sign.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80") << QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC");
    QTest::newRow("empty") << QByteArray() << "";
}

void TestLauncherReadme::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(ReadmeFile::decode(bytes), text);
}

void TestLauncherReadme::loadFailures()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("Readme.txt");
    try {
        ReadmeFile::load(missing);
        // Reached only when load() did not throw, which would otherwise pass unnoticed.
        QFAIL("no failure");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QString("Cannot open file \"%1\". No such file or directory").arg(missing));
    }
    // A folder exists but cannot be opened as a file, so this failure has another cause than a
    // missing name.
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY_THROWS_EXCEPTION(AppError, ReadmeFile::load(dir.filePath("folder")));
}

RAVOLT_TEST_GUILESS_MAIN(TestLauncherReadme)
#include "TestLauncherReadme.moc"
