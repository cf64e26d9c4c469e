#pragma once

#include "app/RunMode.h"
#include "launch/ScummVMAdaptation.h"
#include "launch/TLaunchSettings.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Catalogue
{
struct GameList;
}

class BalloonHint;
class DownloadProgressWindow;
class FolderDetection;
class SaveListing;
class WatchedProgram;
class ClickLabel;
class DropDownBox;
class ImageListBox;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class ToggleImage;
class TrackBar;
class TrayIcon;
class TEditfrm;
class TOptionsfrm;
class TReadMeFrm;
class Ttasksfrm;
class Ttoolsfrm;
class UpdateCommands;

// The launcher's main window. Each option control holds one field of
// TLaunchSettings; the handlers carry the names of the controls' events
// and call the core for everything but showing.
class TMainfrm : public QWidget
{
    Q_OBJECT

public:
    explicit TMainfrm(RunMode mode, QWidget *parent = nullptr);
    ~TMainfrm() override;

    // The creation work asked the application to end (catalogue not
    // writable, unattended run done).
    bool endRequested() const { return m_endRequested; }

    // The launch options as the controls show them.
    TLaunchSettings launchSettings() const;
    // Puts options into the controls without raising their change handlers.
    void showLaunchSettings(const TLaunchSettings &settings);

    // The readme window the readme commands show (created after this one).
    void setReadMeWindow(TReadMeFrm *readme) { m_readme = readme; }
    // The Game Manager window that MenuGameManagerClick shows.
    void setEditorWindow(TEditfrm *editor);
    // The schedule window, where the system has one.
    void setTasksWindow(Ttasksfrm *tasks) { m_tasks = tasks; }
    // The options window MenuOptions shows (created last).
    void setOptionsWindow(TOptionsfrm *options) { m_options = options; }
    // The Tools window "Additional Tools" shows (created after this one).
    void setToolsWindow(Ttoolsfrm *tools);

    // The CD drives listed at start (their device names).
    const QStringList &cdDrives() const { return m_cdDrives; }

    // Event handlers, named after their control and event.
    void FormCreate();
    void comboboxgameChange();
    void comboboxgameDropDown();
    void lblgameClick();
    void applyFilter(int filterCode);
    // The completion of the compatibility page's download.
    void ReadCompatibilityPage();
    void btnrunClick();
    void btnShortcutClick();
    void btnclearClick();
    void btnbrowseClick();
    // What the installed ScummVM found in the folder Browse chose.
    void browsedFolderDetected(const QString &folder, const QList<ScummVMAdaptation::DetectedGame> &games);
    // The saved games the installed ScummVM lists for a target.
    void savedGamesListed(const QString &target, const QStringList &items);
    void btnUpdateClick();
    void lblBootParamClick();
    void comboboxBootParamExit();
    void comboboxBootParamDropDown();
    void lbldumpscriptsClick();
    void lblwriteiniClick();
    void lblcloseonrunClick();
    void MenuScummVMHomepageClick();
    void MenuRavoltHomepageClick();
    void MenuScummVMIniClick();
    void MenuScummVMReadMeClick();
    void MenuRavoltReadmeClick();
    void MenuGameManagerClick();
    // The Game Manager, opened with its Add Games From ScummVM command.
    void MenuAddGamesClick();
    // Adds every game ScummVM detects in a folder and the folders below it.
    void MenuAddGameFolderClick();
    void MenuScheduleUpdatesClick();
    void MenuOptionsClick();
    void MenuAdditionalToolsClick();

    // Downloads. StartSingleDownload runs one item of the download list into
    // the folder (by default the item's own) and returns whether the item
    // arrived; any window may be handed it as a std::function<bool(int)>.
    bool StartSingleDownload(int item);
    bool StartSingleDownload(int item, const QString &folder);
    void MenuDailyBuildClick();
    void MenuStableBuildClick();
    void MenuCheckForUpdateClick();
    void MenuUpdateGlyphsClick();
    void WebCopy1FileStart(int idx);
    void WebCopy1FileDone(int idx);
    void WebCopy1URLNotFound(const QString &url);
    void WebCopy1ErrorInfo(int errorCode, const QString &errorInfo);
    void WebCopy1ConnectError();
    void WebCopy1CopyCancel();
    void ReadVersionFile();
    // The compatibility page has arrived as Glyphs.htm and may be applied.
    void compatibilityPageArrived();

    // The tray icon and the balloon hints every window shows through.
    TrayIcon *trayIcon() const { return m_trayIcon; }
    BalloonHint *balloonHint() const { return m_balloonHint; }

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Browse's offer to add the one game detected that the catalogue lacks;
    // true when it was offered.
    bool offerToAddDetectedGame(const QString &folder, const QList<ScummVMAdaptation::DetectedGame> &games);
    void createControls();
    void nameControls();
    void centreOnScreen();
    void showGameList(const Catalogue::GameList &list);
    void createMenus();
    void connectControls();
    void requestEnd();
    void createDownloads();
    void downloadHandled();
    template <typename F> void guarded(F &&work);
    std::function<void()> handler(void (TMainfrm::*member)());
    ClickLabel *addLabel(const QString &caption, int left, int top, const QString &hint);
    // The shown name of a target in the game list; empty when not listed.
    QString listedGameName(const QString &target) const;
    int listIndexOf(const QString &target) const;
    // Close On Run with the started ScummVM still watched: the windows go
    // at once, the launcher ends when the watch does.
    void closeWatching(WatchedProgram *run);
    // Runs a modal window with the tray menu taken away meanwhile.
    template <typename F> void withoutTrayMenu(F &&showModal);

