// The main window's game choice, Run and Create Shortcut.
#include "app/gui/TMainfrm.h"

#include "catalogue/CatalogueEntry.h"
#include "catalogue/GameItem.h"
#include "launch/CommandLine.h"
#include "launch/FolderDetection.h"
#include "launch/GameSettingsStore.h"
#include "launch/InstalledScummVM.h"
#include "launch/LaunchOptions.h"
#include "launch/RunGame.h"
#include "launch/SaveListing.h"
#include "launch/Shortcut.h"
#include "platform/AppError.h"
#include "platform/RegularFile.h"
#include "platform/WindowSystem.h"
#include "settings/Preferences.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ProgramIconFile.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrackBar.h"
#include "widgets/TrayIcon.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSystemTrayIcon>

// Takes a snapshot of the option controls and changes none of them. List choices are stored as
// positions, so they have a meaning only together with the present fill of the lists.
TLaunchSettings TMainfrm::launchSettings() const
{
    TLaunchSettings s;
    const int game = comboboxgame->currentIndex();
    // With no game chosen the target is an empty string; fullText is not asked for position -1.
    s.GameTarget = game < 0 ? QString() : Catalogue::GameItemTarget(comboboxgame->fullText(game));
    // No control shows the language type. It is the one comboboxgameChange kept for the chosen
    // game.
    s.LanguageType = m_languageType;
    s.GamePath = editboxpath->text();
    s.GraphicsFilter = comboboxgraphics->currentIndex();
    s.SoundMode = comboboxsound->currentIndex();
    // A disabled language list may still hold the items and position of an earlier game, so it is
    // reported as no choice.
    s.Language = comboboxlanguage->isEnabled() ? comboboxlanguage->currentIndex() : -1;
    s.Platform = comboboxPlatform->currentIndex();
    s.Joystick = comboboxJoystick->currentIndex();
    s.CdDrive = comboboxcddrive->currentIndex();
    s.MusicVolume = trackbarMusicVolume->value();
    s.SfxVolume = trackbarSfxVolume->value();
    s.SpeechVolume = trackbarSpeechVolume->value();
    s.MusicTempo = trackbarMusicTempo->value();
    s.TalkSpeed = trackbarTalkSpeed->value();
    s.DebugLevel = trackbarDebugLevel->value();
    s.AspectRatio = imgAspectRatio->state();
    s.Fullscreen = imgFullscreen->state();
    s.Subtitles = imgSubtitles->state();
    s.DumpScripts = imgDumpScripts->state();
    s.BootParam = comboboxBootParam->currentText();
    s.OtherOptions = comboboxOther->currentText();
    const int save = comboboxLoadGame->currentIndex();
    s.setLoadGame(save, save < 0 ? QString() : comboboxLoadGame->visibleText(save));
    return s;
}

// The lists must be filled before this call, because each position goes through indexIn with the
// present item count. GameTarget and LanguageType are not shown: choosing the game is the caller's
// part.
void TMainfrm::showLaunchSettings(const TLaunchSettings &s)
{
    // Programmatic changes raise no change handler.
    const QSignalBlocker blockPath(editboxpath);
    editboxpath->setText(s.GamePath);
    comboboxgraphics->setCurrentIndex(TLaunchSettings::indexIn(s.GraphicsFilter, comboboxgraphics->count()));
    comboboxsound->setCurrentIndex(TLaunchSettings::indexIn(s.SoundMode, comboboxsound->count()));
    comboboxlanguage->setCurrentIndex(TLaunchSettings::indexIn(s.Language, comboboxlanguage->count()));
    comboboxPlatform->setCurrentIndex(TLaunchSettings::indexIn(s.Platform, comboboxPlatform->count()));
    comboboxJoystick->setCurrentIndex(TLaunchSettings::indexIn(s.Joystick, comboboxJoystick->count()));
    comboboxcddrive->setCurrentIndex(TLaunchSettings::indexIn(s.CdDrive, comboboxcddrive->count()));
    for (auto [bar, value] :
        { std::pair { trackbarMusicVolume, s.MusicVolume }, std::pair { trackbarSfxVolume, s.SfxVolume },
            std::pair { trackbarSpeechVolume, s.SpeechVolume }, std::pair { trackbarMusicTempo, s.MusicTempo },
            std::pair { trackbarTalkSpeed, s.TalkSpeed }, std::pair { trackbarDebugLevel, s.DebugLevel } }) {
        // Lives for one turn of the loop, so each bar is silent just while its own value is set.
        const QSignalBlocker block(bar);
        bar->setValue(value);
    }
    // The toggles for writing the ini and closing on run are left out: they are launcher
    // preferences, not options of a game.
    imgAspectRatio->setState(s.AspectRatio);
    imgFullscreen->setState(s.Fullscreen);
    imgSubtitles->setState(s.Subtitles);
    imgDumpScripts->setState(s.DumpScripts);
    // An empty text selects no item either.
    for (auto [box, text] : { std::pair<QComboBox *, QString> { comboboxBootParam, s.BootParam },
             std::pair<QComboBox *, QString> { comboboxOther, s.OtherOptions } }) {
        // The position is cleared before the text is set, because changing the position of an
        // editable box rewrites its text. With a text to show, the position stays and the text
        // alone counts, which is also what launchSettings reads.
        if (text.isEmpty())
            box->setCurrentIndex(-1);
        box->setEditText(text);
    }
    comboboxLoadGame->setCurrentIndex(TLaunchSettings::indexIn(s.LoadGame, comboboxLoadGame->count()));
}

