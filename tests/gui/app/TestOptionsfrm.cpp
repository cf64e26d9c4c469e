/*
 * Checks the options window together with the main window it acts on. OptionsFixture gives each
 * test its own folders, builds both windows and answers message boxes and the folder browser from
 * its fields. A test usually stores preferences or files first, calls create(), which takes them
 * up, and then clicks labels and compares widget states, stored values and the effect on other
 * windows. Toggles and the font are stored as they are chosen, whereas the two path boxes are
 * stored when the options window closes. InterfaceTargets names further windows that the font and
 * hint settings have to reach.
 */
#include "common/OptionsFolders.h"

#include "app/OptionsSettings.h"
#include "app/gui/InterfaceTargets.h"
#include "app/gui/Startup.h"
#include "app/gui/TMainfrm.h"
#include "app/gui/TOptionsfrm.h"
#include "app/gui/TSplashScreen.h"
#include "catalogue/GameItem.h"
#include "common/TestEnvironment.h"
#include "common/TestSupport.h"
#include "launch/RunGame.h"
#include "platform/WindowSystem.h"
#include "settings/Preferences.h"
#include "widgets/BalloonHint.h"
#include "widgets/ClickLabel.h"
#include "widgets/FolderBrowser.h"
#include "widgets/FontListBox.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrayIcon.h"
#include "widgets/WindowHints.h"
#include "widgets/WindowOperations.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace
{

// The main window and the options window of one start, with the test's
// own folders; message boxes and the folder browser are answered here.
class OptionsFixture : public OptionsFolders
{
public:
    // Both handlers are static and capture this, so one fixture at a time can be in use and the
    // destructor has to take them away. Message boxes are recorded and answered with 1; the
    // browser hands back whatever the test put into browserAnswer.
    OptionsFixture()
    {
        MessageBoxes::setTestHandler([this](const MessageBoxes::Shown &shown) {
            boxes.append(shown.text);
            return 1;
        });
        FolderBrowser::setTestHandler([this](const QString &title, const QString &start) {
            browserTitle = title;
            browserStart = start;
            return browserAnswer;
        });
    }
    ~OptionsFixture()
    {
        // The options window was built with a reference to the main window and therefore goes
        // first. The handlers are removed last, so a box raised while the windows are being
        // destroyed is still answered here and does not wait for a click.
        options.reset();
        main.reset();
        MessageBoxes::setTestHandler(nullptr);
        FolderBrowser::setTestHandler(nullptr);
    }

    // Plays one start of the program. Preferences and files have to be written before the call,
    // since the windows take them up as they are created. A second call on the same fixture plays
    // the next start, with what the first one stored.
    TOptionsfrm *create(const InterfaceTargets &targets = {})
    {
        // The old options window refers to the main window that the next line replaces, so it has
        // to be gone by then.
        options.reset();
        main = std::make_unique<TMainfrm>(RunMode::Interactive);
        options = std::make_unique<TOptionsfrm>(*main, targets);
        main->setOptionsWindow(options.get());
        return options.get();
    }

    template <typename T> T *opt(const char *name) const { return control<T>(options.get(), name); }
    template <typename T> T *mainControl(const char *name) const { return control<T>(main.get(), name); }
    // 0 is crossed and 1 is ticked.
    int state(const char *image) const { return opt<ToggleImage>(image)->state(); }
    void click(const char *label) const { QTest::mouseClick(opt<ClickLabel>(label), Qt::LeftButton); }
    // Ends in a separator because the tests compare it with the text of the path box, which has
    // one.
    QString defaultFolder() const { return path("config") + "/scummvm/"; }

    std::unique_ptr<TMainfrm> main;
    std::unique_ptr<TOptionsfrm> options;
    QStringList boxes;
    // Empty stands for a cancelled browser.
    QString browserAnswer;
    QString browserTitle;
    QString browserStart;
};

// How dark a widget draws: its ink, in grey levels.
qint64 ink(QWidget *widget)
{
    // Grayscale8 holds one byte per pixel, from 0 for black to 255 for white, so a pixel of 200
    // adds 55 to the sum. Lines may be padded in memory, which is why each is fetched with
    // constScanLine() and read up to the width.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - line[x];
    }
    return sum;
}

