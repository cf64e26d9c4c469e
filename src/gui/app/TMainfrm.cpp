/*
 * Builds the launcher's main window by hand at fixed pixel positions, wires its controls and menus
 * to handlers, and loads the saved preferences. The constructor runs the steps in order: controls,
 * menus and helper objects are created first, then named, then connected, and the start values
 * come last, because later steps dereference pointers set by earlier ones. Button, menu and label
 * clicks pass through guarded(), which turns an AppError into a message box. Widgets, menus and
 * helpers are children of the window, so Qt deletes them and the members are plain pointers.
 */
#include "app/gui/TMainfrm.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/DropDownWidth.h"
#include "catalogue/GameFilter.h"
#include "launch/FolderDetection.h"
#include "launch/InstalledScummVM.h"
#include "launch/LaunchOptions.h"
#include "launch/SaveListing.h"
#include "platform/AppError.h"
#include "platform/CdDrives.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"
#include "update/gui/DownloadProgressWindow.h"
#include "widgets/BalloonHint.h"
#include "widgets/ClickLabel.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Pictures.h"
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

// The items are left to the caller, because not every list is known while the controls are
// created: the drives, for one, are filled in by FormCreate.
ImageListBox *imageBox(QWidget *parent, QRect geometry, const QString &hint)
{
    auto *box = new ImageListBox(parent);
    box->setImageSet(&Pictures::secondImageInSet, Pictures::secondImageSize);
    box->setGeometry(geometry);
    box->setToolTip(hint);
    return box;
}

// A slider over `range`, at its default, for the option `what`.
TrackBar *trackBar(QWidget *parent, int left, int top, TLaunchSettings::SliderRange range, const char *what)
{
    auto *bar = new TrackBar(parent);
    bar->setRange(range.minimum, range.maximum);
    bar->setValue(range.byDefault);
    bar->setGeometry(left, top, 81, 25);
    // Each arg() call fills the lowest marker still left, so the order of the calls matters. A
    // range of 0 to 10 with default 5 would read "Set the Talk Speed 0-10 (Default 5)".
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
    // The number comes from the same byDefault that connectControls writes to the slider on a
    // click. A slider's range is therefore named in three places, its hint, its bar and its reset,
    // and they must stay the same for the hint to be true.
    return QStringLiteral("Set the %1 back to the default setting (%2)").arg(QLatin1String(what)).arg(range.byDefault);
}

// All buttons share one column: 584 plus 95 ends at 679 in a window 685 wide. The callers' tops
// step by 48, from 22 to 214, so the last button ends at 239 of 246 and another would not fit
// below it.
QPushButton *button(QWidget *parent, int top, const QString &caption, const QString &hint)
{
    auto *b = new QPushButton(caption, parent);
    b->setGeometry(584, top, 95, 25);
    b->setToolTip(hint);
    return b;
}

} // namespace

// createMenus also makes the folder detection, the save listing and the tray icon, so it must come
// before nameControls and connectControls, which use its results. The position is set last, once
// the window has its fixed size.
TMainfrm::TMainfrm(RunMode mode, QWidget *parent)
    : QWidget(parent)
{
    // The unattended update builds no window; every window is interactive.
    Q_UNUSED(mode);
    // Startup's createWindows copies this name into its creation order straight after
    // construction, so it has to be set here.
    setObjectName(QStringLiteral("Mainfrm"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(685, 246);
    QFont tahoma(QStringLiteral("Tahoma"));
    // Given in pixels, like the control positions, so that the text does not outgrow its boxes
    // when the screen's DPI changes. Startup later replaces the family only, and this size stays.
    tahoma.setPixelSize(11);
    setFont(tahoma);
    setWindowIcon(Pictures::programIcon());

    createControls();
    createMenus();
    nameControls();
    connectControls();
    createDownloads();
    FormCreate();

    centreOnScreen();
    // Remembered for showEvent, which compares it with the current position to tell whether the
    // window has been moved since.
    m_centredAt = pos();
}

// Puts the middle of the frame on the middle of the usable screen. With 1920 x 1040 usable pixels
// at the origin the screen's centre is (959, 519), that of a 685 x 246 window is (342, 122), and
// the window moves to (617, 397). Without a primary screen it stays where it is.
void TMainfrm::centreOnScreen()
{
    // The frame is centred; before the window manager has framed the
    // window its frame is the client area.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QRect(QPoint(), frameGeometry().size()).center());
}

// Each show starts a check 100 ms later until one of them has centred the frame. If no frame is
// reported by then, or the window has been moved, the flag stays false and the next show tries
// again. The timer has the window as its context, so it cannot fire after the window is gone.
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
            // Set before moving, so that a second check still pending from another show does not
            // move the window again.
            m_centredFrame = true;
            centreOnScreen();
        }
    });
}

