#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;

// Shows a readme text. Created once and reused: the text is loaded before
// each showing and dropped when the window closes.
class TReadMeFrm : public QDialog
{
    Q_OBJECT

public:
    explicit TReadMeFrm(QWidget *parent = nullptr);

    // Loads the text and shows the window modally, centred on `centreOn`
    // (the screen when null); returns when it is closed.
    void showText(const QString &text, QWidget *centreOn);
    // The same with a file's text. Throws AppError, without showing
    // anything, when the file cannot be read.
    void showFile(const QString &fileName, QWidget *centreOn);

    QPlainTextEdit *RichEdit1 = nullptr;

    // Closing by any means (close button, Escape) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormClose();

    QPointer<QWidget> m_centreOn;
    bool m_fontChosen = false;
};
