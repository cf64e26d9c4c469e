#pragma once

#include "update/WebCopy.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The download component's progress window: shown for a run while the
// component's showDialog is on, above every other window, with one Cancel
// button and no close box. It belongs to the window that started the
// download (`owner`): a window manager offers no way to minimise it away
// while that window waits, disabled, for it.
class DownloadProgressWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadProgressWindow(WebCopy *webCopy, QWidget *owner = nullptr);
    ~DownloadProgressWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void runStarted();
    void itemStarted(const WebCopy::Progress &progress);
    void progressChanged(const WebCopy::Progress &progress);
    void show(const WebCopy::Progress &progress, bool dataArrived);
    void runEnded();
    void btnCancelClick();

    QPointer<WebCopy> m_webCopy;
    QPointer<QWidget> m_owner;
    QLabel *m_lblFile = nullptr;
    QLabel *m_lblProgress = nullptr;
    QLabel *m_lblRate = nullptr;
    QLabel *m_lblTime = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QWidget *m_animation = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QElapsedTimer m_lastShown;
};
