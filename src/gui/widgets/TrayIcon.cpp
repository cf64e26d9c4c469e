/*
 * Wraps a QSystemTrayIcon, passing the hint, menu and visibility on to it and turning its
 * activations into restoreRequested. The platform icon is a child object and goes with the
 * wrapper, while the menu stays its owner's.
 */
#include "widgets/TrayIcon.h"

#include "widgets/Pictures.h"

#include <QMenu>

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
    , m_icon(new QSystemTrayIcon(this))
{
    m_icon->setIcon(Pictures::programIcon());
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::iconActivated);
}

TrayIcon::~TrayIcon()
{
    // The menu belongs to the window; do not let the platform icon keep it.
    m_icon->setContextMenu(nullptr);
}

void TrayIcon::setHint(const QString &hint)
{
    m_icon->setToolTip(hint);
}

QString TrayIcon::hint() const
{
    return m_icon->toolTip();
}

void TrayIcon::setMenu(QMenu *menu)
{
    // Held by a QPointer, so menu() gives null once the menu has been destroyed elsewhere.
    m_menu = menu;
    m_icon->setContextMenu(menu);
}

QMenu *TrayIcon::menu() const
{
    return m_menu;
}

void TrayIcon::setActive(bool active)
{
    m_active = active;
    m_icon->setVisible(active);
}

void TrayIcon::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        emit restoreRequested();
}
