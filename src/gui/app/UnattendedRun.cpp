/*
 * Runs one update from start to exit code without a window. run() puts the message boxes into
 * unattended mode, offers a tray item for cancelling where a tray exists, and waits for the update
 * to finish. It then does the remaining start-up work even when the update failed.
 * MenuCancelDownloadClick reaches the running update through g_running, which is null again before
 * that remaining work begins.
 */
#include "app/gui/UnattendedRun.h"

#include "app/RunMode.h"
#include "catalogue/CatalogueFile.h"
#include "settings/Preferences.h"
#include "update/CompatibilityPage.h"
#include "update/UpdateCommands.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TrayIcon.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

#include <cstdio>
#include <memory>

namespace UnattendedRun
{

namespace
{

QPointer<UpdateCommands> g_running;

void report(const QString &line)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(MessageBoxes::applicationTitle()), line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

void MenuCancelDownloadClick()
{
    // A click while no update is running finds null here and does nothing.
    if (g_running)
        g_running->cancel();
}

int run()
{
    MessageBoxes::setUnattended(true);
    UpdateCommands update;
    g_running = &update;

    // Only a desktop with a tray gets the icon and its one menu item;
    // started by a scheduler without one, no widget is made at all.
    std::unique_ptr<TrayIcon> tray;
    std::unique_ptr<QMenu> PopupMenu3;
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        PopupMenu3 = std::make_unique<QMenu>();
        PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
        QAction *MenuCancelDownload = PopupMenu3->addAction(QStringLiteral("Cancel download and exit"));
        MenuCancelDownload->setObjectName(QStringLiteral("MenuCancelDownload"));
        QObject::connect(MenuCancelDownload, &QAction::triggered, &update, &MenuCancelDownloadClick);
        tray = std::make_unique<TrayIcon>();
        tray->setMenu(PopupMenu3.get());
        tray->setHint(QStringLiteral("Downloading ScummVM Daily Build"));
        tray->setActive(true);
    }

    const UpdateCommands::Result result = update.runUnattended();
    g_running = nullptr;
    // The icon goes first; the menu it was given lives until the function returns.
    tray.reset();

    // The rest of the start-up work that needs no window.
    Preferences::ensureKeys();
    // A failure here is reported and turns the exit code to 1, but the steps below still run.
    bool catalogue = true;
    if (Catalogue::EnsureCatalogueFile() == Catalogue::EnsureResult::Failed) {
        MessageBoxes::plain(nullptr, QString(Catalogue::CreateFailedMessage).simplified());
        catalogue = false;
    }
    // With no value read, or one not below AppVersion::Number, the page file stays.
    if (const std::optional<int> glyphs = Preferences::read(Preferences::glyphversion);
        glyphs && *glyphs < AppVersion::Number)
        QFile::remove(CompatibilityPage::pageFileName());

    if (!result.ok)
        report(result.reason);
    // A counted report gives 1 even when the update and the catalogue both succeeded.
    const bool good = result.ok && catalogue && MessageBoxes::unattendedReports() == 0;
    MessageBoxes::setUnattended(false);
    return good ? 0 : 1;
}

} // namespace UnattendedRun
