/*
 * Shows the output of a run as it arrives and refuses to close until runEnded() is called.
 * append() takes raw bytes in pieces, decodes them, and adds the text that ShownOutput makes of
 * them. The button, the close event and reject() all test m_ended, which runEnded() sets.
 */
#include "compression/gui/RunOutputWindow.h"

#include "compression/CompressionScript.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

RunOutputWindow::RunOutputWindow(QWidget *parent)
    : QDialog(parent)
    , m_decoder(QStringDecoder::System)
{
    setObjectName(QStringLiteral("runOutputWindow"));
    setWindowTitle(QStringLiteral("ScummVM Ravolt"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    resize(560, 320);

    m_output = new QPlainTextEdit(this);
    m_output->setObjectName(QStringLiteral("memoOutput"));
    m_output->setReadOnly(true);
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_output->setFont(QFont(QStringLiteral("monospace")));
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setEnabled(false);
    m_close->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_output);
    layout->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, &RunOutputWindow::btnCloseClick);
}

// The decoder keeps its state between calls, so a character split over two pieces is still read
// whole. For "abc\r" followed by "\n", the first call shows "abc" and holds the return, and the
// second passes on "\r\n".
void RunOutputWindow::append(const QByteArray &output)
{
    // A carriage return at the end may be half of a line end.
    QString raw = m_pendingReturn + QString(m_decoder.decode(output));
    m_pendingReturn.clear();
    if (raw.endsWith(u'\r') && !m_ended) {
        raw.chop(1);
        m_pendingReturn = QStringLiteral("\r");
    }
    const QString text = CompressionScript::ShownOutput(raw);
    if (text.isEmpty())
        return;
    QScrollBar *bar = m_output->verticalScrollBar();
    // Taken before the insertion, which can raise the maximum; a reader who has scrolled up is
    // left in place.
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor cursor(m_output->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    if (atEnd)
        bar->setValue(bar->maximum());
}

void RunOutputWindow::runEnded()
{
    // Must come before the empty append, which then releases a held return instead of keeping it
    // again.
    m_ended = true;
    append(QByteArray());
    m_close->setEnabled(true);
    m_close->setDefault(true);
    m_close->setFocus();
}

void RunOutputWindow::btnCloseClick()
{
    if (m_ended)
        accept();
}

void RunOutputWindow::closeEvent(QCloseEvent *event)
{
    // Stays while the run goes on, as the console would.
    if (m_ended)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// Escape arrives here without a close event, so it needs its own test.
void RunOutputWindow::reject()
{
    if (m_ended)
        QDialog::reject();
}
