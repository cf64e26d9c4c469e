#pragma once

#include "common/StandInProgram.h"
#include "platform/Paths.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsRegistryStore.h"

#include <QDir>
#include <QTemporaryDir>

// Preferences, the launcher's folder and ScummVM's default folders of one
// test in a temporary folder; no preference is written.
class OptionsFolders
{
public:
    OptionsFolders()
        : m_store(m_dir.filePath(QStringLiteral("registry")))
        , m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_data(qgetenv("XDG_DATA_HOME"))
    {
        RegistryStore::setInstance(&m_store);
        QDir().mkpath(path(QStringLiteral("launcher")));
        Paths::setLauncherFolder(path(QStringLiteral("launcher")));
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    }
    ~OptionsFolders()
    {
        qputenv("XDG_CONFIG_HOME", m_config);
        qputenv("XDG_DATA_HOME", m_data);
        Paths::setLauncherFolder(QString());
        RegistryStore::setInstance(nullptr);
    }
    OptionsFolders(const OptionsFolders &) = delete;
    OptionsFolders &operator=(const OptionsFolders &) = delete;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A folder of the test, made.
    QString folder(const QString &name) const
    {
        QDir().mkpath(path(name));
        return path(name);
    }
    // ScummVM in the launcher's folder stating its version.
    void writeScummVM(const QByteArray &version) const
    {
        StandInProgram::writeScript(
            Paths::launcherFile(QStringLiteral("scummvm")), "echo 'ScummVM " + version + " (Jan  1 2020 00:00:00)'\n");
    }

private:
    QTemporaryDir m_dir;
    SettingsRegistryStore m_store;
    QByteArray m_config;
    QByteArray m_data;
};
