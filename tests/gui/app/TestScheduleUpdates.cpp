/*
 * Drives the Schedule Updates menu command from the system checks to the open window, with a fake
 * registry, task scheduler and Windows version in place of the real ones. The table-driven case
 * creates the start-up windows, triggers the command and compares the questions asked, the other
 * boxes, the tray menu and the value left in the registry. The fakes are local objects installed
 * through global setters, so they must be installed before the windows are created and taken out
 * when the case ends. Two further cases cover a system without a scheduler and a scheduler that
 * refuses the computer's name.
 */
#include "common/MainfrmFixture.h"

#include "app/gui/Startup.h"
#include "common/TestEnvironment.h"
#include "platform/AppError.h"
#include "platform/SystemInfo.h"
#include "platform/TaskScheduler.h"
#include "update/gui/ScheduleUpdatesCommand.h"
#include "update/gui/Ttasksfrm.h"
#include "widgets/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QTimer>

namespace
{

const QString LsaKey = QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\Lsa\\");

// The machine's registry of a Windows XP: one value, whose reads and
// writes can fail; the user's part goes to the fixture's store.
class MachineRegistry : public RegistryStore
{
public:
    // The user's store is only referenced, so it has to outlive this object.
    explicit MachineRegistry(RegistryStore &user)
        : m_user(user)
    {
    }

    std::optional<int> value; // none: cannot be read
    // How many of the coming writes will fail. Each failure takes one off, so 1 means that the
    // first write fails and the second succeeds.
    int failingWrites = 0;
    // Reads and writes count integer access outside the current user's part, failed attempts
    // included. Both at zero therefore shows that the machine's value was not even tried.
    int reads = 0;
    int writes = 0;

    int readInteger(RegistryRoot root, const QString &keyPath, const QString &name) override
    {
        if (root == RegistryRoot::CurrentUser)
            return m_user.readInteger(root, keyPath, name);
        ++reads;
        // A wrong key, a wrong name and an empty value all end in the same exception, as if the
        // key could not be opened.
        if (keyPath != LsaKey || name != QLatin1String("limitblankpassworduse") || !value)
            throw EJclRegistryError(QStringLiteral("Unable to open key \"%1\"").arg(keyPath));
        return *value;
    }
    QString readString(RegistryRoot root, const QString &keyPath, const QString &name) override
    {
        return m_user.readString(root, keyPath, name);
    }
    void writeInteger(RegistryRoot root, const QString &keyPath, const QString &name, int v) override
    {
        if (root == RegistryRoot::CurrentUser)
            return m_user.writeInteger(root, keyPath, name, v);
        ++writes;
        // A failing write throws before the value is touched, so the old number stays and can be
        // checked afterwards.
        if (failingWrites > 0) {
            --failingWrites;
            throw EJclRegistryError(QStringLiteral("Unable to write value \"limitblankpassworduse\""));
        }
        // On a mismatch QCOMPARE returns from this method, so a write to the wrong place fails the
        // test and leaves the value as it was.
        QCOMPARE(keyPath, LsaKey);
        QCOMPARE(name, QStringLiteral("limitblankpassworduse"));
        value = v;
    }
    void writeString(RegistryRoot root, const QString &keyPath, const QString &name, const QString &v) override
    {
        m_user.writeString(root, keyPath, name, v);
    }
    void writeKeyDefault(RegistryRoot root, const QString &keyPath, const QString &v) override
    {
        m_user.writeKeyDefault(root, keyPath, v);
    }

private:
    RegistryStore &m_user;
};

// A scheduler without tasks, so that the window touches no crontab here;
// it can refuse every computer named.
class EmptyScheduler : public TaskScheduler
{
public:
    bool refuseNames = false;
    void setTargetComputer(const QString &name) override
    {
        // An empty name is accepted even while names are being refused.
        if (refuseNames && !name.isEmpty())
            throw SchedulerError(QStringLiteral("refused"));
    }
    void refresh() override { }
    int taskCount() override { return 0; }
    // With a count of zero there is no valid index, so any request for a task is an error.
    ScheduledTask &task(int) override { throw SchedulerError(QStringLiteral("no task")); }
    ScheduledTask &addTask(const QString &, const QString &) override
    {
        throw SchedulerError(QStringLiteral("not here"));
    }
    void deleteTask(int) override { }
};

} // namespace

