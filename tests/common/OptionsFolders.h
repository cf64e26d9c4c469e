#pragma once

#include "common/PreferencesFixture.h"
#include "common/StandInProgram.h"
#include "common/TestEnvironment.h"
#include "platform/Paths.h"

#include <QDir>

// Preferences, the launcher's folder and ScummVM's default folders of one
// test in a temporary folder; no preference is written.
class OptionsFolders
{
public:
    OptionsFolders()
        : m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_data(qgetenv("XDG_DATA_HOME"))
    {
        QDir().mkpath(path(QStringLiteral("launcher")));
        Paths::setLauncherFolder(path(QStringLiteral("launcher")));
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    }
    ~OptionsFolders()
    {
        qputenv("XDG_CONFIG_HOME", m_config);
        qputenv("XDG_DATA_HOME", m_data);
        TestEnvironment::resetLauncherFolder();
    }
    OptionsFolders(const OptionsFolders &) = delete;
    OptionsFolders &operator=(const OptionsFolders &) = delete;

    QString path(const QString &name) const { return m_preferences.path(name); }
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
    PreferencesFixture m_preferences;
    QByteArray m_config;
    QByteArray m_data;
};