// An installed font other than the default, to choose.
QString otherFont()
{
    // The two preferred families are tried first, then the first family in the list that is not
    // Tahoma. An empty result means that there is no second font, and the callers then leave out
    // what needs one.
    const QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    for (const QString &preferred : { QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono") }) {
        if (families.contains(preferred))
            return preferred;
    }
    for (const QString &f : families) {
        if (f != QLatin1String("Tahoma"))
            return f;
    }
    return {};
}

// Setting the index from code does not count as a choice by the user, so activated is emitted by
// hand, as picking from the list would do. A font that is not in the list fails with its name.
void choose(FontListBox *box, const QString &name)
{
    const int index = box->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

class TestOptionsfrm : public QObject
{
    Q_OBJECT

private slots:
    // Tests close windows and go on; closing the last visible one would otherwise ask the
    // application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void withoutPreferences();
    void layout_data();
    void layout();
    void preferencesAtStart_data();
    void preferencesAtStart();
    void atOnceToggles();
    void trayOffKeepsMenuReachable();
    void storeOnlyTogglesActWhereRead();
    void defaultOptions();
    void fontReachesEveryTarget();
    void fontLabelResetsToTahoma();
    void headingsLookBold_data();
    void headingsLookBold();
    void fontList();
    void tahomaMissingOrRegistered();
    void pathLabels();
    void browseButtons_data();
    void browseButtons();
    void closingStoresPaths();
    void returnPressesNoButton_data();
    void returnPressesNoButton();
    void lineBreakFolderRefused();
    void finalBlankKeepsItsFolder();
    void menuTakesTrayMenuAway();
    void messageBoxFitsItsTitle();
    void startupCreatesItLast();
};

void TestOptionsfrm::withoutPreferences()
{
    OptionsFixture f;
    f.create();
    for (const char *crossed : { "imgDisableHints", "imgMinimize", "imgBalloonHint", "imgBalloonHeader",
             "imgDisableSplash", "imgHideWindow", "imgFullscreen" })
        QVERIFY2(f.state(crossed) == 0, crossed);
    for (const char *ticked : { "imgSystemTray", "imgAspectRatio", "imgSubtitles" })
        QVERIFY2(f.state(ticked) == 1, ticked);
    QCOMPARE(f.opt<FontListBox>("comboboxfont")->currentText(), QString("Tahoma"));
    QCOMPARE(f.main->font().family(), QString("Tahoma"));
    QCOMPARE(f.options->font().family(), QString("Tahoma"));
    ImageListBox *graphics = f.opt<ImageListBox>("comboboxgraphics");
    // The filter is stored as an index, so the default is checked both as the number 6 and as the
    // text shown for it.
    QCOMPARE(graphics->currentIndex(), 6);
    QCOMPARE(graphics->visibleText(6), QString("Advanced Mame 2x"));
    QCOMPARE(f.opt<QLineEdit>("editIniPath")->text(), f.defaultFolder());
    // This text stands for an empty savepath and is not itself written to the file.
    QCOMPARE(f.opt<QLineEdit>("editSavePath")->text(), QString("Current Directory"));
    QVERIFY(f.main->trayIcon()->isActive());
    QVERIFY(!f.main->balloonHint()->isEnabled());
    QVERIFY(WindowHints::shown(f.main.get()) && WindowHints::shown(f.options.get()));
    // Creating the window stores nothing.
    QVERIFY(!Preferences::read(Preferences::font));
    QVERIFY(!Preferences::read(Preferences::systemtray));
    QVERIFY(f.boxes.isEmpty());
}

void TestOptionsfrm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // a width of 0: only the position counts
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");

    // The control's name is also the row's name, so a failure report points straight at the
    // control. The rectangle is x, y, width and height.
    auto row = [](const char *name, QRect g, const char *caption, const char *hint) {
        QTest::newRow(name) << QString(name) << g << QString(caption) << QString(hint);
    };
    // Labels have a width of 0 in this table because their size follows the font in use.
    row("lblGeneral", { 8, 8, 0, 0 }, "General", "Return the general options to their default settings");
    row("lblFont", { 8, 32, 0, 0 }, "Font", "Select the default font");
    row("comboboxfont", { 8, 48, 297, 22 }, "", "");
    row("imgDisableHints", { 8, 80, 11, 13 }, "", "");
    row("lblDisableHints", { 24, 80, 0, 0 }, "Disable Hints", "Disable tooltip hints");
    row("imgMinimize", { 160, 80, 11, 13 }, "", "");
    row("lblMinimize", { 176, 80, 0, 0 }, "Minimize On Run", "");
    row("imgBalloonHint", { 8, 104, 11, 13 }, "", "");
    row("lblBalloonHint", { 24, 104, 0, 0 }, "Use Balloon Hints",
        "Use balloon hints rather than the standard rectangular ones");
    row("imgSystemTray", { 160, 104, 11, 13 }, "", "");
    row("lblSystemTray", { 176, 104, 0, 0 }, "System Tray Icon", "Display an icon with popup menu in the system tray");
    row("imgBalloonHeader", { 8, 128, 11, 13 }, "", "");
    row("lblBalloonHeader", { 24, 128, 0, 0 }, "Header in Balloon Hint",
        "Show the title and icon in each balloon hint");
    row("imgDisableSplash", { 160, 128, 11, 13 }, "", "");
    row("lblDisableSplash", { 176, 128, 0, 0 }, "Disable Splash Screen",
        "Stop the splash screen from showing up on startup");
    row("imgHideWindow", { 8, 152, 11, 13 }, "", "");
    row("lblHideWindow", { 24, 152, 0, 0 }, "Hide Console Window", "Hides the ScummVM Console Window");
    row("lblPath", { 8, 176, 0, 0 }, "Paths", "Return the path options to their default settings");
    row("lblSavePath", { 8, 200, 0, 0 }, "Savegame Path", "Restore the default path (the current directory)");
    row("editSavePath", { 8, 216, 265, 21 }, "", "");
    row("btnSavePath", { 280, 215, 25, 22 }, "..", "Browse for the folder where savegames are stored");
    row("lblIniPath", { 8, 248, 0, 0 }, "ScummVM.ini Path", "Restore the default path");
    row("editIniPath", { 8, 264, 265, 21 }, "", "");
    row("btnIniBrowse", { 280, 263, 25, 22 }, "..", "Browse for the folder where ScummVM.ini is located");
    row("lblDefault", { 8, 296, 0, 0 }, "Default Options", "Return the default options to their original settings");
    row("imgAspectRatio", { 8, 320, 11, 13 }, "", "");
    row("lblaspectratio", { 24, 320, 0, 0 }, "Aspect Ratio", "Enable/Disable Aspect Ratio Correction");
    row("imgFullscreen", { 120, 320, 11, 13 }, "", "");
    row("lblfullscreen", { 136, 320, 0, 0 }, "Fullscreen",
        "Enable/Disable fullscreen display in ScummVM. Alt + Enter switches between fullscreen/windowed ingame");
    row("imgSubtitles", { 232, 320, 11, 13 }, "", "");
    row("lblsubtitles", { 248, 320, 0, 0 }, "Subtitles", "Enable/Disable Subtitles in talkie games");
    row("comboboxgraphics", { 8, 344, 145, 22 }, "", "Select a Graphics Filter");
    row("lblgraphicsfilter", { 160, 348, 0, 0 }, "Graphics Filter", "");
}

void TestOptionsfrm::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    OptionsFixture f;
    f.create();
    QCOMPARE(f.options->size(), QSize(314, 374));
    QCOMPARE(f.options->windowTitle(), QString("Options"));
    // Neither button may be there, hence the negated test of both flags together.
    QVERIFY(!(f.options->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto *w = control<QWidget>(f.options.get(), qPrintable(name));
    QCOMPARE(w->pos(), geometry.topLeft());
    if (geometry.width() > 0)
        QCOMPARE(w->size(), geometry.size());
    QCOMPARE(w->toolTip(), hint);
    // A ToggleImage shows a picture and no caption, so it is kept out of the text checks even
    // where it counts as a label.
    if (auto *label = qobject_cast<QLabel *>(w); label && !qobject_cast<ToggleImage *>(w)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textFormat() == Qt::RichText, false);
        // Clickable labels show the hand; the heading "General" and the
        // plain label do not.
        const bool clickable = qobject_cast<ClickLabel *>(w) != nullptr;
        // Works in both directions: a clickable label that has become plain fails, and so does one
        // of the two named labels if it becomes clickable.
        QCOMPARE(clickable, name != "lblGeneral" && name != "lblgraphicsfilter");
        const bool heading = name == "lblGeneral" || name == "lblPath" || name == "lblDefault";
        QCOMPARE(label->font().bold(), heading);
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        QCOMPARE(button->text(), caption);
    }
    // Three top lines, one beside each heading.
    QCOMPARE(f.options->findChildren<QFrame *>(QRegularExpression("^Bevel")).size(), 3);
}

void TestOptionsfrm::preferencesAtStart_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("balloons");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("hints");

    // Each row stores one preference and leaves the others unset, so the remaining columns show
    // the defaults. The rows with 5 settle what an odd value does: the tray icon stays on, as 0 is
    // what turns it off, and balloon hints stay off, as 1 is what turns them on.
    QTest::newRow("systemtray 0") << "systemtray" << 0 << false << false << false << true;
    QTest::newRow("systemtray 5 keeps it") << "systemtray" << 5 << true << false << false << true;
    QTest::newRow("balloonhint 1") << "balloonhint" << 1 << true << true << false << true;
    QTest::newRow("balloonhint 5 keeps standard hints") << "balloonhint" << 5 << true << false << false << true;
    QTest::newRow("balloonheader 1") << "balloonheader" << 1 << true << false << true << true;
    QTest::newRow("disablehints 1") << "disablehints" << 1 << true << false << false << false;
    QTest::newRow("disablehints 0") << "disablehints" << 0 << true << false << false << true;
}

