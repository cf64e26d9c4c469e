#include "platform/unix/CrontabScheduler.h"

#include "platform/SystemInfoNative.h"
#include "platform/unix/CronDaemon.h"

#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

using CrontabText::Command;
using CrontabText::Document;

namespace
{

constexpr int CrontabTimeoutMs = 30000;

QString checkedAccount(const QString &account)
{
    // The name becomes an argument of crontab: nothing it could take for an
    // option or that no account name holds.
    bool plain = !account.isEmpty() && !account.startsWith(QLatin1Char('-'));
    for (QChar c : account)
        plain = plain && !c.isSpace() && c.category() != QChar::Other_Control && c != QLatin1Char('/');
    if (!plain)
        throw SchedulerError(QStringLiteral("\"%1\" is not an account name").arg(account));
    return account;
}

struct CrontabRun {
    int exitCode = -1;
    QByteArray output;
    QString error;
};

CrontabRun runCrontab(const QString &account, QStringList arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("crontab"));
    if (program.isEmpty())
        throw SchedulerError(QStringLiteral("The scheduler's program crontab is not installed"));
    if (account != CrontabScheduler::currentAccount())
        arguments = QStringList { QStringLiteral("-u"), checkedAccount(account) } + arguments;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(CrontabTimeoutMs))
        throw SchedulerError(QStringLiteral("crontab could not be started: %1").arg(process.errorString()));
    if (!process.waitForFinished(CrontabTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw SchedulerError(QStringLiteral("crontab did not answer within %1 seconds").arg(CrontabTimeoutMs / 1000));
    }
    CrontabRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (run.error.isEmpty())
        run.error = QStringLiteral("crontab failed (exit code %1)").arg(run.exitCode);
    return run;
}

} // namespace

// A task as read from its block; the block is found again by name when the
// task is saved, so lines others changed meanwhile stay theirs.
class CrontabScheduler::Task : public ScheduledTask
{
public:
    Task(const QString &home, const CrontabText::Marker &marker, const QList<QByteArray> &lines)
        : m_home(home)
        , m_account(home)
        , m_name(marker.name)
        , m_program(marker.program.value_or(QString()))
    {
        for (const QByteArray &line : lines) {
            auto entry = std::make_unique<Entry>();
            entry->line = line;
            entry->isTrigger = CrontabText::isTriggerLine(line);
            if (entry->isTrigger) {
                const CrontabText::ReadTrigger read = CrontabText::readTriggerLine(line);
                entry->record = read.trigger;
                entry->original = read.trigger;
                entry->command = read.command;
                if (read.command && !m_hasRun) {
                    m_hasRun = true;
                    m_run = *read.command;
                }
            }
            m_entries.push_back(std::move(entry));
        }
        if (m_program.isEmpty())
            m_program = m_run.program;
        if (m_run.program.isEmpty())
            m_run.program = m_program;
    }

    QString name() const override { return m_name; }
    QString accountName() const override { return m_account; }
    void setAccount(const QString &account, const QString &password) override
    {
        // Cron runs a job as the crontab's owner without a password, so it
        // is dropped here and kept nowhere.
        Q_UNUSED(password);
        m_account = account.isEmpty() ? currentAccount() : checkedAccount(account);
    }
    QString program() const override { return m_program; }
    void setProgram(const QString &program) override
    {
        m_program = program;
        m_run.program = program;
    }
    void setWorkingFolder(const QString &folder) override { m_run.folder = folder; }
    void setParameters(const QString &parameters) override { m_run.arguments = QProcess::splitCommand(parameters); }

    int triggerCount() const override
    {
        int count = 0;
        for (const auto &e : m_entries)
            count += e->isTrigger ? 1 : 0;
        return count;
    }
    TaskTrigger &trigger(int index) override { return (*entryOf(index))->record; }
    void deleteTrigger(int index) override { m_entries.erase(entryOf(index)); }
    TaskTrigger &addTrigger(TaskTrigger::Type type, int position) override
    {
        auto added = std::make_unique<Entry>();
        added->isTrigger = true;
        added->record.type = type;
        added->record.beginDate = QDate::currentDate();
        const auto at = position < 0 || position >= triggerCount() ? m_entries.end() : entryOf(position);
        return (*m_entries.insert(at, std::move(added)))->record;
    }

    void save() override
    {
        // Every save writes the end marker, so a block of an earlier
        // version gets its explicit extent here.
        QList<QByteArray> block { CrontabText::markerLine(m_name, m_program) };
        for (const auto &e : m_entries)
            block.append(e->isTrigger ? lineOf(*e) : e->line);
        block.append(CrontabText::endMarkerLine(m_name));

        Document target = readCrontab(m_account);
        target.replaceBlock(m_name, block);
        writeCrontab(m_account, target);
        if (m_account != m_home) {
            // The task moved to another account's crontab.
            Document old = readCrontab(m_home);
            old.removeBlock(m_name);
            writeCrontab(m_home, old);
            m_home = m_account;
        }
        for (const auto &e : m_entries) {
            if (!e->isTrigger)
                continue;
            e->line = lineOf(*e);
            e->original = e->record;
            if (e->record.type != TaskTrigger::OtherType)
                e->command = m_run;
        }
    }

    QString home() const { return m_home; }

private:
    // A line of the block: a trigger, or a line of any other kind (a
    // comment, a setting) that is kept as it stands.
    struct Entry {
        bool isTrigger = false;
        TaskTrigger record;
        std::optional<TaskTrigger> original; // as read; none for a new one
        QByteArray line;
        std::optional<Command> command; // of a line in the launcher's form
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;

