#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class BalloonWindow;
class QWidget;

// Shows the hints of every window as balloons while switched on; switched
// off, the standard tool tips appear. Works as an application-wide event
// filter, so windows need nothing of their own. Either way a hint shows
// as plain text.
class BalloonHint : public QObject
{
    Q_OBJECT

public:
    explicit BalloonHint(QObject *parent = nullptr);
    ~BalloonHint() override;

    // "ScummVM Ravolt"
    static QString headerText();
    // What a standard tool tip is given for a hint, so that it shows as
    // plain text (hints may hold paths and names).
    static QString standardTipText(const QString &hint);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setShowHeader(bool show);
    bool showHeader() const { return m_showHeader; }

    // The balloon on screen, or nullptr while none was shown.
    BalloonWindow *balloon() const { return m_balloon; }
    bool isBalloonVisible() const;
    void hideBalloon();
    // A message of the launcher's own below the widget, shown whether hints
    // are switched on or not; it goes as hints do.
    void showText(QWidget *anchor, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showBalloon(QWidget *widget, const QPoint &globalPos);
    void showBalloon(QWidget *widget, const QPoint &globalPos, const QString &text);

    bool m_enabled = false;
    bool m_showHeader = false;
    BalloonWindow *m_balloon = nullptr;
    QPointer<QWidget> m_target;
    QTimer m_hideTimer;
};