void TestOptionsfrm::preferencesAtStart()
{
    QFETCH(QString, value);
    QFETCH(int, stored);
    QFETCH(bool, tray);
    QFETCH(bool, balloons);
    QFETCH(bool, header);
    QFETCH(bool, hints);
    OptionsFixture f;
    // Finds the preference whose stored name the row gives. It is written before create(), because
    // the test is about what a start makes of it.
    for (const Preferences::IntValue *v : { &Preferences::systemtray, &Preferences::balloonhint,
             &Preferences::balloonheader, &Preferences::disablehints }) {
        if (value == QLatin1String(v->name))
            Preferences::write(*v, stored);
    }
    QWidget extra; // a window registered as the others are at start
    InterfaceTargets targets;
    // A window outside the fixture has to follow the hint setting at creation as well, without any
    // click.
    targets.add(&extra, InterfaceTargets::FontAndHints);
    f.create(targets);
    QCOMPARE(f.main->trayIcon()->isActive(), tray);
    QCOMPARE(f.main->trayIcon()->systemTrayIcon()->isVisible(), tray);
    QCOMPARE(f.main->balloonHint()->isEnabled(), balloons);
    QCOMPARE(f.main->balloonHint()->showHeader(), header);
    for (QWidget *w : { static_cast<QWidget *>(f.main.get()), static_cast<QWidget *>(f.options.get()), &extra })
        QCOMPARE(WindowHints::shown(w), hints);
}

void TestOptionsfrm::atOnceToggles()
{
    OptionsFixture f;
    QWidget tools, editor;
    InterfaceTargets targets;
    // The two windows differ on purpose: tools takes both font and hints, editor the font alone.
    // This lets the hint checks below show that the setting stops at windows not registered for
    // it.
    targets.add(&tools, InterfaceTargets::FontAndHints);
    targets.add(&editor, InterfaceTargets::Font);
    f.create(targets);

    f.click("lblBalloonHint");
    QCOMPARE(f.state("imgBalloonHint"), 1);
    QVERIFY(f.main->balloonHint()->isEnabled());
    QCOMPARE(Preferences::read(Preferences::balloonhint), std::optional<int>(1));
    f.click("lblBalloonHeader");
    // The header is switched while balloons are already on; the two settings are separate, and
    // each is stored under its own name.
    QVERIFY(f.main->balloonHint()->showHeader());
    QCOMPARE(Preferences::read(Preferences::balloonheader), std::optional<int>(1));
    f.click("lblBalloonHint");
    QVERIFY(!f.main->balloonHint()->isEnabled());
    QCOMPARE(Preferences::read(Preferences::balloonhint), std::optional<int>(0));

    // Hints off in the main, options and tools windows; the editor keeps its.
    auto *run = f.mainControl<QPushButton>("btnrun");
    // The stored value is the reverse of the effect: 1 means that hints are off.
    f.click("lblDisableHints");
    QCOMPARE(Preferences::read(Preferences::disablehints), std::optional<int>(1));
    QVERIFY(!WindowHints::shown(run));
    QVERIFY(!WindowHints::shown(f.opt<QPushButton>("btnSavePath")));
    QVERIFY(!WindowHints::shown(&tools));
    QVERIFY(WindowHints::shown(&editor));
    // The button has to be on screen, since without a visible window no tooltip could appear and
    // the check that none is visible would prove nothing.
    f.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    // Sent by hand, so the result does not hang on the mouse position or the hover delay. The
    // event takes the point in the button's own coordinates and again in those of the screen.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), run->mapToGlobal(QPoint(2, 2)));
    QVERIFY(QApplication::sendEvent(run, &help)); // taken before the control sees it
    QVERIFY(!QToolTip::isVisible());
    f.click("lblDisableHints");
    QVERIFY(WindowHints::shown(run) && WindowHints::shown(&tools));

    f.click("lblSystemTray");
    QVERIFY(!f.main->trayIcon()->isActive());
    QVERIFY(!f.main->trayIcon()->systemTrayIcon()->isVisible());
    QCOMPARE(Preferences::read(Preferences::systemtray), std::optional<int>(0));
    f.click("lblSystemTray");
    QVERIFY(f.main->trayIcon()->isActive());
    QCOMPARE(Preferences::read(Preferences::systemtray), std::optional<int>(1));
}

