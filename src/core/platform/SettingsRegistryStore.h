#pragma once

#include "platform/RegistryStore.h"

#include <QSettings>

#include <memory>

// The registry through QSettings in its native format: on Windows the real
// key of the current user, elsewhere Qt's own settings file, for key paths
// of the form Software\<organisation>\<application>[\<subkey>...].
class SettingsRegistryStore : public RegistryStore
{
public:
    // folder: where the settings files live instead of the user's
    // configuration folder (for tests); empty for the real place.
    explicit SettingsRegistryStore(const QString &folder = QString());

    int readInteger(RegistryRoot root, const QString &keyPath, const QString &name) override;
    QString readString(RegistryRoot root, const QString &keyPath, const QString &name) override;
    void writeInteger(RegistryRoot root, const QString &keyPath, const QString &name, int value) override;
    void writeString(RegistryRoot root, const QString &keyPath, const QString &name, const QString &value) override;
    void writeKeyDefault(RegistryRoot root, const QString &keyPath, const QString &value) override;
    // Values in one settings file are written with one rewrite of it.
    void writeKeyDefaults(RegistryRoot root, const QList<std::pair<QString, QString>> &values) override;

private:
    struct Location {
        std::unique_ptr<QSettings> settings;
        QString group;
    };
    Location open(RegistryRoot root, const QString &keyPath) const;
    QVariant read(RegistryRoot root, const QString &keyPath, const QString &name) const;
    void write(RegistryRoot root, const QString &keyPath, const QString &name, const QVariant &value);

    QString m_folder;
};
