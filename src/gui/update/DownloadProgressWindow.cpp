/*
 * Shows the progress of a WebCopy run in a small window that stays on top, with Cancel as the way
 * to stop it. The window is driven by WebCopy's signals: runStarted fills, centres and shows it,
 * itemStarted and progressChanged refresh it while it is visible, and the end of an item, a
 * connection error or the end of the run hides it. Texts and percentages come from ProgressText;
 * the window itself limits how often they are redrawn. The private show(progress, dataArrived)
 * only fills the controls, while QWidget::show makes the window appear.
 */
#include "update/gui/DownloadProgressWindow.h"

#include "update/ProgressText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace
{

// A ring of dots with one bright dot going round: alive while data comes.
class Animation : public QWidget
{
public:
    explicit Animation(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(32, 32);
        // One step every 100 ms and 8 dots make a full turn in 0.8 seconds.
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % Dots;
            update();
        });
    }
    void setRunning(bool running) { running ? m_timer.start() : m_timer.stop(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        for (int i = 0; i < Dots; ++i) {
            // How many steps ago the bright dot was at dot i. With m_step 2, dot 2 has age 0 and
            // is opaque, dot 1 has age 1 and alpha 0.875, and dot 3 has age 7 and alpha 0.125.
            // Adding Dots keeps the left side of % from going negative.
            const int age = (m_step - i + Dots) % Dots;
            QColor c = palette().color(QPalette::Highlight);
            c.setAlphaF(1.0 - age / double(Dots));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // Drawn at the same spot each time; the painter turns by 45 degrees after each dot.
            // Distance 11 plus radius 3 is 14, inside the 16 from centre to edge.
            p.drawEllipse(QPointF(0, -11), 3, 3);
            p.rotate(360.0 / Dots);
        }
    }

private:
    static constexpr int Dots = 8;
    QTimer m_timer;
    int m_step = 0;
};

QLabel *line(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // File and server names come from outside.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DownloadProgressWindow::DownloadProgressWindow(WebCopy *webCopy, QWidget *owner)
    // A tool window: window managers give it a title bar without minimise
    // and maximise buttons.
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_webCopy(webCopy)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("WebCopyDialog"));
    setWindowTitle(QStringLiteral("Downloading ..."));
    createControls();
    // WebCopy's signals do the rest: the window needs no calls from its creator once it is
    // connected.
    connect(webCopy, &WebCopy::runStarted, this, &DownloadProgressWindow::runStarted);
    connect(webCopy, &WebCopy::itemStarted, this, &DownloadProgressWindow::itemStarted);
    connect(webCopy, &WebCopy::progressChanged, this, &DownloadProgressWindow::progressChanged);
    connect(webCopy, &WebCopy::runEnded, this, &DownloadProgressWindow::runEnded);
    // A failure's message box, a completion dialog or an installer comes
    // next: this window, always on top, must not cover it.
    connect(webCopy, &WebCopy::itemEnded, this, &QWidget::hide);
    connect(webCopy, &WebCopy::connectError, this, &QWidget::hide);
    connect(m_btnCancel, &QPushButton::clicked, this, &DownloadProgressWindow::btnCancelClick);
}

DownloadProgressWindow::~DownloadProgressWindow() = default;

