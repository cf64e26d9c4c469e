#include "app/gui/Startup.h"

#include "app/gui/InterfaceTargets.h"
#include "app/gui/TMainfrm.h"
#include "app/gui/TOptionsfrm.h"
#include "app/gui/TReadMeFrm.h"
#include "app/gui/TSplashScreen.h"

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

    // The windows the interface font and hints reach, each joining as it is
    // created: the tools window with FontAndHints, the catalogue editor and
    // the schedule window (where it exists) with Font. The main window and
    // the options window join by themselves.
    InterfaceTargets targets;
    // Created last: its creation applies the interface preferences to all.
    w.options = std::make_unique<TOptionsfrm>(*w.main, targets);
    w.creationOrder.append(w.options->objectName());
    w.main->setOptionsWindow(w.options.get());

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
    QApplication::setApplicationName(QStringLiteral("ScummVM Ravolt"));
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
