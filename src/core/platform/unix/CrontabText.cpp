#include "platform/unix/CrontabText.h"

#include <QRegularExpression>

namespace CrontabText
{

namespace
{

const QByteArray GuardStart = "[ \"$(date +\\%Y\\%m\\%d)\" -ge ";
// Earlier versions let the environment stand in for today's date; their
// lines are still read as the launcher's, and never written again.
const QByteArray OldGuardStart = "[ \"${RAVOLT_TODAY:-$(date +\\%Y\\%m\\%d)}\" -ge ";
const QByteArray GuardEnd = " ] && ";
const QByteArray MarkerStart = "# task: ";
const QByteArray EndMarkerStart = "# end task: ";
const QByteArray ProgramSeparator = " | program: ";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The five time fields and the command of a job line.
struct JobFields {
    QList<QByteArray> fields;
    QByteArray command;
};

std::optional<JobFields> splitJob(const QByteArray &line)
{
    JobFields job;
    int pos = 0;
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
    for (int f = 0; f < 5; ++f) {
        const int start = pos;
        while (pos < line.size() && !isBlank(line[pos]))
            ++pos;
        if (pos == start)
            return std::nullopt;
        job.fields.append(line.mid(start, pos - start));
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
    }
    job.command = line.mid(pos);
    return job;
}

// Minutes, hours and days of the month are numbers; months and days of
// the week may be names.
bool isTimeField(const QByteArray &field, bool mayBeNamed)
{
    static const QRegularExpression numbers(QStringLiteral("^[0-9*][0-9*,/-]*$"));
    static const QRegularExpression names(QStringLiteral("^[0-9*A-Za-z][0-9A-Za-z*,/-]*$"));
    return (mayBeNamed ? names : numbers).match(QString::fromLatin1(field)).hasMatch();
}

bool isJobLine(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('@'))
        return trimmed.size() > 1 && trimmed.indexOf(' ') > 1;
    const std::optional<JobFields> job = splitJob(line);
    if (!job || job->command.isEmpty())
        return false;
    for (int f = 0; f < 5; ++f) {
        if (!isTimeField(job->fields[f], f >= 3))
            return false;
    }
    return true;
}

std::optional<int> number(const QByteArray &field, int maximum)
{
    if (field.isEmpty() || field.size() > 2)
        return std::nullopt;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    const int value = field.toInt();
    if (value > maximum)
        return std::nullopt;
    return value;
}

// Cron's days of the week (Sunday 0) from the mask (Sunday bit 1).
QByteArray dayField(int mask)
{
    QByteArrayList days;
    for (int day = 0; day < 7; ++day) {
        if (mask & (1 << day))
            days.append(QByteArray::number(day));
    }
    return days.join(',');
}

std::optional<int> dayMask(const QByteArray &field)
{
    int mask = 0;
    for (const QByteArray &day : field.split(',')) {
        const std::optional<int> d = number(day, 6);
        if (!d || day.size() != 1 || (mask & (1 << *d)))
            return std::nullopt;
        mask |= 1 << *d;
    }
    return mask;
}

} // namespace

QByteArray quote(const QString &text)
{
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QChar(0)))
        throw SchedulerError(QStringLiteral("The scheduler cannot run \"%1\": a crontab line cannot hold a line break")
                                 .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    // Cron turns an unescaped % into a line break, and "\%" inside single
    // quotes would reach sh with its backslash: so each % stands between
    // quoted pieces, where cron's "\%" becomes a plain %.
    QByteArrayList pieces;
    for (const QByteArray &piece : text.toUtf8().split('%')) {
        QByteArray quoted = piece;
        quoted.replace('\'', "'\\''");
        pieces.append('\'' + quoted + '\'');
    }
    return pieces.join("\\%");
}

std::optional<QString> readQuoted(const QByteArray &text, int &pos)
{
    QByteArray out;
    int p = pos;
    for (;;) {
        if (p >= text.size() || text[p] != '\'')
            return std::nullopt;
        ++p;
        for (;;) {
            const int close = text.indexOf('\'', p);
            if (close < 0)
                return std::nullopt;
            out += text.mid(p, close - p);
            p = close + 1;
            if (text.mid(p, 3) != "\\''")
                break;
            out += '\'';
            p += 3;
        }
        if (text.mid(p, 2) != "\\%")
            break;
        out += '%';
        p += 2;
    }
    pos = p;
    return QString::fromUtf8(out);
}

