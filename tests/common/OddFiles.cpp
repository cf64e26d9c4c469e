/*
 * Makes FIFOs and links with plain system calls, and runs a thread that frees readers stuck on a
 * FIFO. The thread sleeps on m_done until the destructor sets m_stop under the mutex or the time
 * runs out, and only after a timeout does it touch the FIFOs.
 */
#include "common/OddFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OddFiles
{

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool makeLink(const QString &target, const QString &path)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

FifoWatchdog::FifoWatchdog(QStringList fifos, int milliseconds)
    : m_fifos(std::move(fifos))
    , m_thread([this, milliseconds] { watch(milliseconds); })
{
}

FifoWatchdog::~FifoWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_done.notify_all();
    m_thread.join();
}

void FifoWatchdog::watch(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_done.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_stop; }))
        return;
    m_fired = true;
    // A reader may open the same FIFO again; keep releasing until the end.
    while (!m_done.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; })) {
        for (const QString &fifo : m_fifos) {
            // O_NONBLOCK makes the open fail at once when nobody reads the FIFO, so the watchdog
            // cannot hang in turn.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }
}

} // namespace OddFiles
