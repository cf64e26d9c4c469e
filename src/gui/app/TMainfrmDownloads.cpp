// The main window's download commands and the handlers of its download
// component.
#include "app/gui/TMainfrm.h"

#include "platform/AppError.h"
#include "platform/DesktopOpener.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "settings/Preferences.h"
#include "update/BuildInstaller.h"
#include "update/DownloadItem.h"
#include "update/UpdateCommands.h"
#include "update/VersionFile.h"
#include "update/WebCopy.h"
#include "update/gui/DownloadProgressWindow.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TrayIcon.h"
#include "widgets/WindowOperations.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QPushButton>

namespace
{

// A version file is a few lines; anything larger is no version file.
constexpr qint64 VersionFileLimit = 1024 * 1024;

// Calls work at once and turns an AppError into an error box over the window. The component's
// signals are connected through this, because an exception must not travel back through Qt's
// signal dispatch. Exceptions of other types still pass through.
template <typename F> void showingFailures(QWidget *window, F &&work)
{
    try {
        work();
    } catch (const AppError &e) {
        MessageBoxes::error(window, e.message());
    }
}

QString savedName(int item)
{
    return DownloadList::standardItems().at(item).savedName();
}

QString shown(QString text)
{
    // Carriage returns break lines in the launcher's texts.
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

// The four menu actions must exist before this runs, as its last lines connect them. Events take
// one path and commands another: component signals reach the WebCopy1 handlers through
// showingFailures, menu commands go through handler().
void TMainfrm::createDownloads()
{
    m_update = new UpdateCommands(this);
    // Created first: it hides before any handler below shows a box.
    m_progressWindow = std::make_unique<DownloadProgressWindow>(m_update->webCopy(), this);

    connect(m_update, &UpdateCommands::fileStart, this,
        [this](int idx) { showingFailures(this, [&] { WebCopy1FileStart(idx); }); });
    connect(m_update, &UpdateCommands::fileDone, this,
        [this](int idx) { showingFailures(this, [&] { WebCopy1FileDone(idx); }); });
    connect(m_update, &UpdateCommands::urlNotFound, this,
        [this](const QString &url) { showingFailures(this, [&] { WebCopy1URLNotFound(url); }); });
    connect(m_update, &UpdateCommands::errorInfo, this,
        [this](int code, const QString &info) { showingFailures(this, [&] { WebCopy1ErrorInfo(code, info); }); });
    connect(m_update, &UpdateCommands::connectError, this,
        [this] { showingFailures(this, [&] { WebCopy1ConnectError(); }); });
    connect(
        m_update, &UpdateCommands::copyCancel, this, [this] { showingFailures(this, [&] { WebCopy1CopyCancel(); }); });

    connect(MenuDailyBuild, &QAction::triggered, this, handler(&TMainfrm::MenuDailyBuildClick));
    connect(MenuStableBuild, &QAction::triggered, this, handler(&TMainfrm::MenuStableBuildClick));
    connect(MenuCheckForUpdate, &QAction::triggered, this, handler(&TMainfrm::MenuCheckForUpdateClick));
    connect(MenuUpdateGlyphs, &QAction::triggered, this, handler(&TMainfrm::MenuUpdateGlyphsClick));
}

bool TMainfrm::StartSingleDownload(int item)
{
    return StartSingleDownload(item, DownloadList::standardFolder(item));
}

// Returns false with no change to the window when the launcher is ending, a transfer runs already
// or item is outside 0 to Count - 1.
bool TMainfrm::StartSingleDownload(int item, const QString &folder)
{
    // A window closed during the last run starts nothing more.
    if (m_endRequested || m_update->isRunning() || item < 0 || item >= DownloadList::Count)
        return false;
    // Only after the checks, so that a refused call leaves the controls usable. downloadHandled
    // switches them on again when the transfer ends.
    SetWindowControlsEnabled(this, false);
    return m_update->StartSingleDownload(item, folder);
}

void TMainfrm::closeEvent(QCloseEvent *event)
{
    // Closing during a transfer is its Cancel, and the program then ends:
    // nothing may go on without a window.
    if (m_update->isRunning()) {
        m_update->webCopy()->cancelFromDialog();
        requestEnd();
    }
    QWidget::closeEvent(event);
}

void TMainfrm::MenuDailyBuildClick()
{
    // The file of an earlier download goes first, so that it cannot be taken for the one this run
    // fetches.
    QFile::remove(Paths::launcherFile(savedName(DownloadList::DailyBuild)));
    StartSingleDownload(DownloadList::DailyBuild, Paths::launcherFolder());
    // Also after a failure or a cancel.
    MenuUpdateGlyphsClick();
}

// Unlike the daily build command, this one does not go on to the compatibility page.
void TMainfrm::MenuStableBuildClick()
{
    QFile::remove(Paths::launcherFile(savedName(DownloadList::StableBuild)));
    StartSingleDownload(DownloadList::StableBuild, Paths::launcherFolder());
}

void TMainfrm::MenuUpdateGlyphsClick()
{
    StartSingleDownload(DownloadList::CompatibilityPage, Paths::launcherFolder());
}

void TMainfrm::MenuCheckForUpdateClick()
{
    // ReadVersionFile judges by the presence of this file, so an old one left here would be read
    // as a fresh answer.
    QFile::remove(Paths::launcherFile(savedName(DownloadList::VersionFile)));
    StartSingleDownload(DownloadList::VersionFile, Paths::launcherFolder());
}

// Takes away the tray menu that downloadHandled puts back once the transfer is over.
void TMainfrm::WebCopy1FileStart(int idx)
{
    Q_UNUSED(idx);
    // No second command from the tray while a transfer runs.
    m_trayIcon->setMenu(nullptr);
}

// Undoes both locks of a transfer: the controls disabled by StartSingleDownload and the tray menu
// removed by WebCopy1FileStart. The done, not found, error, no connection and cancel handlers must
// each call it, or the window would stay disabled after that ending.
void TMainfrm::downloadHandled()
{
    SetWindowControlsEnabled(this, true);
    m_trayIcon->setMenu(PopupMenu1);
}

// Sorts the arrived item by its index: a program is installed, the version file is compared, the
// compatibility page is applied. Another item needs no more than the controls back.
void TMainfrm::WebCopy1FileDone(int idx)
{
    // Comes before the work below, so that the window is usable again even when a step throws an
    // AppError, which ends in showingFailures.
    downloadHandled();
    if (UpdateCommands::isProgram(idx)) {
        // Rejected is the one outcome reported here; this handler shows nothing for the others.
        const BuildInstaller::Outcome outcome = m_update->installDownloaded(idx);
        if (outcome.kind == BuildInstaller::Outcome::Rejected)
            MessageBoxes::error(this, outcome.message);
    } else if (idx == DownloadList::VersionFile) {
        ReadVersionFile();
    } else if (idx == DownloadList::CompatibilityPage) {
        compatibilityPageArrived();
        // Only when the page was applied or never arrived; an error above
        // leaves the value as it was.
        Preferences::write(Preferences::glyphversion, AppVersion::Number);
    }
}

void TMainfrm::compatibilityPageArrived()
{
    ReadCompatibilityPage();
}

// Here and in the next two handlers the message comes before downloadHandled, so the controls and
// the tray menu stay off until the message call has returned.
void TMainfrm::WebCopy1URLNotFound(const QString &url)
{
    MessageBoxes::plain(this, QStringLiteral("File not found ") + url);
    downloadHandled();
}

void TMainfrm::WebCopy1ErrorInfo(int errorCode, const QString &errorInfo)
{
    Q_UNUSED(errorCode);
    MessageBoxes::plain(this, QStringLiteral("Error while downloading \n") + errorInfo);
    downloadHandled();
}

void TMainfrm::WebCopy1ConnectError()
{
    MessageBoxes::plain(this, QStringLiteral("No active internet connection found"));
    downloadHandled();
}

void TMainfrm::WebCopy1CopyCancel()
{
    downloadHandled();
}

void TMainfrm::ReadVersionFile()
{
    const QString fileName = Paths::launcherFile(savedName(DownloadList::VersionFile));
    if (!QFile::exists(fileName)) {
        MessageBoxes::plain(this, QStringLiteral("Error while downloading"));
        return;
    }
    // The file lives for one check, whatever happens while it is read.
    struct Remove {
        // Refers to fileName, which is declared earlier and so outlives this object. The
        // destructor runs on each later return and also when an exception leaves the method.
        const QString &name;
        ~Remove() { QFile::remove(name); }
    } remove { fileName };
    // One byte more than the limit is asked for, so that a file that is too large can be told from
    // one that just fits. 1048576 bytes are kept; 1048577 exceed the limit and the text is
    // dropped.
    QByteArray text = RegularFile::read(fileName, VersionFileLimit + 1).data;
    if (text.size() > VersionFileLimit)
        text.clear();
    const VersionFile::Contents contents = VersionFile::parse(text);
    if (!VersionFile::isNewer(contents, AppVersion::Number)) {
        MessageBoxes::plain(this, QStringLiteral("You have the latest version"));
        return;
    }
    // Answer 1 is the first caption, Yes. Any other answer opens nothing.
    if (MessageBoxes::confirm(
            this, shown(VersionFile::newVersionQuestion(contents)), { QStringLiteral("&Yes"), QStringLiteral("&No") })
        == 1)
        DesktopOpener::openUrl(DownloadList::siteRoot(Preferences::text(Preferences::ravoltsite)));
}
