#pragma once

#include "common/TestEnvironment.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsRegistryStore.h"

#include <QTemporaryDir>

// Preferences of their own for one test: an empty store in a temporary
// folder while the fixture lives, the executable's own store again after.
class PreferencesFixture
{
public:
    PreferencesFixture()
        : m_store(m_dir.filePath(QStringLiteral("registry")))
    {
        RegistryStore::setInstance(&m_store);
    }
    ~PreferencesFixture() { TestEnvironment::resetPreferences(); }
    PreferencesFixture(const PreferencesFixture &) = delete;
    PreferencesFixture &operator=(const PreferencesFixture &) = delete;

    // The temporary folder, free for the test's other files.
    QString dir() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The store itself, to look below the preferences' own rules.
    SettingsRegistryStore &store() { return m_store; }

private:
    QTemporaryDir m_dir;
    SettingsRegistryStore m_store;
};
