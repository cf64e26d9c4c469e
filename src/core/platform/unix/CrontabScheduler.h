#pragma once

#include "platform/TaskScheduler.h"
#include "platform/unix/CrontabText.h"

#include <vector>

// The scheduler over cron: each account's crontab, read and written whole
// through the crontab program. The task list is the crontab of one account,
// the one given here unless another is chosen with setListAccount.
class CrontabScheduler : public TaskScheduler
{
public:
    // account: whose crontab holds the task list; empty for the account
    // the launcher runs as.
    explicit CrontabScheduler(const QString &account = QString());
    ~CrontabScheduler() override;

    void setTargetComputer(const QString &name) override;
    void refresh() override;
    int taskCount() override;
    ScheduledTask &task(int index) override;
    ScheduledTask &addTask(const QString &name, const QString &program) override;
    void deleteTask(int index) override;
    void setListAccount(const QString &account) override;
    QString notRunningWarning() override;

    // The account the launcher runs as, whose crontab needs no privilege.
    static QString currentAccount();
    // The account's crontab as it stands (empty when it has none), and
    // putting a new one in force in one step.
    static CrontabText::Document readCrontab(const QString &account);
    static void writeCrontab(const QString &account, const CrontabText::Document &crontab);

private:
    class Task;
    void load();

    QString m_ownAccount;
    QString m_account; // whose crontab is the task list
    bool m_loaded = false;
    std::vector<std::unique_ptr<Task>> m_tasks;
};
