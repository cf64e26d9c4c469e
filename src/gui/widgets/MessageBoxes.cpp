#include "widgets/MessageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace MessageBoxes
{

namespace
{
Handler g_handler;
bool g_unattended = false;
int g_reported = 0;

// Paths, names and ScummVM's or a server's words end up in these texts:
// never let them render as markup.
void setPlainText(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

// Nobody is there to click: the message goes to the error stream and the
// box's safe answer (its first button, Cancel for a question) is taken.
bool reportUnattended(const QString &text)
{
    if (!g_unattended)
        return false;
    ++g_reported;
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s: %s\n", qPrintable(applicationTitle()), line.toLocal8Bit().constData());
    std::fflush(stderr);
    return true;
}

int show(QWidget *parent, Kind kind, const QString &text, const QStringList &captions = {})
{
    if (reportUnattended(text))
        return kind == Kind::Confirmation ? 2 : 1;
    if (g_handler)
        return g_handler(Shown { kind, text, captions });

    QMessageBox box(parent);
    setPlainText(box, text);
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
    case Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(applicationTitle());
        break;
    case Kind::Confirmation:
        return ask(parent, kind, text, { QMessageBox::Ok, QMessageBox::Cancel }, captions,
            [](QMessageBox::StandardButton b) { return b == QMessageBox::Ok ? 1 : 2; });
    }
    box.exec();
    return 1;
}
} // namespace

int ask(QWidget *parent, Kind kind, const QString &text, const QList<QMessageBox::StandardButton> &buttons,
    const QStringList &captions, const std::function<int(QMessageBox::StandardButton)> &result)
{
    if (reportUnattended(text))
        return result(buttons.contains(QMessageBox::Cancel) ? QMessageBox::Cancel : buttons.value(0, QMessageBox::Ok));
    QMessageBox box(parent);
    setPlainText(box, text);
    box.setWindowTitle(kind == Kind::Confirmation ? QStringLiteral("Confirm") : applicationTitle());
    box.setIcon(kind == Kind::Confirmation ? QMessageBox::Question
                                           : (kind == Kind::Error ? QMessageBox::Critical : QMessageBox::Information));
    QList<QAbstractButton *> shown;
    QStringList shownCaptions;
    QAbstractButton *cancel = nullptr;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton *b = box.addButton(buttons[i]);
        if (i < captions.size())
            b->setText(captions[i]);
        if (buttons[i] == QMessageBox::Cancel)
            cancel = b;
        shown.append(b);
        shownCaptions.append(b->text());
    }
    if (g_handler)
        return g_handler(Shown { kind, text, shownCaptions });
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    const qsizetype pressed = shown.indexOf(box.clickedButton());
    return result(pressed < 0 ? QMessageBox::Cancel : buttons[pressed]);
}

void setTestHandler(Handler handler)
{
    g_handler = std::move(handler);
}

void setUnattended(bool unattended)
{
    g_unattended = unattended;
    g_reported = 0;
}

int unattendedReports()
{
    return g_reported;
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

void warning(QWidget *parent, const QString &text)
{
    show(parent, Kind::Warning, text);
}

int confirm(QWidget *parent, const QString &text, const QStringList &captions)
{
    return show(parent, Kind::Confirmation, text, captions);
}

} // namespace MessageBoxes