    bool m_endRequested = false;
    bool m_centredFrame = false;
    QPoint m_centredAt; // where the constructor centred the window
    QStringList m_cdDrives;
    QString m_languageType; // of the chosen game, kept while it stays chosen
    std::optional<std::pair<QFont, int>> m_gameListWidth; // drop-down width of this fill, in that font
    TReadMeFrm *m_readme = nullptr;
    TEditfrm *m_editor = nullptr;
    Ttasksfrm *m_tasks = nullptr;
    TOptionsfrm *m_options = nullptr;
    Ttoolsfrm *m_tools = nullptr;
    UpdateCommands *m_update = nullptr; // owns the download component "WebCopy1"
    std::unique_ptr<DownloadProgressWindow> m_progressWindow;

    // Controls, named after themselves (setObjectName) for the tests.
    // Game list and filter menu.
    ImageListBox *comboboxgame = nullptr;
    ClickLabel *lblgame = nullptr;
    QMenu *PopupMenu4 = nullptr;
    QList<QAction *> m_filterActions; // by menu position

    QLineEdit *editboxpath = nullptr;
    ClickLabel *lblpath = nullptr;
    ImageListBox *comboboxgraphics = nullptr;
    ClickLabel *lblgraphicsfilter = nullptr;
    ImageListBox *comboboxsound = nullptr;
    ClickLabel *lblsound = nullptr;
    ImageListBox *comboboxlanguage = nullptr;
    ClickLabel *lbllanguage = nullptr;
    ImageListBox *comboboxcddrive = nullptr;
    ClickLabel *lblcddrive = nullptr;
    ImageListBox *comboboxJoystick = nullptr;
    ClickLabel *lblJoystick = nullptr;
    ImageListBox *comboboxPlatform = nullptr;
    ClickLabel *lblPlatform = nullptr;
    TrackBar *trackbarMusicVolume = nullptr;
    ClickLabel *lblmusicvolume = nullptr;
    TrackBar *trackbarSfxVolume = nullptr;
    ClickLabel *lblsfxvolume = nullptr;
    TrackBar *trackbarSpeechVolume = nullptr;
    ClickLabel *lblSpeechVolume = nullptr;
    TrackBar *trackbarMusicTempo = nullptr;
    ClickLabel *lblmusictempo = nullptr;
    TrackBar *trackbarTalkSpeed = nullptr;
    ClickLabel *lbltalkspeed = nullptr;
    TrackBar *trackbarDebugLevel = nullptr;
    ClickLabel *lbldebug = nullptr;
    DropDownBox *comboboxBootParam = nullptr;
    ClickLabel *lblBootParam = nullptr;
    QComboBox *comboboxOther = nullptr;
    ClickLabel *lblOther = nullptr;
    ImageListBox *comboboxLoadGame = nullptr;
    ClickLabel *lblloadgame = nullptr;

    ToggleImage *imgFullscreen = nullptr;
    ClickLabel *lblfullscreen = nullptr;
    ToggleImage *imgAspectRatio = nullptr;
    ClickLabel *lblaspectratio = nullptr;
    ToggleImage *imgSubtitles = nullptr;
    ClickLabel *lblsubtitles = nullptr;
    ToggleImage *imgDumpScripts = nullptr;
    ClickLabel *lbldumpscripts = nullptr;
    ToggleImage *imgWriteIni = nullptr;
    ClickLabel *lblwriteini = nullptr;
    ToggleImage *imgCloseOnRun = nullptr;
    ClickLabel *lblcloseonrun = nullptr;

    QPushButton *btnbrowse = nullptr;
    QPushButton *btnUpdate = nullptr;
    QPushButton *btnclear = nullptr;
    QPushButton *btnShortcut = nullptr;
    QPushButton *btnrun = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *MenuScummVMReadMe = nullptr;
    QAction *MenuRavoltReadme = nullptr;
    QAction *MenuScummVMHomepage = nullptr;
    QAction *MenuRavoltHomepage = nullptr;
    QAction *MenuScummVMIni = nullptr;
    QAction *MenuCheckForUpdate = nullptr;
    QAction *MenuUpdateGlyphs = nullptr;
    QAction *MenuOptions = nullptr;
    QAction *MenuGameManager = nullptr;
    QAction *MenuAddGames = nullptr;
    QAction *MenuAddGameFolder = nullptr;
    QAction *MenuAdditionalTools = nullptr;
    QAction *MenuScheduleUpdates = nullptr;
    QAction *MenuDailyBuild = nullptr;
    QAction *MenuStableBuild = nullptr;

    TrayIcon *m_trayIcon = nullptr;
    BalloonHint *m_balloonHint = nullptr;
    FolderDetection *m_folderDetection = nullptr;
    SaveListing *m_saveListing = nullptr;
};
