/*
 * Drives the schedule window through its controls and compares the crontab that results, often
 * byte for byte. For each test init builds an account, a scheduler, a launcher folder and a
 * recording program and registers them in process-wide settings, which cleanup puts back. Expected
 * crontabs are assembled from the same pieces: other people's lines, a marker line naming the
 * program, one guarded trigger and an end marker. The window has to find its own block by these
 * and leave the rest alone. Some tests also run the written command as cron would, on a chosen
 * date.
 */
#include "common/CronSupport.h"
#include "common/PreferencesFixture.h"
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "common/WidgetSupport.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/unix/CronDaemon.h"
#include "platform/unix/CrontabScheduler.h"
#include "update/gui/Ttasksfrm.h"
#include "widgets/MessageBoxes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <memory>

using CronSupport::CronAccount;

namespace
{

// A comment, a setting, a blank line and a job. The main account's crontab starts with these
// throughout, so comparing the whole text also shows that each kind of line passes through
// unchanged.
const QByteArray OthersLines = "# someone's own comment\n"
                               "MAILTO=\"\"\n"
                               "\n"
                               "30 2 * * 0 /usr/bin/backup --weekly\n";
// Cron turns a bare percent sign in a command into a line break, hence the backslashes. The date
// comes out as a number such as 20270203, so -ge compares days correctly; the begin date follows
// directly after this text.
const QByteArray Guard = "[ \"$(date +\\%Y\\%m\\%d)\" -ge ";
// The earlier form let the variable RAVOLT_TODAY take the place of the date. Blocks with it must
// still be read, while Apply writes the form above.
const QByteArray OldGuard = "[ \"${RAVOLT_TODAY:-$(date +\\%Y\\%m\\%d)}\" -ge ";
// The last line of the launcher's block. Lines below it belong to the user and must outlast both
// Apply and Delete.
const QByteArray EndMarker = "# end task: Ravolt Get Daily Build.job\n";
// Jobs of the user's own, added by hand after the launcher's block.
const QByteArray UsersJobs = "30 2 * * * /usr/local/bin/backup-my-saves\n#15 3 * * 0 /usr/bin/disabled-job-of-mine\n";
// A launcher folder that sh and cron would both misread unquoted.
const QString OddFolderName = QStringLiteral("Ravolt's \"games\" $HOME `id` 100% ; done");

} // namespace

// The schedule window over the real crontab of a throwaway account that
// stands in for the logged-on user; the launcher's own executable is a
// stand-in in a launcher folder whose name needs quoting.
class TestTtasksfrm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsAsCreated();
    void scheduleTypeAndDays();
    void applyWritesOneTaskAmongOthersLines();
    void applyTwiceReplacesTheLaunchersTrigger();
    void showsExistingTask_data();
    void showsExistingTask();
    void handEditedTriggerReplaced_data();
    void handEditedTriggerReplaced();
    void findsOnlyTheExactName();
    void deleteRemovesTheBlock();
    void usersJobsAfterTheBlockStay();
    void earlierVersionsBlock_data();
    void earlierVersionsBlock();
    void appliedForAnotherAccount();
    void noCronDaemonWarns();
    void scheduledCommandStartsTheLauncherOnItsDay();
    void applyWritesTheLaunchersCurrentPlace();
    void passwordReachesNoFile();
    void schedulerFailureShowsItsText();

private:
    // Finds a control by its type and object name. A missing one ends the whole run, so callers
    // use the result without a null check; a control renamed in the window shows up here at run
    // time, not when compiling.
    template <typename T> T *control(const char *name) const
    {
        T *c = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    void createWindow();
    void openWindow();
    void chooseType(const QString &type);
    void checkDays(const QList<int> &days);
    QByteArray taskLine() const;
    QStringList boxTexts() const;
    QString launcherProgram() const;

    QByteArray markerLine() const;
    void setCronDaemonRunning(bool running);

    std::unique_ptr<PreferencesFixture> m_preferences;
    std::unique_ptr<CronAccount> m_account;
    std::unique_ptr<CrontabScheduler> m_scheduler;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends with a slash, which the written cd command keeps. The recorder reports its working
    // folder without one, so comparisons with a record chop the last character.
    QString m_folder;
    // The expected marker and trigger lines are built from this path, so a test that changes it
    // must also call Paths::setExecutablePath, or the two drift apart.
    QString m_program;
    std::unique_ptr<Ttasksfrm> m_window;
    // Filled by the handler that init installs. Tests expecting no complaint check that it is
    // empty; those that provoke several boxes clear it in between.
    QList<MessageBoxes::Shown> m_boxes;
};

