#pragma once

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QMenu;

// The launcher's icon in the notification area: a hint, the launcher's menu
// on a right click, and a request to bring the window back on a click or
// double click. Where the desktop has no notification area it stays quiet.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    void setHint(const QString &hint);
    QString hint() const;

    // nullptr while a modal window is open; the menu is not owned.
    void setMenu(QMenu *menu);
    QMenu *menu() const;

    void setActive(bool active);
    bool isActive() const { return m_active; }

    // For tests and for callers that need the platform object itself.
    QSystemTrayIcon *systemTrayIcon() const { return m_icon; }

signals:
    void restoreRequested();

private:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon *m_icon;
    QPointer<QMenu> m_menu;
    bool m_active = false;
};
