/*
 * Runs CrontabScheduler against the real crontabs of two accounts made for each test and compares
 * the results byte for byte. A task is a block of lines between a "# task:" and an "# end task:"
 * marker. addTask writes that block at once, later changes to the task reach the crontab with
 * save, and deleteTask takes the block out again. The tests call refresh after changing a crontab
 * themselves. Where accounts cannot be managed, init skips the test.
 */
#include "common/CronSupport.h"
#include "common/TestEnvironment.h"
#include "platform/unix/CrontabScheduler.h"

#include <QSysInfo>
#include <QTest>

#include <memory>

using CronSupport::CronAccount;

namespace
{

// A comment, a setting, an empty line, a job with uneven blanks and a keyword job: tidying up any
// of them would show in the byte comparisons.
const QByteArray OthersLines = "# someone's own comment\n"
                               "MAILTO=\"\"\n"
                               "\n"
                               "30 2 * * 0 /usr/bin/backup --weekly   # keep\n"
                               "@reboot /usr/bin/true\n";

} // namespace

// The scheduler over real crontabs of throwaway accounts, as root.
class TestCrontabScheduler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void othersLinesStayByteForByte();
    void readsTasksInFileOrder();
    void listOfAnotherAccount();
    void movingTaskToAnotherAccount();
    void refusedAccountNames_data();
    void refusedAccountNames();
    void otherAccountDeniedWithoutPrivilege();
    void targetComputer_data();
    void targetComputer();

private:
    std::unique_ptr<CronAccount> m_account;
    std::unique_ptr<CronAccount> m_other;
};

void TestCrontabScheduler::init()
{
    // Skipping here leaves both pointers null, and resetting a null pointer in cleanup does no
    // harm.
    if (!CronSupport::canManageAccounts())
        QSKIP(qPrintable(CronSupport::skipReason()));
    m_account = std::make_unique<CronAccount>();
    m_other = std::make_unique<CronAccount>();
    // An empty name is the sign that an account could not be made; going on would run the test
    // without a usable account.
    QVERIFY2(!m_account->name().isEmpty() && !m_other->name().isEmpty(), "useradd failed");
}

void TestCrontabScheduler::cleanup()
{
    // Gives up both accounts after each test, a failed one included, and does not hold them until
    // the next init.
    m_account.reset();
    m_other.reset();
}

void TestCrontabScheduler::othersLinesStayByteForByte()
{
    m_account->setCrontab(OthersLines);
    CrontabScheduler scheduler(m_account->name());
    // The two jobs in these lines stand outside any marker, so they are not tasks.
    QCOMPARE(scheduler.taskCount(), 0);

    ScheduledTask &task = scheduler.addTask(QStringLiteral("Nightly"), QStringLiteral("/opt/x/run"));
    // The scheduler adds the ending ".job" to the name it was given.
    QCOMPARE(task.name(), QStringLiteral("Nightly.job"));
    QCOMPARE(task.accountName(), m_account->name());
    // The block is in the crontab before any save. It has no trigger line yet, so the program is
    // kept in the start marker.
    QCOMPARE(
        m_account->crontab(), OthersLines + "# task: Nightly.job | program: '/opt/x/run'\n# end task: Nightly.job\n");

    task.setWorkingFolder(QStringLiteral("/opt/x/"));
    task.setParameters(QStringLiteral("-U"));
    TaskTrigger &trigger = task.addTrigger(TaskTrigger::Daily);
    // Cron knows no seconds, so 04:05:06 becomes the fields "5 4" and the 6 is dropped.
    trigger.setStartTime(QDateTime(QDate(2026, 3, 1), QTime(4, 5, 6)));
    task.save();
    const QByteArray written = m_account->crontab();
    QVERIFY(written.startsWith(OthersLines));
    // Cron's fields hold no year, so the start date becomes a shell test in front of the command:
    // before 20260301 it fails and && stops the rest. Each % has a backslash because cron would
    // turn a bare one into a line break.
    QVERIFY(written.endsWith("5 4 * * * [ \"$(date +\\%Y\\%m\\%d)\" -ge 20260301 ] && cd '/opt/x/' "
                             "&& exec '/opt/x/run' '-U'\n# end task: Nightly.job\n"));

    // Lines added after ours meanwhile stay where they were.
    m_account->setCrontab(written + "# later\n1 1 * * * /usr/bin/later\n");
    // The crontab was changed behind the scheduler's back, so it has to be read again before a
    // task is deleted by index.
    scheduler.refresh();
    QCOMPARE(scheduler.taskCount(), 1);
    scheduler.deleteTask(0);
    QCOMPARE(m_account->crontab(), OthersLines + "# later\n1 1 * * * /usr/bin/later\n");
}