// The Schedule Updates command of the main menu: the system checks before
// the window, the window made at start-up, the tray menu while it is open.
class TestScheduleUpdates : public QObject
{
    Q_OBJECT

private slots:
    // The cases open and close windows in one process; without this, closing the last one would
    // ask the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup();
    void systemChecks_data();
    void systemChecks();
    void noWindowWithoutScheduler();
    void refusedComputerNameShownAndWindowOpens();
};

// Runs after each row, even one that stopped at a failed check. The scheduler was a local of the
// finished test, so the global pointer to it must be cleared.
void TestScheduleUpdates::cleanup()
{
    SystemInfo::setOverrides({});
    TaskScheduler::setInstance(nullptr);
}

void TestScheduleUpdates::systemChecks_data()
{
    QTest::addColumn<bool>("xp");
    QTest::addColumn<bool>("server2003");
    QTest::addColumn<int>("stored"); // -1: the value cannot be read
    QTest::addColumn<QList<int>>("answers"); // 1 Yes, 2 No, per question
    QTest::addColumn<int>("failingWrites");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("message"); // the box after the questions
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("written"); // the value afterwards, -1 none

    const QString refused = ScheduleUpdatesCommand::refusedMessage();
    const QString writeError = QStringLiteral("Unable to write value \"limitblankpassworduse\"");
    // Neither XP nor Server 2003: the stored 1 is ignored, nothing is asked and the window opens.
    QTest::newRow("2000: nothing read") << false << false << 1 << QList<int>() << 0 << 0 << QString() << true << 1;
    QTest::newRow("XP allows blank passwords")
        << true << false << 0 << QList<int>() << 0 << 0 << QString() << true << 0;
    QTest::newRow("XP, Yes") << true << false << 1 << QList<int> { 1 } << 0 << 1 << QString() << true << 0;
    // An unreadable value is treated like a forbidding one: the question is asked, and Yes writes
    // 0.
    QTest::newRow("2003 unreadable, Yes")
        << false << true << -1 << QList<int> { 1 } << 0 << 1 << QString() << true << 0;
    QTest::newRow("XP, No") << true << false << 1 << QList<int> { 2 } << 0 << 1 << refused << false << 1;
    // The first Yes tries to write and fails, so 5 stays and the question comes again; the second
    // Yes writes 0 and the window opens.
    QTest::newRow("write fails once, asked again")
        << true << false << 5 << QList<int> { 1, 1 } << 1 << 2 << QString() << true << 0;
    QTest::newRow("write fails, then No")
        << true << false << 5 << QList<int> { 1, 2 } << 1 << 2 << refused << false << 5;
    // Only one repeat is granted. After the second failed write its error text is shown, the
    // window stays shut and 5 remains.
    QTest::newRow("write fails twice") << true << false << 5 << QList<int> { 1, 1 } << 2 << 2 << writeError << false
                                       << 5;
    // When the value could not be read in the first place, a failed write is not followed by a
    // second question.
    QTest::newRow("unreadable, write fails")
        << true << false << -1 << QList<int> { 1 } << 1 << 1 << writeError << false << -1;
}

