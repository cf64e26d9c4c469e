#pragma once

#include <QList>
#include <QString>

#include <utility>

enum class RegistryRoot { CurrentUser, LocalMachine };

// Named values under a key path, as the launcher's preferences are kept.
// Reads throw EJclRegistryError when the value is missing or of the wrong
// kind; a write is on disk when it returns.
class RegistryStore
{
public:
    virtual ~RegistryStore() = default;

    virtual int readInteger(RegistryRoot root, const QString &keyPath, const QString &name) = 0;
    virtual QString readString(RegistryRoot root, const QString &keyPath, const QString &name) = 0;
    virtual void writeInteger(RegistryRoot root, const QString &keyPath, const QString &name, int value) = 0;
    virtual void writeString(RegistryRoot root, const QString &keyPath, const QString &name, const QString &value) = 0;
    // Sets the key's unnamed value; failures are ignored.
    virtual void writeKeyDefault(RegistryRoot root, const QString &keyPath, const QString &value) = 0;
    // Several unnamed values at once (key path, value); a store may write
    // them in one go. Failures are ignored.
    virtual void writeKeyDefaults(RegistryRoot root, const QList<std::pair<QString, QString>> &values)
    {
        for (const auto &[keyPath, value] : values)
            writeKeyDefault(root, keyPath, value);
    }

    // The store the launcher uses; tests may put their own in its place.
    static RegistryStore &instance();
    static void setInstance(RegistryStore *store);
};
