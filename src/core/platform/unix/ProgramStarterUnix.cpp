/*
 * Runs other programs: detached, waited for while events are handled, read to the end under a time
 * limit or a cancel check, or watched for an early failure. A watched start uses posix_spawn()
 * with the output going to a temporary file, and the returned object polls the child by timer. A
 * failure within the watch time is reported with that output before the end of the watch is
 * signalled. If the watch ends first, polling goes on slowly, only to reap the child.
 */
#include "platform/ProgramStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <vector>

extern char **environ;

namespace
{

// How often the watch looks; after it, how often an ended program is reaped.
constexpr int watchPollMs = 50;
constexpr int reapPollMs = 1000;

// Starts the program as a child in a session of its own, its input from
// nowhere and its output appended to outputFile. 0 when it could not start.
pid_t spawn(const QString &program, const QStringList &arguments, const QString &outputFile)
{
    const QByteArray path = QFile::encodeName(program);
    const QByteArray output = QFile::encodeName(outputFile);
    // These arrays own the text argv points into, so they have to live until posix_spawn() has
    // returned. The first word is the program itself, as argv[0].
    std::vector<QByteArray> words { path };
    for (const QString &a : arguments)
        words.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
    // File actions run in the order they were added: descriptor 1 has to be open on the file
    // before 2 becomes its copy.
    posix_spawn_file_actions_adddup2(&files, 1, 2);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    // Blocked and ignored signals are inherited across exec, so the child gets an empty mask and
    // default handling instead of the launcher's settings.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // posix_spawn() takes a path and does not search the PATH; it returns an error number, with 0
    // for success.
    const int failed = posix_spawn(&pid, path.constData(), &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return failed ? 0 : pid;
}

} // namespace

// Reaches the private constructor for the start function.
class WatchedProgramStarter
{
public:
    static WatchedProgram *make(qint64 pid, const QString &outputFile, int watchMs, QObject *parent)
    {
        return new WatchedProgram(pid, outputFile, watchMs, parent);
    }
};

// Takes over the child and its output file. Two timers drive the object, so it needs a running
// event loop: one polls the child, the other fires once when the watch time is over.
WatchedProgram::WatchedProgram(qint64 pid, const QString &outputFile, int watchMs, QObject *parent)
    : QObject(parent)
    , m_pid(pid)
    , m_outputFile(outputFile)
{
    m_poll.setInterval(watchPollMs);
    connect(&m_poll, &QTimer::timeout, this, &WatchedProgram::poll);
    m_poll.start();
    m_watchTime.setSingleShot(true);
    connect(&m_watchTime, &QTimer::timeout, this, &WatchedProgram::endWatch);
    m_watchTime.start(watchMs);
}

WatchedProgram::~WatchedProgram()
{
    // WNOHANG reaps a child that has already ended and returns at once for one still running,
    // which is neither stopped nor waited for.
    if (!m_ended)
        ::waitpid(pid_t(m_pid), nullptr, WNOHANG);
    if (!m_outputFile.isEmpty())
        QFile::remove(m_outputFile);
}

void WatchedProgram::poll()
{
    int status = 0;
    // waitpid() gives 0 while the child runs and -1 on an error; neither counts as an end. Once
    // reaped, the child must not be asked for again, as the system may reuse its pid.
    if (m_ended || ::waitpid(pid_t(m_pid), &status, WNOHANG) != pid_t(m_pid))
        return;
    m_ended = true;
    m_poll.stop();
    // After the watch an end is only reaped, with no signal sent.
    if (!m_watching)
        return;
    const bool failed = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
    if (failed) {
        QFile file(m_outputFile);
        const QByteArray output = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // An exit with status 3 is reported as 3, a death by signal 9 as 128 + 9 = 137, as shells
        // do. The output is read before endWatch() removes the file.
        emit failedEarly(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output);
    }
    endWatch();
}

// Reached from the watch timer or from poll(); m_watching makes the end of the watch happen only
// once.
void WatchedProgram::endWatch()
{
    if (!m_watching)
        return;
    if (!m_ended)
        poll(); // it may have ended just now
    // If the child had ended, poll() has called this function itself and the watch is already
    // closed.
    if (!m_watching)
        return;
    m_watching = false;
    m_watchTime.stop();
    // The program keeps writing into the file it holds; the name goes.
    QFile::remove(m_outputFile);
    m_outputFile.clear();
    // Without further polling, a child that ends later would stay a zombie while the launcher
    // runs.
    if (!m_ended)
        m_poll.start(reapPollMs);
    emit watchEnded();
}

namespace ProgramStarter
{

bool startDetached(const QString &program, const QStringList &arguments, ShowMode showMode)
{
    // ScummVM has no console window here, so the show mode has nothing to act on.
    Q_UNUSED(showMode);
    return QProcess::startDetached(program, arguments);
}

// Returns whether the program started, not how it ended; its output goes to the launcher's own
// channels.
bool startAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    // The events handled in between may already see the end, after which
    // waitForFinished() answers false for good: ask for the state instead.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(10))
        QCoreApplication::processEvents();
    return true;
}

bool startAndWaitReading(const QString &program, const QStringList &arguments, const QString &workingFolder,
    const std::function<void(const QByteArray &)> &output)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    // Passes on whatever has arrived since the last call, error output included because the
    // channels are merged. Pieces can break anywhere, even within a line.
    auto hand = [&] {
        const QByteArray text = process.readAll();
        if (!text.isEmpty() && output)
            output(text);
    };
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(10)) {
        hand();
        QCoreApplication::processEvents();
    }
    // Output that came in with the program's end is still in the buffer when the loop stops.
    hand();
    return true;
}

