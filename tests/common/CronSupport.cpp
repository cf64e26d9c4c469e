/*
 * Runs programs for crontab tests and works out what cron would pass to the shell. Each program
 * goes through run(), which feeds it input, waits and collects the outcome. CronAccount builds its
 * crontab calls on that, while a test can take a job line through cronCommand() and hand the
 * result to runAsCron().
 */
#include "common/CronSupport.h"

#include "common/StandInProgram.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace CronSupport
{

bool canManageAccounts()
{
    return ::ThrowawayAccount::canCreate();
}

QString skipReason()
{
    return QStringLiteral("needs root: crontab tests create throwaway accounts with useradd and use crontab -u");
}

Run run(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    // Exit code -1 stands for a program that did not start, ran past its 30 seconds or crashed; in
    // the first two cases output and error stay empty.
    Run result;
    if (!process.waitForStarted(30000))
        return result;
    process.write(input);
    // Closing the channel sends end of file, without which a program reading standard input, such
    // as `crontab -`, would wait on.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.error = process.readAllStandardError();
    return result;
}

// Runs before the base destructor, so name() can still be asked here. The result is ignored
// because `crontab -r` also fails when there is no crontab.
CronAccount::~CronAccount()
{
    if (!name().isEmpty())
        run(QStringLiteral("crontab"), { QStringLiteral("-u"), name(), QStringLiteral("-r") });
}

QByteArray CronAccount::crontab() const
{
    const Run r = run(QStringLiteral("crontab"), { QStringLiteral("-u"), name(), QStringLiteral("-l") });
    return r.exitCode == 0 ? r.output : QByteArray();
}

void CronAccount::setCrontab(const QByteArray &text) const
{
    const Run r = run(QStringLiteral("crontab"), { QStringLiteral("-u"), name(), QStringLiteral("-") }, text);
    if (r.exitCode != 0)
        qFatal("crontab for %s not installed: %s", qPrintable(name()), r.error.constData());
}

// For `0 5 * * * date +\%Y%x` the loop skips the five fields, the text `date +\%Y%x` remains, and
// the result is `date +%Y`.
QByteArray cronCommand(const QByteArray &line)
{
    QByteArray job = line.startsWith('#') ? line.mid(1) : line;
    // Five fields, each followed by blanks.
    int pos = 0;
    for (int field = 0; field < 5; ++field) {
        while (pos < job.size() && (job[pos] == ' ' || job[pos] == '\t'))
            ++pos;
        while (pos < job.size() && job[pos] != ' ' && job[pos] != '\t')
            ++pos;
    }
    while (pos < job.size() && (job[pos] == ' ' || job[pos] == '\t'))
        ++pos;
    // Cron's own rule: a backslash escapes a following % (and goes), any
    // other backslash stays; an unescaped % ends the command.
    QByteArray command;
    bool escaped = false;
    for (; pos < job.size(); ++pos) {
        const char c = job[pos];
        if (escaped) {
            if (c == '%')
                command.back() = '%';
            else
                command += c;
            escaped = false;
            continue;
        }
        if (c == '\\') {
            escaped = true;
            // The backslash is appended at once and overwritten if a % follows, so command is
            // never empty when back() is used.
            command += c;
            continue;
        }
        if (c == '%')
            break;
        command += c;
    }
    return command;
}

Run runAsCron(const QByteArray &command, const QString &home, const QDate &today)
{
    QString path = QStringLiteral("/usr/bin:/bin");
    QTemporaryDir standIns;
    if (today.isValid()) {
        // A date that answers only the question the guard asks, so that a
        // guard asking anything else fails.
        StandInProgram::writeScript(standIns.filePath(QStringLiteral("date")),
            "[ \"$#\" = 1 ] && [ \"$1\" = '+%Y%m%d' ] || exit 2\necho "
                + today.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\n");
        path.prepend(standIns.path() + QLatin1Char(':'));
    }
    const QStringList arguments { QStringLiteral("-i"), QStringLiteral("HOME=") + home, QStringLiteral("SHELL=/bin/sh"),
        QStringLiteral("PATH=") + path, QStringLiteral("/bin/sh"), QStringLiteral("-c"), QString::fromUtf8(command) };
    return run(QStringLiteral("/usr/bin/env"), arguments);
}

} // namespace CronSupport
