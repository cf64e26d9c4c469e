/*
 * Shows the program's message boxes, or hands them to a test handler in their place. The public
 * functions differ only in the Kind they pass to show(), which sets icon, title and buttons and
 * runs the box modally. Only confirm() passes the result on.
 */
#include "app/gui/MessageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {

namespace {
Handler g_handler;

int show(QWidget *parent, Kind kind, const QString &text, const QStringList &captions = {})
{
    // With a handler set no box is created, and its return value becomes the answer, so for
    // confirm() it should use the same 1 and 2.
    if (g_handler)
        return g_handler(Shown{kind, text, captions});

    QMessageBox box(parent);
    box.setText(text);
    switch (kind) {
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(applicationTitle());
        break;
    case Kind::Plain:
        box.setWindowTitle(applicationTitle());
        break;
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(applicationTitle());
        break;
    case Kind::Confirmation: {
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Confirm"));
        QPushButton *ok = box.addButton(QMessageBox::Ok);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        // Captions replace the button texts by position, OK first; a missing one leaves the
        // standard text.
        if (captions.size() > 0)
            ok->setText(captions[0]);
        if (captions.size() > 1)
            cancel->setText(captions[1]);
        // Escape or closing the window counts as Cancel.
        box.setEscapeButton(cancel);
        box.exec();
        // 1 means OK; everything else is 2.
        return box.clickedButton() == ok ? 1 : 2;
    }
    }
    box.exec();
    return 1;
}
} // namespace

void setTestHandler(Handler handler)
{
    // An empty handler brings the real boxes back.
    g_handler = std::move(handler);
}

QString applicationTitle()
{
    return QStringLiteral("ScummVM Ravolt");
}

void information(QWidget *parent, const QString &text)
{
    show(parent, Kind::Information, text);
}

void plain(QWidget *parent, const QString &text)
{
    show(parent, Kind::Plain, text);
}

void error(QWidget *parent, const QString &text)
{
    show(parent, Kind::Error, text);
}

int confirm(QWidget *parent, const QString &text, const QStringList &captions)
{
    return show(parent, Kind::Confirmation, text, captions);
}

} // namespace MessageBoxes