// Loads the settings of the chosen game and rebuilds the lists that depend on it, then shows the
// options. The Browse handlers call it directly after they have set the position.
void TMainfrm::comboboxgameChange()
{
    const int game = comboboxgame->currentIndex();
    if (game < 0)
        return;
    const QString target = Catalogue::GameItemTarget(comboboxgame->fullText(game));
    const ScummVMAdaptation::Installed installed = InstalledScummVM::read({});
    // The options on the screen go in too, read before the lists below change.
    const LoadedGame loaded = LoadAdaptedGameSettings(target, launchSettings(), int(m_cdDrives.size()), installed);

    // The language list follows the game's language type.
    comboboxlanguage->setEnabled(true);
    // Cleared first, so that a game without a language choice does not inherit the type of the
    // game before it.
    m_languageType.clear();
    if (loaded.languageEnabled) {
        // The callback ignores its arguments and returns the position already loaded, so the fill
        // makes no lookup of its own there.
        const LaunchOptions::LanguageListFill fill = LaunchOptions::FillLanguageList(
            loaded.languageType, target, [&](const QString &, const QString &) { return loaded.languageIndex; });
        m_languageType = fill.languageType;
        comboboxlanguage->setItems(fill.items);
    } else {
        // The old items stay in the list; launchSettings reports -1 for as long as it is disabled.
        comboboxlanguage->setEnabled(false);
    }

    if (ScummVMAdaptation::adapts(installed.version) && loaded.savedGames.error.isEmpty()) {
        // Each engine names its saves its own way; ScummVM lists them all.
        comboboxLoadGame->setItems({});
        // Off until the answer arrives in savedGamesListed. If the loaded saves carry an error,
        // the other branch is taken and no listing starts.
        comboboxLoadGame->setEnabled(false);
        m_saveListing->start(target);
    } else {
        comboboxLoadGame->setItems(loaded.savedGames.items);
        comboboxLoadGame->setEnabled(loaded.savedGames.enabled);
    }

    TLaunchSettings shown = loaded.settings;
    shown.LanguageType = m_languageType;
    if (loaded.bootParamItems) {
        // Qt selects the first item added to an empty box, hence the -1 after filling. Without new
        // items for this game the box keeps those it has.
        comboboxBootParam->clear();
        comboboxBootParam->addItems(*loaded.bootParamItems);
        comboboxBootParam->setCurrentIndex(-1);
    }
    // Has to follow the fills above, since positions are checked against the new lists.
    showLaunchSettings(shown);
    // Errors come last, when the controls already show what could be loaded. Both boxes may
    // appear, one after the other.
    if (!loaded.readError.isEmpty())
        MessageBoxes::error(this, loaded.readError);
    if (!loaded.error.isEmpty())
        MessageBoxes::error(this, loaded.error);
}

// Completes what comboboxgameChange started. The answer comes later, so it names its target and is
// dropped unless that game is still the chosen one.
void TMainfrm::savedGamesListed(const QString &target, const QStringList &items)
{
    // Another game has been chosen since.
    const int game = comboboxgame->currentIndex();
    if (game < 0 || Catalogue::GameItemTarget(comboboxgame->fullText(game)) != target)
        return;
    comboboxLoadGame->setItems(items);
    // An empty answer leaves the list disabled, as there is nothing to choose.
    comboboxLoadGame->setEnabled(!items.isEmpty());
}