void TestTtasksfrm::init()
{
    // Creating accounts needs rights that an ordinary run may lack; the test is then skipped
    // before anything has been built.
    if (!CronSupport::canManageAccounts())
        QSKIP(qPrintable(CronSupport::skipReason()));
    m_preferences = std::make_unique<PreferencesFixture>();
    m_account = std::make_unique<CronAccount>();
    QVERIFY2(!m_account->name().isEmpty(), "useradd failed");
    // Needs m_preferences, whose folder holds the made-up process list.
    setCronDaemonRunning(true);
    m_scheduler = std::make_unique<CrontabScheduler>(m_account->name());
    // Only a plain pointer is handed over; m_scheduler remains the owner and must live until
    // cleanup has taken the pointer back.
    TaskScheduler::setInstance(m_scheduler.get());
    SystemInfo::Overrides overrides;
    // The window fills its account field from this name, so the tests work on the throwaway
    // account instead of the one running them.
    overrides.userName = m_account->name();
    SystemInfo::setOverrides(overrides);

    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = m_dir->filePath(OddFolderName) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(m_folder));
    Paths::setLauncherFolder(m_folder);
    m_program = m_dir->filePath(QStringLiteral("bin/ScummVMRavolt"));
    QVERIFY(QDir().mkpath(QFileInfo(launcherProgram()).path()));
    Paths::setExecutablePath(launcherProgram());
    StandInProgram::writeRecorder(launcherProgram(), m_dir->filePath(QStringLiteral("started.rec")));
    m_boxes.clear();
    MessageBoxes::setTestHandler([this](const MessageBoxes::Shown &shown) {
        m_boxes.append(shown);
        // Every box is answered at once with 1, so no test stops to wait for a click.
        return 1;
    });
    m_account->setCrontab(OthersLines);
    // Comes last, because the window already reads the user name while it is being built.
    createWindow();
}

void TestTtasksfrm::cleanup()
{
    // The window goes before the things it works with, and the scheduler is unregistered before it
    // is destroyed, so no registered pointer outlives its object. The preferences go last, after
    // the cron places inside their folder have been given up.
    m_window.reset();
    MessageBoxes::setTestHandler(nullptr);
    Paths::setLauncherFolder(QString());
    Paths::setExecutablePath(QString());
    SystemInfo::setOverrides({});
    TaskScheduler::setInstance(nullptr);
    m_scheduler.reset();
    m_account.reset();
    m_dir.reset();
    CronDaemon::setPlaces({});
    m_preferences.reset();
}

// The cron check looks at a process list of the test's own, so that the
// machine's daemon (or its lack) does not count.
void TestTtasksfrm::setCronDaemonRunning(bool running)
{
    CronDaemon::Places places;
    // This folder is not created here, which leaves the process list below as the place where a
    // daemon can show.
    places.serviceManagerFolder = m_preferences->path(QStringLiteral("no-service-manager"));
    places.processFolder = m_preferences->path(running ? QStringLiteral("proc-cron") : QStringLiteral("proc-none"));
    QVERIFY(QDir().mkpath(places.processFolder + QStringLiteral("/1")));
    // Process 1 is the only entry: named cron it counts as the daemon, named init it does not.
    // Each state has a folder of its own, so a test can switch from one to the other without
    // deleting anything.
    TestSupport::writeFile(places.processFolder + QStringLiteral("/1/comm"), running ? "cron\n" : "init\n");
    CronDaemon::setPlaces(places);
}

// Worked out anew on each call, so once m_program has changed it gives the marker that Apply has
// to write now, not the earlier one.
QByteArray TestTtasksfrm::markerLine() const
{
    return "# task: Ravolt Get Daily Build.job | program: " + CrontabText::quote(launcherProgram()) + '\n';
}

// The launcher's own executable as the window schedules it: a stand-in,
// at first in a folder apart from the launcher's folder, as when installed.
QString TestTtasksfrm::launcherProgram() const
{
    return m_program;
}

void TestTtasksfrm::createWindow()
{
    // A repeated call replaces the window, so what the new one shows cannot come from the old
    // one's controls. The new window is built before the old one is destroyed.
    m_window = std::make_unique<Ttasksfrm>();
}

