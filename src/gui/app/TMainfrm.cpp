#include "app/gui/TMainfrm.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/DropDownWidth.h"
#include "catalogue/GameFilter.h"
#include "launch/FolderDetection.h"
#include "launch/InstalledScummVM.h"
#include "launch/LaunchOptions.h"
#include "launch/SaveListing.h"
#include "platform/CdDrives.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"
#include "update/gui/DownloadProgressWindow.h"
#include "widgets/BalloonHint.h"
#include "widgets/ClickLabel.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NewControl.h"
#include "widgets/Pictures.h"
#include "widgets/ShowingFailures.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrackBar.h"
#include "widgets/TrayIcon.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <tuple>

namespace
{

ImageListBox *imageBox(QWidget *parent, const char *name, QRect geometry, const QString &hint)
{
    auto *box = Named(new ImageListBox(parent), name);
    box->setImageSet(&Pictures::secondImageInSet, Pictures::secondImageSize);
    box->setGeometry(geometry);
    box->setToolTip(hint);
    return box;
}

// A slider over `range`, at its default, for the option `what`.
TrackBar *trackBar(
    QWidget *parent, const char *name, int left, int top, TLaunchSettings::SliderRange range, const char *what)
{
    auto *bar = Named(new TrackBar(parent), name);
    bar->setRange(range.minimum, range.maximum);
    bar->setValue(range.byDefault);
    bar->setGeometry(left, top, 81, 25);
    bar->setToolTip(QStringLiteral("Set the %1 %2-%3 (Default %4)")
                        .arg(QLatin1String(what))
                        .arg(range.minimum)
                        .arg(range.maximum)
                        .arg(range.byDefault));
    return bar;
}

// The hint of the label that puts the slider of `what` back to its default.
QString resetHint(TLaunchSettings::SliderRange range, const char *what)
{
    return QStringLiteral("Set the %1 back to the default setting (%2)").arg(QLatin1String(what)).arg(range.byDefault);
}

QPushButton *button(QWidget *parent, const char *name, int top, const QString &caption, const QString &hint)
{
    auto *b = NewControl<QPushButton>(parent, name, { 584, top, 95, 25 }, caption);
    b->setToolTip(hint);
    return b;
}

} // namespace

TMainfrm::TMainfrm(RunMode mode, QWidget *parent)
    : QWidget(parent)
{
    // The unattended update builds no window; every window is interactive.
    Q_UNUSED(mode);
    setObjectName(QStringLiteral("Mainfrm"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(685, 246);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    setWindowIcon(Pictures::programIcon());

    createControls();
    createMenus();
    connectControls();
    createDownloads();
    FormCreate();

    centreOnScreen();
    m_centredAt = pos();
}

void TMainfrm::centreOnScreen()
{
    // The frame is centred; before the window manager has framed the
    // window its frame is the client area.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QRect(QPoint(), frameGeometry().size()).center());
}

void TMainfrm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_centredFrame)
        return;
    // Once the window manager reports its frame, centre that instead.
    QTimer::singleShot(100, this, [this] {
        // Only while the window stands where it was centred: a window moved
        // since (by the user, or by code) stays where it was put.
        if (frameGeometry().size() != size() && !m_centredFrame && pos() == m_centredAt) {
            m_centredFrame = true;
            centreOnScreen();
        }
    });
}

TMainfrm::~TMainfrm()
{
    FinishListDropDownWidths();
}

ClickLabel *TMainfrm::addLabel(const char *name, const QString &caption, int left, int top, const QString &hint)
{
    return Named(new ClickLabel(caption, this, left, top, hint), name);
}

