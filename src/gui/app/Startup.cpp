#include "app/gui/Startup.h"

#include "app/LauncherReadme.h"
#include "app/gui/InterfaceTargets.h"
#include "app/gui/TMainfrm.h"
#include "app/gui/TOptionsfrm.h"
#include "app/gui/TReadMeFrm.h"
#include "app/gui/TSplashScreen.h"
#include "app/gui/UnattendedRun.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/GameListPrefetch.h"
#include "catalogue/gui/TEditfrm.h"
#include "compression/gui/Ttoolsfrm.h"
#include "platform/AtomicFile.h"
#include "platform/SystemInfo.h"
#include "settings/Preferences.h"
#include "settings/ScummVMIni.h"
#include "update/gui/Ttasksfrm.h"
#include "widgets/DesktopLook.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TrayIcon.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace Startup
{

namespace
{

// Ends the loop once the window it watches is exposed; the window paints
// as the exposure is delivered.
class ExposeWatcher : public QObject
{
public:
    explicit ExposeWatcher(QEventLoop &loop)
        : m_loop(loop)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

// Shows the main window and lets it paint before anything else is built;
// input waits in the queue meanwhile, so nothing can reach the windows
// still to come.
void showPainted(QWidget &window)
{
    // The options window applies the interface font to all windows later:
    // taken now, the window is painted once, in the font it keeps.
    const QString family = Preferences::text(Preferences::font);
    if (window.font().family() != family) {
        QFont f = window.font();
        f.setFamily(family);
        window.setFont(f);
    }

    QEventLoop loop;
    ExposeWatcher watcher(loop);
    window.show();
    QWindow *handle = window.windowHandle();
    if (!handle || handle->isExposed())
        return;
    handle->installEventFilter(&watcher);
    // A window manager that never exposes the window must not hold the start.
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(&watcher);
}

} // namespace

Windows::Windows() = default;
Windows::~Windows() = default;
Windows::Windows(Windows &&) noexcept = default;

Windows createWindows(RunMode mode)
{
    Windows w;
    // The unattended update builds no window (see UnattendedRun).
    if (mode != RunMode::Interactive)
        return w;
    MessageBoxes::setUnattended(false);
    w.main = std::make_unique<TMainfrm>(mode);
    w.creationOrder.append(w.main->objectName());
    showPainted(*w.main);

    w.readme = std::make_unique<TReadMeFrm>();
    w.creationOrder.append(w.readme->objectName());
    w.main->setReadMeWindow(w.readme.get());

    // The windows the interface font and hints reach, each joining as it is
    // created: the tools window with FontAndHints, the catalogue editor and
    // the schedule window (where it exists) with Font. The main window and
    // the options window join by themselves.
    InterfaceTargets targets;
    if (SystemInfo::isNtFamily()) {
        w.tasks = std::make_unique<Ttasksfrm>();
        w.creationOrder.append(w.tasks->objectName());
        w.main->setTasksWindow(w.tasks.get());
        targets.add(w.tasks.get(), InterfaceTargets::Font);
    }
    w.tools = std::make_unique<Ttoolsfrm>(w.main->font(), AppVersion::text());
    w.creationOrder.append(w.tools->objectName());
    w.main->setToolsWindow(w.tools.get());
    targets.add(w.tools.get(), InterfaceTargets::FontAndHints);
    w.editor = std::make_unique<TEditfrm>();
    w.creationOrder.append(w.editor->objectName());
    w.main->setEditorWindow(w.editor.get());
    targets.add(w.editor.get(), InterfaceTargets::Font);

    // Created last: its creation applies the interface preferences to all.
    w.options = std::make_unique<TOptionsfrm>(*w.main, targets);
    w.creationOrder.append(w.options->objectName());
    w.main->setOptionsWindow(w.options.get());
    return w;
}

void finishInterruptedWrites()
{
    AtomicFile::recover({ Catalogue::catalogueFileName(), Catalogue::backupFileName(), GetScummVMIniPath(),
        LauncherReadme::outputPath() });
}

int run(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const RunMode mode = ReadRunModeArgument(arguments);
    if (mode == RunMode::None)
        return 0; // no window at all

    // A scheduler may start the unattended run where no display exists; it
    // then runs without one, and without a tray icon.
    if (mode == RunMode::Unattended && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    finishInterruptedWrites();
    if (mode == RunMode::Unattended) {
        // No window, so neither the game list nor the desktop's look.
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("ScummVM Ravolt"));
        return UnattendedRun::run();
    }
    // The game list is read beside the start of Qt and the building of the
    // windows.
    Catalogue::GameListPrefetch::start(Catalogue::catalogueFileName());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ScummVM Ravolt"));
    DesktopLook::provideDesignedFonts();
    DesktopLook::install();
    // The splash closes and deletes itself.
    QPointer<TSplashScreen> splash = TSplashScreen::showAtStart();
    Windows windows = createWindows(mode);
    // The creation work asked to end (catalogue not writable): the loop
    // ends as it starts.
    if (windows.main->endRequested())
        return 0;
    if (splash && splash->isVisible())
        splash->raise(); // stays above the main window where no window manager keeps it on top
    return app.exec();
}

} // namespace Startup
