#pragma once

#include "platform/AppError.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

// A failure of the system's scheduler; the message is the scheduler's own.
class SchedulerError : public AppError
{
public:
    using AppError::AppError;
};

// One trigger of a scheduled task, in the fields of the system's trigger
// record.
struct TaskTrigger {
    enum Type {
        Daily = 1,
        Weekly = 2,
        OtherType = -1, // a trigger the launcher cannot read back
    };
    static constexpr int DisabledFlag = 4;
    // Days of the week: Sunday 1, Monday 2 ... Saturday 64.
    static constexpr int Sunday = 1;
    static constexpr int AllDays = 127;

    int type = OtherType;
    int flags = 0;
    QDate beginDate;
    int startHour = 0;
    int startMinute = 0;
    int daysInterval = 1; // daily
    int weeksInterval = 1; // weekly
    int daysOfTheWeek = Sunday; // weekly

    // The begin date with the start hour and minute.
    QDateTime startTime() const;
    // Takes the begin date and the hour and minute; seconds are dropped.
    void setStartTime(const QDateTime &time);
};

// A task of the scheduler. Changes stay unsaved until save().
class ScheduledTask
{
public:
    virtual ~ScheduledTask() = default;

    // As the scheduler lists it (ending in ".job").
    virtual QString name() const = 0;
    // Empty when the scheduler does not give one.
    virtual QString accountName() const = 0;
    // The scheduler keeps the password itself, if it needs one at all.
    virtual void setAccount(const QString &account, const QString &password) = 0;
    // The program the task runs; empty when the scheduler does not know it.
    virtual QString program() const = 0;
    virtual void setProgram(const QString &program) = 0;
    virtual void setWorkingFolder(const QString &folder) = 0;
    virtual void setParameters(const QString &parameters) = 0;
    virtual void save() = 0;

    virtual int triggerCount() const = 0;
    // Changes to the returned record are part of the task's changes.
    virtual TaskTrigger &trigger(int index) = 0;
    virtual void deleteTrigger(int index) = 0;
    // A new daily trigger has the days interval 1, a new weekly one the
    // weeks interval 1 and the days mask Sunday. It goes to the end, or
    // before the trigger at `position` (so one can be replaced in place).
    virtual TaskTrigger &addTrigger(TaskTrigger::Type type, int position = -1) = 0;
};

// The system's task scheduler. Every operation throws SchedulerError with
// the scheduler's own text when it fails.
class TaskScheduler
{
public:
    virtual ~TaskScheduler() = default;

    // An empty name and the local computer's name after two slashes or
    // backslashes mean this computer; others are refused.
    virtual void setTargetComputer(const QString &name) = 0;
    // Forgets the task list; its next use reads it anew.
    virtual void refresh() = 0;
    virtual int taskCount() = 0;
    virtual ScheduledTask &task(int index) = 0;
    // Creates the task with its program and saves it at once.
    virtual ScheduledTask &addTask(const QString &name, const QString &program) = 0;
    // Removes the task from the scheduler for good.
    virtual void deleteTask(int index) = 0;

    // Whose tasks the list holds and where new tasks go (empty: the
    // account the launcher runs as). A scheduler with one list for every
    // account has nothing to do here.
    virtual void setListAccount(const QString &account) { Q_UNUSED(account); }
    // When saved tasks would not run now: a warning that names what to
    // start. Empty while the scheduler runs them.
    virtual QString notRunningWarning() { return QString(); }

    // The scheduler the launcher uses; tests may put their own in its place.
    static TaskScheduler &instance();
    static void setInstance(TaskScheduler *scheduler);
};

// The system's own scheduler (crontab where there is cron).
std::unique_ptr<TaskScheduler> createSystemScheduler();
