/*
 * Converts trigger times and hands out the process-wide scheduler, creating the system's on first
 * need.
 */
#include "platform/TaskScheduler.h"

namespace
{
TaskScheduler *g_scheduler = nullptr;
}

QDateTime TaskTrigger::startTime() const
{
    return QDateTime(beginDate, QTime(startHour, startMinute));
}

void TaskTrigger::setStartTime(const QDateTime &time)
{
    beginDate = time.date();
    startHour = time.time().hour();
    // Seconds have no field: 14:30:45 comes back from startTime() as 14:30:00.
    startMinute = time.time().minute();
}

TaskScheduler &TaskScheduler::instance()
{
    if (!g_scheduler) {
        // Owns the system scheduler; g_scheduler only points to it, and setInstance() takes no
        // ownership.
        static const std::unique_ptr<TaskScheduler> system = createSystemScheduler();
        g_scheduler = system.get();
    }
    return *g_scheduler;
}

void TaskScheduler::setInstance(TaskScheduler *scheduler)
{
    g_scheduler = scheduler;
}
