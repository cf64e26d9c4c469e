#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class SettingsRegistryStore;

// What every test executable runs in, whoever starts it: a home of its own
// (HOME and the XDG folders), its own preferences store, launcher folder and
// desktop, all in one temporary folder that goes when the executable ends.
// Nothing a test does can reach the real account.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    // The running executable's environment.
    static TestEnvironment &current();

    QString home() const;
    QString launcherFolder() const;
    QString desktopFolder() const;

    // Back to the executable's own store, launcher folder and desktop after
    // a test set its own.
    static void resetPreferences();
    static void resetLauncherFolder();
    static void resetDesktopFolder();

private:
    QTemporaryDir m_root;
    std::unique_ptr<SettingsRegistryStore> m_store;
};

// The test executable's main(): QTEST_MAIN and QTEST_GUILESS_MAIN inside the
// test environment, which is in place before the application object exists.
#define RAVOLT_TEST_MAIN(TestObject)                                                                                   \
    QTEST_MAIN_WRAPPER(TestObject, TestEnvironment ravoltTestEnvironment; QTEST_MAIN_SETUP())
#define RAVOLT_TEST_GUILESS_MAIN(TestObject)                                                                           \
    QTEST_MAIN_WRAPPER(TestObject, TestEnvironment ravoltTestEnvironment; QTEST_QAPP_SETUP(QCoreApplication))
