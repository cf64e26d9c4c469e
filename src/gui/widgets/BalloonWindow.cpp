#include "widgets/BalloonWindow.h"

#include "widgets/Pictures.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace
{
constexpr int stemHeight = 10;
constexpr int stemLeft = 14;
constexpr int radius = 7;
constexpr int maximumTextWidth = 320;
} // namespace

BalloonWindow::BalloonWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);

    m_header = new QWidget(this);
    auto *icon = new QLabel(m_header);
    icon->setPixmap(Pictures::programIcon().pixmap(16, 16));
    m_title = new QLabel(m_header);
    m_title->setTextFormat(Qt::PlainText);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    auto *headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(6);
    headerLayout->addWidget(icon);
    headerLayout->addWidget(m_title, 1);

    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setMaximumWidth(maximumTextWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, stemHeight + 6, 10, 7);
    layout->setSpacing(4);
    layout->addWidget(m_header);
    layout->addWidget(m_text);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_header->hide();
}

void BalloonWindow::setHeader(const QString &title)
{
    m_title->setText(title);
    m_header->setVisible(!title.isEmpty());
}

void BalloonWindow::setText(const QString &text)
{
    m_text->setText(text);
}

QString BalloonWindow::text() const
{
    return m_text->text();
}

bool BalloonWindow::hasHeader() const
{
    return !m_header->isHidden();
}

void BalloonWindow::showAt(const QPoint &tip)
{
    adjustSize();
    QPoint topLeft(tip.x() - stemLeft - 4, tip.y());
    if (const QScreen *screen = QGuiApplication::screenAt(tip)) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - width() + 1)));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - height() + 1)));
    }
    move(topLeft);
    show();
    raise();
}

QPainterPath BalloonWindow::outline() const
{
    const QRectF body(0.5, stemHeight + 0.5, width() - 1, height() - stemHeight - 1);
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    QPainterPath stem;
    stem.moveTo(stemLeft, stemHeight + 1);
    stem.lineTo(stemLeft + 4, 0.5);
    stem.lineTo(stemLeft + 12, stemHeight + 1);
    stem.closeSubpath();
    return path.united(stem);
}

void BalloonWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawPath(outline());
}

void BalloonWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A shaped window: rounded corners without relying on a compositor.
    QBitmap shape(size());
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawPath(outline());
    painter.end();
    setMask(shape);
}
