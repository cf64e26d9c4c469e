#include "common/MainfrmFixture.h"

#include "common/TestEnvironment.h"
#include "compression/CompressionFiles.h"
#include "compression/gui/Ttoolsfrm.h"
#include "platform/ProgramLocator.h"
#include "widgets/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

// "Additional Tools" opens the Tools window modally over the main window,
// the tray without its menu meanwhile, once the tools are there.
class TestMainfrmTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensToolsWindow();
    void offersDownloadThatFails();

private:
    QByteArray m_path;
};

void TestMainfrmTools::initTestCase()
{
    m_path = qgetenv("PATH");
    // With no system folders to look in, encoders installed on the machine cannot stand in for
    // those the tests place or leave out.
    ProgramLocator::setSystemFolders({});
}

void TestMainfrmTools::cleanupTestCase()
{
    qputenv("PATH", m_path);
    ProgramLocator::resetSystemFolders();
}

void TestMainfrmTools::opensToolsWindow()
{
    MainfrmFixture f;
    const QString tools = CompressionFiles::toolsFolder(Paths::launcherFolder());
    QDir().mkpath(tools);
    for (const char *encoder : { "lame", "oggenc", "flac" })
        StandInProgram::writeScript(tools + '/' + encoder, "exit 0\n");
    qputenv("PATH", f.path("empty").toLocal8Bit());
    TMainfrm *main = f.createShown();
    Ttoolsfrm toolsWindow(main->font(), "1.4.0");
    main->setToolsWindow(&toolsWindow);
    auto *tray = main->findChild<TrayIcon *>();
    QMenu *trayMenu = tray->menu();
    QVERIFY(trayMenu);

    auto *item = main->findChild<QAction *>("MenuAdditionalTools");
    QVERIFY(item && item->isEnabled());
    bool shownModally = false;
    // Starts as the real menu, so the comparison with null fails if the callback did not run.
    QMenu *menuWhileOpen = trayMenu;
    QPoint centre;
    // Queued before the trigger because trigger() does not return while the modal window is open.
    // The results are copied out, since the window is closed again before they are compared.
    QTimer::singleShot(0, &toolsWindow, [&] {
        QTRY_VERIFY(toolsWindow.isVisible());
        shownModally = toolsWindow.isModal() && QApplication::activeModalWidget() == &toolsWindow;
        menuWhileOpen = tray->menu();
        centre = toolsWindow.frameGeometry().center();
        toolsWindow.close();
    });
    item->trigger();
    QVERIFY(shownModally);
    QCOMPARE(menuWhileOpen, nullptr);
    QCOMPARE(tray->menu(), trayMenu);
    // The length is |dx| + |dy|: an offset of 1 and 1 from rounding passes, 2 and 1 fails.
    QVERIFY((centre - main->frameGeometry().center()).manhattanLength() <= 2);
    QVERIFY(f.boxes.isEmpty());
}

void TestMainfrmTools::offersDownloadThatFails()
{
    MainfrmFixture f;
    QDir().mkpath(CompressionFiles::toolsFolder(Paths::launcherFolder()));
    qputenv("PATH", f.path("empty").toLocal8Bit());
    TMainfrm *main = f.create();
    Ttoolsfrm toolsWindow(main->font(), "1.4.0");
    main->setToolsWindow(&toolsWindow);
    bool looked = false;
    bool opened = false;
    QTimer::singleShot(0, &toolsWindow, [&] {
        // Shows that the callback ran, so that opened being false means more than its initial
        // value.
        looked = true;
        opened = toolsWindow.isVisible();
        toolsWindow.close();
    });
    // The fixture's boxes answer 1: anything but Yes is No here, so say Yes.
    MessageBoxes::setTestHandler([&f](const MessageBoxes::Shown &shown) {
        f.boxes.append(shown);
        return 6;
    });
    main->MenuAdditionalToolsClick();
    QTRY_VERIFY(looked);
    QVERIFY(!opened);
    // The offer, the download's own failure (nothing listens at the
    // fixture's server), then the tools' message.
    QCOMPARE(f.boxTexts().size(), 3);
    QCOMPARE(f.boxTexts().last(), "Error while downloading");
}

RAVOLT_TEST_MAIN(TestMainfrmTools)
#include "TestMainfrmTools.moc"
