/*
 * Keeps one scheduled task, recognised by its exact listed name: finds it, shows it, writes it and
 * deletes it. FindUpdateTask refreshes the scheduler's list before it searches, so the index it
 * returns is good only until that list changes again. showUpdateTask is handed such an index,
 * while apply and remove look it up themselves. Weekdays are stored as a bit mask, which
 * DaysOfWeekMask and checkedDays convert in either direction.
 */
#include "update/UpdateTask.h"

namespace UpdateTask
{

QString taskName()
{
    return QStringLiteral("Ravolt Get Daily Build");
}

QString listedName()
{
    return taskName() + QStringLiteral(".job");
}

QString parameters()
{
    return QStringLiteral("-U");
}

// Entry n sets bit n: with indexes 1 and 3 checked the mask is 2 + 8 = 10. Entries after the
// seventh are ignored, and a shorter list leaves the remaining days clear.
int DaysOfWeekMask(const QList<bool> &checkedDays)
{
    int mask = 0;
    for (int day = 0; day < checkedDays.size() && day < 7; ++day) {
        if (checkedDays[day])
            mask |= 1 << day;
    }
    return mask;
}

QList<bool> checkedDays(int mask)
{
    QList<bool> days;
    for (int day = 0; day < 7; ++day)
        days.append((mask & (1 << day)) != 0);
    return days;
}

int FindUpdateTask(TaskScheduler &scheduler)
{
    scheduler.refresh();
    const int count = scheduler.taskCount();
    for (int i = 0; i < count; ++i) {
        if (scheduler.task(i).name() == listedName())
            return i;
    }
    return -1;
}

std::optional<Shown> showUpdateTask(TaskScheduler &scheduler, int index)
{
    ScheduledTask &task = scheduler.task(index);
    if (task.triggerCount() == 0)
        return std::nullopt;
    const TaskTrigger &trigger = task.trigger(0);
    if (trigger.type != TaskTrigger::Daily && trigger.type != TaskTrigger::Weekly)
        return std::nullopt;
    Shown shown;
    shown.weekly = trigger.type == TaskTrigger::Weekly;
    shown.startTime = trigger.startTime();
    shown.account = task.accountName();
    if (shown.weekly)
        shown.days = checkedDays(trigger.daysOfTheWeek);
    return shown;
}

QString apply(TaskScheduler &scheduler, const Schedule &schedule)
{
    const int index = FindUpdateTask(scheduler);
    ScheduledTask &task = index < 0 ? scheduler.addTask(taskName(), schedule.program) : scheduler.task(index);
    // The launcher's trigger is replaced in its place; when none is in the
    // launcher's form any more (edited by hand), the first trigger is, so
    // that one trigger runs the launcher. Further triggers stay.
    int position = task.triggerCount() > 0 ? 0 : -1;
    for (int i = 0; i < task.triggerCount(); ++i) {
        const int type = task.trigger(i).type;
        if (type == TaskTrigger::Daily || type == TaskTrigger::Weekly) {
            position = i;
            break;
        }
    }
    // The position is still -1 only when the task has no trigger at all. Otherwise the old trigger
    // goes first and the new one is added at the same index, which keeps the others in their
    // order.
    if (position >= 0)
        task.deleteTrigger(position);

    // The launcher as it is now: after a move, the old path would run
    // nothing.
    task.setProgram(schedule.program);
    task.setWorkingFolder(schedule.workingFolder);
    task.setParameters(parameters());

    TaskTrigger &trigger = task.addTrigger(schedule.weekly ? TaskTrigger::Weekly : TaskTrigger::Daily, position);
    if (schedule.weekly) {
        trigger.weeksInterval = 1;
        trigger.daysOfTheWeek = schedule.daysMask;
    }
    trigger.flags &= ~TaskTrigger::DisabledFlag;
    trigger.setStartTime(QDateTime(schedule.startOn, schedule.startAt));

    // The account is set before the save, and its name is read back from the task afterwards
    // instead of being copied from the schedule.
    task.setAccount(schedule.account, schedule.password);
    task.save();
    return task.accountName();
}

bool remove(TaskScheduler &scheduler)
{
    const int index = FindUpdateTask(scheduler);
    if (index < 0)
        return false;
    scheduler.deleteTask(index);
    return true;
}

} // namespace UpdateTask
