#include "widgets/BalloonHint.h"

#include "widgets/BalloonWindow.h"
#include "widgets/WindowHints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace
{
// Long enough to read the longest hint of the launcher.
constexpr int showMilliseconds = 10000;
} // namespace

BalloonHint::BalloonHint(QObject *parent)
    : QObject(parent)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(showMilliseconds);
    connect(&m_hideTimer, &QTimer::timeout, this, &BalloonHint::hideBalloon);
    qApp->installEventFilter(this);
}

BalloonHint::~BalloonHint()
{
    delete m_balloon;
}

QString BalloonHint::headerText()
{
    return QStringLiteral("ScummVM Ravolt");
}

void BalloonHint::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        hideBalloon();
}

void BalloonHint::setShowHeader(bool show)
{
    m_showHeader = show;
}

bool BalloonHint::isBalloonVisible() const
{
    return m_balloon && m_balloon->isVisible();
}

void BalloonHint::hideBalloon()
{
    m_hideTimer.stop();
    m_target = nullptr;
    if (m_balloon)
        m_balloon->hide();
}

QString BalloonHint::standardTipText(const QString &hint)
{
    // A tool tip that looks like markup would be rendered as such; escaped,
    // it shows as written, line breaks included.
    if (!Qt::mightBeRichText(hint))
        return hint;
    return QStringLiteral("<p style=\"white-space:pre\">") + hint.toHtmlEscaped() + QStringLiteral("</p>");
}

bool BalloonHint::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_enabled) {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !Qt::mightBeRichText(widget->toolTip()))
            return false;
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), standardTipText(widget->toolTip()), widget);
        return true;
    }
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->toolTip().isEmpty())
            return false; // item views and the like keep their own tips
        if (!WindowHints::shown(widget))
            return true;
        showBalloon(widget, static_cast<QHelpEvent *>(event)->globalPos());
        return true;
    }
    case QEvent::Leave:
        if (watched == m_target)
            hideBalloon();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        if (isBalloonVisible())
            hideBalloon();
        break;
    default:
        break;
    }
    return false;
}

void BalloonHint::showText(QWidget *anchor, const QString &text)
{
    showBalloon(anchor, anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height())), text);
}

void BalloonHint::showBalloon(QWidget *widget, const QPoint &globalPos)
{
    showBalloon(widget, globalPos, widget->toolTip());
}

void BalloonHint::showBalloon(QWidget *widget, const QPoint &globalPos, const QString &text)
{
    QToolTip::hideText();
    if (!m_balloon)
        m_balloon = new BalloonWindow;
    m_balloon->setHeader(m_showHeader ? headerText() : QString());
    m_balloon->setText(text);
    m_balloon->showAt(globalPos + QPoint(0, 4));
    m_target = widget;
    m_hideTimer.start();
}