// The watch needs the event loop, so the launcher hides everything and ends only with watchEnded.
// The run is the one btnrunClick has just started.
void TMainfrm::closeWatching(WatchedProgram *run)
{
    // Looks as closing does, but the loop runs on until the watch is over.
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    // Must be switched off before close(), or closing the last window would end the loop and the
    // watch with it.
    QApplication::setQuitOnLastWindowClosed(false);
    close();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            window->hide();
    }
    m_trayIcon->systemTrayIcon()->hide();
    // The box has no parent because the launcher's windows are hidden by now.
    connect(run, &WatchedProgram::failedEarly, this,
        [](int status, const QByteArray &output) { MessageBoxes::error(nullptr, EarlyEndMessage(status, output)); });
    // Puts the saved setting back. The quit is queued so that the current signal is finished
    // before the loop ends; if the setting was off before, nothing is ended here.
    connect(run, &WatchedProgram::watchEnded, this, [quitOnClose] {
        QApplication::setQuitOnLastWindowClosed(quitOnClose);
        if (quitOnClose)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
}

// Checks the inputs, asks what must be asked, writes the ini if wanted and then starts. A No to
// the detection question returns before anything is written or started.
void TMainfrm::btnrunClick()
{
    const QString check
        = CheckRunInputs(comboboxgame->currentIndex() >= 0, editboxpath->text(), launchSettings().GameTarget);
    if (!check.isEmpty()) {
        MessageBoxes::information(this, check);
        return;
    }
    const ShowMode showMode = ScummVMShowMode();
    try {
        const QString old = OldVersionMessage(GetScummVMVersion());
        if (!old.isEmpty())
            MessageBoxes::plain(this, old);
        // One snapshot serves the question, the ini and the command line, so that all three
        // describe the same options.
        const TLaunchSettings settings = launchSettings();
        // These are not yet the final arguments. They are handed to InstalledScummVM::read, and
        // AdaptedArguments then builds the final list from them and its result.
        const QStringList partArguments = BuildRunArgumentList(settings);
        const ScummVMAdaptation::Installed installed = InstalledScummVM::read(partArguments);
        if (ScummVMAdaptation::adapts(installed.version)) {
            // Without the game's data ScummVM would stop in its debugger.
            const QString question = RunDetectionQuestion(settings.GameTarget,
                InstalledScummVM::askDetection(ScummVMProgramPath(), settings.GamePath.trimmed()),
                [this](const QString &target) { return listedGameName(target); });
            if (!question.isEmpty()
                && MessageBoxes::confirm(this, question, { QStringLiteral("Yes"), QStringLiteral("No") }) != 1)
                return;
        }
        // Written before the start, because ScummVM reads its ini when it starts. If the write
        // throws an AppError, nothing is started.
        if (imgWriteIni->state())
            WriteAdaptedGameSettings(settings, installed);
        const QStringList arguments = AdaptedArguments(partArguments, settings.GameTarget, installed);
        if (imgCloseOnRun->state()) {
            if (ScummVMAdaptation::adapts(installed.version)) {
                // With no run to watch, control falls through to the plain close() below.
                if (WatchedProgram *run = StartWatchedScummVM(arguments, showMode, this)) {
                    closeWatching(run);
                    return;
                }
            } else {
                StartScummVM(arguments, showMode);
            }
            close(); // ends the launcher; ScummVM keeps running
            return;
        }
        // A ScummVM that ends at once (an option it does not know) says why.
        if (WatchedProgram *run = StartWatchedScummVM(arguments, showMode, this)) {
            // The launcher stays open here, so the box belongs to this window, unlike the one in
            // closeWatching.
            connect(run, &WatchedProgram::failedEarly, this, [this](int status, const QByteArray &output) {
                MessageBoxes::error(this, EarlyEndMessage(status, output));
            });
        }
    } catch (const AppError &e) {
        // Returns before the minimizing below, so that the window stays in view after a failure.
        MessageBoxes::error(this, e.message());
        return;
    }
    // Minimized with no tray icon and no window manager to keep it, the
    // window could not be brought back: it then stays as it is.
    if (Preferences::isOne(Preferences::minimizeonrun)
        && ((m_trayIcon->isActive() && QSystemTrayIcon::isSystemTrayAvailable())
            || WindowSystem::restoresMinimizedWindows()))
        showMinimized();
}

// Makes the same input check as Run, but neither asks ScummVM about the folder nor writes the ini.
void TMainfrm::btnShortcutClick()
{
    const QString check
        = CheckRunInputs(comboboxgame->currentIndex() >= 0, editboxpath->text(), launchSettings().GameTarget);
    if (!check.isEmpty()) {
        MessageBoxes::information(this, check);
        return;
    }
    const TLaunchSettings settings = launchSettings();
    // The game may have no catalogue entry; the long name is then passed on empty.
    const std::optional<Catalogue::CatalogueEntry> entry = Catalogue::ReadCatalogueEntry(settings.GameTarget);
    const QString shown = comboboxgame->visibleText(comboboxgame->currentIndex());

    const QByteArray icon = RegularFile::readResource(ProgramIconFile::resourcePath());

    // The list is built for a shortcut, then adapted to the installed version in the same two
    // steps as in btnrunClick.
    const QStringList partArguments = BuildShortcutArgumentList(settings);
    const QStringList arguments
        = AdaptedArguments(partArguments, settings.GameTarget, InstalledScummVM::read(partArguments));
    if (!CreateGameShortcut(shown, entry ? entry->longName : QString(), arguments, icon))
        MessageBoxes::information(this, QStringLiteral("Error"));
}
