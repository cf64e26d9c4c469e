/*
 * Opens a web address and a local file through the desktop opener and compares the address that
 * reaches the opened program. The search path is changed once for the whole run and put back at
 * the end. The record is deleted before each row, so an earlier row's record cannot end the wait
 * of the next.
 */
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "platform/DesktopOpener.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The desktop's opener is xdg-open; a stand-in on the search path records
// what it is asked to open.
class TestDesktopOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void opens_data();
    void opens();

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
    QString record() const { return m_bin.filePath("record"); }
};

void TestDesktopOpener::initTestCase()
{
    StandInProgram::writeRecorder(m_bin.filePath("xdg-open"), record());
    m_path = qgetenv("PATH");
    qputenv("PATH", (m_bin.path() + ":/bin:/usr/bin").toLocal8Bit());
}

void TestDesktopOpener::cleanupTestCase()
{
    qputenv("PATH", m_path);
}

void TestDesktopOpener::init()
{
    QFile::remove(record());
}

void TestDesktopOpener::opens_data()
{
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("opened");

    QTest::newRow("web site") << false << "https://www.scummvm.org/"
                              << "https://www.scummvm.org/";
    QTest::newRow("configuration file with a blank") << true << "/home/me/.config/scummvm/my scummvm.ini"
                                                     << "file:///home/me/.config/scummvm/my%20scummvm.ini";
}

void TestDesktopOpener::opens()
{
    QFETCH(bool, isFile);
    QFETCH(QString, what);
    QFETCH(QString, opened);
    if (isFile)
        DesktopOpener::openFile(what);
    else
        DesktopOpener::openUrl(what);
    // The record may appear after the call has returned, so it is polled for instead of looked up
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record()), 10000);
    // The first entry is the folder the program ran in, which does not matter here; what follows
    // must be exactly one argument.
    QCOMPARE(StandInProgram::readRecord(record()).mid(1), QStringList { opened });
}

RAVOLT_TEST_MAIN(TestDesktopOpener)
#include "TestDesktopOpener.moc"