// Opens the window as the menu command does, without waiting in it.
void TestTtasksfrm::openWindow()
{
    // The window looks for its task on being shown. Hiding it first makes sure that a show event
    // follows even if it was already visible.
    m_window->hide();
    m_window->show();
    // A failure returns from this helper only: the test is marked as failed, but its next lines
    // still run.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTtasksfrm::chooseType(const QString &type)
{
    auto *box = control<QComboBox>("comboboxtype");
    box->setCurrentIndex(box->findText(type));
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. Without this line the window would not react as it does to a real choice.
    emit box->activated(box->currentIndex());
}

void TestTtasksfrm::checkDays(const QList<int> &days)
{
    // Sets every row, so days missing from the list are unchecked and calls do not add up. Rows
    // count from Sunday as 0, as in cron's day field.
    auto *list = control<QListWidget>("checklistboxDays");
    for (int day = 0; day < list->count(); ++day)
        list->item(day)->setCheckState(days.contains(day) ? Qt::Checked : Qt::Unchecked);
}

// The launcher's trigger line in the crontab.
QByteArray TestTtasksfrm::taskLine() const
{
    // Goes by the current guard, so a trigger in the old form or written by hand is not found and
    // the result is empty. The line comes back without its line break, which callers add. Only the
    // first match is returned; ruling out a second trigger takes a count or a comparison of the
    // whole crontab.
    for (const QByteArray &line : m_account->crontab().split('\n')) {
        if (line.contains(Guard))
            return line;
    }
    return QByteArray();
}

QStringList TestTtasksfrm::boxTexts() const
{
    return WidgetSupport::boxTexts(m_boxes);
}

void TestTtasksfrm::controlsAsCreated()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Schedule Updates"));
    QCOMPARE(m_window->size(), QSize(295, 432));
    // Equal limits give the window a fixed size, which is why it has no maximize button.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(m_window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    const QList<QPair<const char *, QString>> labels {
        { "lblHeader",
            QStringLiteral("Here, you can schedule the downloading of ScummVM Daily Builds. A windows scheduled task "
                           "will be created, and at the specified time Ravolt will automatically and silently "
                           "download and install the latest ScummVM Daily Build.") },
        { "lblType", QStringLiteral("Choose a schedule type...") },
        { "lblDays", QStringLiteral("Run on...") },
        { "lblStartOn", QStringLiteral("Beginning on the...") },
        { "lblStartAt", QStringLiteral("Run at...") },
        { "lblRunAs", QStringLiteral("Run as...") },
        { "lblRunAsExplain",
            QStringLiteral("You need to specify a windows account name. The above name is the name of the currently "
                           "logged on account. This should be fine in most cases.") },
        { "lblPassword", QStringLiteral("Password") },
        { "lblPasswordExplain",
            QStringLiteral("If your windows account has a password enter it here. Otherwise leave this blank.") },
    };
    for (const auto &[name, text] : labels) {
        QCOMPARE(control<QLabel>(name)->text(), text);
        // Plain text keeps Qt from guessing whether a label holds markup.
        QCOMPARE(control<QLabel>(name)->textFormat(), Qt::PlainText);
    }

    auto *type = control<QComboBox>("comboboxtype");
    QCOMPARE(type->count(), 2);
    QCOMPARE(type->itemText(0), QStringLiteral("Daily"));
    QCOMPARE(type->itemText(1), QStringLiteral("Weekly"));
    // No type is chosen at first, which is also why the day list and Apply are disabled below.
    QCOMPARE(type->currentIndex(), -1);
    auto *days = control<QListWidget>("checklistboxDays");
    QVERIFY(!days->isEnabled());
    QStringList dayNames;
    for (int i = 0; i < days->count(); ++i) {
        dayNames.append(days->item(i)->text());
        QCOMPARE(days->item(i)->checkState(), Qt::Unchecked);
    }
    QCOMPARE(dayNames, QStringList({ "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" }));
    QCOMPARE(control<QDateEdit>("datetimeStartOn")->date(), QDate::currentDate());
    QCOMPARE(control<QDateEdit>("datetimeStartOn")->displayFormat(), QLocale().dateFormat(QLocale::LongFormat));
    // The window took its time a moment earlier, so a difference of less than a minute is allowed.
    QVERIFY(qAbs(control<QTimeEdit>("datetimeStartAt")->time().secsTo(QTime::currentTime())) < 60);
    QCOMPARE(control<QLineEdit>("editRunAs")->text(), m_account->name());
    QCOMPARE(control<QLineEdit>("editPassword")->echoMode(), QLineEdit::Password);
    QVERIFY(control<QLineEdit>("editPassword")->text().isEmpty());
    QCOMPARE(control<QPushButton>("btnApply")->text(), QStringLiteral("Apply"));
    QCOMPARE(control<QPushButton>("btnDelete")->text(), QStringLiteral("Delete Task"));
    QVERIFY(!control<QPushButton>("btnApply")->isEnabled());
    QVERIFY(!control<QPushButton>("btnDelete")->isEnabled());

    // No task yet: opening changes nothing.
    openWindow();
    QVERIFY(!control<QPushButton>("btnDelete")->isEnabled());
    QCOMPARE(type->currentIndex(), -1);
    QVERIFY(m_boxes.isEmpty());
}

