/*
 * Points the process at a temporary home, preferences store, launcher folder and desktop, and
 * takes the overrides back at the end. The constructor sets the environment variables first, then
 * makes the store and folders, and finally installs them through the same reset functions that
 * tests call later. Those static functions reach the living object through g_current. A step that
 * cannot be done ends the run, so no test goes on with half an environment.
 */
#include "common/TestEnvironment.h"

#include "platform/Paths.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsRegistryStore.h"

#include <QDir>
#include <QFile>

namespace
{

TestEnvironment *g_current = nullptr;

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        qFatal("cannot create %s", qPrintable(path));
}

} // namespace

TestEnvironment::TestEnvironment()
    : m_root(QDir::tempPath() + QStringLiteral("/ravolt-test-XXXXXX"))
{
    if (!m_root.isValid())
        qFatal("no temporary folder for the test environment");
    const QString homeFolder = home();
    const struct {
        const char *variable;
        const char *folder;
    } folders[] = {
        { "HOME", "" },
        { "XDG_CONFIG_HOME", "/.config" },
        { "XDG_DATA_HOME", "/.local/share" },
        { "XDG_STATE_HOME", "/.local/state" },
        { "XDG_CACHE_HOME", "/.cache" },
        { "XDG_RUNTIME_DIR", "/run" },
    };
    for (const auto &f : folders) {
        // The suffix is appended to the home path: "/.config" gives home/.config, and the empty
        // one for HOME gives home itself.
        const QString path = homeFolder + QLatin1String(f.folder);
        makeFolder(path);
        qputenv(f.variable, QFile::encodeName(path));
    }
    // Qt insists on a runtime folder only its user may enter.
    QFile::setPermissions(homeFolder + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Windows stay off any real screen unless the caller chose one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    makeFolder(launcherFolder());
    makeFolder(desktopFolder());
    m_store = std::make_unique<SettingsRegistryStore>(m_root.filePath(QStringLiteral("preferences")));
    // This must come before the resets, which go through current() and would end the run while the
    // pointer is null.
    g_current = this;
    resetPreferences();
    resetLauncherFolder();
    resetDesktopFolder();
}

TestEnvironment::~TestEnvironment()
{
    // The registry lets go of the store here, before m_store is destroyed with the members.
    RegistryStore::setInstance(nullptr);
    Paths::setLauncherFolder(QString());
    Paths::setDesktopFolder(QString());
    g_current = nullptr;
}

TestEnvironment &TestEnvironment::current()
{
    if (!g_current)
        qFatal("the test runs without its environment: start it with RAVOLT_TEST_MAIN");
    return *g_current;
}

QString TestEnvironment::home() const
{
    return m_root.filePath(QStringLiteral("home"));
}

QString TestEnvironment::launcherFolder() const
{
    return m_root.filePath(QStringLiteral("launcher"));
}

QString TestEnvironment::desktopFolder() const
{
    return home() + QStringLiteral("/Desktop");
}

void TestEnvironment::resetPreferences()
{
    RegistryStore::setInstance(current().m_store.get());
}

void TestEnvironment::resetLauncherFolder()
{
    Paths::setLauncherFolder(current().launcherFolder());
}

void TestEnvironment::resetDesktopFolder()
{
    Paths::setDesktopFolder(current().desktopFolder());
}
