#pragma once

#include <QByteArray>
#include <QDialog>
#include <QStringDecoder>

class QPlainTextEdit;
class QPushButton;

// Where a compression run shows what it prints when there is no terminal
// to run it in: the text as it comes, and Close once the run has ended.
class RunOutputWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RunOutputWindow(QWidget *parent = nullptr);

    // More of the run's output.
    void append(const QByteArray &output);
    // The run is over: Close can be used.
    void runEnded();
    bool hasEnded() const { return m_ended; }

    void btnCloseClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    QPlainTextEdit *m_output = nullptr;
    QPushButton *m_close = nullptr;
    QStringDecoder m_decoder;
    QString m_pendingReturn;
    bool m_ended = false;
};