void TestTtasksfrm::scheduleTypeAndDays()
{
    auto *apply = control<QPushButton>("btnApply");
    auto *days = control<QListWidget>("checklistboxDays");
    chooseType(QStringLiteral("Weekly"));
    QVERIFY(days->isEnabled());
    // A weekly schedule without a day would never run, so Apply waits for the first checked day
    // and is disabled again when the last one goes.
    QVERIFY(!apply->isEnabled());
    checkDays({ 1, 5 });
    // Row n sets bit n: Monday and Friday give 2 + 32 = 34.
    QCOMPARE(m_window->DaysOfWeekMask(), 34);
    QVERIFY(apply->isEnabled());
    checkDays({});
    QCOMPARE(m_window->DaysOfWeekMask(), 0);
    QVERIFY(!apply->isEnabled());
    chooseType(QStringLiteral("Daily"));
    QVERIFY(!days->isEnabled());
    // A daily schedule needs no days, so Apply is enabled although none is checked.
    QVERIFY(apply->isEnabled());
    checkDays({ 0, 6 });
    // The mask follows the check marks even while the list is disabled: Sunday and Saturday give 1
    // + 64 = 65.
    QCOMPARE(m_window->DaysOfWeekMask(), 65);
}

void TestTtasksfrm::applyWritesOneTaskAmongOthersLines()
{
    chooseType(QStringLiteral("Weekly"));
    checkDays({ 1, 5 });
    control<QDateEdit>("datetimeStartOn")->setDate(QDate(2027, 2, 3));
    // Cron has no field for seconds. They are dropped, not rounded, so 23:59:45 becomes "59 23"
    // and does not slip to midnight.
    control<QTimeEdit>("datetimeStartAt")->setTime(QTime(23, 59, 45));
    control<QPushButton>("btnApply")->click();

    QVERIFY2(m_boxes.isEmpty(), qPrintable(boxTexts().join('|')));
    const QByteArray program = CrontabText::quote(launcherProgram());
    // The trigger runs at minute 59 of hour 23 on Mondays and Fridays. Cron's fields cannot hold a
    // begin date, so the guard tests it, and && keeps cd and the program from running when the
    // test fails. Program and folder are quoted for both sh and cron.
    QCOMPARE(m_account->crontab(),
        OthersLines + "# task: Ravolt Get Daily Build.job | program: " + program + "\n59 23 * * 1,5 " + Guard
            + "20270203 ] && cd " + CrontabText::quote(m_folder) + " && exec " + program + " '-U'\n" + EndMarker);
    QVERIFY(control<QPushButton>("btnDelete")->isEnabled());
}

void TestTtasksfrm::applyTwiceReplacesTheLaunchersTrigger()
{
    chooseType(QStringLiteral("Daily"));
    control<QTimeEdit>("datetimeStartAt")->setTime(QTime(6, 30));
    control<QPushButton>("btnApply")->click();
    // Someone else adds a trigger before the launcher's in its block, and
    // jobs below the block.
    const QByteArray theirs = "15 12 * * 3 /usr/bin/their-job\n";
    QByteArray crontab = m_account->crontab();
    // Placed straight below the marker, so the first trigger in the block is not the launcher's.
    // Replacing by position would destroy this job.
    crontab.replace(markerLine(), markerLine() + theirs);
    m_account->setCrontab(crontab + "# below\n0 1 * * * /usr/bin/below\n");

    chooseType(QStringLiteral("Weekly"));
    checkDays({ 2 });
    control<QPushButton>("btnApply")->click();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(boxTexts().join('|')));

    const QByteArray after = m_account->crontab();
    // One marker and one guard mean that the second Apply replaced the trigger instead of adding
    // another, which would start the launcher twice.
    QCOMPARE(after.count("# task: "), 1);
    QCOMPARE(after.count(Guard), 1);
    // The time was not set again, so 6:30 from the first Apply has to come back together with the
    // new day.
    QVERIFY(taskLine().startsWith("30 6 * * 2 "));
    QCOMPARE(after,
        OthersLines + markerLine() + theirs + taskLine() + '\n' + EndMarker + "# below\n0 1 * * * /usr/bin/below\n");
}

void TestTtasksfrm::showsExistingTask_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<bool>("earlierVersion");

    QTest::newRow("daily") << QByteArray("5 7 * * *") << QStringLiteral("Daily") << QList<int>() << false;
    QTest::newRow("weekly") << QByteArray("5 7 * * 0,3,6") << QStringLiteral("Weekly") << QList<int>({ 0, 3, 6 })
                            << false;
    // In this form the user's jobs follow the trigger directly, with no end marker between them,
    // and must not be read as part of the schedule.
    QTest::newRow("daily, earlier version")
        << QByteArray("5 7 * * *") << QStringLiteral("Daily") << QList<int>() << true;
    QTest::newRow("weekly, earlier version")
        << QByteArray("5 7 * * 0,3,6") << QStringLiteral("Weekly") << QList<int>({ 0, 3, 6 }) << true;
}

