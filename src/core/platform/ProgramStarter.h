#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// How a started program's window first appears, where the system has such
// a choice.
enum class ShowMode {
    Hidden,
    Minimized,
};

// A started program the launcher watches for its first moments, without
// waiting for it: a program that ends at once with a failure is reported,
// one that keeps running is let go. It outlives the launcher either way.
class WatchedProgram : public QObject
{
    Q_OBJECT

public:
    ~WatchedProgram() override;

    qint64 processId() const { return m_pid; }
    // Still within the first moments.
    bool isWatching() const { return m_watching; }

signals:
    // It ended within the watch with a failure (a non-zero exit status or a
    // signal); `output` is what it printed on its standard output and error.
    void failedEarly(int exitStatus, const QByteArray &output);
    // The watch is over: the program keeps running, ended well, or failed
    // (after failedEarly).
    void watchEnded();

private:
    friend class WatchedProgramStarter;
    WatchedProgram(qint64 pid, const QString &outputFile, int watchMs, QObject *parent);
    void poll();
    void endWatch();

    qint64 m_pid = 0;
    QString m_outputFile;
    bool m_watching = true;
    bool m_ended = false;
    QTimer m_poll;
    QTimer m_watchTime;
};

// What a program printed before it ended, for a question asked of it.
struct ProgramOutput {
    bool finished = false; // started and ended within the time
    int exitStatus = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

namespace ProgramStarter
{

// Starts the program with exactly these arguments, never through a shell,
// and returns at once; the program inherits the current directory and
// outlives the launcher. False when it could not be started.
bool startDetached(const QString &program, const QStringList &arguments, ShowMode showMode);

// Starts the program in the working folder, with no input, and waits until
// it has ended; meanwhile the application's pending events are handled
// every 10 ms, so its windows keep painting. False when it could not be
// started.
bool startAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder);
// The same, handing over what it prints on its standard output and error,
// in the order printed, as it comes.
bool startAndWaitReading(const QString &program, const QStringList &arguments, const QString &workingFolder,
    const std::function<void(const QByteArray &)> &output);
// The same with the given working folder, shown normally.
bool startDetachedIn(const QString &program, const QStringList &arguments, const QString &workingFolder);
// Starts it in the same way and watches it for watchMs. Null when it could
// not be started. The watcher belongs to parent; destroying it stops the
// watch and leaves the program running.
WatchedProgram *startWatched(
    const QString &program, const QStringList &arguments, ShowMode showMode, int watchMs, QObject *parent);

// Runs the program, waits at most timeoutMs for it to end (then ends it)
// and returns what it printed. Safe to call from any thread. An empty
// working folder leaves the current one.
ProgramOutput runAndRead(
    const QString &program, const QStringList &arguments, int timeoutMs, const QString &workingFolder = QString());
// The same without a time limit, ended (and reported unfinished) as soon as
// `cancelled` returns true; it is asked every few milliseconds.
ProgramOutput runAndRead(const QString &program, const QStringList &arguments, const std::function<bool()> &cancelled);

} // namespace ProgramStarter