void TMainfrm::createControls()
{
    lblgame = addLabel("lblgame", QStringLiteral("Game"), 8, 8, QString());
    comboboxgame = Named(new ImageListBox(this), "comboboxgame");
    comboboxgame->setImageSet(
        &Pictures::glyphInSet, Pictures::glyphSize, Pictures::compatibilityGlyph(Pictures::unratedGlyph));
    comboboxgame->setGeometry(8, 24, 333, 22);
    comboboxgame->setDropDownWidth(333);
    comboboxgame->setToolTip(QStringLiteral("Select a game"));

    lblpath = addLabel("lblpath", QStringLiteral("Path"), 352, 8, QStringLiteral("Clear the game path"));
    editboxpath = NewControl<QLineEdit>(this, "editboxpath", { 352, 24, 217, 21 });

    lblgraphicsfilter = addLabel("lblgraphicsfilter", QStringLiteral("Graphics Filter"), 8, 56,
        QStringLiteral("Clear the selected Graphics Filter"));
    comboboxgraphics
        = imageBox(this, "comboboxgraphics", { 8, 72, 210, 22 }, QStringLiteral("Select a Graphics Filter"));
    comboboxgraphics->setItems(LaunchOptions::itemTexts(LaunchOptions::graphicsFilters()));

    lblsound
        = addLabel("lblsound", QStringLiteral("Sound Mode"), 8, 104, QStringLiteral("Clear the selected Sound Mode"));
    comboboxsound = imageBox(this, "comboboxsound", { 8, 120, 210, 22 },
        QStringLiteral("Select a Sound Mode. If none is selected then the appropriate sound "
                       "mode is automatically selected by ScummVM"));
    comboboxsound->setItems(LaunchOptions::itemTexts(LaunchOptions::soundModes()));

    lbllanguage
        = addLabel("lbllanguage", QStringLiteral("Language"), 8, 152, QStringLiteral("Clear the selected language"));
    comboboxlanguage = imageBox(this, "comboboxlanguage", { 8, 168, 210, 22 },
        QStringLiteral("Select a language. This option is only available for certain games"));
    comboboxlanguage->setItems(LaunchOptions::itemTexts(LaunchOptions::initialLanguages()));

    lblcddrive
        = addLabel("lblcddrive", QStringLiteral("Cd Drive"), 8, 200, QStringLiteral("Clear the selected Cd Drive"));
    comboboxcddrive
        = imageBox(this, "comboboxcddrive", { 8, 216, 66, 22 }, QStringLiteral("Select a drive to play cd-audio from"));
    lblJoystick
        = addLabel("lblJoystick", QStringLiteral("Joystick"), 79, 200, QStringLiteral("Disable Joystick control"));
    comboboxJoystick = imageBox(this, "comboboxJoystick", { 79, 216, 66, 22 },
        QStringLiteral("Select Joystick to use. If none are selected then joystick control is disabled"));
    comboboxJoystick->setItems(LaunchOptions::itemTexts(LaunchOptions::joysticks()));
    lblPlatform
        = addLabel("lblPlatform", QStringLiteral("Platform"), 152, 200, QStringLiteral("Clear the selected Platform"));
    comboboxPlatform = imageBox(
        this, "comboboxPlatform", { 151, 216, 66, 22 }, QStringLiteral("Select a platform. Pc is the default"));
    comboboxPlatform->setItems(LaunchOptions::itemTexts(LaunchOptions::platforms()));

    const TLaunchSettings::SliderRange volume = TLaunchSettings::VolumeRange;
    lblmusicvolume
        = addLabel("lblmusicvolume", QStringLiteral("Music Volume"), 256, 56, resetHint(volume, "Music Volume"));
    trackbarMusicVolume = trackBar(this, "trackbarMusicVolume", 248, 70, volume, "Music Volume");
    lblsfxvolume = addLabel("lblsfxvolume", QStringLiteral("Sfx Volume"), 256, 104, resetHint(volume, "Sfx Volume"));
    trackbarSfxVolume = trackBar(this, "trackbarSfxVolume", 248, 118, volume, "Sfx Volume");
    lblSpeechVolume
        = addLabel("lblSpeechVolume", QStringLiteral("Speech Volume"), 256, 152, resetHint(volume, "Speech Volume"));
    trackbarSpeechVolume = trackBar(this, "trackbarSpeechVolume", 248, 166, volume, "Speech Volume");
    lblmusictempo = addLabel("lblmusictempo", QStringLiteral("Music Tempo"), 352, 56,
        resetHint(TLaunchSettings::MusicTempoRange, "Music Tempo"));
    trackbarMusicTempo = trackBar(this, "trackbarMusicTempo", 344, 70, TLaunchSettings::MusicTempoRange, "Music Tempo");
    lbltalkspeed = addLabel("lbltalkspeed", QStringLiteral("Talk Speed"), 352, 104,
        resetHint(TLaunchSettings::TalkSpeedRange, "Talk Speed"));
    trackbarTalkSpeed = trackBar(this, "trackbarTalkSpeed", 344, 118, TLaunchSettings::TalkSpeedRange, "Talk Speed");
    lbldebug = addLabel("lbldebug", QStringLiteral("Debug Level"), 352, 152,
        resetHint(TLaunchSettings::DebugLevelRange, "Debug Level"));
    trackbarDebugLevel
        = trackBar(this, "trackbarDebugLevel", 344, 166, TLaunchSettings::DebugLevelRange, "Debug Level");

    lblBootParam = addLabel(
        "lblBootParam", QStringLiteral("Boot Param"), 448, 56, QStringLiteral("Clear the selected Boot Parameter"));
    comboboxBootParam = Named(new DropDownBox(this), "comboboxBootParam");
    comboboxBootParam->setEditable(true);
    comboboxBootParam->setInsertPolicy(QComboBox::NoInsert);
    comboboxBootParam->setMaxVisibleItems(10);
    comboboxBootParam->setGeometry(448, 72, 66, 21);
    comboboxBootParam->setToolTip(
        QStringLiteral("Enter or select a Boot Parameter to start at a certain point in the game"));

    lblOther = addLabel(
        "lblOther", QStringLiteral("Other Options"), 448, 104, QStringLiteral("Clear the specified options"));
    comboboxOther = Named(new QComboBox(this), "comboboxOther");
    comboboxOther->setEditable(true);
    comboboxOther->setInsertPolicy(QComboBox::NoInsert);
    comboboxOther->setMaxVisibleItems(10);
    comboboxOther->setGeometry(448, 120, 66, 21);
    comboboxOther->setToolTip(QStringLiteral("Enter or select any other command line options"));
    comboboxOther->addItems(LaunchOptions::otherOptions());
    comboboxOther->setCurrentIndex(-1);
    comboboxOther->view()->setMinimumWidth(85);
    // "--copy-protection" just fills the 85 pixels: clipped, never elided.
    comboboxOther->view()->setTextElideMode(Qt::ElideNone);

    lblloadgame = addLabel(
        "lblloadgame", QStringLiteral("Load Game"), 448, 152, QStringLiteral("Clear the selected saved game"));
    comboboxLoadGame = imageBox(this, "comboboxLoadGame", { 448, 168, 66, 22 },
        QStringLiteral("Select a saved game to load. If no saved games are available then this is disabled"));
    comboboxLoadGame->setDropDownWidth(205);

    struct ToggleSpec {
        ToggleImage **image;
        const char *imageName;
        ClickLabel **label;
        const char *labelName;
        int left, top;
        const char *caption;
        const char *hint;
        bool initial;
    };
    const ToggleSpec toggles[] = {
        { &imgFullscreen, "imgFullscreen", &lblfullscreen, "lblfullscreen", 256, 200, "Fullscreen",
            "Enable/Disable fullscreen display in ScummVM. Alt + Enter switches between fullscreen/windowed ingame",
            false },
        { &imgAspectRatio, "imgAspectRatio", &lblaspectratio, "lblaspectratio", 256, 224, "Aspect Ratio",
            "Enable/Disable Aspect Ratio Correction", true },
        { &imgSubtitles, "imgSubtitles", &lblsubtitles, "lblsubtitles", 352, 200, "Subtitles",
            "Enable/Disable Subtitles in talkie games", true },
        { &imgDumpScripts, "imgDumpScripts", &lbldumpscripts, "lbldumpscripts", 352, 224, "Dump Scripts",
            "Dumps the game's scripts to a folder called dumps in the folder where ScummVM is located", false },
        { &imgWriteIni, "imgWriteIni", &lblwriteini, "lblwriteini", 448, 200, "Save Settings",
            "Save the settings when run is clicked", false },
        { &imgCloseOnRun, "imgCloseOnRun", &lblcloseonrun, "lblcloseonrun", 448, 224, "Close On Run",
            "If enabled then ScummVM Ravolt closes and launches ScummVM with the specified settings when run is "
            "clicked",
            false },
    };
    for (const ToggleSpec &t : toggles) {
        *t.image = Named(new ToggleImage(this), t.imageName);
        (*t.image)->move(t.left, t.top);
        (*t.image)->setState(t.initial);
        *t.label
            = addLabel(t.labelName, QString::fromLatin1(t.caption), t.left + 16, t.top, QString::fromLatin1(t.hint));
    }

    btnbrowse = button(this, "btnbrowse", 22, QStringLiteral("Browse"),
        QStringLiteral("Browse for the folder with the game's datafiles in"));
    btnUpdate = button(this, "btnUpdate", 70, QStringLiteral("Update"),
        QStringLiteral("Automatically download and unpack a version of ScummVM to the current folder"));
    btnclear = button(
        this, "btnclear", 118, QStringLiteral("Clear All"), QStringLiteral("Clear the selected game's settings"));
    btnShortcut = button(this, "btnShortcut", 166, QStringLiteral("Create Shortcut"),
        QStringLiteral("Create a desktop shortcut to the game with the selected settings"));
    btnrun = button(this, "btnrun", 214, QStringLiteral("Run"), QStringLiteral("Run the game"));
}

