/*
 * Checks whether CronDaemon sees a running cron daemon and which warning it gives when there is
 * none. Before each test, init lays out a temporary folder with one unrelated process and no
 * service manager, and passes the paths to CronDaemon::setPlaces. The tests then add processes or
 * change m_places and ask again. Changes to m_places count after another setPlaces call, while
 * processes added to a folder already set need none.
 */
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "platform/unix/CronDaemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// A process folder laid out as /proc: one folder per process with its
// name in "comm".
void addProcess(const QString &processFolder, const QString &entry, const QByteArray &name)
{
    // By default a failed QVERIFY returns from this helper alone: the calling test is marked as
    // failed but runs on.
    QVERIFY(QDir().mkpath(processFolder + QLatin1Char('/') + entry));
    // The kernel ends "comm" with a line break too, so the name has to be recognised with the
    // break behind it.
    TestSupport::writeFile(processFolder + QLatin1Char('/') + entry + QStringLiteral("/comm"), name + '\n');
}

} // namespace

// Whether a cron daemon runs, asked of process folders and a service
// manager of the test's own, and of the real process list.
class TestCronDaemon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Runs after a failed test as well, so the paths into a temporary folder do not stay set
    // beyond their test.
    void cleanup() { CronDaemon::setPlaces({}); }
    void processNames_data();
    void processNames();
    void serviceManager_data();
    void serviceManager();
    void warningWithoutServiceManager();
    void realProcessList();

private:
    // Assigning a new folder in init destroys the one of the test before, and its files go with
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives as long as the test object, across all tests, which is why init sets both folders anew
    // each time.
    CronDaemon::Places m_places;
};

void TestCronDaemon::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // This folder is never created; its absence stands for a machine without a service manager.
    m_places.serviceManagerFolder = m_dir->filePath(QStringLiteral("no-service-manager"));
    m_places.processFolder = m_dir->filePath(QStringLiteral("proc"));
    QVERIFY(QDir().mkpath(m_places.processFolder));
    // With one process present, "not running" has to come from comparing names and not from an
    // empty process list.
    addProcess(m_places.processFolder, QStringLiteral("1"), "init");
    CronDaemon::setPlaces(m_places);
}

void TestCronDaemon::processNames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("running");
    QTest::newRow("cron") << QStringLiteral("812") << QByteArray("cron") << true;
    QTest::newRow("crond") << QStringLiteral("812") << QByteArray("crond") << true;
    // "anacron" and "crontab" both contain "cron", so the two rows fail if the name is matched in
    // part and not as a whole.
    QTest::newRow("anacron runs no crontab") << QStringLiteral("812") << QByteArray("anacron") << false;
    QTest::newRow("the crontab program") << QStringLiteral("812") << QByteArray("crontab") << false;
    // The name would match here, but processes have numbers as folder names, so "self" must be
    // passed over.
    QTest::newRow("not a process folder") << QStringLiteral("self") << QByteArray("cron") << false;
}

void TestCronDaemon::processNames()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, name);
    QFETCH(bool, running);
    // Asked before the process is added, so that a later yes can come from nothing but that
    // process.
    QVERIFY(!CronDaemon::isRunning());
    QVERIFY(CronDaemon::notRunningWarning().contains(QStringLiteral("cron")));
    addProcess(m_places.processFolder, entry, name);
    QCOMPARE(CronDaemon::isRunning(), running);
    QCOMPARE(CronDaemon::notRunningWarning().isEmpty(), running);
}

void TestCronDaemon::serviceManager_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("cronProcess");
    QTest::addColumn<bool>("running");
    // The answer has one line per unit in the order asked: cron.service first, then crond.service.
    // As "inactive" contains "active", a plain search for the word would wrongly find a daemon in
    // the row "neither".
    QTest::newRow("cron active") << QByteArray("active\ninactive\n") << false << true;
    QTest::newRow("crond active") << QByteArray("inactive\nactive\n") << false << true;
    QTest::newRow("neither") << QByteArray("inactive\ninactive\n") << false << false;
    QTest::newRow("failed") << QByteArray("failed\ninactive\n") << false << false;
    // A cron process counts even when both units are inactive.
    QTest::newRow("started by hand") << QByteArray("inactive\ninactive\n") << true << true;
}

