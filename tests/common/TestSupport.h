#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTest>

namespace TestSupport
{

QByteArray readFile(const QString &fileName);
void writeFile(const QString &fileName, const QByteArray &data);
// The process exists and has not ended: one that has ended but is not
// reaped yet (a zombie) does not count, as kill(pid, 0) would count it.
bool processRunning(qint64 pid);

} // namespace TestSupport

// A window's control found by its object name, as the window names it; a
// missing one ends the test run at once with its name.
template <typename T> T *control(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}
template <typename T, typename Window> T *control(const Window &window, const char *name)
{
    return control<T>(static_cast<const QObject *>(&*window), name);
}

// The test command installs the programs the tests drive, so in CI a
// missing one is a failure; elsewhere the test is skipped.
#define RAVOLT_REQUIRE_INSTALLED(condition, what)                                                                      \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            if (qEnvironmentVariableIsSet("CI"))                                                                       \
                QFAIL(what " is not installed");                                                                       \
            QSKIP(what " is not installed");                                                                           \
        }                                                                                                              \
    } while (false)