QByteArray commandText(const Command &command)
{
    if (!command.beginDate.isValid())
        throw SchedulerError(QStringLiteral("The trigger has no valid begin date"));
    if (command.program.isEmpty())
        throw SchedulerError(QStringLiteral("The task has no program to run"));
    QByteArray text = GuardStart + command.beginDate.toString(QStringLiteral("yyyyMMdd")).toLatin1() + GuardEnd;
    if (!command.folder.isEmpty())
        text += "cd " + quote(command.folder) + " && ";
    text += "exec " + quote(command.program);
    for (const QString &argument : command.arguments)
        text += ' ' + quote(argument);
    return text;
}

std::optional<Command> readCommand(const QByteArray &text)
{
    Command command;
    int pos = 0;
    if (text.startsWith(GuardStart)) {
        pos = GuardStart.size();
    } else if (text.startsWith(OldGuardStart)) {
        pos = OldGuardStart.size();
        command.oldGuard = true;
    } else {
        return std::nullopt;
    }
    command.beginDate = QDate::fromString(QString::fromLatin1(text.mid(pos, 8)), QStringLiteral("yyyyMMdd"));
    pos += 8;
    if (!command.beginDate.isValid() || text.mid(pos, GuardEnd.size()) != GuardEnd)
        return std::nullopt;
    pos += GuardEnd.size();
    if (text.mid(pos, 3) == "cd ") {
        pos += 3;
        const std::optional<QString> folder = readQuoted(text, pos);
        if (!folder || text.mid(pos, 4) != " && ")
            return std::nullopt;
        command.folder = *folder;
        pos += 4;
    }
    if (text.mid(pos, 5) != "exec ")
        return std::nullopt;
    pos += 5;
    const std::optional<QString> program = readQuoted(text, pos);
    if (!program)
        return std::nullopt;
    command.program = *program;
    while (pos < text.size()) {
        if (text[pos] != ' ')
            return std::nullopt;
        ++pos;
        const std::optional<QString> argument = readQuoted(text, pos);
        if (!argument)
            return std::nullopt;
        command.arguments.append(*argument);
    }
    return command;
}

QByteArray triggerLine(const TaskTrigger &trigger, const Command &command)
{
    if (trigger.startHour < 0 || trigger.startHour > 23 || trigger.startMinute < 0 || trigger.startMinute > 59)
        throw SchedulerError(QStringLiteral("The trigger's start time is not a time of day"));
    QByteArray days;
    if (trigger.type == TaskTrigger::Daily) {
        if (trigger.daysInterval != 1)
            throw SchedulerError(QStringLiteral("Cron can only run a daily trigger every day"));
        days = "*";
    } else if (trigger.type == TaskTrigger::Weekly) {
        if (trigger.weeksInterval != 1)
            throw SchedulerError(QStringLiteral("Cron can only run a weekly trigger every week"));
        if ((trigger.daysOfTheWeek & TaskTrigger::AllDays) == 0)
            throw SchedulerError(QStringLiteral("A weekly trigger needs at least one day of the week"));
        days = dayField(trigger.daysOfTheWeek);
    } else {
        throw SchedulerError(QStringLiteral("Cron cannot run a trigger of type %1").arg(trigger.type));
    }
    Command dated = command;
    dated.beginDate = trigger.beginDate;
    QByteArray line = QByteArray::number(trigger.startMinute) + ' ' + QByteArray::number(trigger.startHour) + " * * "
        + days + ' ' + commandText(dated);
    if (trigger.flags & TaskTrigger::DisabledFlag)
        line.prepend('#');
    return line;
}

bool isTriggerLine(const QByteArray &line)
{
    if (line.startsWith('#'))
        return line.size() > 1 && !isBlank(line[1]) && isJobLine(line.mid(1));
    return isJobLine(line);
}

bool isLauncherTriggerLine(const QByteArray &line)
{
    return readTriggerLine(line).trigger.type != TaskTrigger::OtherType;
}