void TestTtasksfrm::showsExistingTask()
{
    QFETCH(QByteArray, fields);
    QFETCH(QString, type);
    QFETCH(QList<int>, days);
    QFETCH(bool, earlierVersion);

    // Program and folder differ from the launcher's own here: the task is recognized by its name,
    // wherever the program it starts may lie.
    m_account->setCrontab(OthersLines + "# task: Ravolt Get Daily Build.job | program: '/opt/r/ScummVMRavolt'\n"
        + fields + ' ' + (earlierVersion ? OldGuard : Guard)
        + "20270415 ] && cd '/opt/r/' && exec '/opt/r/ScummVMRavolt' '-U'\n"
        + (earlierVersion ? UsersJobs : EndMarker));
    // A day the task does not have is unchecked on showing.
    m_window->findChild<QListWidget *>(QStringLiteral("checklistboxDays"))->item(1)->setCheckState(Qt::Checked);
    openWindow();

    QCOMPARE(control<QComboBox>("comboboxtype")->currentText(), type);
    QCOMPARE(control<QDateEdit>("datetimeStartOn")->date(), QDate(2027, 4, 15));
    // Cron puts the minute first, so "5 7" is five past seven.
    QCOMPARE(control<QTimeEdit>("datetimeStartAt")->time(), QTime(7, 5));
    QCOMPARE(control<QLineEdit>("editRunAs")->text(), m_account->name());
    QVERIFY(control<QPushButton>("btnApply")->isEnabled());
    QVERIFY(control<QPushButton>("btnDelete")->isEnabled());
    auto *list = control<QListWidget>("checklistboxDays");
    QCOMPARE(list->isEnabled(), type == QLatin1String("Weekly"));
    // A daily task names no days, so there is nothing to compare for it.
    if (type == QLatin1String("Weekly")) {
        for (int day = 0; day < 7; ++day)
            QCOMPARE(list->item(day)->checkState() == Qt::Checked, days.contains(day));
    }
    QVERIFY(control<QLineEdit>("editPassword")->text().isEmpty());
}

void TestTtasksfrm::handEditedTriggerReplaced_data()
{
    // <folder> and <program> stand for the launcher's, quoted as written.
    QTest::addColumn<QByteArray>("line");
    // The range 1-5 is valid for cron, but the window writes days as a list with commas and does
    // not take a range for a schedule of its own, even behind the right guard.
    QTest::newRow("days changed") << "0 3 * * 1-5 " + Guard + "20270101 ] && cd <folder> && exec <program> '-U'";
    QTest::newRow("written plainly") << QByteArray("7 3 * * * <program> -U");
    // A disabled trigger still belongs to the task, so Apply puts the new line in its place
    // instead of beside it.
    QTest::newRow("commented out") << QByteArray("#7 3 * * * <program> -U");
}

// A trigger of the task edited by hand shows as no schedule; Apply puts
// the launcher's own in its place, so one trigger runs the launcher, and
// the user's jobs after the block stay.
void TestTtasksfrm::handEditedTriggerReplaced()
{
    QFETCH(QByteArray, line);
    // Filled in here and not in the data function, because Qt calls that one before init has made
    // the folders for the row.
    line.replace("<folder>", CrontabText::quote(m_folder));
    line.replace("<program>", CrontabText::quote(launcherProgram()));
    m_account->setCrontab(OthersLines + markerLine() + line + '\n' + EndMarker + UsersJobs);
    openWindow();
    // The marker is found but the trigger is not understood: no type is chosen, yet Delete is
    // offered and no box appears.
    QCOMPARE(control<QComboBox>("comboboxtype")->currentIndex(), -1);
    QVERIFY(control<QPushButton>("btnDelete")->isEnabled());
    QVERIFY(m_boxes.isEmpty());

    chooseType(QStringLiteral("Daily"));
    // The plainly written triggers ran at 3:07. The new time 7:03 gives "3 7", so an old line left
    // in place cannot pass for the new one.
    control<QTimeEdit>("datetimeStartAt")->setTime(QTime(7, 3));
    control<QPushButton>("btnApply")->click();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(boxTexts().join('|')));
    QVERIFY(taskLine().startsWith("3 7 * * * " + Guard));
    QCOMPARE(m_account->crontab(), OthersLines + markerLine() + taskLine() + '\n' + EndMarker + UsersJobs);
}

