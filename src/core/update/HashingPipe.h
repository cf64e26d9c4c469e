#pragma once

#include "update/Minisign.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Feeds a prehash on a thread of its own, so that hashing a download costs
// no time beside receiving and writing it. The caller fills the buffers it
// is lent, in turn; a few are in use at most, so memory stays flat.
class HashingPipe
{
public:
    explicit HashingPipe(Minisign::Prehash &hash, qsizetype bufferSize = 1 << 20);
    ~HashingPipe(); // finish() when not called
    HashingPipe(const HashingPipe &) = delete;
    HashingPipe &operator=(const HashingPipe &) = delete;

    // The next buffer to fill; waits while every buffer is being hashed.
    char *buffer();
    qsizetype bufferSize() const { return m_bufferSize; }
    // Hands the buffer last lent, holding `size` bytes, to the hashing.
    void filled(qsizetype size);
    // Waits until every byte handed over is hashed.
    void finish();

private:
    static constexpr int Buffers = 4;
    void hashing();

    Minisign::Prehash &m_hash;
    qsizetype m_bufferSize;
    std::vector<std::vector<char>> m_buffers;
    qsizetype m_sizes[Buffers] = {};
    int m_next = 0; // the buffer the caller fills next
    int m_queued = 0; // filled and not yet hashed
    bool m_done = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
};
