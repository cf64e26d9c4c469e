#pragma once

#include <QString>

class QWidget;

// The checks of the Schedule Updates command before its window opens.
namespace ScheduleUpdatesCommand
{

// "Ravolt Task Scheduler only works on Windows NT, 2000 and XP"
QString notNtMessage();
// The question about blank-password accounts, and the answer to No.
QString blankPasswordQuestion();
QString refusedMessage();

// True when the system can run the update task: an NT-family system, and
// on XP and Server 2003 blank-password accounts allowed to run tasks
// (changed with the user's consent). Tells the user why not otherwise.
bool mayOpen(QWidget *parent);

} // namespace ScheduleUpdatesCommand
