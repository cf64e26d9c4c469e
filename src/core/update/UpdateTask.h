#pragma once

#include "platform/TaskScheduler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// The one scheduled task the launcher owns: it starts the launcher's
// unattended update.
namespace UpdateTask
{

// The name the task is created with, and the name the scheduler lists.
QString taskName();
QString listedName();
// What the task passes to the launcher.
QString parameters();

// The bit mask of the checked days, Sunday (index 0) 1 ... Saturday 64.
int DaysOfWeekMask(const QList<bool> &checkedDays);
// Whether each day, Sunday first, is set in the mask.
QList<bool> checkedDays(int mask);

// The index of the update task (exact name, letter case counts), read
// anew from the scheduler; -1 when there is none.
int FindUpdateTask(TaskScheduler &scheduler);

// What the window shows of the task's first trigger; nothing for a task
// without triggers or a trigger of any other type.
struct Shown {
    bool weekly = false;
    QDateTime startTime;
    QString account;
    QList<bool> days; // weekly only
};
std::optional<Shown> showUpdateTask(TaskScheduler &scheduler, int index);

// The choices of the window that Apply hands to the scheduler.
struct Schedule {
    bool weekly = false;
    int daysMask = 0;
    QDate startOn;
    QTime startAt;
    QString account;
    QString password;
    QString program; // the launcher's own executable
    QString workingFolder; // the launcher's folder
};
// Creates the task or replaces its trigger (the first in the launcher's
// form, else the first; others stay), writes the program and folder given
// and saves it. A task created here stays when a later step fails.
// Returns the account whose tasks now hold it.
QString apply(TaskScheduler &scheduler, const Schedule &schedule);

// Deletes the update task; false when there is none.
bool remove(TaskScheduler &scheduler);

} // namespace UpdateTask
