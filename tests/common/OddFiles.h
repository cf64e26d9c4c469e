#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Files that are not what a reader expects, and a guard that keeps a test
// from hanging when a reader waits on one anyway.
namespace OddFiles
{

// A FIFO at the path; false when it could not be made.
bool makeFifo(const QString &path);
// A symbolic link at the path to target; false when it could not be made.
bool makeLink(const QString &target, const QString &path);

// Watches FIFOs while a test works: when the work has not ended within the
// time, it opens each FIFO for writing and closes it again, so a reader
// blocked on one gets an end of file, and fired() tells the test it hung.
class FifoWatchdog
{
public:
    FifoWatchdog(QStringList fifos, int milliseconds = 1000);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    bool fired() const { return m_fired; }

private:
    void watch(int milliseconds);

    QStringList m_fifos;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stop = false;
    std::atomic<bool> m_fired { false };
    std::thread m_thread;
};

} // namespace OddFiles