void TestOptionsfrm::trayOffKeepsMenuReachable()
{
    OptionsFixture f;
    f.create();
    f.click("lblSystemTray");
    QVERIFY(!f.main->trayIcon()->isActive());
    f.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    auto *menu = f.mainControl<QMenu>("PopupMenu1");
    // A right click on the window itself, off its controls.
    const QPoint empty(600, 5);
    // Guards the chosen point: if a control were moved there, the test would no longer stand for a
    // click on bare window, and this line would say so.
    QVERIFY(f.main->childAt(empty) == nullptr);
    QContextMenuEvent event(QContextMenuEvent::Mouse, empty, f.main->mapToGlobal(empty));
    QApplication::sendEvent(f.main.get(), &event);
    QTRY_VERIFY(menu->isVisible());
    // Without a tray icon this menu is the way back to the options, so the entry has to be usable
    // and not merely listed.
    QAction *options = f.main->findChild<QAction *>("MenuOptions");
    QVERIFY(options && options->isEnabled());
    // An open popup grabs mouse and keyboard, which would disturb the tests after this one.
    menu->hide();
}

void TestOptionsfrm::storeOnlyTogglesActWhereRead()
{
    OptionsFixture f;
    f.create();
    f.click("lblDisableSplash");
    // 1 means that the splash screen is disabled, although the value's name does not say so.
    QCOMPARE(Preferences::read(Preferences::splashscreen), std::optional<int>(1));
    QVERIFY(!TSplashScreen::wanted());
    f.click("lblHideWindow");
    // The first click asks for a hidden console window and the second takes that back, which
    // leaves it minimized.
    QCOMPARE(ScummVMShowMode(), ShowMode::Hidden);
    f.click("lblHideWindow");
    QCOMPARE(ScummVMShowMode(), ShowMode::Minimized);
    // Nothing else happens at once: the tray, balloons and hints stay.
    QVERIFY(f.main->trayIcon()->isActive());
    QVERIFY(!f.main->balloonHint()->isEnabled());

    // The defaults reach a game without settings of its own when chosen.
    f.click("lblfullscreen");
    f.click("lblaspectratio");
    f.click("lblsubtitles");
    ImageListBox *graphics = f.opt<ImageListBox>("comboboxgraphics");
    graphics->setCurrentIndex(3);
    emit graphics->activated(3);
    QCOMPARE(Preferences::read(Preferences::defaultgraphicsfilter), std::optional<int>(3));
    ImageListBox *games = f.mainControl<ImageListBox>("comboboxgame");
    int sky = -1;
    // Looks the game up by its target, because the position in the list depends on the catalogue.
    // The loop stops at the first match.
    for (int i = 0; i < games->count() && sky < 0; ++i) {
        if (Catalogue::GameItemTarget(games->fullText(i)) == QLatin1String("sky"))
            sky = i;
    }
    QVERIFY(sky >= 0);
    games->setCurrentIndex(sky);
    emit games->activated(sky);
    QCOMPARE(f.mainControl<ToggleImage>("imgFullscreen")->state(), 1);
    QCOMPARE(f.mainControl<ToggleImage>("imgAspectRatio")->state(), 0);
    QCOMPARE(f.mainControl<ToggleImage>("imgSubtitles")->state(), 0);
    QCOMPARE(f.mainControl<ImageListBox>("comboboxgraphics")->currentIndex(), 3);

    // Minimize On Run: Run minimizes the window that stays open (where a
    // window manager can give it back; the offscreen desktop has no tray).
    WindowSystem::setRestoresMinimizedWindows(true);
    // A guard and not a plain call at the end, because a failed check returns early and the
    // setting is static.
    auto restore = qScopeGuard([] { WindowSystem::setRestoresMinimizedWindows(std::nullopt); });
    // A version that asks no detection before Run.
    StandInProgram::writeScript(Paths::launcherFile("scummvm"), "echo 'ScummVM 2.4.0 (Jan  1 2020 00:00:00)'\n");
    // With 0 the window stays open after Run; otherwise there would be nothing left to minimize.
    Preferences::write(Preferences::closeonrun, 0);
    // A second main window, created before the click on Minimize On Run, which happens in the
    // fixture's options window. It can minimize only if the preference is read when Run is pressed
    // and not when the window is created.
    std::unique_ptr<TMainfrm> main = std::make_unique<TMainfrm>(RunMode::Interactive);
    f.click("lblMinimize");
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    auto *mainGames = control<ImageListBox>(main.get(), "comboboxgame");
    mainGames->setCurrentIndex(sky);
    emit mainGames->activated(sky);
    control<QLineEdit>(main.get(), "editboxpath")->setText("/g");
    QTest::mouseClick(control<QPushButton>(main.get(), "btnrun"), Qt::LeftButton);
    QTRY_VERIFY(main->windowState() & Qt::WindowMinimized);
    QVERIFY(f.boxes.isEmpty());
}

void TestOptionsfrm::defaultOptions()
{
    OptionsFixture f;
    // Each value differs from its default, so the click visibly changes all four: 0, 1, 0 and 2
    // become 1, 0, 1 and 6.
    Preferences::write(Preferences::defaultaspectratio, 0);
    Preferences::write(Preferences::defaultfullscreen, 1);
    Preferences::write(Preferences::defaultsubtitles, 0);
    Preferences::write(Preferences::defaultgraphicsfilter, 2);
    f.create();
    QCOMPARE(f.state("imgAspectRatio"), 0);
    QCOMPARE(f.state("imgFullscreen"), 1);
    QCOMPARE(f.state("imgSubtitles"), 0);
    QCOMPARE(f.opt<ImageListBox>("comboboxgraphics")->currentIndex(), 2);
    f.click("lblDefault");
    QCOMPARE(f.state("imgAspectRatio"), 1);
    QCOMPARE(f.state("imgFullscreen"), 0);
    QCOMPARE(f.state("imgSubtitles"), 1);
    QCOMPARE(f.opt<ImageListBox>("comboboxgraphics")->currentIndex(), 6);
    // The reset values are stored at the click; the window has not been closed by now.
    QCOMPARE(Preferences::read(Preferences::defaultaspectratio), std::optional<int>(1));
    QCOMPARE(Preferences::read(Preferences::defaultfullscreen), std::optional<int>(0));
    QCOMPARE(Preferences::read(Preferences::defaultsubtitles), std::optional<int>(1));
    QCOMPARE(Preferences::read(Preferences::defaultgraphicsfilter), std::optional<int>(6));
}