void TMainfrm::createMenus()
{
    // The pictures are drawn when the menu first opens, not at start.
    auto item = [](QMenu *menu, const char *name, const char *caption, int picture) {
        QAction *a = Named(menu->addAction(QString::fromLatin1(caption)), name);
        if (picture >= 0)
            connect(menu, &QMenu::aboutToShow, a, [a, picture] {
                if (a->icon().isNull())
                    a->setIcon(QIcon(Pictures::secondImage(picture)));
            });
        return a;
    };

    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    MenuScummVMReadMe = item(PopupMenu1, "MenuScummVMReadMe", "ScummVM ReadMe", Pictures::Readme);
    MenuRavoltReadme = item(PopupMenu1, "MenuRavoltReadme", "Ravolt ReadMe", Pictures::Readme);
    PopupMenu1->addSeparator();
    MenuScummVMHomepage = item(PopupMenu1, "MenuScummVMHomepage", "ScummVM Homepage", Pictures::Homepage);
    MenuRavoltHomepage = item(PopupMenu1, "MenuRavoltHomepage", "ScummVM Ravolt Homepage", Pictures::Homepage);
    PopupMenu1->addSeparator();
    MenuScummVMIni = item(PopupMenu1, "MenuScummVMIni", "ScummVM.ini", Pictures::IniFile);
    PopupMenu1->addSeparator();
    MenuCheckForUpdate = item(PopupMenu1, "MenuCheckForUpdate", "Check for Update", Pictures::CheckForUpdate);
    MenuUpdateGlyphs = item(PopupMenu1, "MenuUpdateGlyphs", "Update Glyphs", Pictures::GlyphUpdate);
    PopupMenu1->addSeparator();
    MenuOptions = item(PopupMenu1, "MenuOptions", "Options", Pictures::Options);
    MenuGameManager = item(PopupMenu1, "MenuGameManager", "Game Manager", Pictures::IniFile);
    MenuAddGames = item(PopupMenu1, "MenuAddGames", "Add Games From ScummVM", Pictures::IniFile);
    MenuAddGameFolder = item(PopupMenu1, "MenuAddGameFolder", "Add a Folder of Games", Pictures::IniFile);
    MenuAdditionalTools = item(PopupMenu1, "MenuAdditionalTools", "Additional Tools", Pictures::AdditionalTools);
    MenuScheduleUpdates = item(PopupMenu1, "MenuScheduleUpdates", "Schedule Updates", Pictures::Schedule);

    PopupMenu2 = Named(new QMenu(this), "PopupMenu2");
    MenuDailyBuild = item(PopupMenu2, "MenuDailyBuild", "Daily Build", -1);
    MenuStableBuild = item(PopupMenu2, "MenuStableBuild", "Stable Build", -1);

    PopupMenu4 = Named(new QMenu(this), "PopupMenu4");
    for (const Catalogue::GameFilterInfo &f : Catalogue::gameFilters()) {
        QAction *a = Named(PopupMenu4->addAction(QString::fromLatin1(f.menuCaption)), f.menuItemName);
        a->setCheckable(true);
        m_filterActions.append(a);
        connect(a, &QAction::triggered, this,
            [this, code = f.code] { RunShowingFailures(this, [&] { applyFilter(code); }); });
    }

    m_balloonHint = new BalloonHint(this);
    m_folderDetection = new FolderDetection(this);
    m_saveListing = new SaveListing(this);
    m_trayIcon = new TrayIcon(this);
    m_trayIcon->setMenu(PopupMenu1);
}