TMainfrm::~TMainfrm()
{
    // Called in the destructor's body, while the child controls still exist; QWidget's own
    // destructor deletes them afterwards.
    FinishListDropDownWidths();
}

// The label does nothing by itself. What its hint promises is wired to its clicked signal in
// connectControls, so a new label needs an entry there as well.
ClickLabel *TMainfrm::addLabel(const QString &caption, int left, int top, const QString &hint)
{
    return new ClickLabel(caption, this, left, top, hint);
}

// No layout manager is involved: every rectangle is in pixels of the fixed client area, so
// enlarging one control means moving its neighbours by hand. Qt derives the default tab order from
// the order of creation, so moving a block also changes how the Tab key walks through the window.
void TMainfrm::createControls()
{
    lblgame = addLabel(QStringLiteral("Game"), 8, 8, QString());
    // Built by hand and not with imageBox, because its pictures are the compatibility glyphs, with
    // their own size and with the unrated glyph given as a third argument.
    comboboxgame = new ImageListBox(this);
    comboboxgame->setImageSet(
        &Pictures::glyphInSet, Pictures::glyphSize, Pictures::compatibilityGlyph(Pictures::unratedGlyph));
    comboboxgame->setGeometry(8, 24, 333, 22);
    comboboxgame->setDropDownWidth(333);
    comboboxgame->setToolTip(QStringLiteral("Select a game"));

    lblpath = addLabel(QStringLiteral("Path"), 352, 8, QStringLiteral("Clear the game path"));
    editboxpath = new QLineEdit(this);
    editboxpath->setGeometry(352, 24, 217, 21);

    lblgraphicsfilter
        = addLabel(QStringLiteral("Graphics Filter"), 8, 56, QStringLiteral("Clear the selected Graphics Filter"));
    comboboxgraphics = imageBox(this, { 8, 72, 210, 22 }, QStringLiteral("Select a Graphics Filter"));
    comboboxgraphics->setItems(LaunchOptions::itemTexts(LaunchOptions::graphicsFilters()));

    lblsound = addLabel(QStringLiteral("Sound Mode"), 8, 104, QStringLiteral("Clear the selected Sound Mode"));
    comboboxsound = imageBox(this, { 8, 120, 210, 22 },
        QStringLiteral("Select a Sound Mode. If none is selected then the appropriate sound "
                       "mode is automatically selected by ScummVM"));
    comboboxsound->setItems(LaunchOptions::itemTexts(LaunchOptions::soundModes()));

    lbllanguage = addLabel(QStringLiteral("Language"), 8, 152, QStringLiteral("Clear the selected language"));
    comboboxlanguage = imageBox(this, { 8, 168, 210, 22 },
        QStringLiteral("Select a language. This option is only available for certain games"));
    comboboxlanguage->setItems(LaunchOptions::itemTexts(LaunchOptions::initialLanguages()));

    lblcddrive = addLabel(QStringLiteral("Cd Drive"), 8, 200, QStringLiteral("Clear the selected Cd Drive"));
    // Stays without items until FormCreate has listed the drives.
    comboboxcddrive = imageBox(this, { 8, 216, 66, 22 }, QStringLiteral("Select a drive to play cd-audio from"));
    lblJoystick = addLabel(QStringLiteral("Joystick"), 79, 200, QStringLiteral("Disable Joystick control"));
    comboboxJoystick = imageBox(this, { 79, 216, 66, 22 },
        QStringLiteral("Select Joystick to use. If none are selected then joystick control is disabled"));
    comboboxJoystick->setItems(LaunchOptions::itemTexts(LaunchOptions::joysticks()));
    lblPlatform = addLabel(QStringLiteral("Platform"), 152, 200, QStringLiteral("Clear the selected Platform"));
    comboboxPlatform = imageBox(this, { 151, 216, 66, 22 }, QStringLiteral("Select a platform. Pc is the default"));
    comboboxPlatform->setItems(LaunchOptions::itemTexts(LaunchOptions::platforms()));

    const TLaunchSettings::SliderRange volume = TLaunchSettings::VolumeRange;
    lblmusicvolume = addLabel(QStringLiteral("Music Volume"), 256, 56, resetHint(volume, "Music Volume"));
    trackbarMusicVolume = trackBar(this, 248, 70, volume, "Music Volume");
    lblsfxvolume = addLabel(QStringLiteral("Sfx Volume"), 256, 104, resetHint(volume, "Sfx Volume"));
    trackbarSfxVolume = trackBar(this, 248, 118, volume, "Sfx Volume");
    lblSpeechVolume = addLabel(QStringLiteral("Speech Volume"), 256, 152, resetHint(volume, "Speech Volume"));
    trackbarSpeechVolume = trackBar(this, 248, 166, volume, "Speech Volume");
    lblmusictempo
        = addLabel(QStringLiteral("Music Tempo"), 352, 56, resetHint(TLaunchSettings::MusicTempoRange, "Music Tempo"));
    trackbarMusicTempo = trackBar(this, 344, 70, TLaunchSettings::MusicTempoRange, "Music Tempo");
    lbltalkspeed
        = addLabel(QStringLiteral("Talk Speed"), 352, 104, resetHint(TLaunchSettings::TalkSpeedRange, "Talk Speed"));
    trackbarTalkSpeed = trackBar(this, 344, 118, TLaunchSettings::TalkSpeedRange, "Talk Speed");
    lbldebug
        = addLabel(QStringLiteral("Debug Level"), 352, 152, resetHint(TLaunchSettings::DebugLevelRange, "Debug Level"));
    trackbarDebugLevel = trackBar(this, 344, 166, TLaunchSettings::DebugLevelRange, "Debug Level");

    lblBootParam = addLabel(QStringLiteral("Boot Param"), 448, 56, QStringLiteral("Clear the selected Boot Parameter"));
    comboboxBootParam = new DropDownBox(this);
    comboboxBootParam->setEditable(true);
    // By default an editable combo box adds typed text to its list when Enter is pressed. With
    // NoInsert the text stays in the edit field and the list keeps only its own entries.
    comboboxBootParam->setInsertPolicy(QComboBox::NoInsert);
    comboboxBootParam->setMaxVisibleItems(10);
    comboboxBootParam->setGeometry(448, 72, 66, 21);
    comboboxBootParam->setToolTip(
        QStringLiteral("Enter or select a Boot Parameter to start at a certain point in the game"));

    lblOther = addLabel(QStringLiteral("Other Options"), 448, 104, QStringLiteral("Clear the specified options"));
    comboboxOther = new QComboBox(this);
    comboboxOther->setEditable(true);
    comboboxOther->setInsertPolicy(QComboBox::NoInsert);
    comboboxOther->setMaxVisibleItems(10);
    comboboxOther->setGeometry(448, 120, 66, 21);
    comboboxOther->setToolTip(QStringLiteral("Enter or select any other command line options"));
    comboboxOther->addItems(LaunchOptions::otherOptions());
    // Adding items to an empty QComboBox selects the first one. Without this line the window would
    // start with an extra command line option already chosen.
    comboboxOther->setCurrentIndex(-1);
    comboboxOther->view()->setMinimumWidth(85);
    // "--copy-protection" just fills the 85 pixels: clipped, never elided.
    comboboxOther->view()->setTextElideMode(Qt::ElideNone);

    lblloadgame = addLabel(QStringLiteral("Load Game"), 448, 152, QStringLiteral("Clear the selected saved game"));
    comboboxLoadGame = imageBox(this, { 448, 168, 66, 22 },
        QStringLiteral("Select a saved game to load. If no saved games are available then this is disabled"));
    // The open list is wider than its 66 pixel box, to give longer texts room; from 448 it reaches
    // to 653, still within the window's width.
    comboboxLoadGame->setDropDownWidth(205);

    // One row per picture and label pair. The first two fields are the addresses of the window's
    // members, so that the loop below can create the objects and store them there.
    struct ToggleSpec {
        ToggleImage **image;
        ClickLabel **label;
        int left, top;
        const char *caption;
        const char *hint;
        // Only the state at creation: for Save Settings and Close On Run, FormCreate sets the
        // state again from the preferences.
        bool initial;
    };
    const ToggleSpec toggles[] = {
        { &imgFullscreen, &lblfullscreen, 256, 200, "Fullscreen",
            "Enable/Disable fullscreen display in ScummVM. Alt + Enter switches between fullscreen/windowed ingame",
            false },
        { &imgAspectRatio, &lblaspectratio, 256, 224, "Aspect Ratio", "Enable/Disable Aspect Ratio Correction", true },
        { &imgSubtitles, &lblsubtitles, 352, 200, "Subtitles", "Enable/Disable Subtitles in talkie games", true },
        { &imgDumpScripts, &lbldumpscripts, 352, 224, "Dump Scripts",
            "Dumps the game's scripts to a folder called dumps in the folder where ScummVM is located", false },
        { &imgWriteIni, &lblwriteini, 448, 200, "Save Settings", "Save the settings when run is clicked", false },
        { &imgCloseOnRun, &lblcloseonrun, 448, 224, "Close On Run",
            "If enabled then ScummVM Ravolt closes and launches ScummVM with the specified settings when run is "
            "clicked",
            false },
    };
    // The label starts 16 pixels to the right of its picture and at the same top, so Fullscreen
    // has its picture at 256 and its text at 272.
    for (const ToggleSpec &t : toggles) {
        *t.image = new ToggleImage(this);
        (*t.image)->move(t.left, t.top);
        (*t.image)->setState(t.initial);
        *t.label = addLabel(QString::fromLatin1(t.caption), t.left + 16, t.top, QString::fromLatin1(t.hint));
    }

    btnbrowse = button(
        this, 22, QStringLiteral("Browse"), QStringLiteral("Browse for the folder with the game's datafiles in"));
    btnUpdate = button(this, 70, QStringLiteral("Update"),
        QStringLiteral("Automatically download and unpack a version of ScummVM to the current folder"));
    btnclear = button(this, 118, QStringLiteral("Clear All"), QStringLiteral("Clear the selected game's settings"));
    btnShortcut = button(this, 166, QStringLiteral("Create Shortcut"),
        QStringLiteral("Create a desktop shortcut to the game with the selected settings"));
    btnrun = button(this, 214, QStringLiteral("Run"), QStringLiteral("Run the game"));
}