void TestOptionsfrm::fontReachesEveryTarget()
{
    const QString other = otherFont();
    if (other.isEmpty())
        QSKIP("no font but Tahoma");
    OptionsFixture f;
    QWidget tools, editor;
    // Not registered itself: it has to get the font through its parent.
    auto *toolsChild = new QLabel("x", &tools);
    InterfaceTargets targets;
    targets.add(&tools, InterfaceTargets::FontAndHints);
    targets.add(&editor, InterfaceTargets::Font);
    f.create(targets);
    QCOMPARE(tools.font().family(), QString("Tahoma"));

    // A label the mouse has been over still follows its window.
    auto *lblgame = f.mainControl<ClickLabel>("lblgame");
    // Hovering underlines the label by changing its own font. In Qt the attributes set on a widget
    // itself win over the inherited ones, so a label that kept a family from the hover would miss
    // the change of font below.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(lblgame, &enter);
    QVERIFY(lblgame->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(lblgame, &leave);
    QVERIFY(!lblgame->font().underline());

    choose(f.opt<FontListBox>("comboboxfont"), other);
    // Mixes windows registered by the test, the two main ones and controls inside them, so both
    // the direct setting and the inheritance are covered.
    for (QWidget *w : std::initializer_list<QWidget *> { f.main.get(), f.options.get(), &tools, &editor, toolsChild,
             lblgame, f.mainControl<QPushButton>("btnrun"), f.opt<ClickLabel>("lblFont") })
        QCOMPARE(w->font().family(), other);
    QCOMPARE(f.main->font().pixelSize(), 11); // only the name changes
    for (const char *heading : { "lblGeneral", "lblDefault" }) {
        QCOMPARE(f.opt<QLabel>(heading)->font().family(), other);
        QVERIFY(f.opt<QLabel>(heading)->font().bold());
    }
    // The one heading that keeps Tahoma. The same is expected after the next start, at the end of
    // this test.
    QCOMPARE(f.opt<QLabel>("lblPath")->font().family(), QString("Tahoma"));
    QVERIFY(f.opt<QLabel>("lblPath")->font().bold());
    QCOMPARE(Preferences::read(Preferences::font), std::optional<QString>(other));
    QCOMPARE(f.opt<FontListBox>("comboboxfont")->recentNames(), QStringList { other });
    QCOMPARE(f.opt<FontListBox>("comboboxfont")->currentText(), other);
    // A caption fits its label in the new font.
    auto *label = f.opt<ClickLabel>("lblBalloonHeader");
    QCOMPARE(label->width(), label->sizeHint().width());

    // The next start shows it everywhere.
    QWidget tools2;
    InterfaceTargets next;
    next.add(&tools2, InterfaceTargets::FontAndHints);
    // tools2 was not there when the font was chosen, so it can get it only from the stored
    // preference.
    f.create(next);
    QCOMPARE(f.main->font().family(), other);
    QCOMPARE(tools2.font().family(), other);
    QCOMPARE(f.opt<FontListBox>("comboboxfont")->currentText(), other);
    QCOMPARE(f.opt<QLabel>("lblPath")->font().family(), QString("Tahoma"));
}

void TestOptionsfrm::headingsLookBold_data()
{
    QTest::addColumn<QString>("font");
    QTest::newRow("Tahoma") << "Tahoma";
    // The name may be empty where no second font is installed; the row is then skipped.
    QTest::newRow("another font") << otherFont();
}

void TestOptionsfrm::headingsLookBold()
{
    QFETCH(QString, font);
    if (font.isEmpty())
        QSKIP("no font but Tahoma");
    OptionsFixture f;
    Preferences::write(Preferences::font, font);
    f.create();
    f.options->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.options.get()));
    // Each heading against the same caption drawn regular in its font, the
    // mouse over it and away again.
    for (const char *name : { "lblGeneral", "lblPath", "lblDefault" }) {
        auto *heading = f.opt<QLabel>(name);
        // The first pass measures the heading as it was created, the second after the enter and
        // leave events sent at the end of the first. A hover that lost the bold weight would fail
        // there.
        for (int hover = 0; hover < 2; ++hover) {
            QLabel regular(heading->text());
            QFont plain = heading->font();
            // A style name such as "Bold" takes precedence over the weight, so it has to be
            // cleared before setBold(false) can have an effect.
            plain.setStyleName(QString());
            plain.setBold(false);
            regular.setFont(plain);
            // ink() sums the whole widget, background included, so the label is shrunk to its text
            // to make the two comparable.
            regular.adjustSize();
            // The heading needs more than 1.15 times the ink, written in whole numbers: against
            // 10000 for the regular caption, 11500 fails and 11501 passes. This looks at what is
            // drawn, where bold() would merely repeat what was asked for.
            QVERIFY2(ink(heading) * 100 > ink(&regular) * 115, name);
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(heading, &enter);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(heading, &leave);
        }
    }
}

void TestOptionsfrm::fontLabelResetsToTahoma()
{
    const QString other = otherFont();
    if (other.isEmpty())
        QSKIP("no font but Tahoma");
    OptionsFixture f;
    QWidget tools;
    InterfaceTargets targets;
    targets.add(&tools, InterfaceTargets::Font);
    Preferences::write(Preferences::font, other);
    f.create(targets);
    QCOMPARE(f.main->font().family(), other);
    // The click works like choosing Tahoma in the list: the name is stored, and the preference is
    // not removed.
    f.click("lblFont");
    for (QWidget *w :
        std::initializer_list<QWidget *> { f.main.get(), f.options.get(), &tools, f.opt<FontListBox>("comboboxfont") })
        QCOMPARE(w->font().family(), QString("Tahoma"));
    QCOMPARE(f.opt<FontListBox>("comboboxfont")->currentText(), QString("Tahoma"));
    QCOMPARE(Preferences::read(Preferences::font), std::optional<QString>("Tahoma"));
    // The headings keep what they showed.
    QCOMPARE(f.opt<QLabel>("lblGeneral")->font().family(), other);
    QCOMPARE(f.opt<QLabel>("lblDefault")->font().family(), other);
    QVERIFY(f.opt<QLabel>("lblDefault")->font().bold());
}

