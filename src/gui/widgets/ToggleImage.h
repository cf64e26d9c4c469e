#pragma once

#include <QLabel>

// The 11 by 13 picture of a toggle: TICK for state 1, CROSS for state 0.
// Clicking it does nothing; the label beside it flips it.
class ToggleImage : public QLabel
{
    Q_OBJECT

public:
    explicit ToggleImage(QWidget *parent = nullptr, int state = 0);

    int state() const { return m_state; }
    // Any state other than 1 counts as 0.
    void setState(int state);
    // 1 becomes 0, anything else 1; returns the new state.
    int flip();

signals:
    void stateChanged(int state);

private:
    int m_state = -1;
};