void TestTtasksfrm::findsOnlyTheExactName()
{
    m_account->setCrontab(OthersLines + "# task: ravolt get daily build.job\n# task: Ravolt Get Daily Build\n");
    // Both tasks are near misses, one in its letter case and one for lack of the ending .job, so
    // neither counts and the result is -1.
    QCOMPARE(m_window->FindUpdateTask(), -1);
    // Read anew on every call.
    m_account->setCrontab(m_account->crontab() + "# task: Ravolt Get Daily Build.job\n");
    // The result is the position among the tasks, counted from 0; the two near misses come first,
    // hence 2.
    QCOMPARE(m_window->FindUpdateTask(), 2);
}

void TestTtasksfrm::deleteRemovesTheBlock()
{
    chooseType(QStringLiteral("Daily"));
    control<QPushButton>("btnApply")->click();
    // Shows that Apply did write something; otherwise finding the original lines again after
    // Delete would prove nothing.
    QVERIFY(m_account->crontab() != OthersLines);
    auto *remove = control<QPushButton>("btnDelete");
    remove->click();
    QCOMPARE(m_account->crontab(), OthersLines);
    QVERIFY(!remove->isEnabled());
    // Delete changes the crontab but leaves the form as it was, so the same schedule can be
    // applied again.
    QCOMPARE(control<QComboBox>("comboboxtype")->currentText(), QStringLiteral("Daily"));
    // Nothing left to find: a Delete does nothing.
    m_window->btnDeleteClick();
    QCOMPARE(m_account->crontab(), OthersLines);
    QVERIFY(m_boxes.isEmpty());
}

void TestTtasksfrm::usersJobsAfterTheBlockStay()
{
    chooseType(QStringLiteral("Daily"));
    control<QPushButton>("btnApply")->click();
    m_account->setCrontab(m_account->crontab() + UsersJobs);
    const QByteArray withJobs = m_account->crontab();

    // Applied again from a window opened anew: only the block changes.
    createWindow();
    openWindow();
    chooseType(QStringLiteral("Weekly"));
    checkDays({ 3 });
    control<QPushButton>("btnApply")->click();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(boxTexts().join('|')));
    QCOMPARE(m_account->crontab(), OthersLines + markerLine() + taskLine() + '\n' + EndMarker + UsersJobs);
    // Rules out an Apply that left everything alone, since the line must have changed from daily
    // to weekly.
    QVERIFY(m_account->crontab() != withJobs);

    createWindow();
    openWindow();
    control<QPushButton>("btnDelete")->click();
    QCOMPARE(m_account->crontab(), OthersLines + UsersJobs);
    QVERIFY(m_boxes.isEmpty());
}

void TestTtasksfrm::earlierVersionsBlock_data()
{
    QTest::addColumn<bool>("apply");
    QTest::newRow("apply") << true;
    QTest::newRow("delete") << false;
}

// A block of an earlier version, without end marker and with the old
// guard, and jobs the user added after it: Apply writes it anew with its
// end marker, Delete takes the launcher's line only.
void TestTtasksfrm::earlierVersionsBlock()
{
    QFETCH(bool, apply);
    const QByteArray oldLine
        = "5 7 * * * " + OldGuard + "20270415 ] && cd '/opt/r/' && exec '/opt/r/ScummVMRavolt' '-U'\n";
    m_account->setCrontab(
        OthersLines + "# task: Ravolt Get Daily Build.job | program: '/opt/r/ScummVMRavolt'\n" + oldLine + UsersJobs);
    openWindow();
    QCOMPARE(control<QComboBox>("comboboxtype")->currentText(), QStringLiteral("Daily"));
    QVERIFY(control<QPushButton>("btnDelete")->isEnabled());

    if (apply) {
        control<QPushButton>("btnApply")->click();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(boxTexts().join('|')));
        QCOMPARE(m_account->crontab(), OthersLines + markerLine() + taskLine() + '\n' + EndMarker + UsersJobs);
        // No control was touched before Apply, so the time 7:05 and the begin date come from the
        // old block as read on opening. Only the folder and program are replaced, by the
        // launcher's present ones.
        QVERIFY(taskLine().startsWith("5 7 * * * " + Guard + "20270415 ] && cd " + CrontabText::quote(m_folder)));
        QVERIFY(!m_account->crontab().contains("RAVOLT_TODAY"));
    } else {
        control<QPushButton>("btnDelete")->click();
        QCOMPARE(m_account->crontab(), OthersLines + UsersJobs);
    }
}