void TestOptionsfrm::fontList()
{
    OptionsFixture f;
    f.create();
    FontListBox *box = f.opt<FontListBox>("comboboxfont");
    const QStringList names = box->names();
    // Tahoma is there whether or not the system has it.
    QVERIFY(names.contains("Tahoma"));
    QStringList sorted = names;
    // The expected order ignores case: "courier" comes before "DejaVu Sans", while a plain
    // comparison would put every capital letter ahead of it.
    std::sort(sorted.begin(), sorted.end(),
        [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(names, sorted);
    for (const QString &installed : QFontDatabase::families(QFontDatabase::Latin))
        QVERIFY2(names.contains(installed), qPrintable(installed));

    // Typed text is completed from the names.
    const QString other = otherFont();
    // A return and not a skip, because the checks above have already passed and count.
    if (other.isEmpty())
        return;
    f.options->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.options.get()));
    box->lineEdit()->clear();
    box->setFocus();
    // Leaves out the last two letters for the completion to add: "DejaVu Ser" has to become
    // "DejaVu Serif".
    QTest::keyClicks(box->lineEdit(), other.left(other.size() - 2));
    QCOMPARE(box->lineEdit()->text(), other);

    // The three most recent on top, newest first, above the full list.
    const QStringList several = names.mid(0, 4);
    // One more than the list of recent names holds. After the choices 0, 1, 2 and 3 it reads 3, 2,
    // 1, and the name chosen first has dropped out.
    for (const QString &n : several)
        choose(box, n);
    QCOMPARE(box->recentNames(), QStringList({ several[3], several[2], several[1] }));
    // names() gives the full list without the recent names shown above it, so it is unchanged.
    QCOMPARE(box->names(), names);
    // The name chosen last stands on top of the recent ones, and that entry is the one selected.
    QCOMPARE(box->currentIndex(), 0);
}

void TestOptionsfrm::tahomaMissingOrRegistered()
{
    // Runs last among the font tests: the registered font stays for the run.
    const bool installed = QFontDatabase::families().contains("Tahoma");
    {
        // The inner scope destroys this fixture before the second one is made; a later destructor
        // would take away the handlers that the second had set.
        OptionsFixture f;
        f.create();
        QCOMPARE(f.opt<FontListBox>("comboboxfont")->names().count("Tahoma"), 1);
        QCOMPARE(f.opt<FontListBox>("comboboxfont")->currentText(), QString("Tahoma"));
        // family() on a QFont is the name asked for, whereas QFontInfo tells which family is
        // really used. The two differ when Tahoma is missing.
        QCOMPARE(f.main->font().family(), QString("Tahoma"));
        // Missing, the system's substitute draws it.
        if (!installed)
            QVERIFY(QFontInfo(f.main->font()).family() != QLatin1String("Tahoma"));
    }
    const QString wine = "/usr/share/wine/fonts/tahoma.ttf";
    // With Tahoma installed, or without this file, there is nothing to register and the rest does
    // not apply.
    if (installed || !QFileInfo::exists(wine))
        return;
    // The metric-compatible Tahoma the start registers where the system has none.
    QVERIFY(QFontDatabase::addApplicationFont(wine) >= 0);
    OptionsFixture f;
    f.create();
    // Still one entry: the name that is in the list anyway and the font now registered must not
    // both appear.
    QCOMPARE(f.opt<FontListBox>("comboboxfont")->names().count("Tahoma"), 1);
    QCOMPARE(QFontInfo(f.main->font()).family(), QString("Tahoma"));
    QCOMPARE(QFontInfo(f.options->font()).family(), QString("Tahoma"));
}

void TestOptionsfrm::pathLabels()
{
    OptionsFixture f;
    const QString ini = f.folder("ini") + "/";
    const QString saves = f.folder("saves") + "/";
    Preferences::write(Preferences::inipath, ini);
    // The savegame path comes from the file inside the stored inipath folder, so both have to be
    // in place before create().
    TestSupport::writeFile(ini + "scummvm.ini", "[scummvm]\nsavepath=" + saves.toUtf8() + "\n");
    f.create();
    auto *editIniPath = f.opt<QLineEdit>("editIniPath");
    auto *editSavePath = f.opt<QLineEdit>("editSavePath");
    QCOMPARE(editIniPath->text(), ini);
    QCOMPARE(editSavePath->text(), saves);

    // Each of the two labels resets its own box and leaves the other alone; the heading clicked
    // further down resets both.
    f.click("lblSavePath");
    QCOMPARE(editSavePath->text(), QString("Current Directory"));
    QCOMPARE(editIniPath->text(), ini);
    f.click("lblIniPath");
    QCOMPARE(editIniPath->text(), f.defaultFolder());
    // Both boxes get other values again, so that the click on the heading has something to change.
    editSavePath->setText(saves);
    editIniPath->setText(ini);
    f.click("lblPath");
    QCOMPARE(editSavePath->text(), QString("Current Directory"));
    QCOMPARE(editIniPath->text(), f.defaultFolder());
    // Nothing is written until the window closes.
    QCOMPARE(Preferences::read(Preferences::inipath), std::optional<QString>(ini));
    QCOMPARE(TestSupport::readFile(ini + "scummvm.ini"), "[scummvm]\nsavepath=" + saves.toUtf8() + "\n");
}

void TestOptionsfrm::browseButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("box");

    QTest::newRow("ini") << "btnIniBrowse"
                         << "Select the folder where the alternate ScummVM.ini is located"
                         << "editIniPath";
    QTest::newRow("saves") << "btnSavePath"
                           << "Select the folder where savegames are stored."
                           << "editSavePath";
}

