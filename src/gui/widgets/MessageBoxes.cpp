/*
 * Shows the program's messages and questions and returns the answer as a number. The one-line
 * functions go through show(), which passes confirmations on to ask(); confirmWithCheckBox() runs
 * its own box. Each route follows the same order: unattended mode first, which logs the text and
 * takes the safe answer, then the test handler, then a real modal box. Mode and handler are shared
 * by the whole process and stay in force until they are set again.
 */
#include "widgets/MessageBoxes.h"

#include "widgets/WindowOperations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>

#include <cstdio>

namespace MessageBoxes
{

namespace
{
Handler g_handler;
bool g_unattended = false;
int g_reported = 0;

// Moves a box that would stand partly off its screen (a long text, an
// owner near an edge) back onto it, so its buttons can be reached.
void keepOnScreen(QWidget *box)
{
    const QScreen *screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = box->frameGeometry();
    QPoint at = frame.topLeft();
    // The last left edge that fits is the screen's right edge less the box's width: on an area
    // 1920 wide starting at 0, a 400 wide box at 1700 moves to 1520. The outer qMax wins for a box
    // larger than the area, so its top left corner stays visible.
    at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - frame.width())));
    at.setY(qMax(area.top(), qMin(at.y(), area.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        box->move(box->pos() + (at - frame.topLeft()));
}

// A message box centred on its owner's frame, at least as wide as its
// title needs, so a window manager shows the title whole, and on screen.
class Box : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The spacer is added once; without the flag each further show would add another row to
        // the grid.
        if (!m_widened) {
            m_widened = true;
            if (auto *grid = qobject_cast<QGridLayout *>(layout()))
                grid->addItem(new QSpacerItem(widthForTitle(windowTitle(), font()), 0, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, grid->columnCount());
        }
        QMessageBox::showEvent(event);
        // Spontaneous show events come from the window system, such as a restore after minimising,
        // and must not move a box the user has placed. Centring comes first because it can push
        // the box off the screen.
        if (!event->spontaneous() && parentWidget())
            CentreWindow(this, parentWidget());
        if (!event->spontaneous())
            keepOnScreen(this);
    }

private:
    bool m_widened = false;
};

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
    // 2 stands for Cancel and 1 for the accepted answer, as in confirmWithCheckBox().
    if (reportUnattended(text))
        return kind == Kind::Confirmation ? 2 : 1;
    if (g_handler)
        return g_handler(Shown { kind, text, captions, QString(), nullptr });

    Box box(parent);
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
        // Mode and handler were ruled out above, so ask() goes on to the real question; the box
        // built here is never shown.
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
    // Without a Cancel button the first one answers, or Ok when the list is empty.
    if (reportUnattended(text))
        return result(buttons.contains(QMessageBox::Cancel) ? QMessageBox::Cancel : buttons.value(0, QMessageBox::Ok));
    Box box(parent);
    setPlainText(box, text);
    box.setWindowTitle(kind == Kind::Confirmation ? QStringLiteral("Confirm") : applicationTitle());
    box.setIcon(kind == Kind::Confirmation ? QMessageBox::Question
                                           : (kind == Kind::Error ? QMessageBox::Critical : QMessageBox::Information));
    QList<QAbstractButton *> shown;
    QStringList shownCaptions;
    QAbstractButton *cancel = nullptr;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton *b = box.addButton(buttons[i]);
        // Captions match the buttons by position; buttons beyond the end of the list keep their
        // standard text.
        if (i < captions.size())
            b->setText(captions[i]);
        if (buttons[i] == QMessageBox::Cancel)
            cancel = b;
        shown.append(b);
        shownCaptions.append(b->text());
    }
    // Asked only after the buttons are made, so a test sees the captions they really have,
    // standard texts included.
    if (g_handler)
        return g_handler(Shown { kind, text, shownCaptions, QString(), nullptr });
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    const qsizetype pressed = shown.indexOf(box.clickedButton());
    // A box closed without one of these buttons counts as Cancel, even when Cancel was not
    // offered, so the result function must handle that value.
    return result(pressed < 0 ? QMessageBox::Cancel : buttons[pressed]);
}

// Returns 1 for Ok and 2 for any other way out of the real box. The checked flag sets the first
// state of the check box and receives the last one, after Cancel as well, so it must not be null
// there; unattended mode leaves it as it was.
int confirmWithCheckBox(
    QWidget *parent, const QString &text, const QString &checkBoxText, bool *checked, const QStringList &captions)
{
    if (reportUnattended(text))
        return 2;
    if (g_handler)
        return g_handler(Shown { Kind::Confirmation, text, captions, checkBoxText, checked });
    QMessageBox box(parent);
    setPlainText(box, text);
    box.setWindowTitle(QStringLiteral("Confirm"));
    box.setIcon(QMessageBox::Question);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    if (captions.size() > 0)
        ok->setText(captions[0]);
    if (captions.size() > 1)
        cancel->setText(captions[1]);
    box.setEscapeButton(cancel);
    auto *check = new QCheckBox(checkBoxText, &box);
    check->setChecked(*checked);
    box.setCheckBox(check);
    box.exec();
    *checked = check->isChecked();
    return box.clickedButton() == ok ? 1 : 2;
}

// An empty handler brings the real boxes back.
void setTestHandler(Handler handler)
{
    g_handler = std::move(handler);
}

// Switching in either direction restarts the count, so read unattendedReports() before turning the
// mode off.
void setUnattended(bool unattended)
{
    g_unattended = unattended;
    g_reported = 0;
}

int unattendedReports()
{
    return g_reported;
}

int widthForTitle(const QString &title, const QFont &font)
{
    // Title bars draw bold, beside an icon and up to three buttons.
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Adds four squares to the title, for the icon and three buttons, each a line height plus 8
    // pixels: a height of 15 adds 4 * 23 = 92.
    return metrics.horizontalAdvance(title) + 4 * (metrics.height() + 8);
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