void TestCrontabScheduler::readsTasksInFileOrder()
{
    const QByteArray theirs = "30 2 * * * /usr/local/bin/backup-my-saves\n#15 3 * * 0 /usr/bin/disabled-job-of-mine\n";
    // B has an end marker and holds hand-edited lines, while A has no end marker and is followed
    // directly by someone else's jobs. A's block must therefore end at the first line not in the
    // launcher's form, even though the second foreign job looks like a disabled trigger.
    m_account->setCrontab("# task: B.job\n"
                          "0 1 * * 1-5 /usr/bin/hand-edited\n"
                          "# a note inside\n"
                          "1 1 * * * /x\n"
                          "# end task: B.job\n"
                          "# task: A.job | program: '/opt/a'\n"
                          "#7 8 * * 2,4 [ \"${RAVOLT_TODAY:-$(date +\\%Y\\%m\\%d)}\" -ge 20260105 ] && exec '/opt/a'\n"
        + theirs);
    CrontabScheduler scheduler(m_account->name());
    QCOMPARE(scheduler.taskCount(), 2);
    ScheduledTask &b = scheduler.task(0);
    QCOMPARE(b.name(), QStringLiteral("B.job"));
    // Of the three lines between B's markers two are jobs; the note is not counted as a trigger.
    QCOMPARE(b.triggerCount(), 2);
    QCOMPARE(b.trigger(0).type, int(TaskTrigger::OtherType));
    QCOMPARE(b.trigger(1).type, int(TaskTrigger::OtherType));
    // An earlier version's block: only its line in the launcher's form.
    ScheduledTask &a = scheduler.task(1);
    QCOMPARE(a.name(), QStringLiteral("A.job"));
    QCOMPARE(a.triggerCount(), 1);
    const TaskTrigger &t = a.trigger(0);
    QCOMPARE(t.type, int(TaskTrigger::Weekly));
    // Each weekday is one bit, with Sunday as 1: cron's day 2 gives 4 and day 4 gives 16.
    QCOMPARE(t.daysOfTheWeek, 4 + 16);
    // The # directly before the fields marks a switched-off trigger, not a comment.
    QCOMPARE(t.flags, TaskTrigger::DisabledFlag);
    // Cron puts the minute first, so "7 8" is 08:07; the date comes from the guard's 20260105.
    QCOMPARE(t.startTime(), QDateTime(QDate(2026, 1, 5), QTime(8, 7)));

    // Saving a task nobody changed rewrites nothing; an earlier version's
    // block gets its end marker and loses the old guard; the jobs after it
    // stay byte for byte.
    const QByteArray before = m_account->crontab();
    b.save();
    QCOMPARE(m_account->crontab(), before);
    a.save();
    // The part before A's marker is B's block, which must come through A's save untouched.
    QCOMPARE(m_account->crontab(),
        before.left(before.indexOf("# task: A.job"))
            + "# task: A.job | program: '/opt/a'\n"
              "#7 8 * * 2,4 [ \"$(date +\\%Y\\%m\\%d)\" -ge 20260105 ] && exec '/opt/a'\n"
              "# end task: A.job\n"
            + theirs);

    // Deleting it takes the block and nothing else.
    scheduler.refresh();
    // Index 1 is A, the second task in the file. Deleting the later one first leaves B at index 0
    // for the next call.
    scheduler.deleteTask(1);
    QCOMPARE(m_account->crontab(), before.left(before.indexOf("# task: A.job")) + theirs);
    scheduler.deleteTask(0);
    QCOMPARE(m_account->crontab(), theirs);
}

// The list can be another account's: found, changed and deleted there.
void TestCrontabScheduler::listOfAnotherAccount()
{
    m_other->setCrontab("0 0 * * * /usr/bin/theirs\n");
    CrontabScheduler scheduler(m_account->name());
    scheduler.setListAccount(m_other->name());
    scheduler.addTask(QStringLiteral("There"), QStringLiteral("/opt/t"));
    QCOMPARE(m_other->crontab(),
        QByteArray("0 0 * * * /usr/bin/theirs\n# task: There.job | program: '/opt/t'\n"
                   "# end task: There.job\n"));
    // The scheduler was made for this account, yet adding to the other account's list must not
    // write here.
    QCOMPARE(m_account->crontab(), QByteArray());
    // An empty name leads back to the scheduler's own account, whose crontab has no tasks.
    scheduler.setListAccount(QString());
    QCOMPARE(scheduler.taskCount(), 0);
    scheduler.setListAccount(m_other->name());
    QCOMPARE(scheduler.taskCount(), 1);
    QCOMPARE(scheduler.task(0).accountName(), m_other->name());
    scheduler.deleteTask(0);
    QCOMPARE(m_other->crontab(), QByteArray("0 0 * * * /usr/bin/theirs\n"));
    // A name that looks like a command-line option is refused.
    QVERIFY_THROWS_EXCEPTION(SchedulerError, scheduler.setListAccount(QStringLiteral("-r")));
}