// Run as another account, the task moves to that account's crontab, and a
// window opened later finds, shows and deletes it there.
void TestTtasksfrm::appliedForAnotherAccount()
{
    CronAccount other;
    QVERIFY2(!other.name().isEmpty(), "useradd failed");
    other.setCrontab(UsersJobs);
    chooseType(QStringLiteral("Weekly"));
    checkDays({ 0 });
    control<QLineEdit>("editRunAs")->setText(other.name());
    control<QPushButton>("btnApply")->click();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(boxTexts().join('|')));
    // A copy of the task left here would start the launcher from both crontabs.
    QCOMPARE(m_account->crontab(), OthersLines);
    // The block is put below what the other account already had.
    QVERIFY(other.crontab().startsWith(UsersJobs + markerLine()));

    createWindow();
    // Before it is shown, the window names the logged-on user. The other account appears only
    // after opening, once the task has been found there.
    QCOMPARE(control<QLineEdit>("editRunAs")->text(), m_account->name());
    openWindow();
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(control<QComboBox>("comboboxtype")->currentText(), QStringLiteral("Weekly"));
    QCOMPARE(control<QLineEdit>("editRunAs")->text(), other.name());
    QVERIFY(control<QPushButton>("btnDelete")->isEnabled());
    control<QPushButton>("btnDelete")->click();
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(other.crontab(), UsersJobs);
    QCOMPARE(m_account->crontab(), OthersLines);
    QVERIFY(!control<QPushButton>("btnDelete")->isEnabled());
}

// With no cron daemon the task is written all the same, and the user is
// told what to start.
void TestTtasksfrm::noCronDaemonWarns()
{
    // The window was built while a daemon seemed to be running, so the warning can come only from
    // a check made afterwards.
    setCronDaemonRunning(false);
    chooseType(QStringLiteral("Daily"));
    control<QPushButton>("btnApply")->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].kind, MessageBoxes::Kind::Warning);
    QVERIFY2(m_boxes[0].text.startsWith(QStringLiteral("The task has been saved, but no cron daemon is running, so it "
                                                       "will not run until one is started. Start it as root with: ")),
        qPrintable(m_boxes[0].text));
    QVERIFY(m_boxes[0].text.endsWith(QStringLiteral("cron")));
    // The warning does not undo the task: its trigger is in the crontab and Delete is available.
    QVERIFY(!taskLine().isEmpty());
    QVERIFY(control<QPushButton>("btnDelete")->isEnabled());

    // Delete says nothing of it.
    m_boxes.clear();
    control<QPushButton>("btnDelete")->click();
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(m_account->crontab(), OthersLines);
}

// The written line, run as cron runs it, starts the launcher with exactly
// -U in its folder from the begin date on, and nothing the day before;
// the day is the date program's alone.
void TestTtasksfrm::scheduledCommandStartsTheLauncherOnItsDay()
{
    const QDate begin(2027, 3, 1);
    chooseType(QStringLiteral("Daily"));
    control<QDateEdit>("datetimeStartOn")->setDate(begin);
    control<QPushButton>("btnApply")->click();
    QVERIFY(!m_account->crontab().contains("RAVOLT_TODAY"));
    const QByteArray command = CronSupport::cronCommand(taskLine());
    const QString record = m_dir->filePath(QStringLiteral("started.rec"));

    // The day before is 28 February, and 20270228 -ge 20270301 is false. The && chain then stops
    // at the guard with a failing exit code, and the launcher leaves no record.
    const CronSupport::Run before = CronSupport::runAsCron(command, m_dir->path(), begin.addDays(-1));
    QVERIFY(before.exitCode != 0);
    QVERIFY(!QFile::exists(record));

    const CronSupport::Run onTheDay = CronSupport::runAsCron(command, m_dir->path(), begin);
    QCOMPARE(onTheDay.exitCode, 0);
    // The record holds the working folder first and then the arguments, so this checks the cd, its
    // quoting and the single argument at once.
    QCOMPARE(StandInProgram::readRecord(record), QStringList({ m_folder.chopped(1), QStringLiteral("-U") }));
    // Removed so that the next run has to write the record anew.
    QFile::remove(record);
    // The begin date sets no end: three years later 20300301 still passes the guard.
    QCOMPARE(CronSupport::runAsCron(command, m_dir->path(), begin.addYears(3)).exitCode, 0);
    QVERIFY(QFile::exists(record));

    // The real date counts when no stand-in answers.
    QFile::remove(record);
    control<QDateEdit>("datetimeStartOn")->setDate(QDate::currentDate());
    control<QPushButton>("btnApply")->click();
    QCOMPARE(CronSupport::runAsCron(CronSupport::cronCommand(taskLine()), m_dir->path(), QDate()).exitCode, 0);
    QVERIFY(QFile::exists(record));

    // Read back, the folder and program are the ones written.
    createWindow();
    openWindow();
    QCOMPARE(control<QComboBox>("comboboxtype")->currentText(), QStringLiteral("Daily"));
    QVERIFY(m_boxes.isEmpty());
}

