/*
 * Builds the options dialog in code and keeps its controls, the stored preferences and the live
 * interface in step. The constructor registers the windows that take font and hint changes,
 * creates and connects the controls, and lastly runs FormCreate, which loads the stored values
 * over the designed ones and applies them. After that a changed font, toggle or graphics filter is
 * written at once, while the two folder boxes are stored when the dialog finishes. The on/off
 * options share one table, m_toggles, that links image, label, preference and optional effect.
 * Slots run their handler through guarded, so an AppError ends in a message box.
 */
#include "app/gui/TOptionsfrm.h"

#include "app/gui/TMainfrm.h"
#include "launch/LaunchOptions.h"
#include "platform/AppError.h"
#include "widgets/BalloonHint.h"
#include "widgets/BoldHeading.h"
#include "widgets/ClickLabel.h"
#include "widgets/FolderBrowser.h"
#include "widgets/FontListBox.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Pictures.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrayIcon.h"
#include "widgets/WindowOperations.h"

#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Bold only: the rest of the heading's font follows the window.
void boldOnly(QWidget *heading)
{
    // A default QFont with only the weight set marks just that attribute as explicit, so Qt still
    // resolves family and size from the parent.
    QFont bold;
    bold.setBold(true);
    heading->setFont(bold);
}

// Family and size are both set explicitly here. The size is in pixels because the controls sit at
// fixed pixel coordinates.
QFont windowFont(bool bold)
{
    QFont f(OptionsSettings::defaultFontName());
    f.setPixelSize(11);
    if (bold)
        f.setBold(true);
    return f;
}

