#pragma once

#include "platform/TaskScheduler.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The crontab text of scheduled tasks: a task is a block from a marker
// comment with its name to an end marker with the same name, holding one
// line per trigger; every line outside a block is someone else's and is
// kept as it stands. Blocks of earlier versions have no end marker: there
// the task is the lines in the launcher's own form right after the marker.
namespace CrontabText
{

// What a trigger line runs.
struct Command {
    QString folder; // empty: cron's default folder
    QString program;
    QStringList arguments;
    QDate beginDate; // the guard's first day
    bool oldGuard = false; // an earlier version's guard, rewritten when saved

    bool sameRun(const Command &other) const
    {
        return folder == other.folder && program == other.program && arguments == other.arguments;
    }
};

// Quotes text for sh inside a crontab: single quotes, with each % outside
// them and escaped for cron. Throws SchedulerError for a line break, which
// no crontab line can hold.
QByteArray quote(const QString &text);
// Reads one quoted word at pos and moves pos past it.
std::optional<QString> readQuoted(const QByteArray &text, int &pos);

// The command of a launcher-made trigger: a guard that compares today's
// date with the begin date, then the working folder and the program with
// its arguments.
QByteArray commandText(const Command &command);
std::optional<Command> readCommand(const QByteArray &text);

// The crontab line of a daily or weekly trigger; a disabled trigger is
// commented out. Throws SchedulerError for what cron cannot express.
QByteArray triggerLine(const TaskTrigger &trigger, const Command &command);

struct ReadTrigger {
    TaskTrigger trigger; // type OtherType when the line is not the launcher's form
    std::optional<Command> command;
};
// A job line, or one commented out right after the '#'.
bool isTriggerLine(const QByteArray &line);
// A trigger line the launcher reads back as its own daily or weekly one.
bool isLauncherTriggerLine(const QByteArray &line);
ReadTrigger readTriggerLine(const QByteArray &line);

// "# task: <name>", with " | program: <quoted program>" when it has one
// ('|' cannot be part of a task name).
QByteArray markerLine(const QString &name, const QString &program);
// "# end task: <name>", the block's last line.
QByteArray endMarkerLine(const QString &name);
struct Marker {
    QString name;
    std::optional<QString> program;
};
std::optional<Marker> readMarker(const QByteArray &line);
// Names the scheduler accepts: no line breaks, control characters or '|'.
bool isTaskName(const QString &name);

// A crontab as lines, and the tasks' blocks in it.
struct Block {
    int first = 0; // the marker line
    int count = 0; // every line of the block, both markers included
    Marker marker;
    bool ended = true; // false: an earlier version's block, without end marker

    // The lines between the markers.
    int innerFirst() const { return first + 1; }
    int innerCount() const { return count - (ended ? 2 : 1); }
};
struct Document {
    QList<QByteArray> lines;
    QList<Block> blocks;

    // The first block of that name, or -1.
    int findBlock(const QString &name) const;
    // Puts the lines in place of the named block, or at the end.
    void replaceBlock(const QString &name, const QList<QByteArray> &blockLines);
    void removeBlock(const QString &name);
    // Every line ended by a newline, as crontab wants it.
    QByteArray text() const;
};
Document parse(const QByteArray &text);

} // namespace CrontabText