bool startDetachedIn(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

WatchedProgram *startWatched(
    const QString &program, const QStringList &arguments, ShowMode showMode, int watchMs, QObject *parent)
{
    Q_UNUSED(showMode);
    QTemporaryFile output(QDir::tempPath() + QStringLiteral("/ravolt-run-XXXXXX.log"));
    // The file has to outlast this object, since the child opens it by name. From a successful
    // start on, the WatchedProgram removes it.
    output.setAutoRemove(false);
    if (!output.open())
        return nullptr;
    const QString outputFile = output.fileName();
    output.close();
    const pid_t pid = spawn(program, arguments, outputFile);
    if (pid == 0) {
        QFile::remove(outputFile);
        return nullptr;
    }
    return WatchedProgramStarter::make(pid, outputFile, watchMs, parent);
}

ProgramOutput runAndRead(
    const QString &program, const QStringList &arguments, int timeoutMs, const QString &workingFolder)
{
    ProgramOutput result;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    // The limit counts for the start and the run separately: with 1000 ms, a call can take about
    // two seconds, plus up to one more after a kill.
    if (!process.waitForStarted(timeoutMs))
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return result;
    }
    // A crash leaves finished false even though the program is gone; its output is still handed
    // back.
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitStatus = process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

// The cancel check is asked about every 20 ms; without one, the run has no time limit once
// started. A cancelled run returns none of the gathered output.
ProgramOutput runAndRead(const QString &program, const QStringList &arguments, const std::function<bool()> &cancelled)
{
    ProgramOutput result;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(30000))
        return result;
    // Output is gathered as it comes, so a long one does not fill the pipe.
    QByteArray out, err;
    while (!process.waitForFinished(20)) {
        out += process.readAllStandardOutput();
        err += process.readAllStandardError();
        // waitForFinished() also answers false for a process that is no longer running, which
        // would keep the loop going.
        if (process.state() == QProcess::NotRunning)
            break;
        if (cancelled && cancelled()) {
            process.kill();
            process.waitForFinished(5000);
            return result;
        }
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitStatus = process.exitCode();
    result.standardOutput = out + process.readAllStandardOutput();
    result.standardError = err + process.readAllStandardError();
    return result;
}

} // namespace ProgramStarter
