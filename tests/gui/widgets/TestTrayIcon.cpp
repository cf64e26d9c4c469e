/*
 * Tests TrayIcon, a wrapper around QSystemTrayIcon: which activations ask for the window to be
 * restored, how its menu is set, removed or lost, and that its active state follows what was set.
 * The activations are emitted on the wrapped icon directly, so no real click is needed.
 */
#include "common/TestEnvironment.h"
#include "widgets/TrayIcon.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

class TestTrayIcon : public QObject
{
    Q_OBJECT

private slots:
    void activation_data();
    void activation();
    void menuCanBeTakenAway();
    void activeWithoutNotificationArea();
};

void TestTrayIcon::activation_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<int>("restores");

    QTest::newRow("click") << QSystemTrayIcon::Trigger << 1;
    QTest::newRow("double click") << QSystemTrayIcon::DoubleClick << 1;
    QTest::newRow("right click opens the menu") << QSystemTrayIcon::Context << 0;
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << 0;
}

void TestTrayIcon::activation()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(int, restores);

    TrayIcon tray;
    QSignalSpy restore(&tray, &TrayIcon::restoreRequested);
    // Stands in for the desktop, which would emit this signal on a click.
    emit tray.systemTrayIcon()->activated(reason);
    QCOMPARE(restore.count(), restores);
}

void TestTrayIcon::menuCanBeTakenAway()
{
    TrayIcon tray;
    QVERIFY(!tray.systemTrayIcon()->icon().isNull());
    auto *menu = new QMenu;
    tray.setMenu(menu);
    QCOMPARE(tray.menu(), menu);
    QCOMPARE(tray.systemTrayIcon()->contextMenu(), menu);

    // While a modal window is open.
    tray.setMenu(nullptr);
    QCOMPARE(tray.menu(), nullptr);
    QCOMPARE(tray.systemTrayIcon()->contextMenu(), nullptr);

    // Set again so that it is in use when deleted: the tray must then report no menu instead of a
    // dangling pointer.
    tray.setMenu(menu);
    delete menu;
    QCOMPARE(tray.menu(), nullptr);
}

void TestTrayIcon::activeWithoutNotificationArea()
{
    TrayIcon tray;
    tray.setHint(QStringLiteral("ScummVM Ravolt"));
    QCOMPARE(tray.hint(), QStringLiteral("ScummVM Ravolt"));
    QMenu menu;
    tray.setMenu(&menu);
    tray.setActive(true);
    QVERIFY(tray.isActive());
    tray.setActive(false);
    QVERIFY(!tray.isActive());
    // Left active on purpose of the order at the end: the menu, declared later, is destroyed
    // first, while the tray is still active and has it set.
    tray.setActive(true);
}

RAVOLT_TEST_MAIN(TestTrayIcon)
#include "TestTrayIcon.moc"
