#pragma once

#include <QString>
#include <QStringList>

#include <QList>
#include <QMessageBox>

#include <functional>

class QWidget;

// Every message box of the launcher goes through here, so that tests can
// read what was shown and give the answer a person would. Texts always
// show as plain text: they carry paths, names and other programs' words.
namespace MessageBoxes
{

enum class Kind {
    Information, // input checks: information icon, application title
    Plain, // a plain box with the application title
    Error, // the application's standard error box
    Warning, // warning icon, application title: done, but something needs the user
    Confirmation // question icon, title "Confirm"
};

struct Shown {
    Kind kind;
    QString text;
    QStringList buttonCaptions;
    // A box with a check box: its text, and its state for the handler to set.
    QString checkBoxText;
    bool *checked = nullptr;
};

// The answer a test gives: the result the box would return.
using Handler = std::function<int(const Shown &)>;

// Installs a handler in place of real boxes (nullptr puts them back).
void setTestHandler(Handler handler);

// In the unattended run no box is ever shown: each message goes to the
// standard error stream instead, counted so that the run can end with a
// failure status. Setting it clears the count.
void setUnattended(bool unattended);
int unattendedReports();

// "ScummVM Ravolt": the caption of plain and information boxes.
QString applicationTitle();

// The width a box needs for a window manager to show its title whole.
int widthForTitle(const QString &title, const QFont &font);

void information(QWidget *parent, const QString &text);
void plain(QWidget *parent, const QString &text);
void error(QWidget *parent, const QString &text);
void warning(QWidget *parent, const QString &text);
// A confirmation with the standard buttons OK and Cancel relabelled by
// captions in their order; 1 for the first button, 2 for the second and
// for closing the box without a button.
int confirm(QWidget *parent, const QString &text, const QStringList &captions);

// A box of the kind with the given buttons, relabelled in order by
// captions; returns result(pressed button). Closing it without a button
// counts as Cancel. A test handler gets the captions the buttons show and
// returns the result directly.
int ask(QWidget *parent, Kind kind, const QString &text, const QList<QMessageBox::StandardButton> &buttons,
    const QStringList &captions, const std::function<int(QMessageBox::StandardButton)> &result);

// A confirmation with a check box under its text, its buttons OK and Cancel
// relabelled by captions; 1 for the first button, 2 for the second and for
// closing the box. *checked gives the box's first state and takes its last.
int confirmWithCheckBox(
    QWidget *parent, const QString &text, const QString &checkBoxText, bool *checked, const QStringList &captions);

} // namespace MessageBoxes
