#pragma once

#include "widgets/MessageBoxes.h"

#include <QMessageBox>
#include <QStringList>

class QMargins;
class QPoint;
class QRect;
class QSize;
class QWidget;

// Enables or disables every control placed directly on the window (not
// the controls inside those), then the window itself.
void SetWindowControlsEnabled(QWidget *window, bool enabled);

// Moves a window so that its frame, `outside` in size, is centred on the
// frame of `over`'s window, or on the primary screen's free area when
// `over` is null.
void CentreWindow(QWidget *window, QSize outside, const QWidget *over);

// The same for a window of its present client size: its frame is the one
// the window manager gives it, and before the window has been framed for
// the first time, the frame of `over`'s window (or of any framed window),
// which the window manager will give it too.
void CentreWindow(QWidget *window, const QWidget *over);

// The frame the window has, or will have when it is first framed.
QMargins ExpectedFrameMargins(const QWidget *window, const QWidget *over);

// Where a frame of `outside` size centred on `area` has its top left.
QPoint CentredFramePosition(const QRect &area, QSize outside);

// The standard message dialog of the kind with the buttons, relabelled in
// their order in the dialog by captions (buttons beyond the list keep
// theirs), shown modally. Returns the pressed button's result: 1 OK,
// 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No; closing the dialog
// without a button gives Cancel's 2.
int ConfirmWithButtonCaptions(QWidget *parent, const QString &message, MessageBoxes::Kind kind,
    QMessageBox::StandardButtons buttons, const QStringList &captions);