void TMainfrm::connectControls()
{
    connect(comboboxgame, &QComboBox::activated, this, ShowingFailures(this, &TMainfrm::comboboxgameChange));
    connect(
        comboboxgame, &ImageListBox::aboutToShowPopup, this, ShowingFailures(this, &TMainfrm::comboboxgameDropDown));
    connect(lblgame, &ClickLabel::clicked, this, ShowingFailures(this, &TMainfrm::lblgameClick));

    auto reset = [this](ClickLabel *label, auto action) {
        connect(label, &ClickLabel::clicked, this, [this, action] { RunShowingFailures(this, action); });
    };
    reset(lblpath, [this] { editboxpath->clear(); });
    reset(lblgraphicsfilter, [this] { comboboxgraphics->setCurrentIndex(-1); });
    reset(lblsound, [this] { comboboxsound->setCurrentIndex(0); });
    reset(lbllanguage, [this] { comboboxlanguage->setCurrentIndex(-1); });
    reset(lblcddrive, [this] { comboboxcddrive->setCurrentIndex(-1); });
    reset(lblJoystick, [this] { comboboxJoystick->setCurrentIndex(-1); });
    reset(lblPlatform, [this] { comboboxPlatform->setCurrentIndex(-1); });
    for (auto [label, bar, range] : { std::tuple { lblmusicvolume, trackbarMusicVolume, TLaunchSettings::VolumeRange },
             std::tuple { lblsfxvolume, trackbarSfxVolume, TLaunchSettings::VolumeRange },
             std::tuple { lblSpeechVolume, trackbarSpeechVolume, TLaunchSettings::VolumeRange },
             std::tuple { lblmusictempo, trackbarMusicTempo, TLaunchSettings::MusicTempoRange },
             std::tuple { lbltalkspeed, trackbarTalkSpeed, TLaunchSettings::TalkSpeedRange },
             std::tuple { lbldebug, trackbarDebugLevel, TLaunchSettings::DebugLevelRange } })
        reset(label, [bar = bar, value = range.byDefault] { bar->setValue(value); });
    reset(lblBootParam, [this] { lblBootParamClick(); });
    reset(lblOther, [this] {
        comboboxOther->setCurrentIndex(-1);
        comboboxOther->setEditText(QString());
    });
    reset(lblloadgame, [this] { comboboxLoadGame->setCurrentIndex(-1); });
    reset(lblfullscreen, [this] { imgFullscreen->flip(); });
    reset(lblaspectratio, [this] { imgAspectRatio->flip(); });
    reset(lblsubtitles, [this] { imgSubtitles->flip(); });
    reset(lbldumpscripts, [this] { lbldumpscriptsClick(); });
    reset(lblwriteini, [this] { lblwriteiniClick(); });
    reset(lblcloseonrun, [this] { lblcloseonrunClick(); });

    connect(comboboxBootParam, &DropDownBox::aboutToShowPopup, this,
        ShowingFailures(this, &TMainfrm::comboboxBootParamDropDown));
    comboboxBootParam->installEventFilter(this);
    comboboxBootParam->lineEdit()->installEventFilter(this);

    connect(btnbrowse, &QPushButton::clicked, this, ShowingFailures(this, &TMainfrm::btnbrowseClick));
    connect(m_folderDetection, &FolderDetection::detected, this, &TMainfrm::browsedFolderDetected);
    connect(m_saveListing, &SaveListing::listed, this, &TMainfrm::savedGamesListed);
    connect(btnUpdate, &QPushButton::clicked, this, ShowingFailures(this, &TMainfrm::btnUpdateClick));
    connect(btnclear, &QPushButton::clicked, this, ShowingFailures(this, &TMainfrm::btnclearClick));
    connect(btnShortcut, &QPushButton::clicked, this, ShowingFailures(this, &TMainfrm::btnShortcutClick));
    connect(btnrun, &QPushButton::clicked, this, ShowingFailures(this, &TMainfrm::btnrunClick));

    connect(MenuScummVMHomepage, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuScummVMHomepageClick));
    connect(MenuRavoltHomepage, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuRavoltHomepageClick));
    connect(MenuScummVMIni, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuScummVMIniClick));
    connect(MenuScummVMReadMe, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuScummVMReadMeClick));
    connect(MenuRavoltReadme, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuRavoltReadmeClick));
    connect(MenuAdditionalTools, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuAdditionalToolsClick));
    connect(MenuGameManager, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuGameManagerClick));
    connect(MenuAddGames, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuAddGamesClick));
    connect(MenuAddGameFolder, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuAddGameFolderClick));
    connect(MenuScheduleUpdates, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuScheduleUpdatesClick));
    connect(MenuOptions, &QAction::triggered, this, ShowingFailures(this, &TMainfrm::MenuOptionsClick));
    connect(m_trayIcon, &TrayIcon::restoreRequested, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
}