// Builds three menus. PopupMenu1 serves both the tray icon and a right click on the window,
// PopupMenu2 offers the two builds, and PopupMenu4 gets one entry for each filter in the
// catalogue's table.
void TMainfrm::createMenus()
{
    // The pictures are drawn when the menu first opens, not at start.
    auto item = [](QMenu *menu, const char *caption, int picture) {
        QAction *a = menu->addAction(QString::fromLatin1(caption));
        // A negative picture number means an entry without a picture, as for the two builds.
        // aboutToShow comes before the menu appears, so the icon is in place when it is first
        // seen.
        if (picture >= 0)
            connect(menu, &QMenu::aboutToShow, a, [a, picture] {
                // The signal comes at each opening, but once the icon is set this test fails and
                // nothing is drawn again.
                if (a->icon().isNull())
                    a->setIcon(QIcon(Pictures::secondImage(picture)));
            });
        return a;
    };

    PopupMenu1 = new QMenu(this);
    MenuScummVMReadMe = item(PopupMenu1, "ScummVM ReadMe", Pictures::Readme);
    MenuRavoltReadme = item(PopupMenu1, "Ravolt ReadMe", Pictures::Readme);
    PopupMenu1->addSeparator();
    MenuScummVMHomepage = item(PopupMenu1, "ScummVM Homepage", Pictures::Homepage);
    MenuRavoltHomepage = item(PopupMenu1, "ScummVM Ravolt Homepage", Pictures::Homepage);
    PopupMenu1->addSeparator();
    MenuScummVMIni = item(PopupMenu1, "ScummVM.ini", Pictures::IniFile);
    PopupMenu1->addSeparator();
    MenuCheckForUpdate = item(PopupMenu1, "Check for Update", Pictures::CheckForUpdate);
    MenuUpdateGlyphs = item(PopupMenu1, "Update Glyphs", Pictures::GlyphUpdate);
    PopupMenu1->addSeparator();
    MenuOptions = item(PopupMenu1, "Options", Pictures::Options);
    MenuGameManager = item(PopupMenu1, "Game Manager", Pictures::IniFile);
    MenuAddGames = item(PopupMenu1, "Add Games From ScummVM", Pictures::IniFile);
    MenuAddGameFolder = item(PopupMenu1, "Add a Folder of Games", Pictures::IniFile);
    MenuAdditionalTools = item(PopupMenu1, "Additional Tools", Pictures::AdditionalTools);
    MenuScheduleUpdates = item(PopupMenu1, "Schedule Updates", Pictures::Schedule);

    PopupMenu2 = new QMenu(this);
    MenuDailyBuild = item(PopupMenu2, "Daily Build", -1);
    MenuStableBuild = item(PopupMenu2, "Stable Build", -1);

    PopupMenu4 = new QMenu(this);
    // The filter's code is copied into the connection, because the loop variable is gone by the
    // time the entry is clicked. The inner lambda may capture by reference, as guarded() runs it
    // at once.
    for (const Catalogue::GameFilterInfo &f : Catalogue::gameFilters()) {
        QAction *a = PopupMenu4->addAction(QString::fromLatin1(f.menuCaption));
        a->setObjectName(QString::fromLatin1(f.menuItemName));
        // The entries are in no QActionGroup, so Qt changes only the check mark of the clicked one
        // and does not clear the others.
        a->setCheckable(true);
        // Kept in the order of gameFilters(), so an index into one list fits the other.
        m_filterActions.append(a);
        connect(a, &QAction::triggered, this, [this, code = f.code] { guarded([&] { applyFilter(code); }); });
    }

    m_balloonHint = new BalloonHint(this);
    // This object and the next are connected by connectControls, so they must exist before it
    // runs.
    m_folderDetection = new FolderDetection(this);
    m_saveListing = new SaveListing(this);
    m_trayIcon = new TrayIcon(this);
    m_trayIcon->setMenu(PopupMenu1);
}

