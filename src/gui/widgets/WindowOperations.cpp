/*
 * Centres windows by their outer frame, enables or disables a window's direct controls, and maps
 * message box buttons to integer results. Centring takes its area from another window or the
 * primary screen, adds frame margins to the client size and places the resulting rectangle by its
 * centre. Since a window may have no frame yet, the margins can be borrowed from another visible
 * top-level window.
 */
#include "widgets/WindowOperations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace
{

QMargins frameOf(const QWidget *window);

QRect centringArea(const QWidget *over)
{
    if (over) {
        const QWidget *window = over->window();
        return window->frameGeometry();
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {};
}

// Takes each margin as the distance between the frame's and the client area's edge; all four are
// zero while the window has no frame.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return { client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom() };
}

} // namespace

QPoint CentredFramePosition(const QRect &area, QSize outside)
{
    // QRect halves in whole pixels: 640 by 480 in an area of 1920 by 1080 at 0,0 has its centre at
    // 959,539 and its top left at 640,300.
    QRect frame(QPoint(), outside);
    frame.moveCenter(area.center());
    return frame.topLeft();
}

QMargins ExpectedFrameMargins(const QWidget *window, const QWidget *over)
{
    const QMargins own = frameOf(window);
    if (!own.isNull())
        return own;
    // Not framed yet: a window manager frames its windows alike.
    if (over && over->window()->isVisible())
        return frameOf(over->window());
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        // Frameless windows are passed over, since their zero margins say nothing about the frame
        // to come.
        if (other != window && other->isVisible() && !frameOf(other).isNull())
            return frameOf(other);
    }
    return {};
}

void CentreWindow(QWidget *window, QSize outside, const QWidget *over)
{
    window->move(CentredFramePosition(centringArea(over), outside));
}

void CentreWindow(QWidget *window, const QWidget *over)
{
    // Kept apart from the expected margins, because whether the window itself is framed also
    // decides which point move() is given below.
    const QMargins own = frameOf(window);
    const QMargins frame = own.isNull() ? ExpectedFrameMargins(window, over) : own;
    const QPoint frameTopLeft = CentredFramePosition(centringArea(over), window->size().grownBy(frame));
    // A framed window's position is its frame's; until a window manager has
    // framed it, it is its client area's.
    window->move(own.isNull() ? frameTopLeft + QPoint(frame.left(), frame.top()) : frameTopLeft);
}

void SetWindowControlsEnabled(QWidget *window, bool enabled)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        // Dialogs and other windows parented to this one are direct children too, but keep their
        // own enabled state.
        if (!control->isWindow())
            control->setEnabled(enabled);
    }
    window->setEnabled(enabled);
}

namespace
{

int resultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return 1;
    case QMessageBox::Abort:
        return 3;
    case QMessageBox::Retry:
        return 4;
    case QMessageBox::Ignore:
        return 5;
    case QMessageBox::Yes:
        return 6;
    case QMessageBox::No:
        return 7;
    // Cancel has no case of its own and lands here with every button not named above.
    default:
        return 2;
    }
}

} // namespace

int ConfirmWithButtonCaptions(QWidget *parent, const QString &message, MessageBoxes::Kind kind,
    QMessageBox::StandardButtons buttons, const QStringList &captions)
{
    // The buttons in the order the dialog shows them.
    static const QMessageBox::StandardButton order[] = { QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok,
        QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore };
    // Captions go by position in this list, so it must follow the dialog's order and not that of
    // the flags: Cancel | Yes gives Yes, Cancel, and the first caption belongs to Yes.
    QList<QMessageBox::StandardButton> present;
    for (QMessageBox::StandardButton b : order) {
        if (buttons.testFlag(b))
            present.append(b);
    }
    return MessageBoxes::ask(
        parent, kind, message, present, captions, [](QMessageBox::StandardButton b) { return resultOf(b); });
}
