#pragma once

#include <QObject>
#include <QTimer>

// Time as the launcher's timers read it: the system's steady clock, or a
// test's manual clock, which stands still until the test moves it on.
namespace Clock
{

// Milliseconds on a steady clock; only differences mean anything.
qint64 nowMs();

} // namespace Clock

// A test's clock, in place while it lives.
class ManualClock
{
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    // Moves time on. The timers due by then fire when the event loop next
    // runs, as late system timers do.
    void advance(qint64 ms);
};

// A timer on the current clock, shaped like QTimer. On the system's clock
// it never fires early.
class ClockTimer : public QObject
{
    Q_OBJECT

public:
    explicit ClockTimer(QObject *parent = nullptr);
    ~ClockTimer() override;

    void setInterval(int milliseconds) { m_interval = milliseconds; }
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_active; }
    void start();
    void stop();

signals:
    void timeout();

private:
    friend class ManualClock;
    void check();
    void wake();

    QTimer m_wake; // on the system's clock
    qint64 m_due = 0;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
};
