#include "MainfrmFixture.h"

#include "app/gui/Startup.h"
#include "app/widgets/TrayIcon.h"
#include "common/TestEnvironment.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

// The program as the scheduled task starts it.
class TestMainfrmUnattended : public QObject
{
    Q_OBJECT

private slots:
    void onlyHiddenMainWindow();
};

void TestMainfrmUnattended::onlyHiddenMainWindow()
{
    MainfrmFixture f;
    Startup::Windows w = Startup::createWindows(RunMode::Unattended);
    QCOMPARE(w.creationOrder, QStringList { "Mainfrm" });
    QVERIFY(w.main);
    QVERIFY(!w.readme);
    QVERIFY(!w.main->isVisible());
    QVERIFY(w.main->trayIcon()->isActive());
    QCOMPARE(w.main->trayIcon()->menu(), control<QMenu>(w.main, "PopupMenu3"));
    QCOMPARE(control<QMenu>(w.main, "PopupMenu3")->actions().size(), 1);
    QCOMPARE(control<QMenu>(w.main, "PopupMenu3")->actions()[0]->text(), QString("Cancel download and exit"));
    QCOMPARE(w.main->trayIcon()->hint(), QString("Downloading ScummVM Daily Build"));
    QVERIFY(w.main->endRequested());

    // The end request stops the program's message loop as soon as it runs.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(f.boxes.isEmpty());
}

RAVOLT_TEST_MAIN(TestMainfrmUnattended)

#include "TestMainfrmUnattended.moc"
