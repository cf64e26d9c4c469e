#include "common/CronSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <unistd.h>

namespace CronSupport
{

bool canManageAccounts()
{
    return geteuid() == 0;
}

QString skipReason()
{
    return QStringLiteral("needs root: crontab tests create throwaway accounts with useradd and use crontab -u");
}

Run run(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(30000))
        return result;
    process.write(input);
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

ThrowawayAccount::ThrowawayAccount()
{
    if (!canManageAccounts())
        return;
    const QString name = QStringLiteral("rvt%1x%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->bounded(1000000));
    // Test executables run side by side and useradd refuses while another
    // one holds the account files.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Run r = run(QStringLiteral("useradd"),
            { QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"),
                name });
        if (r.exitCode == 0) {
            m_name = name;
            return;
        }
        QThread::msleep(200);
    }
}

ThrowawayAccount::~ThrowawayAccount()
{
    if (m_name.isEmpty())
        return;
    run(QStringLiteral("crontab"), { QStringLiteral("-u"), m_name, QStringLiteral("-r") });
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (run(QStringLiteral("userdel"), { m_name }).exitCode == 0)
            return;
        QThread::msleep(200);
    }
    qWarning("throwaway account %s could not be removed", qPrintable(m_name));
}

QByteArray ThrowawayAccount::crontab() const
{
    const Run r = run(QStringLiteral("crontab"), { QStringLiteral("-u"), m_name, QStringLiteral("-l") });
    return r.exitCode == 0 ? r.output : QByteArray();
}

void ThrowawayAccount::setCrontab(const QByteArray &text) const
{
    const Run r = run(QStringLiteral("crontab"), { QStringLiteral("-u"), m_name, QStringLiteral("-") }, text);
    if (r.exitCode != 0)
        qFatal("crontab for %s not installed: %s", qPrintable(m_name), r.error.constData());
}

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
    QStringList arguments { QStringLiteral("-i"), QStringLiteral("HOME=") + home, QStringLiteral("SHELL=/bin/sh"),
        QStringLiteral("PATH=/usr/bin:/bin") };
    if (today.isValid())
        arguments.append(QStringLiteral("RAVOLT_TODAY=") + today.toString(QStringLiteral("yyyyMMdd")));
    arguments += { QStringLiteral("/bin/sh"), QStringLiteral("-c"), QString::fromUtf8(command) };
    return run(QStringLiteral("/usr/bin/env"), arguments);
}

} // namespace CronSupport