void TestOptionsfrm::browseButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, box);
    OptionsFixture f;
    f.create();
    auto *edit = control<QLineEdit>(f.options.get(), qPrintable(box));
    auto *editIniPath = f.opt<QLineEdit>("editIniPath");
    auto *btn = control<QPushButton>(f.options.get(), qPrintable(button));

    // Both start at the folder of ScummVM's file when it exists.
    editIniPath->setText(f.folder("ini"));
    // Holds a different folder from the ini box, so a savegame browser that started at its own box
    // would be caught.
    f.opt<QLineEdit>("editSavePath")->setText(f.folder("saves"));
    f.browserAnswer = f.folder("chosen");
    QTest::mouseClick(btn, Qt::LeftButton);
    QCOMPARE(f.browserTitle, title);
    QCOMPARE(f.browserStart, f.path("ini"));
    // The answer came without a final separator, and the box gets one added.
    QCOMPARE(edit->text(), f.path("chosen") + "/");

    // A missing folder: the browser's own place; a root keeps one separator.
    editIniPath->setText(f.path("nowhere"));
    // A root already ends in its separator, so adding another would give "//".
    f.browserAnswer = "/";
    QTest::mouseClick(btn, Qt::LeftButton);
    QCOMPARE(f.browserStart, QString());
    QCOMPARE(edit->text(), QString("/"));

    // Cancelled: nothing changes.
    edit->setText("kept");
    f.browserAnswer.clear();
    QTest::mouseClick(btn, Qt::LeftButton);
    QCOMPARE(edit->text(), QString("kept"));
}

void TestOptionsfrm::closingStoresPaths()
{
    OptionsFixture f;
    f.writeScummVM("0.5.4.0");
    const QString ini = f.folder("ini") + "/";
    // Carries a comment line, a second section and plain line feeds, so the comparison after
    // closing shows that a rewrite changes the savepath line and nothing else.
    const QByteArray before = "# mine\n[scummvm]\nversioninfo=0.5.4\nsavepath=/old/\n\n[sky]\npath=/g\n";
    TestSupport::writeFile(ini + "scummvm.ini", before);
    Preferences::write(Preferences::inipath, ini);
    f.create();
    f.options->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.options.get()));
    auto *editIniPath = f.opt<QLineEdit>("editIniPath");
    auto *editSavePath = f.opt<QLineEdit>("editSavePath");
    QCOMPARE(editSavePath->text(), QString("/old/"));

    // "Current Directory" left in the box: an empty savepath, the rest kept.
    f.click("lblSavePath");
    // Closing is the step that stores the paths, so the file is read after it.
    f.options->close();
    QVERIFY(!f.options->isVisible());
    QCOMPARE(TestSupport::readFile(ini + "scummvm.ini"),
        QByteArray("# mine\n[scummvm]\nversioninfo=0.5.4\nsavepath=\n\n[sky]\npath=/g\n"));
    QCOMPARE(Preferences::read(Preferences::inipath), std::optional<QString>(ini));

    // A folder that does not exist: the default is stored and shown, and the
    // values stay in the boxes for the next showing.
    editIniPath->setText(f.path("nowhere"));
    // An existing folder, so that of the two boxes just the ini path needs its fallback.
    editSavePath->setText(f.folder("saves"));
    f.options->show();
    f.options->close();
    // The fallback is settled before the savegame path is written, which is why that path lands in
    // the default folder's file and not under "nowhere".
    QCOMPARE(Preferences::read(Preferences::inipath), std::optional<QString>(f.defaultFolder()));
    QCOMPARE(editIniPath->text(), f.defaultFolder());
    // A folder typed without a final separator keeps that form here; a name ending in a blank is
    // treated differently, as finalBlankKeepsItsFolder shows.
    QCOMPARE(editSavePath->text(), f.path("saves"));
    // ScummVM's own folder is made for it on a fresh account.
    QCOMPARE(TestSupport::readFile(f.defaultFolder() + "scummvm.ini"),
        "[ScummVM]\r\nsavepath=" + f.path("saves").toUtf8() + "\r\n");

    // A write that fails shows "Current Directory" and reports nothing.
    QVERIFY(QFile::remove(f.defaultFolder() + "scummvm.ini"));
    // A folder under the file's name makes the write fail for any user, root included, which
    // taking away permissions would not.
    QVERIFY(QDir().mkpath(f.defaultFolder() + "scummvm.ini"));
    f.options->show();
    f.options->close();
    QCOMPARE(editSavePath->text(), QString("Current Directory"));
    QCOMPARE(f.boxes, QStringList());
}

void TestOptionsfrm::returnPressesNoButton_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("font") << "comboboxfont";
    QTest::newRow("save path") << "editSavePath";
    QTest::newRow("ini path") << "editIniPath";
}

void TestOptionsfrm::returnPressesNoButton()
{
    QFETCH(QString, box);
    OptionsFixture f;
    f.create();
    // In a dialog Qt lets Return press a default or auto-default button, and that would open the
    // folder browser while someone is typing a path.
    for (QPushButton *b : f.options->findChildren<QPushButton *>())
        QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));

    f.options->show();
    // Keyboard focus is given to a control only in an active window, so being exposed is not
    // enough here.
    QVERIFY(QTest::qWaitForWindowActive(f.options.get()));
    auto *target = control<QWidget>(f.options.get(), qPrintable(box));
    // If the control passes its focus on to another widget, that one gets the key.
    QWidget *input = target->focusProxy() ? target->focusProxy() : target;
    input->setFocus();
    QTRY_VERIFY(input->hasFocus());
    f.browserTitle.clear();
    const QString before = f.opt<QLineEdit>("editSavePath")->text();
    QTest::keyClick(input, Qt::Key_Return);
    // A title recorded by now would mean that Return had pressed one of the browse buttons.
    QCOMPARE(f.browserTitle, QString());
    QCOMPARE(f.opt<QLineEdit>("editSavePath")->text(), before);
}