// Where systemd runs, its answer about the cron units counts, and the
// warning names the unit to start.
void TestCronDaemon::serviceManager()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, cronProcess);
    QFETCH(bool, running);
    m_places.serviceManagerFolder = m_dir->filePath(QStringLiteral("systemd"));
    QVERIFY(QDir().mkpath(m_places.serviceManagerFolder));
    m_places.systemctl = m_dir->filePath(QStringLiteral("systemctl"));
    const QString asked = m_dir->filePath(QStringLiteral("asked"));
    // The script stores its arguments, joined by blanks, in the file "asked" and then prints the
    // answer. Line breaks in the answer become the two characters \n, which the shell's printf
    // turns back into line breaks. The redirection overwrites the file, so it holds the latest
    // call.
    StandInProgram::writeScript(m_places.systemctl,
        "printf '%s\\n' \"$*\" > '" + asked.toLocal8Bit() + "'\nprintf '" + answer.replace('\n', "\\n") + "'\n");
    // The service manager's folder and program were set after init had passed the places on, so
    // they are passed on again.
    CronDaemon::setPlaces(m_places);
    if (cronProcess)
        addProcess(m_places.processFolder, QStringLiteral("900"), "cron");

    QCOMPARE(CronDaemon::isRunning(), running);
    // Both units are asked about in one call, which is why one answer has two lines.
    QCOMPARE(TestSupport::readFile(asked), QByteArray("is-active cron.service crond.service\n"));
    const QString warning = CronDaemon::notRunningWarning();
    if (running)
        QVERIFY(warning.isEmpty());
    else
        QCOMPARE(warning,
            QStringLiteral("The task has been saved, but no cron daemon is running, so it will not run until one is "
                           "started. Start it as root with: systemctl enable --now cron"));
}

// Without a service manager the warning names the daemon's program (cron
// is installed with the test's packages).
void TestCronDaemon::warningWithoutServiceManager()
{
    const QString start = QStringLiteral("The task has been saved, but no cron daemon is running, so it will not run "
                                         "until one is started. Start it as root with: ");
    const QString warning = CronDaemon::notRunningWarning();
    QVERIFY2(warning.startsWith(start), qPrintable(warning));
    // What follows the fixed text is a path. Comparing canonical paths lets two spellings of the
    // same file match, such as one through a linked folder.
    const QFileInfo daemon(warning.mid(start.size()));
    QCOMPARE(daemon.canonicalFilePath(), QFileInfo(QStringLiteral("/usr/sbin/cron")).canonicalFilePath());
}

// The real process list sees a process named cron (a stand-in that only
// waits, so that no crontab of this machine is run).
void TestCronDaemon::realProcessList()
{
    // The service manager's folder from init still does not exist, so the answer has to come from
    // the process list.
    m_places.processFolder = QStringLiteral("/proc");
    CronDaemon::setPlaces(m_places);
    const QString standIn = m_dir->filePath(QStringLiteral("cron"));
    // Linux takes the name in "comm" from the file that was executed, so a copy of sleep called
    // "cron" shows up as a process named cron.
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), standIn));
    QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::ExeOwner));
    QProcess process;
    // The 300 seconds outlast the wait for the start, so the process is still alive when the list
    // is read.
    process.start(standIn, { QStringLiteral("300") });
    QVERIFY(process.waitForStarted(30000));
    QVERIFY(CronDaemon::isRunning());
    // Had the check above failed, the test would have returned there, and QProcess's destructor
    // would end the process. Waiting after the kill makes sure it is gone before its program's
    // folder is removed.
    process.kill();
    QVERIFY(process.waitForFinished(30000));
}

RAVOLT_TEST_GUILESS_MAIN(TestCronDaemon)
#include "TestCronDaemon.moc"
