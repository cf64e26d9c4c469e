// Run as a throwaway account: tries to schedule a task into another
// account's crontab and prints the scheduler's error.
#include "platform/unix/CrontabScheduler.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return 64;
    QTextStream out(stdout);
    try {
        CrontabScheduler scheduler;
        ScheduledTask &task = scheduler.addTask(QStringLiteral("Probe"), QStringLiteral("/bin/true"));
        task.setAccount(args[1], QStringLiteral("probe-password"));
        TaskTrigger &trigger = task.addTrigger(TaskTrigger::Daily);
        trigger.setStartTime(QDateTime(QDate(2026, 1, 1), QTime(3, 0)));
        task.save();
    } catch (const SchedulerError &e) {
        out << e.message();
        return 3;
    }
    return 0;
}