void DownloadProgressWindow::createControls()
{
    m_lblFile = line(this, "lblFile");
    m_lblProgress = line(this, "lblProgress");
    m_lblRate = line(this, "lblRate");
    m_lblTime = line(this, "lblTime");
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setTextVisible(false);
    m_animation = new Animation(this);
    m_animation->setObjectName(QStringLiteral("Animation"));
    m_btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *lines = new QVBoxLayout;
    for (QLabel *l : { m_lblFile, m_lblProgress, m_lblRate, m_lblTime })
        lines->addWidget(l);
    auto *top = new QHBoxLayout;
    top->addWidget(m_animation, 0, Qt::AlignTop);
    top->addLayout(lines, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_progressBar);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

void DownloadProgressWindow::runStarted()
{
    // showDialog is read at the start of each run. When it is off the window stays hidden, and the
    // handlers below skip their work because they test isVisible().
    if (!m_webCopy || !m_webCopy->showDialog)
        return;
    // Fills in the empty texts first, so that adjustSize and the centring work with the real size
    // and nothing from an earlier run is seen.
    show(WebCopy::Progress(), false);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Kept above its owner and minimised with it, never on its own.
    if (m_owner && m_owner->windowHandle()) {
        // Forces the native window to be created; before that windowHandle() may be null. The
        // transient parent is set before showing, so the window manager knows of it from the
        // start.
        winId();
        windowHandle()->setTransientParent(m_owner->windowHandle());
    }
    // Qualified because this class's own show(progress, dataArrived) hides the inherited one.
    QWidget::show();
    raise();
    static_cast<Animation *>(m_animation)->setRunning(true);
}

void DownloadProgressWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A window manager that minimises it anyway gets it back: it is the
    // only view of the download and holds its only Cancel.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, once the state change has been dealt with. The run may
            // have ended by then, and a hidden window is left alone.
            if (isVisible() || isMinimized())
                setWindowState(windowState() & ~Qt::WindowMinimized);
        });
}

void DownloadProgressWindow::itemStarted(const WebCopy::Progress &progress)
{
    if (isVisible())
        show(progress, false);
}

void DownloadProgressWindow::progressChanged(const WebCopy::Progress &progress)
{
    // Data arrives in many small pieces; a few updates a second are enough.
    const bool whole = progress.total > 0 && progress.received >= progress.total;
    // At most one update per 100 ms: a piece arriving 40 ms after the last update is skipped. The
    // piece that completes the item is shown regardless, or the bar could stop short of 100. With
    // an unknown total `whole` stays false.
    if (!isVisible() || (m_lastShown.isValid() && m_lastShown.elapsed() < 100 && !whole))
        return;
    m_lastShown.start();
    show(progress, true);
}

// With dataArrived false the file, progress and bar parts show their starting state; a negative
// percentage then counts as 0 instead of as an unknown size.
void DownloadProgressWindow::show(const WebCopy::Progress &progress, bool dataArrived)
{
    setWindowTitle(ProgressText::caption(progress, dataArrived));
    m_lblFile->setText(progress.count > 0 ? ProgressText::fileLine(progress) : QStringLiteral("File :"));
    m_lblProgress->setText(dataArrived ? ProgressText::progressLine(progress) : QStringLiteral("Progress :"));
    m_lblRate->setText(ProgressText::rateLine(progress));
    m_lblTime->setText(ProgressText::timeLine(progress));
    const int percent = ProgressText::percent(progress);
    if (dataArrived && percent < 0) {
        // Minimum and maximum both 0 put a QProgressBar into its busy state. The other branch
        // restores 0 to 100 for the next item whose size is known.
        m_progressBar->setRange(0, 0); // size unknown: the bar only moves
    } else {
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(qMax(0, percent));
    }
}

void DownloadProgressWindow::runEnded()
{
    static_cast<Animation *>(m_animation)->setRunning(false);
    // Makes the first piece of the next run show at once, without waiting out the 100 ms.
    m_lastShown.invalidate();
    hide();
}

// Hides the window even when nothing is running or the WebCopy is gone; m_webCopy, a QPointer, is
// null by then.
void DownloadProgressWindow::btnCancelClick()
{
    if (m_webCopy && m_webCopy->isRunning())
        m_webCopy->cancelFromDialog();
    hide();
}

// Also reached by a close request from the keyboard or the window manager, which a missing close
// box does not prevent.
void DownloadProgressWindow::closeEvent(QCloseEvent *event)
{
    // No close box: Cancel is the only way out.
    event->ignore();
}

void DownloadProgressWindow::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget, unlike QDialog, does nothing special on Escape, so it is sent to Cancel
    // here.
    if (event->key() == Qt::Key_Escape)
        return btnCancelClick();
    QWidget::keyPressEvent(event);
}
