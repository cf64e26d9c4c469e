#include "widgets/WindowOperations.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreWindow(QWidget *window, QSize outside, const QWidget *over)
{
    QRect area;
    if (over)
        area = over->window()->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect frame(QPoint(), outside);
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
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