void TestCrontabScheduler::movingTaskToAnotherAccount()
{
    m_account->setCrontab(OthersLines);
    m_other->setCrontab("0 0 * * * /usr/bin/theirs\n");
    CrontabScheduler scheduler(m_account->name());
    ScheduledTask &task = scheduler.addTask(QStringLiteral("Moving"), QStringLiteral("/opt/m"));
    // The task was added to the first account's crontab. With the account changed, save has to
    // take the block out there and write it to the other one.
    task.setAccount(m_other->name(), QStringLiteral("secret"));
    task.addTrigger(TaskTrigger::Daily).setStartTime(QDateTime(QDate(2026, 1, 1), QTime(1, 2)));
    task.save();
    // The block added before is gone again, and the foreign lines are as they were.
    QCOMPARE(m_account->crontab(), OthersLines);
    // The new block goes behind the other account's own job, and 01:02 gives fields beginning with
    // "2 1".
    QVERIFY(m_other->crontab().startsWith("0 0 * * * /usr/bin/theirs\n# task: Moving.job | program: '/opt/m'\n2 1 "));
    QVERIFY(m_other->crontab().endsWith("# end task: Moving.job\n"));
    QCOMPARE(task.accountName(), m_other->name());
}

void TestCrontabScheduler::refusedAccountNames_data()
{
    QTest::addColumn<QString>("account");
    QTest::newRow("option") << QStringLiteral("-r");
    QTest::newRow("blank inside") << QStringLiteral("a b");
    QTest::newRow("line break") << QStringLiteral("a\nb");
}

void TestCrontabScheduler::refusedAccountNames()
{
    QFETCH(QString, account);
    m_account->setCrontab(OthersLines);
    CrontabScheduler scheduler(m_account->name());
    ScheduledTask &task = scheduler.addTask(QStringLiteral("Refused"), QStringLiteral("/opt/r"));
    // The refusal comes from setAccount itself, before any save.
    QVERIFY_THROWS_EXCEPTION(SchedulerError, task.setAccount(account, QString()));
}

// As the throwaway account, another account's crontab is out of reach:
// the scheduler gives crontab's own refusal, and the task added first
// stays in the account's own crontab.
void TestCrontabScheduler::otherAccountDeniedWithoutPrivilege()
{
    m_other->setCrontab("0 0 * * * /usr/bin/theirs\n");
    // The test itself runs as root, which may change any crontab, so a separate program is started
    // as the throwaway account. The "--" ends runuser's own options, and what follows is the
    // program and its argument.
    const CronSupport::Run r = CronSupport::run(QStringLiteral("runuser"),
        { QStringLiteral("-u"), m_account->name(), QStringLiteral("--"), QStringLiteral(RAVOLT_CRONTAB_PROBE),
            m_other->name() });
    QCOMPARE(r.exitCode, 3);
    QCOMPARE(QString::fromUtf8(r.output), QStringLiteral("must be privileged to use -u"));
    QCOMPARE(m_other->crontab(), QByteArray("0 0 * * * /usr/bin/theirs\n"));
    // The task has no trigger, so its block is just the two markers.
    QCOMPARE(m_account->crontab(), QByteArray("# task: Probe.job | program: '/bin/true'\n# end task: Probe.job\n"));
    // The exact comparison above already rules this out; the separate check states the rule that
    // no password may end up in the crontab.
    QVERIFY(!m_account->crontab().contains("probe-password"));
}

void TestCrontabScheduler::targetComputer_data()
{
    // Taken from the machine at run time, so that the rows with its own name hold wherever the
    // test runs.
    const QString host = QSysInfo::machineHostName();
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << true;
    // The C++ literal stands for two backslashes in front of the name.
    QTest::newRow("backslashes") << QStringLiteral("\\\\") + host << true;
    QTest::newRow("slashes") << QStringLiteral("//") + host << true;
    QTest::newRow("other letter case") << QStringLiteral("\\\\") + host.toUpper() << true;
    // Even this machine's own name is refused when the two leading slashes or backslashes are
    // absent.
    QTest::newRow("no slashes") << host << false;
    QTest::newRow("another computer") << QStringLiteral("\\\\elsewhere") << false;
}

void TestCrontabScheduler::targetComputer()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    CrontabScheduler scheduler(m_account->name());
    // An accepted name has no result to compare: the test passes as long as nothing is thrown.
    if (accepted)
        scheduler.setTargetComputer(name);
    else
        QVERIFY_THROWS_EXCEPTION(SchedulerError, scheduler.setTargetComputer(name));
}

RAVOLT_TEST_GUILESS_MAIN(TestCrontabScheduler)
#include "TestCrontabScheduler.moc"
