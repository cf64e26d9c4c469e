#include "widgets/TrackBar.h"

#include <QCursor>
#include <QRegion>
#include <QToolTip>

TrackBar::TrackBar(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
    connect(this, &QSlider::sliderPressed, this, &TrackBar::showValue);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (isSliderDown())
            showValue();
    });
    connect(this, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
    applyMask();
}

void TrackBar::clipInset(int pixels)
{
    m_inset = qMax(0, pixels);
    applyMask();
}

void TrackBar::resizeEvent(QResizeEvent *event)
{
    QSlider::resizeEvent(event);
    applyMask();
}

void TrackBar::applyMask()
{
    if (m_inset == 0) {
        clearMask();
        return;
    }
    const QRect inner = rect().adjusted(m_inset, m_inset, -m_inset, -m_inset);
    // An empty mask would show the whole widget; keep at least one pixel.
    setMask(QRegion(inner.isValid() ? inner : QRect(rect().center(), QSize(1, 1))));
}

void TrackBar::showValue()
{
    // Above the bar, where the dragging hand does not hide it.
    const QPoint place(QCursor::pos().x(), mapToGlobal(QPoint(0, 0)).y() - 24);
    QToolTip::showText(place, QString::number(value()), this);
}
