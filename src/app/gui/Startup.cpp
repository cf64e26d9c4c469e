#include "app/gui/Startup.h"

#include "app/gui/TMainfrm.h"
#include "app/gui/TReadMeFrm.h"
#include "app/gui/TSplashScreen.h"
#include "app/widgets/BalloonHint.h"
#include "app/widgets/DesktopLook.h"
#include "app/widgets/TrayIcon.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/GameListPrefetch.h"
#include "catalogue/gui/TEditfrm.h"
#include "settings/Preferences.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace Startup
{

Windows::Windows() = default;
Windows::~Windows() = default;
Windows::Windows(Windows &&) noexcept = default;

Windows createWindows(RunMode mode)
{
    Windows w;
    w.main = std::make_unique<TMainfrm>(mode);
    w.creationOrder.append(w.main->objectName());

    if (mode == RunMode::Unattended)
        return w; // only the hidden main window

    w.readme = std::make_unique<TReadMeFrm>();
    w.creationOrder.append(w.readme->objectName());
    w.main->setReadMeWindow(w.readme.get());

    w.editor = std::make_unique<TEditfrm>();
    w.creationOrder.append(w.editor->objectName());
    w.main->setEditorWindow(w.editor.get());

    // The interface preferences the options window will own.
    w.main->trayIcon()->setActive(Preferences::controlState(Preferences::systemtray, true));
    w.main->balloonHint()->setEnabled(Preferences::controlState(Preferences::balloonhint, false));
    w.main->balloonHint()->setShowHeader(Preferences::controlState(Preferences::balloonheader, false));
    w.main->show();
    return w;
}

int run(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const RunMode mode = ReadRunModeArgument(arguments);
    if (mode == RunMode::None)
        return 0; // no window at all

    QApplication app(argc, argv);
    // The game list is read beside the building of the windows.
    Catalogue::GameListPrefetch::start(Catalogue::catalogueFileName());
    QApplication::setApplicationName(QStringLiteral("ScummVM Ravolt"));
    DesktopLook::provideDesignedFonts();
    DesktopLook::install();
    // The hidden window of the unattended run must not end the loop by
    // closing; its own end request does.
    QApplication::setQuitOnLastWindowClosed(mode == RunMode::Interactive);

    // The splash closes and deletes itself.
    QPointer<TSplashScreen> splash = mode == RunMode::Interactive ? TSplashScreen::showAtStart() : nullptr;
    Windows windows = createWindows(mode);
    // The creation work asked to end (unattended run done, catalogue not
    // writable): the loop ends as it starts.
    if (windows.main->endRequested())
        return 0;
    if (splash && splash->isVisible())
        splash->raise(); // stays above the main window where no window manager keeps it on top
    return app.exec();
}

} // namespace Startup