QPushButton *browseButton(QWidget *parent, int left, int top, const QString &hint)
{
    auto *b = new QPushButton(QStringLiteral(".."), parent);
    b->setGeometry(left, top, 25, 22);
    b->setToolTip(hint);
    // Return in a box of the window must not press it.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The order matters: createControls adds headings to m_targets, connectControls needs the controls
// to exist, and FormCreate fills the controls and applies font and hints to the registered
// windows.
TOptionsfrm::TOptionsfrm(TMainfrm &main, const InterfaceTargets &targets)
    : m_main(main)
    , m_targets(targets)
{
    setObjectName(QStringLiteral("Optionsfrm"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    // Set before createControls because fitLabels takes the right end of the heading lines from
    // width(): 314 - 8 = 306.
    setFixedSize(314, 374);
    setFont(windowFont(false));
    setWindowIcon(Pictures::programIcon());

    m_targets.add(&m_main, InterfaceTargets::FontAndHints);
    m_targets.add(this, InterfaceTargets::FontAndHints);

    createControls();
    connectControls();
    // If loading throws an AppError, the rest of FormCreate is skipped but the window is still
    // constructed, with later controls left at their designed values.
    guarded([this] { FormCreate(); });
}

TOptionsfrm::~TOptionsfrm() = default;

ClickLabel *TOptionsfrm::addLabel(const QString &caption, int left, int top, const QString &hint)
{
    return new ClickLabel(caption, this, left, top, hint);
}

// Set the heading's font before calling this, since the line is fitted to the measured text at
// once.
QLabel *TOptionsfrm::addHeading(QLabel *heading, int left, int top, const QString &hint)
{
    heading->move(left, top);
    heading->setToolTip(hint);
    // A top line from the heading to the window's edge separates the group.
    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The entry is appended afterwards, so the count is still one short: the first heading sees
    // size 0 and gets Bevel1.
    bevel->setObjectName(QStringLiteral("Bevel%1").arg(m_headings.size() + 1));
    m_headings.append({ heading, bevel });
    fitLabels();
    return heading;
}

// Gives the controls their designed values; FormCreate replaces them with the stored ones.
// Creation order is also Qt's default tab order, so moving a block changes keyboard navigation.
void TOptionsfrm::createControls()
{
    auto name = [](QObject *o, const char *n) { o->setObjectName(QString::fromLatin1(n)); };

    lblGeneral = new QLabel(QStringLiteral("General"), this);
    boldOnly(lblGeneral);
    addHeading(lblGeneral, 8, 8, QStringLiteral("Return the general options to their default settings"));
    name(lblGeneral, "lblGeneral");

    lblFont = addLabel(QStringLiteral("Font"), 8, 32, QStringLiteral("Select the default font"));
    name(lblFont, "lblFont");
    comboboxfont = new FontListBox(this);
    comboboxfont->setGeometry(8, 48, 297, 22);
    name(comboboxfont, "comboboxfont");

    // One row per on/off option. The address of the preference also identifies the row later, in
    // connectControls and toggle(). A null effect means that a click changes the image and the
    // preference but nothing else in this window's reach.
    struct ToggleSpec {
        const char *image;
        const char *label;
        int left, top;
        const char *caption;
        const char *hint;
        const Preferences::IntValue *preference;
        void (TOptionsfrm::*effect)(int);
    };
    const ToggleSpec toggles[] = {
        { "imgDisableHints", "lblDisableHints", 8, 80, "Disable Hints", "Disable tooltip hints",
            &Preferences::disablehints, &TOptionsfrm::setHintsDisabled },
        { "imgMinimize", "lblMinimize", 160, 80, "Minimize On Run", "", &Preferences::minimizeonrun, nullptr },
        { "imgBalloonHint", "lblBalloonHint", 8, 104, "Use Balloon Hints",
            "Use balloon hints rather than the standard rectangular ones", &Preferences::balloonhint,
            &TOptionsfrm::setBalloonHints },
        { "imgSystemTray", "lblSystemTray", 160, 104, "System Tray Icon",
            "Display an icon with popup menu in the system tray", &Preferences::systemtray, &TOptionsfrm::setTrayIcon },
        { "imgBalloonHeader", "lblBalloonHeader", 8, 128, "Header in Balloon Hint",
            "Show the title and icon in each balloon hint", &Preferences::balloonheader,
            &TOptionsfrm::setBalloonHeader },
        { "imgDisableSplash", "lblDisableSplash", 160, 128, "Disable Splash Screen",
            "Stop the splash screen from showing up on startup", &Preferences::splashscreen, nullptr },
        { "imgHideWindow", "lblHideWindow", 8, 152, "Hide Console Window", "Hides the ScummVM Console Window",
            &Preferences::hideconsolewindow, nullptr },
        { "imgAspectRatio", "lblaspectratio", 8, 320, "Aspect Ratio", "Enable/Disable Aspect Ratio Correction",
            &Preferences::defaultaspectratio, nullptr },
        { "imgFullscreen", "lblfullscreen", 120, 320, "Fullscreen",
            "Enable/Disable fullscreen display in ScummVM. Alt + Enter switches between fullscreen/windowed ingame",
            &Preferences::defaultfullscreen, nullptr },
        { "imgSubtitles", "lblsubtitles", 232, 320, "Subtitles", "Enable/Disable Subtitles in talkie games",
            &Preferences::defaultsubtitles, nullptr },
    };
    for (const ToggleSpec &t : toggles) {
        // As designed: the state a missing preference gives.
        auto *image = new ToggleImage(this, t.preference->defaultValue != 0 ? 1 : 0);
        image->move(t.left, t.top);
        name(image, t.image);
        // The label starts 16 pixels right of its image, so an image at 160 has its caption at
        // 176. The click handlers are attached to this label.
        ClickLabel *label = addLabel(QString::fromLatin1(t.caption), t.left + 16, t.top, QString::fromLatin1(t.hint));
        name(label, t.label);
        m_toggles.append({ image, label, t.preference, t.effect });
    }

    // Kept in a member because the heading has to be given this font again after each applyFont.
    m_pathsFont = windowFont(true);
    lblPath = new ClickLabel(QStringLiteral("Paths"), this);
    lblPath->setFont(m_pathsFont);
    addHeading(lblPath, 8, 176, QStringLiteral("Return the path options to their default settings"));
    name(lblPath, "lblPath");

    lblSavePath = addLabel(
        QStringLiteral("Savegame Path"), 8, 200, QStringLiteral("Restore the default path (the current directory)"));
    name(lblSavePath, "lblSavePath");
    editSavePath = new QLineEdit(OptionsSettings::currentDirectoryText(), this);
    editSavePath->setGeometry(8, 216, 265, 21);
    name(editSavePath, "editSavePath");
    btnSavePath = browseButton(this, 280, 215, QStringLiteral("Browse for the folder where savegames are stored"));
    name(btnSavePath, "btnSavePath");

    lblIniPath = addLabel(QStringLiteral("ScummVM.ini Path"), 8, 248, QStringLiteral("Restore the default path"));
    name(lblIniPath, "lblIniPath");
    editIniPath = new QLineEdit(this);
    editIniPath->setGeometry(8, 264, 265, 21);
    name(editIniPath, "editIniPath");
    btnIniBrowse = browseButton(this, 280, 263, QStringLiteral("Browse for the folder where ScummVM.ini is located"));
    name(btnIniBrowse, "btnIniBrowse");

    lblDefault = new ClickLabel(QStringLiteral("Default Options"), this);
    boldOnly(lblDefault);
    addHeading(lblDefault, 8, 296, QStringLiteral("Return the default options to their original settings"));
    name(lblDefault, "lblDefault");

    comboboxgraphics = new ImageListBox(this);
    comboboxgraphics->setImageSet(&Pictures::secondImageInSet, Pictures::secondImageSize);
    comboboxgraphics->setGeometry(8, 344, 145, 22);
    comboboxgraphics->setToolTip(QStringLiteral("Select a Graphics Filter"));
    comboboxgraphics->setItems(LaunchOptions::itemTexts(LaunchOptions::graphicsFilters()));
    // Must follow setItems, since an index means nothing in an empty list.
    comboboxgraphics->setCurrentIndex(Preferences::defaultgraphicsfilter.defaultValue);
    name(comboboxgraphics, "comboboxgraphics");
    lblgraphicsfilter = new QLabel(QStringLiteral("Graphics Filter"), this);
    lblgraphicsfilter->move(160, 348);
    lblgraphicsfilter->adjustSize();
    name(lblgraphicsfilter, "lblgraphicsfilter");

    // The casts give the braced list a single element type; with QLabel and ClickLabel pointers
    // mixed, it could not be deduced.
    for (QLabel *heading : { lblGeneral, static_cast<QLabel *>(lblPath), static_cast<QLabel *>(lblDefault) })
        BoldHeading::keepVisible(heading);

    // "General" and "Default Options" take the interface font; "Paths" keeps
    // its own.
    m_targets.addHeading(lblGeneral);
    m_targets.addHeading(lblDefault);
}

void TOptionsfrm::connectControls()
{
    // The member pointer is captured by value because the click comes long after this function has
    // returned. The inner lambda may capture by reference, as guarded runs it before returning.
    auto onClick = [this](ClickLabel *label, void (TOptionsfrm::*member)()) {
        connect(label, &ClickLabel::clicked, this, [this, member] { guarded([&] { (this->*member)(); }); });
    };
    onClick(lblFont, &TOptionsfrm::lblFontClick);
    onClick(lblDefault, &TOptionsfrm::lblDefaultClick);
    onClick(lblPath, &TOptionsfrm::lblPathClick);
    onClick(lblSavePath, &TOptionsfrm::lblSavePathClick);
    onClick(lblIniPath, &TOptionsfrm::lblIniPathClick);
    // The last branch captures a reference to the list element itself, so m_toggles must not grow,
    // shrink or be reassigned once the connections exist. The named handlers find their row again
    // through toggle() instead.
    for (const Toggle &t : m_toggles) {
        if (t.preference == &Preferences::disablehints)
            onClick(t.label, &TOptionsfrm::lblDisableHintsClick);
        else if (t.preference == &Preferences::balloonhint)
            onClick(t.label, &TOptionsfrm::lblBalloonHintClick);
        else if (t.preference == &Preferences::balloonheader)
            onClick(t.label, &TOptionsfrm::lblBalloonHeaderClick);
        else if (t.preference == &Preferences::systemtray)
            onClick(t.label, &TOptionsfrm::lblSystemTrayClick);
        else // store only: the effect is at the next start, at Run or when a game is chosen
            connect(t.label, &ClickLabel::clicked, this, [this, &t] { guarded([&] { flip(t); }); });
    }
    connect(btnIniBrowse, &QPushButton::clicked, this, [this] { guarded([this] { btnIniBrowseClick(); }); });
    connect(btnSavePath, &QPushButton::clicked, this, [this] { guarded([this] { btnSavePathClick(); }); });
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so filling the
    // graphics box from code does not write the preference back.
    connect(comboboxfont, &QComboBox::activated, this, [this] { guarded([this] { comboboxfontChange(); }); });
    connect(comboboxgraphics, &QComboBox::activated, this, [this] { guarded([this] { comboboxgraphicsChange(); }); });
    // QDialog emits finished for accept, reject and the title bar's close button alike, so closing
    // the window in any of these ways stores the paths.
    connect(this, &QDialog::finished, this, [this] { guarded([this] { FormClose(); }); });
}

// Catches AppError and no other type. Nothing is rolled back: steps completed before the throw
// stay in effect, so a handler's order decides what remains after a failure.
template <typename F> void TOptionsfrm::guarded(F &&work)
{
    // A failure no handler catches is shown in the standard error box and
    // ends that handler, never the program.
    try {
        work();
    } catch (const AppError &e) {
        MessageBoxes::error(this, e.message());
    }
}

// Matches by address, not by value, so pass the Preferences object itself, never a copy. It must
// be one named in the createControls table; falling out of the loop is undefined behaviour.
const TOptionsfrm::Toggle &TOptionsfrm::toggle(const Preferences::IntValue &preference) const
{
    for (const Toggle &t : m_toggles) {
        if (t.preference == &preference)
            return t;
    }
    Q_UNREACHABLE();
}

void TOptionsfrm::FormCreate()
{
    // Read once and kept, so later refills do not query the font database again.
    m_installedFonts = QFontDatabase::families(QFontDatabase::Latin);
    refillFontList();
    comboboxfont->selectName(m_main.font().family());

    for (const Toggle &t : m_toggles) {
        // The image still holds its designed state here, and that is handed over as the second
        // argument. The effect then runs even though the window is not shown yet, which is how
        // stored settings reach the main window at startup.
        t.image->setState(OptionsSettings::toggleState(*t.preference, t.image->state()));
        applyEffect(t);
    }

    const QString font = Preferences::text(Preferences::font);
    comboboxfont->selectName(font);
    m_targets.applyFont(font);
    // Repeated after each applyFont so that "Paths" keeps its own font; the labels are measured
    // only after that.
    lblPath->setFont(m_pathsFont);
    fitLabels();

    editIniPath->setText(OptionsSettings::iniFolderAtStart());
    // The ini folder box must be filled first, because the savegame folder is worked out from its
    // text.
    editSavePath->setText(OptionsSettings::saveFolderAtStart(editIniPath->text()));
    m_storedSavePath = editSavePath->text();
    // Relies on the list having been filled in createControls, as its count is passed along.
    comboboxgraphics->setCurrentIndex(OptionsSettings::defaultGraphicsFilterAtStart(comboboxgraphics->count()));
}

// An unstorable savegame folder is reported and replaced by the last stored or loaded text before
// anything is written, so the ini folder is still stored. Both boxes then show what
// storePathsOnClose returned, which may differ from what was typed, and that savegame text becomes
// the next fallback.
void TOptionsfrm::FormClose()
{
    if (!OptionsSettings::storableFolder(editSavePath->text())) {
        MessageBoxes::information(this, OptionsSettings::unstorableFolderText());
        editSavePath->setText(m_storedSavePath);
    }
    const OptionsSettings::ClosedPaths shown
        = OptionsSettings::storePathsOnClose(editIniPath->text(), editSavePath->text());
    editIniPath->setText(shown.iniFolder);
    editSavePath->setText(shown.saveFolder);
    m_storedSavePath = shown.saveFolder;
}

void TOptionsfrm::fitLabels()
{
    for (const Heading &h : m_headings) {
        h.label->adjustSize();
        const int from = h.label->x() + h.label->width() + 6;
        h.bevel->setGeometry(from, h.label->y() + h.label->height() / 2 - 1, width() - 8 - from, 2);
    }
    // A font change can arrive during construction, before this label exists; the heading list is
    // simply empty then.
    if (lblgraphicsfilter)
        lblgraphicsfilter->adjustSize();
}

void TOptionsfrm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitLabels();
}

// Callers select a name again afterwards, because the entries are replaced.
void TOptionsfrm::refillFontList()
{
    comboboxfont->setNames(m_recentFonts.names(), OptionsSettings::fontListNames(m_installedFonts));
}

void TOptionsfrm::chooseFont(const QString &name)
{
    m_targets.applyFont(name);
    lblPath->setFont(m_pathsFont);
    fitLabels();
    Preferences::write(Preferences::font, name);
}

// The name is taken before the refill, since using a font changes the recent names and the list is
// rebuilt from them. An empty name changes nothing.
void TOptionsfrm::comboboxfontChange()
{
    const QString name = comboboxfont->currentText();
    if (name.isEmpty())
        return;
    chooseFont(name);
    m_recentFonts.use(name);
    refillFontList();
    comboboxfont->selectName(name);
}

// Unlike a choice from the list, this leaves the recent fonts as they are, so no refill is needed.
void TOptionsfrm::lblFontClick()
{
    const QString tahoma = OptionsSettings::defaultFontName();
    m_targets.applyFont(tahoma, false);
    lblPath->setFont(m_pathsFont);
    fitLabels();
    comboboxfont->selectName(tahoma);
    Preferences::write(Preferences::font, tahoma);
}

void TOptionsfrm::comboboxgraphicsChange()
{
    // The stored number is the position in the list: choosing the third filter writes 2.
    // Reordering the filters would therefore change what existing preferences select.
    Preferences::write(Preferences::defaultgraphicsfilter, comboboxgraphics->currentIndex());
}

// The returned values are just shown. No effect has to be applied, as these three toggles have
// none in the table.
void TOptionsfrm::lblDefaultClick()
{
    const OptionsSettings::DefaultOptions d = OptionsSettings::restoreDefaultOptions();
    toggle(Preferences::defaultaspectratio).image->setState(d.aspectRatio);
    toggle(Preferences::defaultfullscreen).image->setState(d.fullscreen);
    toggle(Preferences::defaultsubtitles).image->setState(d.subtitles);
    comboboxgraphics->setCurrentIndex(d.graphicsFilter);
}

void TOptionsfrm::lblPathClick()
{
    lblSavePathClick();
    lblIniPathClick();
}

// Changes the box alone; the path is stored when the window closes.
void TOptionsfrm::lblSavePathClick()
{
    editSavePath->setText(OptionsSettings::currentDirectoryText());
}

void TOptionsfrm::lblIniPathClick()
{
    editIniPath->setText(OptionsSettings::defaultIniFolder());
}

// An empty result leaves the box unchanged. On Windows, toNativeSeparators turns C:/Games into
// C:\Games before the final separator is dealt with.
void TOptionsfrm::btnIniBrowseClick()
{
    const QString chosen
        = FolderBrowser::browse(this, QStringLiteral("Select the folder where the alternate ScummVM.ini is located"),
            OptionsSettings::browserStart(editIniPath->text()));
    if (!chosen.isEmpty())
        editIniPath->setText(OptionsSettings::withFinalSeparator(QDir::toNativeSeparators(chosen)));
}

void TOptionsfrm::btnSavePathClick()
{
    // Starts at the folder of ScummVM's file, not at the savegame folder.
    const QString chosen = FolderBrowser::browse(this, QStringLiteral("Select the folder where savegames are stored."),
        OptionsSettings::browserStart(editIniPath->text()));
    if (chosen.isEmpty())
        return;
    // Refuses the folder at once and keeps the old text. FormClose tests again because the box can
    // also be edited by hand.
    if (!OptionsSettings::storableFolder(chosen)) {
        MessageBoxes::information(this, OptionsSettings::unstorableFolderText());
        return;
    }
    editSavePath->setText(OptionsSettings::withFinalSeparator(QDir::toNativeSeparators(chosen)));
}

// The image must take the new state first, since applyEffect reads the state back from it.
void TOptionsfrm::flip(const Toggle &t)
{
    t.image->setState(OptionsSettings::flipToggle(*t.preference, t.image->state()));
    applyEffect(t);
}

void TOptionsfrm::applyEffect(const Toggle &t)
{
    if (t.effect)
        (this->*t.effect)(t.image->state());
}

// This and the next three handlers do the same as the generic connection, but look up their row by
// preference.
void TOptionsfrm::lblDisableHintsClick()
{
    flip(toggle(Preferences::disablehints));
}

void TOptionsfrm::lblBalloonHintClick()
{
    flip(toggle(Preferences::balloonhint));
}

void TOptionsfrm::lblBalloonHeaderClick()
{
    flip(toggle(Preferences::balloonheader));
}

void TOptionsfrm::lblSystemTrayClick()
{
    flip(toggle(Preferences::systemtray));
}

// The effect setters treat state 1 as on and any other value as off. FormCreate calls them for the
// loaded state, flip for a new one.
void TOptionsfrm::setBalloonHints(int state)
{
    m_main.balloonHint()->setEnabled(state == 1);
}

void TOptionsfrm::setBalloonHeader(int state)
{
    m_main.balloonHint()->setShowHeader(state == 1);
}

// Inverted, because the option disables: state 1 calls applyHints(false), state 0
// applyHints(true).
void TOptionsfrm::setHintsDisabled(int state)
{
    m_targets.applyHints(state != 1);
}

void TOptionsfrm::setTrayIcon(int state)
{
    m_main.trayIcon()->setActive(state == 1);
}

// Runs at each show, so the dialog follows the main window if that has been moved since the last
// time.
void TOptionsfrm::showEvent(QShowEvent *event)
{
    // Centred on the main window.
    CentreWindow(this, &m_main);
    QDialog::showEvent(event);
}
