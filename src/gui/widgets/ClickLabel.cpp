#include "widgets/ClickLabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
}

ClickLabel::ClickLabel(const QString &caption, QWidget *parent, int left, int top, const QString &hint)
    : ClickLabel(caption, parent)
{
    move(left, top);
    adjustSize();
    if (!hint.isEmpty())
        setToolTip(hint);
}

void ClickLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // Placed by hand, it fits its caption in any font, as the window's font
    // can change while it is shown.
    if (event->type() == QEvent::FontChange && !wordWrap() && parentWidget() && !parentWidget()->layout())
        adjustSize();
}

void ClickLabel::enterEvent(QEnterEvent *event)
{
    setUnderlined(true);
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void ClickLabel::leaveEvent(QEvent *event)
{
    setUnderlined(false);
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // Like a button: releasing outside the label cancels the click.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

namespace
{

// The font attributes a widget was given itself, as opposed to those it
// takes from its parent: whatever the parent does not set, and whatever
// differs from the parent's.
uint ownAttributes(const QWidget *widget)
{
    const QFont mine = widget->font();
    const QWidget *parent = widget->isWindow() ? nullptr : widget->parentWidget();
    if (!parent)
        return mine.resolveMask();
    const QFont theirs = parent->font();
    uint own = mine.resolveMask() & ~theirs.resolveMask();
    if (mine.family() != theirs.family())
        own |= QFont::FamilyResolved | QFont::FamiliesResolved;
    if (mine.pixelSize() != theirs.pixelSize() || mine.pointSizeF() != theirs.pointSizeF())
        own |= QFont::SizeResolved;
    if (mine.weight() != theirs.weight())
        own |= QFont::WeightResolved;
    if (mine.style() != theirs.style())
        own |= QFont::StyleResolved;
    return own & mine.resolveMask();
}

} // namespace

void ClickLabel::setUnderlined(bool underlined)
{
    QFont f = font();
    if (f.underline() == underlined)
        return;
    f.setUnderline(underlined);
    // Only the underline and the label's own attributes become its own, so
    // the label keeps following its window's font after a hover.
    f.setResolveMask(ownAttributes(this) | QFont::UnderlineResolved);
    setFont(f);
}