void TestOptionsfrm::lineBreakFolderRefused()
{
    OptionsFixture f;
    const QString ini = f.folder("ini") + "/";
    const QString saves = f.folder("saves") + "/";
    // Written as it is, this name would break the entry in two: "savepath=" would end at "two",
    // and "lines/" would stand on a line of its own.
    const QString broken = f.folder("two\nlines");
    Preferences::write(Preferences::inipath, ini);
    const QByteArray before = "[scummvm]\nsavepath=" + saves.toUtf8() + "\n";
    TestSupport::writeFile(ini + "scummvm.ini", before);
    f.create();
    auto *editSavePath = f.opt<QLineEdit>("editSavePath");
    const QString refusal = "The folder's name holds a line break, which ScummVM's configuration file cannot store.\r"
                            "The savegame path is left as it was.";

    // Chosen in the browser: refused, the box keeps its value.
    f.browserAnswer = broken;
    QTest::mouseClick(f.opt<QPushButton>("btnSavePath"), Qt::LeftButton);
    QCOMPARE(f.boxes, QStringList { refusal });
    QCOMPARE(editSavePath->text(), saves);

    // Put into the box another way: refused at closing, the stored value kept.
    editSavePath->setText(broken + "/");
    f.options->show();
    f.options->close();
    // The second attempt gives the same message once more, so the check at closing works
    // independently of the one in the browser.
    QCOMPARE(f.boxes, QStringList({ refusal, refusal }));
    // The box goes back to the path that the file still holds.
    QCOMPARE(editSavePath->text(), saves);
    QCOMPARE(TestSupport::readFile(ini + "scummvm.ini"), before);
}

void TestOptionsfrm::finalBlankKeepsItsFolder()
{
    OptionsFixture f;
    const QString ini = f.folder("ini") + "/";
    // Both folders exist, with and without the final blank. If the blank were lost, the path would
    // still name a real folder, the wrong one, and nothing would fail later on.
    const QString blank = f.folder("saves ");
    f.folder("saves");
    Preferences::write(Preferences::inipath, ini);
    TestSupport::writeFile(ini + "scummvm.ini", "[scummvm]\nsavepath=\n");
    f.create();
    auto *editSavePath = f.opt<QLineEdit>("editSavePath");

    // Typed without a separator: the value read back must name the same
    // folder, not "saves" beside it.
    editSavePath->setText(blank);
    f.options->show();
    f.options->close();
    // The separator protects the blank: a value ending in "saves " can lose it when the line is
    // read and trimmed, whereas "saves /" cannot.
    QCOMPARE(editSavePath->text(), blank + "/");
    QCOMPARE(TestSupport::readFile(ini + "scummvm.ini"), "[scummvm]\nsavepath=" + blank.toUtf8() + "/\n");
    // Reads the file back the way a start does, which is where a lost blank would show.
    QCOMPARE(OptionsSettings::saveFolderAtStart(ini), blank + "/");
}

void TestOptionsfrm::menuTakesTrayMenuAway()
{
    OptionsFixture f;
    f.create();
    auto *menu = f.mainControl<QMenu>("PopupMenu1");
    QCOMPARE(f.main->trayIcon()->menu(), menu);
    // Moved away from the corner, so that a window left at the screen's origin does not pass for a
    // centred one.
    f.main->move(40, 30);
    f.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    // Whatever frame the platform draws.
    const QMargins frame = ExpectedFrameMargins(f.main.get(), nullptr);
    // The first showing too, before the window manager has framed it.
    for (int showing = 0; showing < 2; ++showing) {
        bool shownWithoutMenu = false;
        QPoint centre;
        // Queued before the trigger, which returns once the modal window has closed. The callback
        // runs while that window is open and has to close it, or the test would wait here.
        QTimer::singleShot(0, f.options.get(), [&] {
            shownWithoutMenu = f.options->isVisible() && f.options->isModal() && f.main->trayIcon()->menu() == nullptr;
            // pos() includes the window frame but size() does not, so the expected margins are
            // added before the centre is taken. This works even while the window does not yet know
            // its own frame.
            centre = QRect(f.options->pos(), f.options->size().grownBy(frame)).center();
            f.options->close();
        });
        f.main->findChild<QAction *>("MenuOptions")->trigger();
        QVERIFY(shownWithoutMenu);
        // The menu has to be back after each showing, because the second pass starts from the same
        // state.
        QCOMPARE(f.main->trayIcon()->menu(), menu);
        // Centred on the main window.
        const QPoint mainCentre = QRect(f.main->pos(), f.main->size().grownBy(frame)).center();
        QVERIFY((centre - mainCentre).manhattanLength() <= 2);
    }
}

void TestOptionsfrm::messageBoxFitsItsTitle()
{
    OptionsFixture f;
    f.create();
    f.main->move(60, 50);
    f.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    // Takes the fixture's handler away so that a real message box opens; the size and place of a
    // box can be measured in no other way.
    MessageBoxes::setTestHandler(nullptr);
    QSize size;
    QPoint centre;
    QTimer::singleShot(0, f.main.get(), [&] {
        // The call below blocks and hands out no pointer, so the open box is looked up as the
        // active modal widget. Accepting it lets the call return.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        size = box->size();
        centre = box->frameGeometry().center();
        box->accept();
    });
    MessageBoxes::information(f.main.get(), "x");
    // The box must be at least as wide as the computed width, and that width has to exceed the
    // bare text of the title, which leaves room for what else stands in the title bar.
    QVERIFY(size.width() >= MessageBoxes::widthForTitle("ScummVM Ravolt", f.main->font()));
    QVERIFY(MessageBoxes::widthForTitle("ScummVM Ravolt", f.main->font())
        > QFontMetrics(f.main->font()).horizontalAdvance("ScummVM Ravolt"));
    QVERIFY((centre - f.main->frameGeometry().center()).manhattanLength() <= 2);
}

void TestOptionsfrm::startupCreatesItLast()
{
    OptionsFixture f;
    // Both values are the opposite of the defaults, so the tray being off and balloons on show
    // that the stored settings were applied.
    Preferences::write(Preferences::systemtray, 0);
    Preferences::write(Preferences::balloonhint, 1);
    Startup::Windows w = Startup::createWindows(RunMode::Interactive);
    // The options window applies the stored settings to the windows given to it as targets, so
    // those have to exist before it is created.
    QCOMPARE(w.creationOrder.last(), QString("Optionsfrm"));
    QVERIFY(w.options && !w.options->isVisible());
    QVERIFY(!w.main->trayIcon()->isActive());
    QVERIFY(w.main->balloonHint()->isEnabled());
    QVERIFY(w.options->targets().windows(InterfaceTargets::FontAndHints).contains(w.main.get()));
}

RAVOLT_TEST_MAIN(TestOptionsfrm)
#include "TestOptionsfrm.moc"