void TMainfrm::requestEnd()
{
    // The loop is not running yet: the request is delivered when it starts.
    m_endRequested = true;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TMainfrm::FormCreate()
{
    Preferences::ensureKeys();

    if (Catalogue::EnsureCatalogueFile() == Catalogue::EnsureResult::Failed) {
        MessageBoxes::plain(
            this, QString(Catalogue::CreateFailedMessage).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        requestEnd();
    }

    applyFilter(0);

    imgWriteIni->setState(Preferences::controlState(Preferences::alwayswriteini, imgWriteIni->state()));
    imgCloseOnRun->setState(Preferences::controlState(Preferences::closeonrun, imgCloseOnRun->state()));
    if (const std::optional<int> glyphs = Preferences::read(Preferences::glyphversion);
        glyphs && *glyphs < AppVersion::Number)
        QFile::remove(Paths::launcherFile(QStringLiteral("Glyphs.htm")));

    comboboxBootParam->setCompleter(nullptr);
    comboboxOther->setCompleter(nullptr);

    setWindowTitle(AppVersion::caption());
    m_trayIcon->setHint(AppVersion::caption());

    for (TrackBar *bar : { trackbarSpeechVolume, trackbarMusicVolume, trackbarSfxVolume, trackbarMusicTempo,
             trackbarTalkSpeed, trackbarDebugLevel })
        bar->clipInset(2);

    m_cdDrives = CdDrives::list();
    QStringList drives;
    for (const QString &drive : m_cdDrives)
        drives.append(LaunchOptions::cdDriveItemText(drive));
    comboboxcddrive->setItems(drives);
}

void TMainfrm::contextMenuEvent(QContextMenuEvent *event)
{
    // The launcher's menu is also here, for desktops without a tray.
    if (childAt(event->pos()) == nullptr)
        PopupMenu1->popup(event->globalPos());
}