// After the launcher moves, Apply writes its new path and folder, both.
void TestTtasksfrm::applyWritesTheLaunchersCurrentPlace()
{
    chooseType(QStringLiteral("Daily"));
    control<QPushButton>("btnApply")->click();
    // Kept as text before m_program changes, as launcherProgram() gives the new path from then on.
    const QByteArray oldProgram = CrontabText::quote(launcherProgram());

    // A copy in a folder its user may write: the program and the launcher's
    // folder move together.
    const QString moved = m_dir->filePath(QStringLiteral("moved")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(moved));
    Paths::setLauncherFolder(moved);
    m_program = moved + QStringLiteral("ScummVMRavolt");
    Paths::setExecutablePath(m_program);
    const QString record = m_dir->filePath(QStringLiteral("moved.rec"));
    // Has to follow the change of m_program, so that the recorder is written at the new place. Its
    // separate record shows which of the two programs was started.
    StandInProgram::writeRecorder(launcherProgram(), record);
    // The same window as before the move, so the paths have to be read when applying and not
    // remembered from its creation.
    control<QPushButton>("btnApply")->click();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(boxTexts().join('|')));

    const QByteArray crontab = m_account->crontab();
    QVERIFY(!crontab.contains(oldProgram));
    QCOMPARE(crontab, OthersLines + markerLine() + taskLine() + '\n' + EndMarker);
    QVERIFY(taskLine().endsWith(
        "cd " + CrontabText::quote(moved) + " && exec " + CrontabText::quote(launcherProgram()) + " '-U'"));
    // The begin date was left at today, where a new window puts it, so today's date passes the
    // guard.
    QCOMPARE(
        CronSupport::runAsCron(CronSupport::cronCommand(taskLine()), m_dir->path(), QDate::currentDate()).exitCode, 0);
    QCOMPARE(StandInProgram::readRecord(record), QStringList({ moved.chopped(1), QStringLiteral("-U") }));
}

void TestTtasksfrm::passwordReachesNoFile()
{
    const QString password = QStringLiteral("pw-Rv7%'x");
    chooseType(QStringLiteral("Daily"));
    control<QLineEdit>("editPassword")->setText(password);
    control<QPushButton>("btnApply")->click();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(boxTexts().join('|')));
    // An empty text would let the next check pass without showing anything.
    QVERIFY(!m_account->crontab().isEmpty());
    QVERIFY(!m_account->crontab().contains(password.toUtf8()));

    // Nor the launcher's files, the test's home or the crontab spool.
    QStringList folders { m_dir->path(), QDir::homePath(), QStringLiteral("/var/spool/cron/crontabs") };
    for (const QString &folder : folders) {
        // Hidden files have to be asked for, as the iterator leaves them out by default, and
        // settings in a home folder are often hidden.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                QVERIFY2(!f.readAll().contains(password.toUtf8()), qPrintable(file));
        }
    }
}

void TestTtasksfrm::schedulerFailureShowsItsText()
{
    chooseType(QStringLiteral("Daily"));
    control<QLineEdit>("editRunAs")->setText(QStringLiteral("rvt-no-such-account"));
    control<QPushButton>("btnApply")->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].kind, MessageBoxes::Kind::Error);
    // These are the words of the crontab program itself, its two blanks included, so its output
    // reaches the user unchanged.
    QCOMPARE(m_boxes[0].text, QStringLiteral("crontab:  user `rvt-no-such-account' unknown"));
    QVERIFY(!control<QPushButton>("btnDelete")->isEnabled());
    // The task added first stays, without a trigger.
    QCOMPARE(m_account->crontab(), OthersLines + markerLine() + EndMarker);

    // A launcher folder with a line break cannot be scheduled.
    m_boxes.clear();
    // Back to an account that exists, so only the folder can make the next Apply fail.
    control<QLineEdit>("editRunAs")->setText(m_account->name());
    const QString broken = m_dir->filePath(QStringLiteral("two\nlines")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(broken));
    Paths::setLauncherFolder(broken);
    // Taken after the first failure, so it includes the block without a trigger.
    const QByteArray before = m_account->crontab();
    control<QPushButton>("btnApply")->click();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes[0].text.contains(QStringLiteral("line break")));
    // A crontab entry ends at its line break, so the folder has to be turned down before anything
    // is written; a late refusal would show as a difference here.
    QCOMPARE(m_account->crontab(), before);
}

RAVOLT_TEST_MAIN(TestTtasksfrm)
#include "TestTtasksfrm.moc"