    Entries::iterator entryOf(int index)
    {
        int seen = 0;
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->isTrigger && seen++ == index)
                return it;
        }
        throw SchedulerError(QStringLiteral("The task \"%1\" has no trigger %2").arg(m_name).arg(index));
    }

    static bool sameRecord(const TaskTrigger &a, const TaskTrigger &b)
    {
        return a.type == b.type && a.flags == b.flags && a.beginDate == b.beginDate && a.startHour == b.startHour
            && a.startMinute == b.startMinute && a.daysInterval == b.daysInterval && a.weeksInterval == b.weeksInterval
            && a.daysOfTheWeek == b.daysOfTheWeek;
    }

    // A line nobody changed stays byte for byte; one the launcher cannot
    // read is never rewritten.
    QByteArray lineOf(const Entry &e) const
    {
        if (e.original && e.record.type == TaskTrigger::OtherType)
            return e.line;
        if (e.original && sameRecord(*e.original, e.record) && e.command && e.command->sameRun(m_run)
            && !e.command->oldGuard)
            return e.line;
        return CrontabText::triggerLine(e.record, m_run);
    }

    QString m_home; // whose crontab holds the block
    QString m_account;
    QString m_name;
    QString m_program;
    bool m_hasRun = false;
    Command m_run;
    // Records stay where they are while others are added or deleted.
    Entries m_entries;
};

CrontabScheduler::CrontabScheduler(const QString &account)
    : m_ownAccount(account.isEmpty() ? currentAccount() : account)
    , m_account(m_ownAccount)
{
}

CrontabScheduler::~CrontabScheduler() = default;

QString CrontabScheduler::currentAccount()
{
    return SystemInfo::Native::userName();
}

Document CrontabScheduler::readCrontab(const QString &account)
{
    const CrontabRun run = runCrontab(account, { QStringLiteral("-l") });
    if (run.exitCode == 0)
        return CrontabText::parse(run.output);
    if (run.exitCode == 1 && run.error.startsWith(QLatin1String("no crontab for ")))
        return Document();
    throw SchedulerError(run.error);
}

void CrontabScheduler::writeCrontab(const QString &account, const Document &crontab)
{
    // Only the user can read the file crontab takes the new table from.
    QTemporaryFile file;
    if (!file.open())
        throw SchedulerError(QStringLiteral("The new crontab could not be written: %1").arg(file.errorString()));
    const QByteArray text = crontab.text();
    if (file.write(text) != text.size() || !file.flush())
        throw SchedulerError(QStringLiteral("The new crontab could not be written: %1").arg(file.errorString()));
    const CrontabRun run = runCrontab(account, { file.fileName() });
    if (run.exitCode != 0)
        throw SchedulerError(run.error);
}

void CrontabScheduler::setTargetComputer(const QString &name)
{
    if (name.isEmpty())
        return;
    const QString host = QSysInfo::machineHostName();
    const bool local = (name.startsWith(QLatin1String("\\\\")) || name.startsWith(QLatin1String("//")))
        && name.mid(2).compare(host, Qt::CaseInsensitive) == 0;
    if (!local)
        throw SchedulerError(
            QStringLiteral("The scheduler of \"%1\" cannot be reached; only this computer's (%2) can").arg(name, host));
}

void CrontabScheduler::setListAccount(const QString &account)
{
    const QString listed = account.isEmpty() ? m_ownAccount : checkedAccount(account);
    if (listed == m_account)
        return;
    m_account = listed;
    refresh();
}

QString CrontabScheduler::notRunningWarning()
{
    return CronDaemon::notRunningWarning();
}

void CrontabScheduler::refresh()
{
    m_loaded = false;
    m_tasks.clear();
}

void CrontabScheduler::load()
{
    if (m_loaded)
        return;
    const Document crontab = readCrontab(m_account);
    m_tasks.clear();
    for (const CrontabText::Block &b : crontab.blocks)
        m_tasks.push_back(
            std::make_unique<Task>(m_account, b.marker, crontab.lines.mid(b.innerFirst(), b.innerCount())));
    m_loaded = true;
}

int CrontabScheduler::taskCount()
{
    load();
    return int(m_tasks.size());
}

ScheduledTask &CrontabScheduler::task(int index)
{
    load();
    if (index < 0 || index >= int(m_tasks.size()))
        throw SchedulerError(QStringLiteral("There is no task %1").arg(index));
    return *m_tasks[size_t(index)];
}

ScheduledTask &CrontabScheduler::addTask(const QString &name, const QString &program)
{
    load();
    const QString listed = name + QStringLiteral(".job");
    Document crontab = readCrontab(m_account);
    if (crontab.findBlock(listed) >= 0)
        throw SchedulerError(QStringLiteral("The task \"%1\" already exists").arg(listed));
    const QByteArray marker = CrontabText::markerLine(listed, program);
    crontab.replaceBlock(listed, { marker, CrontabText::endMarkerLine(listed) });
    writeCrontab(m_account, crontab);
    m_tasks.push_back(std::make_unique<Task>(m_account, *CrontabText::readMarker(marker), QList<QByteArray>()));
    return *m_tasks.back();
}

void CrontabScheduler::deleteTask(int index)
{
    auto &t = static_cast<Task &>(task(index));
    Document crontab = readCrontab(t.home());
    crontab.removeBlock(t.name());
    writeCrontab(t.home(), crontab);
    m_tasks.erase(m_tasks.begin() + index);
}

std::unique_ptr<TaskScheduler> createSystemScheduler()
{
    return std::make_unique<CrontabScheduler>();
}