// Gives each object the name of its member, for lookups by object name such as findChild. The
// strings are separate from the members: renaming a member leaves its object name as it was. The
// filter entries are not listed here, since createMenus names them from the table.
void TMainfrm::nameControls()
{
    // The list copies the pointers as they are now, and each is dereferenced below, so a control
    // added here must have been created by createControls or createMenus.
    for (auto [control, name] : std::initializer_list<std::pair<QObject *, const char *>> {
             { comboboxgame, "comboboxgame" },
             { lblgame, "lblgame" },
             { PopupMenu4, "PopupMenu4" },
             { editboxpath, "editboxpath" },
             { lblpath, "lblpath" },
             { comboboxgraphics, "comboboxgraphics" },
             { lblgraphicsfilter, "lblgraphicsfilter" },
             { comboboxsound, "comboboxsound" },
             { lblsound, "lblsound" },
             { comboboxlanguage, "comboboxlanguage" },
             { lbllanguage, "lbllanguage" },
             { comboboxcddrive, "comboboxcddrive" },
             { lblcddrive, "lblcddrive" },
             { comboboxJoystick, "comboboxJoystick" },
             { lblJoystick, "lblJoystick" },
             { comboboxPlatform, "comboboxPlatform" },
             { lblPlatform, "lblPlatform" },
             { trackbarMusicVolume, "trackbarMusicVolume" },
             { lblmusicvolume, "lblmusicvolume" },
             { trackbarSfxVolume, "trackbarSfxVolume" },
             { lblsfxvolume, "lblsfxvolume" },
             { trackbarSpeechVolume, "trackbarSpeechVolume" },
             { lblSpeechVolume, "lblSpeechVolume" },
             { trackbarMusicTempo, "trackbarMusicTempo" },
             { lblmusictempo, "lblmusictempo" },
             { trackbarTalkSpeed, "trackbarTalkSpeed" },
             { lbltalkspeed, "lbltalkspeed" },
             { trackbarDebugLevel, "trackbarDebugLevel" },
             { lbldebug, "lbldebug" },
             { comboboxBootParam, "comboboxBootParam" },
             { lblBootParam, "lblBootParam" },
             { comboboxOther, "comboboxOther" },
             { lblOther, "lblOther" },
             { comboboxLoadGame, "comboboxLoadGame" },
             { lblloadgame, "lblloadgame" },
             { imgFullscreen, "imgFullscreen" },
             { lblfullscreen, "lblfullscreen" },
             { imgAspectRatio, "imgAspectRatio" },
             { lblaspectratio, "lblaspectratio" },
             { imgSubtitles, "imgSubtitles" },
             { lblsubtitles, "lblsubtitles" },
             { imgDumpScripts, "imgDumpScripts" },
             { lbldumpscripts, "lbldumpscripts" },
             { imgWriteIni, "imgWriteIni" },
             { lblwriteini, "lblwriteini" },
             { imgCloseOnRun, "imgCloseOnRun" },
             { lblcloseonrun, "lblcloseonrun" },
             { btnbrowse, "btnbrowse" },
             { btnUpdate, "btnUpdate" },
             { btnclear, "btnclear" },
             { btnShortcut, "btnShortcut" },
             { btnrun, "btnrun" },
             { PopupMenu1, "PopupMenu1" },
             { PopupMenu2, "PopupMenu2" },
             { MenuScummVMReadMe, "MenuScummVMReadMe" },
             { MenuRavoltReadme, "MenuRavoltReadme" },
             { MenuScummVMHomepage, "MenuScummVMHomepage" },
             { MenuRavoltHomepage, "MenuRavoltHomepage" },
             { MenuScummVMIni, "MenuScummVMIni" },
             { MenuCheckForUpdate, "MenuCheckForUpdate" },
             { MenuUpdateGlyphs, "MenuUpdateGlyphs" },
             { MenuOptions, "MenuOptions" },
             { MenuGameManager, "MenuGameManager" },
             { MenuAddGames, "MenuAddGames" },
             { MenuAddGameFolder, "MenuAddGameFolder" },
             { MenuAdditionalTools, "MenuAdditionalTools" },
             { MenuScheduleUpdates, "MenuScheduleUpdates" },
             { MenuDailyBuild, "MenuDailyBuild" },
             { MenuStableBuild, "MenuStableBuild" },
         })
        control->setObjectName(QString::fromLatin1(name));
}

