#pragma once

#include <QWidget>

class QLabel;

// The balloon that shows one hint: a rounded popup with a stem pointing up at
// the mouse, optionally headed by the program icon and a bold title.
class BalloonWindow : public QWidget
{
    Q_OBJECT

public:
    explicit BalloonWindow(QWidget *parent = nullptr);

    void setHeader(const QString &title); // empty: no header
    void setText(const QString &text);
    QString text() const;
    bool hasHeader() const;

    // Shows the balloon with its stem at `tip` (screen coordinates).
    void showAt(const QPoint &tip);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPainterPath outline() const;

    QWidget *m_header;
    QLabel *m_title;
    QLabel *m_text;
};
