// The main window's download commands and the handlers of its download
// component.
#include "app/gui/TMainfrm.h"

#include "platform/AppError.h"
#include "platform/DesktopOpener.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"
#include "update/BuildInstaller.h"
#include "update/DownloadItem.h"
#include "update/VersionFile.h"
#include "update/WebCopy.h"
#include "update/gui/DownloadProgressWindow.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TrayIcon.h"
#include "widgets/WindowOperations.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>

namespace
{

// A version file is a few lines; anything larger is no version file.
constexpr qint64 VersionFileLimit = 1024 * 1024;

template <typename F> void showingFailures(QWidget *window, F &&work)
{
    try {
        work();
    } catch (const AppError &e) {
        MessageBoxes::error(window, e.message());
    }
}

QString shown(QString text)
{
    // Carriage returns break lines in the launcher's texts.
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

void TMainfrm::createDownloads()
{
    m_webCopy = new WebCopy(this);
    m_webCopy->setObjectName(QStringLiteral("WebCopy1"));
    m_webCopy->items = DownloadList::standardItems();
    m_progressWindow = std::make_unique<DownloadProgressWindow>(m_webCopy);

    connect(m_webCopy, &WebCopy::fileStart, this,
        [this](int idx) { showingFailures(this, [&] { WebCopy1FileStart(idx); }); });
    connect(m_webCopy, &WebCopy::fileDone, this,
        [this](int idx) { showingFailures(this, [&] { WebCopy1FileDone(idx); }); });
    connect(m_webCopy, &WebCopy::urlNotFound, this,
        [this](const QString &url) { showingFailures(this, [&] { WebCopy1URLNotFound(url); }); });
    connect(m_webCopy, &WebCopy::errorInfo, this,
        [this](int code, const QString &info) { showingFailures(this, [&] { WebCopy1ErrorInfo(code, info); }); });
    connect(
        m_webCopy, &WebCopy::connectError, this, [this] { showingFailures(this, [&] { WebCopy1ConnectError(); }); });
    connect(m_webCopy, &WebCopy::copyCancel, this, [this] { showingFailures(this, [&] { WebCopy1CopyCancel(); }); });

    connect(MenuDailyBuild, &QAction::triggered, this, handler(&TMainfrm::MenuDailyBuildClick));
    connect(MenuStableBuild, &QAction::triggered, this, handler(&TMainfrm::MenuStableBuildClick));
    connect(MenuCancelDownload, &QAction::triggered, this, handler(&TMainfrm::MenuCancelDownloadClick));
    connect(MenuCheckForUpdate, &QAction::triggered, this, handler(&TMainfrm::MenuCheckForUpdateClick));
    connect(MenuUpdateGlyphs, &QAction::triggered, this, handler(&TMainfrm::MenuUpdateGlyphsClick));
}

bool TMainfrm::StartSingleDownload(int item)
{
    return StartSingleDownload(item, DownloadList::standardFolder(item));
}

bool TMainfrm::StartSingleDownload(int item, const QString &folder)
{
    if (m_webCopy->isRunning() || item < 0 || item >= DownloadList::Count)
        return false;
    // Server addresses are read at the moment of use.
    m_webCopy->items = DownloadList::standardItems();
    for (int i = 0; i < m_webCopy->items.size(); ++i)
        m_webCopy->items[i].active = i == item;
    m_webCopy->items[item].targetDir = folder;
    SetWindowControlsEnabled(this, false);
    m_webCopy->run();
    return !m_webCopy->wasCancelled() && m_webCopy->items[item].success;
}

void TMainfrm::UnattendedDownload()
{
    QFile::remove(Paths::launcherFile(QStringLiteral("scummvmwin32.exe")));
    m_webCopy->items = DownloadList::standardItems();
    for (int i = 0; i < m_webCopy->items.size(); ++i)
        m_webCopy->items[i].active = i == DownloadList::DailyBuild;
    m_webCopy->items[DownloadList::DailyBuild].targetDir = Paths::launcherFolder();
    m_webCopy->showDialog = false;
    m_trayIcon->setMenu(PopupMenu3);
    m_trayIcon->setHint(QStringLiteral("Downloading ScummVM Daily Build"));
    // Started by a scheduler without a desktop there is no tray to show.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon->setActive(true);
    m_webCopy->run();
}

void TMainfrm::MenuDailyBuildClick()
{
    QFile::remove(Paths::launcherFile(QStringLiteral("scummvmwin32.exe")));
    StartSingleDownload(DownloadList::DailyBuild, Paths::launcherFolder());
    // Also after a failure or a cancel.
    MenuUpdateGlyphsClick();
}

void TMainfrm::MenuStableBuildClick()
{
    QFile::remove(Paths::launcherFile(QStringLiteral("scummvmstable.exe")));
    StartSingleDownload(DownloadList::StableBuild, Paths::launcherFolder());
}

void TMainfrm::MenuUpdateGlyphsClick()
{
    StartSingleDownload(DownloadList::CompatibilityPage, Paths::launcherFolder());
}

void TMainfrm::MenuCheckForUpdateClick()
{
    QFile::remove(Paths::launcherFile(QStringLiteral("Version.ini")));
    StartSingleDownload(DownloadList::VersionFile, Paths::launcherFolder());
}

void TMainfrm::MenuCancelDownloadClick()
{
    m_webCopy->cancel();
    requestEnd();
}

void TMainfrm::WebCopy1FileStart(int idx)
{
    Q_UNUSED(idx);
    // No second command from the tray while a transfer runs.
    if (interactive())
        m_trayIcon->setMenu(nullptr);
}

void TMainfrm::downloadHandled()
{
    SetWindowControlsEnabled(this, true);
    // The unattended run keeps its one menu item until it ends.
    m_trayIcon->setMenu(interactive() ? PopupMenu1 : PopupMenu3);
}

void TMainfrm::installDownloaded(const QString &program, const QString &parameters, const QString &workingFolder)
{
    const BuildInstaller::Outcome outcome = BuildInstaller::install(program, parameters, workingFolder);
    if (outcome.kind == BuildInstaller::Outcome::Rejected && interactive())
        MessageBoxes::error(this, outcome.message);
}

void TMainfrm::WebCopy1FileDone(int idx)
{
    downloadHandled();
    const QString folder = Paths::launcherFolder();
    switch (idx) {
    case DownloadList::DailyBuild:
        installDownloaded(Paths::launcherFile(QStringLiteral("scummvmwin32.exe")),
            BuildInstaller::dailyBuildParameters(folder), folder);
        break;
    case DownloadList::VersionFile:
        ReadVersionFile();
        break;
    case DownloadList::CompatibilityPage:
        compatibilityPageArrived();
        // Only when the page was applied or never arrived; an error above
        // leaves the value as it was.
        Preferences::write(Preferences::glyphversion, AppVersion::Number);
        break;
    case DownloadList::StableBuild:
        installDownloaded(Paths::launcherFile(QStringLiteral("scummvmstable.exe")),
            BuildInstaller::stableBuildParameters(folder), folder);
        break;
    case DownloadList::ExtraTools: {
        const QString tools = DownloadList::standardFolder(DownloadList::ExtraTools);
        installDownloaded(tools + QStringLiteral("ExtraTools.exe"), QString(), tools);
        break;
    }
    default:
        break;
    }
}

void TMainfrm::compatibilityPageArrived()
{
    ReadCompatibilityPage();
}

void TMainfrm::WebCopy1URLNotFound(const QString &url)
{
    if (!interactive())
        return;
    MessageBoxes::plain(this, QStringLiteral("File not found ") + url);
    downloadHandled();
}

void TMainfrm::WebCopy1ErrorInfo(int errorCode, const QString &errorInfo)
{
    Q_UNUSED(errorCode);
    if (!interactive())
        return;
    MessageBoxes::plain(this, QStringLiteral("Error while downloading \n") + errorInfo);
    downloadHandled();
}

void TMainfrm::WebCopy1ConnectError()
{
    if (!interactive())
        return;
    MessageBoxes::plain(this, QStringLiteral("No active internet connection found"));
    downloadHandled();
}

void TMainfrm::WebCopy1CopyCancel()
{
    if (!interactive())
        return;
    downloadHandled();
}

void TMainfrm::ReadVersionFile()
{
    const QString fileName = Paths::launcherFile(QStringLiteral("Version.ini"));
    QFile file(fileName);
    if (!file.exists()) {
        MessageBoxes::plain(this, QStringLiteral("Error while downloading"));
        return;
    }
    // The file lives for one check, whatever happens while it is read.
    struct Remove {
        const QString &name;
        ~Remove() { QFile::remove(name); }
    } remove { fileName };
    QByteArray text;
    if (file.open(QIODevice::ReadOnly) && file.size() <= VersionFileLimit)
        text = file.readAll();
    file.close();
    const VersionFile::Contents contents = VersionFile::parse(text);
    if (!VersionFile::isNewer(contents, AppVersion::Number)) {
        MessageBoxes::plain(this, QStringLiteral("You have the latest version"));
        return;
    }
    if (MessageBoxes::confirm(
            this, shown(VersionFile::newVersionQuestion(contents)), { QStringLiteral("&Yes"), QStringLiteral("&No") })
        == 1)
        DesktopOpener::openUrl(DownloadList::siteRoot(Preferences::text(Preferences::ravoltsite)));
}