void TMainfrm::connectControls()
{
    // QComboBox sends activated only when the user picks an entry, not when code calls
    // setCurrentIndex. Code that changes the game has to call the handler itself if it wants the
    // same effect.
    connect(comboboxgame, &QComboBox::activated, this, handler(&TMainfrm::comboboxgameChange));
    connect(comboboxgame, &ImageListBox::aboutToShowPopup, this, handler(&TMainfrm::comboboxgameDropDown));
    connect(lblgame, &ClickLabel::clicked, this, handler(&TMainfrm::lblgameClick));

    // Connects a label's click to a small action run inside guarded(). The action is copied into
    // the connection, so it may hold values but no references to locals of this method.
    auto reset = [this](ClickLabel *label, auto action) {
        connect(label, &ClickLabel::clicked, this, [this, action] { guarded(action); });
    };
    reset(lblpath, [this] { editboxpath->clear(); });
    reset(lblgraphicsfilter, [this] { comboboxgraphics->setCurrentIndex(-1); });
    // Goes back to the first entry, whereas the other boxes reset here go to -1, which is no
    // selection.
    reset(lblsound, [this] { comboboxsound->setCurrentIndex(0); });
    reset(lbllanguage, [this] { comboboxlanguage->setCurrentIndex(-1); });
    reset(lblcddrive, [this] { comboboxcddrive->setCurrentIndex(-1); });
    reset(lblJoystick, [this] { comboboxJoystick->setCurrentIndex(-1); });
    reset(lblPlatform, [this] { comboboxPlatform->setCurrentIndex(-1); });
    // Pairs each slider with its label and range, so one loop makes all six resets. The bar and
    // the default are copied into new captures because a C++17 lambda cannot capture a structured
    // binding by name.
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
        // The box is editable, so it can hold typed text that matches no entry; the text is
        // therefore cleared along with the selection.
        comboboxOther->setEditText(QString());
    });
    reset(lblloadgame, [this] { comboboxLoadGame->setCurrentIndex(-1); });
    reset(lblfullscreen, [this] { imgFullscreen->flip(); });
    reset(lblaspectratio, [this] { imgAspectRatio->flip(); });
    reset(lblsubtitles, [this] { imgSubtitles->flip(); });
    // This label and the two after it call their own click methods, while the three before simply
    // flip their picture.
    reset(lbldumpscripts, [this] { lbldumpscriptsClick(); });
    reset(lblwriteini, [this] { lblwriteiniClick(); });
    reset(lblcloseonrun, [this] { lblcloseonrunClick(); });

    connect(comboboxBootParam, &DropDownBox::aboutToShowPopup, this, handler(&TMainfrm::comboboxBootParamDropDown));
    comboboxBootParam->installEventFilter(this);
    // The edit field of an editable combo box is a widget of its own that receives its own key and
    // mouse events, so a filter on the box alone would miss them.
    comboboxBootParam->lineEdit()->installEventFilter(this);

    // clicked and triggered also carry a checked flag. The function from handler() takes no
    // arguments, and Qt drops the flag.
    connect(btnbrowse, &QPushButton::clicked, this, handler(&TMainfrm::btnbrowseClick));
    // This signal and the next go straight to their members and not through guarded(), so those
    // methods have to deal with an AppError themselves.
    connect(m_folderDetection, &FolderDetection::detected, this, &TMainfrm::browsedFolderDetected);
    connect(m_saveListing, &SaveListing::listed, this, &TMainfrm::savedGamesListed);
    connect(btnUpdate, &QPushButton::clicked, this, handler(&TMainfrm::btnUpdateClick));
    connect(btnclear, &QPushButton::clicked, this, handler(&TMainfrm::btnclearClick));
    connect(btnShortcut, &QPushButton::clicked, this, handler(&TMainfrm::btnShortcutClick));
    connect(btnrun, &QPushButton::clicked, this, handler(&TMainfrm::btnrunClick));

    connect(MenuScummVMHomepage, &QAction::triggered, this, handler(&TMainfrm::MenuScummVMHomepageClick));
    connect(MenuRavoltHomepage, &QAction::triggered, this, handler(&TMainfrm::MenuRavoltHomepageClick));
    connect(MenuScummVMIni, &QAction::triggered, this, handler(&TMainfrm::MenuScummVMIniClick));
    connect(MenuScummVMReadMe, &QAction::triggered, this, handler(&TMainfrm::MenuScummVMReadMeClick));
    connect(MenuRavoltReadme, &QAction::triggered, this, handler(&TMainfrm::MenuRavoltReadmeClick));
    connect(MenuAdditionalTools, &QAction::triggered, this, handler(&TMainfrm::MenuAdditionalToolsClick));
    connect(MenuGameManager, &QAction::triggered, this, handler(&TMainfrm::MenuGameManagerClick));
    connect(MenuAddGames, &QAction::triggered, this, handler(&TMainfrm::MenuAddGamesClick));
    connect(MenuAddGameFolder, &QAction::triggered, this, handler(&TMainfrm::MenuAddGameFolderClick));
    connect(MenuScheduleUpdates, &QAction::triggered, this, handler(&TMainfrm::MenuScheduleUpdatesClick));
    connect(MenuOptions, &QAction::triggered, this, handler(&TMainfrm::MenuOptionsClick));
    connect(m_trayIcon, &TrayIcon::restoreRequested, this, [this] {
        // Each call does one part: showNormal brings back a hidden or minimised window, raise puts
        // it above the others, and activateWindow asks for the keyboard focus.
        showNormal();
        raise();
        activateWindow();
    });
}

