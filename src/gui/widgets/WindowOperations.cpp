#include "widgets/WindowOperations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace
{

QMargins frameOf(const QWidget *window);

QRect centringArea(const QWidget *over)
{
    if (over) {
        const QWidget *window = over->window();
        return QRect(window->pos(), window->size().grownBy(frameOf(window)));
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {};
}

QMargins g_simulatedFrame;
const char *const framedProperty = "simulatedFrameGiven";

// Stands in for a window manager: a window is framed a moment after it is
// first shown, never while its own show event runs.
class FrameSimulator : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()) {
            QPointer<QWidget> shown(widget);
            QTimer::singleShot(0, this, [shown] {
                if (shown)
                    shown->setProperty(framedProperty, true);
            });
        }
        return false;
    }
};

QMargins frameOf(const QWidget *window)
{
    if (!g_simulatedFrame.isNull())
        return window->property(framedProperty).toBool() ? g_simulatedFrame : QMargins();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return { client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom() };
}

} // namespace

void SetSimulatedFrame(const QMargins &frame)
{
    static QPointer<FrameSimulator> simulator;
    g_simulatedFrame = frame;
    if (!simulator && !frame.isNull()) {
        simulator = new FrameSimulator(qApp);
        qApp->installEventFilter(simulator);
    }
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->setProperty(framedProperty, frame.isNull() || !window->isVisible() ? QVariant() : QVariant(true));
}

QPoint CentredFramePosition(const QRect &area, QSize outside)
{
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
    // A window's position is its frame's.
    const QSize outside = window->size().grownBy(ExpectedFrameMargins(window, over));
    window->move(CentredFramePosition(centringArea(over), outside));
}

void SetWindowControlsEnabled(QWidget *window, bool enabled)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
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
    QList<QMessageBox::StandardButton> present;
    for (QMessageBox::StandardButton b : order) {
        if (buttons.testFlag(b))
            present.append(b);
    }
    return MessageBoxes::ask(
        parent, kind, message, present, captions, [](QMessageBox::StandardButton b) { return resultOf(b); });
}
