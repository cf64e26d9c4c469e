#pragma once

#include <QLabel>

// A label that acts as a link: hand cursor, caption underlined while the
// mouse is over it, `clicked` on a left click. Its hint is the tool tip.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(const QString &caption = {}, QWidget *parent = nullptr);
    // A label placed by its top-left corner, sized to its caption, with a
    // hint when one is given.
    ClickLabel(const QString &caption, QWidget *parent, int left, int top, const QString &hint);

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setUnderlined(bool underlined);

    bool m_pressed = false;
};