// Catches AppError only; other exceptions pass through. The work stops where it threw and nothing
// is rolled back, so what a handler changed before that point stays changed.
template <typename F> void TMainfrm::guarded(F &&work)
{
    // A failure no handler catches is shown in the standard error box and
    // ends that handler, never the program.
    try {
        work();
    } catch (const AppError &e) {
        MessageBoxes::error(this, e.message());
    }
}

// Wraps a member without arguments for connect(). It holds a plain pointer to the window, which is
// sound because each connection names the window as receiver and ends with it.
std::function<void()> TMainfrm::handler(void (TMainfrm::*member)())
{
    return [this, member] { guarded([&] { (this->*member)(); }); };
}

// Startup's run() asks endRequested() once the windows are built and then returns without starting
// the loop, so the end does not depend on the queued quit alone.
void TMainfrm::requestEnd()
{
    // The loop is not running yet: the request is delivered when it starts.
    m_endRequested = true;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Gives the finished controls their start values. A catalogue that cannot be created does not cut
// this short: the window is still filled completely, because createWindows goes on to use it
// before run() ends the program.
void TMainfrm::FormCreate()
{
    Preferences::ensureKeys();

    if (Catalogue::EnsureCatalogueFile() == Catalogue::EnsureResult::Failed) {
        // Qt breaks lines at a newline, so a carriage return in the message is replaced before it
        // is shown.
        MessageBoxes::plain(
            this, QString(Catalogue::CreateFailedMessage).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        requestEnd();
    }

    applyFilter(0);

    // The state from the toggle table is passed along with the key, so createControls must have
    // run before this.
    imgWriteIni->setState(Preferences::controlState(Preferences::alwayswriteini, imgWriteIni->state()));
    imgCloseOnRun->setState(Preferences::controlState(Preferences::closeonrun, imgCloseOnRun->state()));
    // Deletes Glyphs.htm when the stored glyph version is lower than the program's: with 5 stored
    // and a program number of 6 the file goes, with 6 stored it stays. Without a stored version
    // nothing is deleted, and a file that is not there does no harm.
    if (const std::optional<int> glyphs = Preferences::read(Preferences::glyphversion);
        glyphs && *glyphs < AppVersion::Number)
        QFile::remove(Paths::launcherFile(QStringLiteral("Glyphs.htm")));

    // An editable combo box completes typed text from its list by default. Without a completer the
    // two fields keep exactly what was typed.
    comboboxBootParam->setCompleter(nullptr);
    comboboxOther->setCompleter(nullptr);

    setWindowTitle(AppVersion::caption());
    m_trayIcon->setHint(AppVersion::caption());

    for (TrackBar *bar : { trackbarSpeechVolume, trackbarMusicVolume, trackbarSfxVolume, trackbarMusicTempo,
             trackbarTalkSpeed, trackbarDebugLevel })
        bar->clipInset(2);

    // The drives are kept beside their display texts in the same order, so the index chosen in the
    // box is also the index into m_cdDrives, and -1 means no drive. Sorting or filtering only one
    // of the two would pick the wrong drive.
    m_cdDrives = CdDrives::list();
    QStringList drives;
    for (const QString &drive : m_cdDrives)
        drives.append(LaunchOptions::cdDriveItemText(drive));
    comboboxcddrive->setItems(drives);
}

// childAt returns null only over the bare window, so the menu does not open over a control, even
// one that passes the event on to its parent. childAt needs the position within the window, popup
// the one on the screen.
void TMainfrm::contextMenuEvent(QContextMenuEvent *event)
{
    // The launcher's menu is also here, for desktops without a tray.
    if (childAt(event->pos()) == nullptr)
        PopupMenu1->popup(event->globalPos());
}