ReadTrigger readTriggerLine(const QByteArray &line)
{
    ReadTrigger read;
    const bool disabled = line.startsWith('#');
    const std::optional<JobFields> job = splitJob(disabled ? line.mid(1) : line);
    if (!job)
        return read;
    const std::optional<int> minute = number(job->fields[0], 59);
    const std::optional<int> hour = number(job->fields[1], 23);
    const std::optional<Command> command = readCommand(job->command);
    if (!minute || !hour || job->fields[2] != "*" || job->fields[3] != "*" || !command)
        return read;

    TaskTrigger trigger;
    if (job->fields[4] == "*") {
        trigger.type = TaskTrigger::Daily;
    } else if (const std::optional<int> mask = dayMask(job->fields[4])) {
        trigger.type = TaskTrigger::Weekly;
        trigger.daysOfTheWeek = *mask;
    } else {
        return read;
    }
    trigger.flags = disabled ? TaskTrigger::DisabledFlag : 0;
    trigger.beginDate = command->beginDate;
    trigger.startHour = *hour;
    trigger.startMinute = *minute;
    read.trigger = trigger;
    read.command = command;
    return read;
}

bool isTaskName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('|')))
        return false;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QByteArray markerLine(const QString &name, const QString &program)
{
    if (!isTaskName(name))
        throw SchedulerError(QStringLiteral("\"%1\" is not a task name the scheduler accepts").arg(name));
    QByteArray line = MarkerStart + name.toUtf8();
    if (!program.isEmpty())
        line += ProgramSeparator + quote(program);
    return line;
}

QByteArray endMarkerLine(const QString &name)
{
    if (!isTaskName(name))
        throw SchedulerError(QStringLiteral("\"%1\" is not a task name the scheduler accepts").arg(name));
    return EndMarkerStart + name.toUtf8();
}

std::optional<Marker> readMarker(const QByteArray &line)
{
    if (!line.startsWith(MarkerStart))
        return std::nullopt;
    Marker marker;
    const int separator = line.indexOf(ProgramSeparator, MarkerStart.size());
    marker.name = QString::fromUtf8(line.mid(MarkerStart.size(), separator < 0 ? -1 : separator - MarkerStart.size()));
    if (separator >= 0) {
        int pos = separator + ProgramSeparator.size();
        marker.program = readQuoted(line, pos);
        if (pos != line.size())
            marker.program.reset();
    }
    if (marker.name.isEmpty())
        return std::nullopt;
    return marker;
}

int Document::findBlock(const QString &name) const
{
    for (int i = 0; i < blocks.size(); ++i) {
        if (blocks[i].marker.name == name)
            return i;
    }
    return -1;
}

void Document::replaceBlock(const QString &name, const QList<QByteArray> &blockLines)
{
    const int index = findBlock(name);
    QList<QByteArray> rebuilt;
    if (index < 0) {
        rebuilt = lines + blockLines;
    } else {
        const Block &b = blocks[index];
        rebuilt = lines.mid(0, b.first) + blockLines + lines.mid(b.first + b.count);
    }
    *this = parse(Document { rebuilt, {} }.text());
}

void Document::removeBlock(const QString &name)
{
    const int index = findBlock(name);
    if (index < 0)
        return;
    const Block &b = blocks[index];
    *this = parse(Document { lines.mid(0, b.first) + lines.mid(b.first + b.count), {} }.text());
}

QByteArray Document::text() const
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + '\n';
    return out;
}

Document parse(const QByteArray &text)
{
    Document doc;
    if (!text.isEmpty()) {
        doc.lines = text.split('\n');
        if (text.endsWith('\n'))
            doc.lines.removeLast();
    }
    for (int i = 0; i < doc.lines.size();) {
        const std::optional<Marker> marker = readMarker(doc.lines[i]);
        if (!marker) {
            ++i;
            continue;
        }
        // The block runs to its own end marker, looked for only up to the
        // next task's marker, so each line is looked at once or twice.
        const QByteArray endMarker = EndMarkerStart + marker->name.toUtf8();
        int end = i + 1;
        while (end < doc.lines.size() && doc.lines[end] != endMarker && !readMarker(doc.lines[end]))
            ++end;
        if (end < doc.lines.size() && doc.lines[end] == endMarker) {
            doc.blocks.append(Block { i, end + 1 - i, *marker, true });
            i = end + 1;
            continue;
        }
        // An earlier version's block has no end marker: only the lines in
        // the launcher's own form right after the marker are the task's.
        end = i + 1;
        while (end < doc.lines.size() && isLauncherTriggerLine(doc.lines[end]))
            ++end;
        doc.blocks.append(Block { i, end - i, *marker, false });
        i = end;
    }
    return doc;
}

} // namespace CrontabText
