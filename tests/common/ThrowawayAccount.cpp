/*
 * Creates a system user with useradd, looks up its ids, and deletes it with userdel when the
 * object goes. A failure is kept in m_error instead of being thrown, so a test must look at
 * error() first. Acting switches only the effective ids, which is what lets its destructor return
 * to root.
 */
#include "common/ThrowawayAccount.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace
{

// useradd and userdel lock the account files; tests running side by side
// take turns.
bool runAccountTool(const QString &tool, const QStringList &arguments, QString *output)
{
    for (int attempt = 0; attempt < 40; ++attempt) {
        QProcess p;
        p.start(tool, arguments);
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            *output = tool + QStringLiteral(" did not finish");
            return false;
        }
        *output = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput()).trimmed();
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return true;
        // A message about a lock, or exit code 10 or 1, leads to another try; other failures are
        // returned at once with the tool's output.
        if (!output->contains(QLatin1String("lock"), Qt::CaseInsensitive) && p.exitCode() != 10 && p.exitCode() != 1)
            return false;
        // The random pause of 100 to 299 ms keeps competing processes from retrying in step.
        QThread::msleep(100 + QRandomGenerator::global()->bounded(200));
    }
    return false;
}

} // namespace

bool ThrowawayAccount::canCreate()
{
    return ::geteuid() == 0;
}

QString ThrowawayAccount::skipReason()
{
    return QStringLiteral("needs root to create a throwaway account (root ignores file permissions otherwise)");
}

ThrowawayAccount::ThrowawayAccount()
{
    if (!canCreate()) {
        m_error = skipReason();
        return;
    }
    m_name = QStringLiteral("rvt%1x%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->bounded(100000));
    QString output;
    if (!runAccountTool(QStringLiteral("useradd"),
            { QStringLiteral("-M"), QStringLiteral("-U"), QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"),
                m_name },
            &output)) {
        m_error = QStringLiteral("useradd failed: ") + output;
        // Without a name the destructor does not call userdel for an account that was not made.
        m_name.clear();
        return;
    }
    const struct passwd *pw = ::getpwnam(m_name.toLocal8Bit().constData());
    // The name stays set here, so the destructor still removes the account that useradd made.
    if (!pw) {
        m_error = QStringLiteral("the new account is not known");
        return;
    }
    m_uid = pw->pw_uid;
    m_gid = pw->pw_gid;
}

ThrowawayAccount::~ThrowawayAccount()
{
    if (m_name.isEmpty())
        return;
    QString output;
    if (!runAccountTool(QStringLiteral("userdel"), { m_name }, &output))
        qWarning("userdel %s failed: %s", qPrintable(m_name), qPrintable(output));
}

bool ThrowawayAccount::chown(const QString &path) const
{
    // lchown changes a symbolic link itself, not the file it points to.
    return ::lchown(QFile::encodeName(path).constData(), m_uid, m_gid) == 0;
}

ThrowawayAccount::Acting::Acting(const ThrowawayAccount &account)
{
    // With a size of 0, getgroups only returns how many groups there are; the second call fetches
    // them for the destructor.
    const int count = ::getgroups(0, nullptr);
    m_groups.resize(size_t(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, m_groups.data()) != count)
        m_groups.clear();
    const gid_t own = account.gid();
    // The user id goes last, because without root's effective id the groups could no longer be
    // changed.
    m_ok = ::setgroups(1, &own) == 0 && ::setegid(account.gid()) == 0 && ::seteuid(account.uid()) == 0;
}

ThrowawayAccount::Acting::~Acting()
{
    // The user id comes back first, since the other two calls need root again. Going on as the
    // wrong user would spoil later tests, so a failure ends the run.
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0)
        qFatal("could not become root again");
}
