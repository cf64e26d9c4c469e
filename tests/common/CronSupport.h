#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include "common/ThrowawayAccount.h"

// Real crontabs for tests: throwaway accounts whose crontabs the tests may
// change (never root's or a real user's), and what cron itself would run.
namespace CronSupport
{

// Tests of crontabs need root for useradd and crontab -u; the reason to
// skip otherwise.
bool canManageAccounts();
QString skipReason();

// A throwaway account (see ThrowawayAccount) whose crontab goes with it.
// name() is empty when the account could not be made.
class CronAccount : public ::ThrowawayAccount
{
public:
    CronAccount() = default;
    ~CronAccount();
    CronAccount(const CronAccount &) = delete;
    CronAccount &operator=(const CronAccount &) = delete;

    QString name() const { return error().isEmpty() ? ::ThrowawayAccount::name() : QString(); }
    // The crontab as `crontab -u name -l` gives it (empty when none).
    QByteArray crontab() const;
    void setCrontab(const QByteArray &text) const;
};

// Runs a program as root and gives its exit code, output and errors;
// fails the test's wait after 30 s.
struct Run {
    int exitCode = -1;
    QByteArray output;
    QByteArray error;
};
Run run(const QString &program, const QStringList &arguments, const QByteArray &input = QByteArray());

// The command cron hands to sh for a job line (the five time fields and a
// leading '#' taken off), with cron's % rules applied: an unescaped %
// ends the command, "\%" is a plain %.
QByteArray cronCommand(const QByteArray &line);

// Runs the command as cron would: sh -c in cron's minimal environment.
// A valid `today` puts a stand-in date first on the PATH that gives that
// day; otherwise the real date answers.
Run runAsCron(const QByteArray &command, const QString &home, const QDate &today);

} // namespace CronSupport
