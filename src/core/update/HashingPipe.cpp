/*
 * Passes buffers through a ring of four: buffer() lends a slot, filled() queues it, and hashing()
 * takes the oldest and gives it back. m_queued, guarded by m_mutex, decides who owns a slot, so
 * filling and hashing need no lock.
 */
#include "update/HashingPipe.h"

// The thread starts here, so m_thread must stay the last member declared: hashing() uses the
// others at once.
HashingPipe::HashingPipe(Minisign::Prehash &hash, qsizetype bufferSize)
    : m_hash(hash)
    , m_bufferSize(bufferSize)
    , m_buffers(Buffers, std::vector<char>(size_t(bufferSize)))
    , m_thread([this] { hashing(); })
{
}

HashingPipe::~HashingPipe()
{
    finish();
}

char *HashingPipe::buffer()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queued < Buffers; });
    return m_buffers[size_t(m_next)].data();
}

void HashingPipe::filled(qsizetype size)
{
    {
        std::lock_guard lock(m_mutex);
        m_sizes[m_next] = size;
        m_next = (m_next + 1) % Buffers;
        ++m_queued;
    }
    m_changed.notify_all();
}

void HashingPipe::finish()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void HashingPipe::hashing()
{
    int first = 0; // the oldest filled buffer
    for (;;) {
        qsizetype size = 0;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_queued > 0 || m_done; });
            // Tested instead of m_done, so buffers still queued when finish() is called are hashed
            // first.
            if (m_queued == 0)
                return; // done, and everything hashed
            size = m_sizes[first];
        }
        // The buffer is the thread's alone until it is given back.
        m_hash.update(m_buffers[size_t(first)].data(), size);
        first = (first + 1) % Buffers;
        {
            std::lock_guard lock(m_mutex);
            --m_queued;
        }
        m_changed.notify_all();
    }
}
