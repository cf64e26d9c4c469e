#pragma once

#include <QString>

#include <sys/types.h>

#include <vector>

// A user account of its own for a test that needs someone other than root
// (root reads and writes whatever the permissions say). Made with useradd
// when the test runs as root, removed again at the end.
class ThrowawayAccount
{
public:
    ThrowawayAccount();
    ~ThrowawayAccount();
    ThrowawayAccount(const ThrowawayAccount &) = delete;
    ThrowawayAccount &operator=(const ThrowawayAccount &) = delete;

    // False when not running as root; the test then skips with skipReason().
    static bool canCreate();
    static QString skipReason();

    // Empty when the account exists; otherwise why it could not be made.
    const QString &error() const { return m_error; }
    const QString &name() const { return m_name; }
    uid_t uid() const { return m_uid; }
    gid_t gid() const { return m_gid; }

    // Hands the file or folder to the account.
    bool chown(const QString &path) const;

    // While it lives, the process acts as the account (effective user,
    // group and groups), and as root again afterwards.
    class Acting
    {
    public:
        explicit Acting(const ThrowawayAccount &account);
        ~Acting();
        Acting(const Acting &) = delete;
        Acting &operator=(const Acting &) = delete;
        bool ok() const { return m_ok; }

    private:
        std::vector<gid_t> m_groups;
        bool m_ok = false;
    };

private:
    QString m_name;
    QString m_error;
    uid_t m_uid = uid_t(-1);
    gid_t m_gid = gid_t(-1);
};
