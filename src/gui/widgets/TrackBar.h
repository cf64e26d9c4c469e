#pragma once

#include <QSlider>

// A horizontal slider without tick marks that shows its value in a tool tip
// while dragged. Only its rectangle inset by `clipInset` pixels is drawn and
// takes the mouse, so neighbouring labels stay clickable up to its edge.
class TrackBar : public QSlider
{
    Q_OBJECT

public:
    static constexpr int defaultInset = 2;

    explicit TrackBar(QWidget *parent = nullptr);

    // Clips the bar to its rectangle inset by `pixels` on every side (0: none).
    void clipInset(int pixels);
    int inset() const { return m_inset; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyMask();
    void showValue();

    int m_inset = defaultInset;
};