void TestScheduleUpdates::systemChecks()
{
    QFETCH(bool, xp);
    QFETCH(bool, server2003);
    QFETCH(int, stored);
    QFETCH(QList<int>, answers);
    QFETCH(int, failingWrites);
    QFETCH(int, questions);
    QFETCH(QString, message);
    QFETCH(bool, opens);
    QFETCH(int, written);

    MainfrmFixture f;
    SettingsRegistryStore user(f.path(QStringLiteral("user-registry")));
    MachineRegistry registry(user);
    // A stored -1 leaves the value empty, so reading it throws.
    if (stored >= 0)
        registry.value = stored;
    registry.failingWrites = failingWrites;
    RegistryStore::setInstance(&registry);
    EmptyScheduler scheduler;
    TaskScheduler::setInstance(&scheduler);
    SystemInfo::Overrides overrides;
    overrides.windowsXP = xp;
    overrides.windowsServer2003 = server2003;
    SystemInfo::setOverrides(overrides);

    QList<MessageBoxes::Shown> boxes;
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &shown) {
        boxes.append(shown);
        // Only confirmations use up the scripted answers; other boxes, and questions beyond the
        // script, get 1.
        return shown.kind == MessageBoxes::Kind::Confirmation && !answers.isEmpty() ? answers.takeFirst() : 1;
    });

    Startup::Windows w = Startup::createWindows(RunMode::Interactive);
    QVERIFY(w.tasks);
    auto *command = w.main->findChild<QAction *>(QStringLiteral("MenuScheduleUpdates"));
    QVERIFY(command && command->isEnabled());
    QMenu *mainMenu = w.main->trayIcon()->menu();
    QVERIFY(mainMenu);

    bool opened = false;
    QMenu *menuWhileOpen = mainMenu;
    // Queued before the command is triggered, because the command does not return while the window
    // is open. If the window opens, this runs in its loop, looks around and closes it. If it does
    // not, it runs in processEvents below and finds the window hidden.
    QTimer::singleShot(0, w.tasks.get(), [&] {
        opened = w.tasks->isVisible();
        menuWhileOpen = w.main->trayIcon()->menu();
        w.tasks->reject();
    });
    command->trigger();
    QCoreApplication::processEvents();

    // Questions and other boxes are checked apart: the questions by number and wording, the rest
    // as an exact list that holds at most the one expected message.
    int asked = 0;
    for (const MessageBoxes::Shown &b : boxes) {
        if (b.kind != MessageBoxes::Kind::Confirmation)
            continue;
        ++asked;
        QCOMPARE(b.text, ScheduleUpdatesCommand::blankPasswordQuestion());
        QCOMPARE(b.buttonCaptions, QStringList({ "Yes", "No" }));
    }
    QCOMPARE(asked, questions);
    QStringList others;
    for (const MessageBoxes::Shown &b : boxes) {
        if (b.kind != MessageBoxes::Kind::Confirmation)
            others.append(b.text);
    }
    QCOMPARE(others, message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(opened, opens);
    // The tray icon has no menu while the window is open, and gets the same menu object back
    // afterwards.
    if (opens)
        QCOMPARE(menuWhileOpen, nullptr);
    QCOMPARE(w.main->trayIcon()->menu(), mainMenu);
    QCOMPARE(registry.value.value_or(-1), written);
    if (!xp && !server2003)
        QCOMPARE(registry.reads + registry.writes, 0);
    RegistryStore::setInstance(nullptr);
    MessageBoxes::setTestHandler(nullptr);
}

// Without a task scheduler the window is never made and the command says
// why.
void TestScheduleUpdates::noWindowWithoutScheduler()
{
    MainfrmFixture f;
    SystemInfo::Overrides overrides;
    overrides.ntFamily = false;
    SystemInfo::setOverrides(overrides);
    Startup::Windows w = Startup::createWindows(RunMode::Interactive);
    // The exact list proves that no tasks window was made, and that the other five are still
    // created in this order.
    QCOMPARE(w.creationOrder, QStringList({ "Mainfrm", "ReadMeFrm", "toolsfrm", "Editfrm", "Optionsfrm" }));
    QVERIFY(!w.tasks);
    // The menu entry still exists and responds, but only with a plain box giving the reason.
    w.main->findChild<QAction *>(QStringLiteral("MenuScheduleUpdates"))->trigger();
    QCOMPARE(f.boxTexts(), QStringList { ScheduleUpdatesCommand::notNtMessage() });
    QCOMPARE(f.boxes[0].kind, MessageBoxes::Kind::Plain);
}

void TestScheduleUpdates::refusedComputerNameShownAndWindowOpens()
{
    EmptyScheduler scheduler;
    scheduler.refuseNames = true;
    TaskScheduler::setInstance(&scheduler);
    QStringList boxes;
    MessageBoxes::setTestHandler([&](const MessageBoxes::Shown &shown) {
        boxes.append(shown.text);
        return 1;
    });
    // Showing the window passes the computer's name to the scheduler, which refuses it. The
    // refusal ends in one box whose text is just that name, and the window stays open.
    Ttasksfrm window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(boxes, QStringList { SystemInfo::computerName() });
    QVERIFY(window.isVisible());
    MessageBoxes::setTestHandler(nullptr);
}

RAVOLT_TEST_MAIN(TestScheduleUpdates)
#include "TestScheduleUpdates.moc"
