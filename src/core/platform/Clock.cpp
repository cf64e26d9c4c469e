/*
 * Gives timers a time source that a test can hold still and move by hand. Each ClockTimer keeps
 * its own due time and uses a one-shot QTimer only to be woken for a check against nowMs(). While
 * a ManualClock exists, advance() wakes the registered timers instead.
 */
#include "platform/Clock.h"

#include <QList>

#include <chrono>

namespace
{

bool g_manual = false;
qint64 g_manualNow = 0;
QList<ClockTimer *> g_timers;

} // namespace

namespace Clock
{

qint64 nowMs()
{
    if (g_manual)
        return g_manualNow;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace Clock

ManualClock::ManualClock()
{
    Q_ASSERT(!g_manual);
    g_manual = true;
    g_manualNow = 0;
}

ManualClock::~ManualClock()
{
    g_manual = false;
}

void ManualClock::advance(qint64 ms)
{
    g_manualNow += ms;
    for (ClockTimer *timer : std::as_const(g_timers))
        timer->wake();
}

ClockTimer::ClockTimer(QObject *parent)
    : QObject(parent)
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &ClockTimer::check);
    g_timers.append(this);
}

ClockTimer::~ClockTimer()
{
    g_timers.removeOne(this);
}

void ClockTimer::start()
{
    m_active = true;
    m_due = Clock::nowMs() + m_interval;
    wake();
}

void ClockTimer::stop()
{
    m_active = false;
    m_wake.stop();
}

// A manual clock wakes the timer itself when it moves.
void ClockTimer::wake()
{
    if (!g_manual) {
        // A due time already past gives 0, so the check runs as soon as the event loop does.
        m_wake.start(int(qMax<qint64>(0, m_due - Clock::nowMs())));
        return;
    }
    m_wake.stop();
    // Queued, so no slot runs inside advance() while it loops over the timer list.
    if (m_active && m_due <= g_manualNow)
        QMetaObject::invokeMethod(this, &ClockTimer::check, Qt::QueuedConnection);
}

void ClockTimer::check()
{
    // A queued check can still arrive after stop().
    if (!m_active)
        return;
    if (Clock::nowMs() < m_due)
        return wake(); // woken early
    if (m_singleShot) {
        m_active = false;
    } else {
        // Counted from the old due time, not from now, so lateness does not add up: with an
        // interval of 100, a timer due at 1000 and checked at 1030 is next due at 1100.
        m_due += m_interval;
        wake();
    }
    // Emitted last, so a slot that calls stop() or start() has the final word.
    emit timeout();
}
