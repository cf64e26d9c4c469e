// The main window's handlers for labels, toggles, buttons and menus.
#include "app/gui/TMainfrm.h"

#include "app/gui/ReadmeCommands.h"
#include "app/gui/TOptionsfrm.h"
#include "app/gui/TReadMeFrm.h"
#include "catalogue/CatalogueEntry.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/DropDownWidth.h"
#include "catalogue/GameFilter.h"
#include "catalogue/GameItem.h"
#include "catalogue/GameList.h"
#include "catalogue/GameListPrefetch.h"
#include "catalogue/ListItemText.h"
#include "catalogue/gui/TEditfrm.h"
#include "compression/gui/Ttoolsfrm.h"
#include "formats/TMemIniFile.h"
#include "launch/BootParams.h"
#include "launch/FolderDetection.h"
#include "launch/FolderGames.h"
#include "launch/GameFolderScan.h"
#include "launch/InstalledScummVM.h"
#include "launch/RunGame.h"
#include "platform/AppError.h"
#include "platform/DesktopOpener.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"
#include "settings/ScummVMIni.h"
#include "update/CompatibilityPage.h"
#include "update/gui/ScheduleUpdatesCommand.h"
#include "update/gui/Ttasksfrm.h"
#include "widgets/BalloonHint.h"
#include "widgets/ClickLabel.h"
#include "widgets/FolderBrowser.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ToggleImage.h"
#include "widgets/TrackBar.h"
#include "widgets/TrayIcon.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>

// Uses the list read ahead if there is one for this filter and file, and otherwise loads it now.
// The list is shown before its error, so that the items that could be read are there in either
// case.
void TMainfrm::applyFilter(int filterCode)
{
    // The start's fill may have been read already, beside the windows.
    const std::optional<Catalogue::GameList> read
        = Catalogue::GameListPrefetch::take(filterCode, Catalogue::catalogueFileName());
    const Catalogue::GameList list = read ? *read : Catalogue::LoadGameListWithGlyphs(filterCode);
    showGameList(list);
    if (!list.error.isEmpty())
        MessageBoxes::error(this, list.error);
}

// Common to applyFilter and ReadCompatibilityPage, so that the items, the label, the menu checks
// and the measured width stay in step.
void TMainfrm::showGameList(const Catalogue::GameList &list)
{
    comboboxgame->setItems(list.items);
    // The kept width belonged to the old items. comboboxgameDropDown measures again when it finds
    // none.
    m_gameListWidth.reset();
    // Measured beside whatever the user does first, for the list's first opening.
    QStringList visible;
    visible.reserve(list.items.size());
    for (const QString &item : list.items)
        visible.append(ListItemText::visibleText(item));
    // Uses the same kind of texts and the same font as comboboxgameDropDown will ask for.
    PrepareListDropDownWidth(visible, font());
    // Without a caption the label keeps its text. With one it is resized, as lblgameClick places
    // the menu by the label's height.
    if (list.caption) {
        lblgame->setText(*list.caption);
        lblgame->adjustSize();
    }
    const QList<bool> checks = Catalogue::CheckFilterMenuItem(list.checkedMenuPosition);
    // Bounded by both lists, so actions without a matching check keep their state.
    for (int i = 0; i < m_filterActions.size() && i < checks.size(); ++i)
        m_filterActions[i]->setChecked(checks[i]);
}

// An AppError from the update goes on to the caller after the guard has shown the list, so the
// list is refreshed before an error box appears.
void TMainfrm::ReadCompatibilityPage()
{
    // Declared before the guard and therefore still alive when the guard reads it.
    CompatibilityPage::Update update;
    // The list shows the new glyphs as far as they were applied, also when
    // an error stopped the update.
    auto show = qScopeGuard([&] {
        if (update.filled)
            showGameList(update.list);
    });
    CompatibilityPage::ReadCompatibilityPage(update, CompatibilityPage::pageFileName(), Catalogue::catalogueFileName());
}

void TMainfrm::lblgameClick()
{
    // Below the label. Measured from the client area: the frame a window
    // manager adds above it would put the menu over the label.
    PopupMenu4->popup(mapToGlobal(QPoint(lblgame->x(), lblgame->y() + lblgame->height())));
}

// Measuring goes through all the items, so the result is kept together with its font. A new fill
// or another font makes the next opening measure again.
void TMainfrm::comboboxgameDropDown()
{
    // The width follows only the items and the font: measured once per fill.
    if (!m_gameListWidth || m_gameListWidth->first != font()) {
        QStringList visible;
        visible.reserve(comboboxgame->count());
        for (int i = 0; i < comboboxgame->count(); ++i)
            visible.append(comboboxgame->visibleText(i));
        m_gameListWidth.emplace(font(), ListDropDownWidth(visible, font()));
    }
    comboboxgame->setDropDownWidth(m_gameListWidth->second);
}

void TMainfrm::lblBootParamClick()
{
    comboboxBootParam->setCurrentIndex(-1);
    comboboxBootParam->setEditText(QString());
}

// Replaces the text of the box by what BootParams::numberOf makes of it, so that launchSettings
// reads the reduced text. eventFilter calls it when the box loses the focus.
void TMainfrm::comboboxBootParamExit()
{
    comboboxBootParam->setEditText(BootParams::numberOf(comboboxBootParam->currentText()));
}

// Only the opened list gets the minimum width; the box itself keeps its size.
void TMainfrm::comboboxBootParamDropDown()
{
    QStringList items;
    items.reserve(comboboxBootParam->count());
    for (int i = 0; i < comboboxBootParam->count(); ++i)
        items.append(comboboxBootParam->itemText(i));
    comboboxBootParam->view()->setMinimumWidth(ListDropDownWidth(items, fontMetrics()));
}

// Returning true swallows a key that is not accepted; everything else goes on to the base class.
// Leaving is watched on the box alone, so that one exit runs comboboxBootParamExit once.
bool TMainfrm::eventFilter(QObject *watched, QEvent *event)
{
    // The box owns the keyboard focus and hands keys and focus changes to
    // its line edit directly, past any filter there: watch both.
    const bool bootParam = watched == comboboxBootParam || watched == comboboxBootParam->lineEdit();
    if (bootParam && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Typed text only: navigation and shortcuts (paste included) pass.
        if (!BootParams::keyAccepted(key->key(), key->text()))
            return true;
    } else if (watched == comboboxBootParam && event->type() == QEvent::FocusOut) {
        // Opening its own list is no exit from the box.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            comboboxBootParamExit();
    }
    return QWidget::eventFilter(watched, event);
}

void TMainfrm::lbldumpscriptsClick()
{
    imgDumpScripts->flip();
    // The folder is made when the toggle goes on, not when it goes off. mkpath also creates
    // missing parents and accepts a folder that exists.
    if (imgDumpScripts->state())
        QDir().mkpath(Paths::launcherFile(QStringLiteral("Dumps")));
}

void TMainfrm::lblwriteiniClick()
{
    // Written first: a failed write leaves the toggle as it was.
    const int next = imgWriteIni->state() ? 0 : 1;
    Preferences::write(Preferences::alwayswriteini, next);
    imgWriteIni->setState(next);
}

void TMainfrm::lblcloseonrunClick()
{
    const int next = imgCloseOnRun->state() ? 0 : 1;
    // Same order as in lblwriteiniClick: if the write throws, the toggle still shows the stored
    // value.
    Preferences::write(Preferences::closeonrun, next);
    imgCloseOnRun->setState(next);
}

// Reads the controls, lets cleared() decide what is reset and shows the result. The chosen game
// stays chosen, since showLaunchSettings does not touch the game list.
void TMainfrm::btnclearClick()
{
    showLaunchSettings(launchSettings().cleared());
}

void TMainfrm::btnbrowseClick()
{
    const QString current = editboxpath->text();
    // A text that is no existing folder gives an empty start.
    const QString start = QFileInfo(current).isDir() ? current : QString();
    QString chosen = FolderBrowser::browse(this, QStringLiteral("Select folder"), start);
    if (chosen.isEmpty())
        return;
    chosen = QDir::toNativeSeparators(chosen);
    // Gives the path one form: /games/monkey becomes /games/monkey/, while / alone is not doubled.
    if (!chosen.endsWith(QDir::separator()))
        chosen += QDir::separator();
    editboxpath->setText(chosen);
    // Gets exactly the text put into the box, because browsedFolderDetected compares the two to
    // see whether the answer still applies.
    m_folderDetection->start(chosen);
}

// Searches the items now listed, so a game hidden by the filter gives -1. Case is ignored and the
// first match wins.
int TMainfrm::listIndexOf(const QString &target) const
{
    for (int i = 0; i < comboboxgame->count(); ++i) {
        if (Catalogue::GameItemTarget(comboboxgame->fullText(i)).compare(target, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The callbacks given to the detection functions use the empty string as their sign for a game
// that is not listed.
QString TMainfrm::listedGameName(const QString &target) const
{
    const int i = listIndexOf(target);
    return i < 0 ? QString() : comboboxgame->visibleText(i);
}

// Takes the first step that applies: drop an outdated answer, offer to add a game, choose a listed
// game, or just name the game in a hint.
void TMainfrm::browsedFolderDetected(const QString &folder, const QList<ScummVMAdaptation::DetectedGame> &games)
{
    // The user has moved on since.
    if (editboxpath->text() != folder)
        return;
    // True also after a No, so that one folder does not lead to an offer and a second suggestion.
    if (offerToAddDetectedGame(folder, games))
        return;
    const int chosen = comboboxgame->currentIndex();
    const BrowseDetection decision
        = DecideBrowseDetection(chosen < 0 ? QString() : Catalogue::GameItemTarget(comboboxgame->fullText(chosen)),
            games, [this](const QString &target) { return listedGameName(target); });
    if (!decision.chooseTarget.isEmpty()) {
        comboboxgame->setCurrentIndex(listIndexOf(decision.chooseTarget));
        // Loads the settings of the game just chosen, which may put another path into the box. The
        // folder is therefore set again afterwards.
        comboboxgameChange();
        editboxpath->setText(folder);
    } else if (!decision.nameGame.isEmpty()) {
        m_balloonHint->showText(editboxpath, DetectedGameHint(decision.nameGame));
    }
}

bool TMainfrm::offerToAddDetectedGame(const QString &folder, const QList<ScummVMAdaptation::DetectedGame> &games)
{
    const QString catalogueFile = Catalogue::catalogueFileName();
    // Asks the catalogue file and not the shown list, so a game that the filter hides counts as
    // known and is not offered again.
    const std::optional<ScummVMAdaptation::DetectedGame> game = DetectedGameToAdd(games, [&](const QString &target) {
        return Catalogue::ReadCatalogueEntry(TMemIniFile(catalogueFile), target).has_value();
    });
    if (!game)
        return false;
    // Yes becomes 1 and any other button 2, so nothing but a clear Yes adds the game.
    const bool yes = MessageBoxes::ask(this, MessageBoxes::Kind::Confirmation,
                         AddDetectedGameQuestion(*game).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                         { QMessageBox::Yes, QMessageBox::No }, { QStringLiteral("&Yes"), QStringLiteral("&No") },
                         [](QMessageBox::StandardButton b) { return b == QMessageBox::Yes ? 1 : 2; })
        == 1;
    if (!yes)
        return true;
    try {
        AddDetectedGame(*game, catalogueFile);
    } catch (const AppError &e) {
        MessageBoxes::error(this, e.message());
        // The offer was made even though adding failed, so the caller must not go on with other
        // suggestions.
        return true;
    }
    // All games, so that the new one is there to choose whatever the filter was.
    applyFilter(Catalogue::AllGames);
    for (int i = 0; i < comboboxgame->count(); ++i) {
        if (Catalogue::GameItemTarget(comboboxgame->fullText(i)).compare(game->gameId, Qt::CaseInsensitive) == 0) {
            comboboxgame->setCurrentIndex(i);
            // Without this call the options would still be those of the game chosen before.
            comboboxgameChange();
            break;
        }
    }
    // Comes after comboboxgameChange, which shows the path from the loaded settings and would
    // overwrite the folder.
    editboxpath->setText(folder);
    return true;
}

void TMainfrm::btnUpdateClick()
{
    // Beside the button's lower right corner, measured from the client area
    // as the label's menu is.
    PopupMenu2->popup(mapToGlobal(QPoint(btnUpdate->x() + btnUpdate->width(), btnUpdate->y() + btnUpdate->height())));
}

void TMainfrm::MenuScummVMHomepageClick()
{
    DesktopOpener::openUrl(Preferences::text(Preferences::scummvmhomepage));
}

void TMainfrm::MenuRavoltHomepageClick()
{
    DesktopOpener::openUrl(Preferences::text(Preferences::ravolthomepage));
}

void TMainfrm::MenuScummVMIniClick()
{
    DesktopOpener::openFile(GetScummVMIniPath());
}

// Keeps the modal window from being joined by a second command from the tray. The template is
// defined in this file, so the calls to it belong here too.
template <typename F> void TMainfrm::withoutTrayMenu(F &&showModal)
{
    // Puts back whatever menu was set, which may also be none.
    QMenu *menu = m_trayIcon->menu();
    m_trayIcon->setMenu(nullptr);
    showModal();
    m_trayIcon->setMenu(menu);
}

void TMainfrm::MenuScummVMReadMeClick()
{
    if (m_readme)
        withoutTrayMenu([this] { ReadmeCommands::showScummVMReadme(*m_readme, this); });
}

void TMainfrm::MenuRavoltReadmeClick()
{
    if (m_readme)
        withoutTrayMenu([this] { ReadmeCommands::showLauncherReadme(*m_readme, this); });
}

void TMainfrm::setEditorWindow(TEditfrm *editor)
{
    m_editor = editor;
    // Hands over a function, not a list: ScummVM is asked when the editor calls it, with the
    // program path valid at that moment.
    if (m_editor)
        m_editor->setListGames([] { return InstalledScummVM::listGames(ScummVMProgramPath()); });
}

// Does nothing until setEditorWindow has supplied the window. The list is then read again without
// a filter and the options are cleared.
void TMainfrm::MenuGameManagerClick()
{
    if (!m_editor)
        return;
    withoutTrayMenu([this] { m_editor->showModal(this); });
    // The catalogue may have changed under the list and the options.
    applyFilter(Catalogue::AllGames);
    btnclearClick();
}

void TMainfrm::MenuAddGamesClick()
{
    if (!m_editor)
        return;
    withoutTrayMenu([this] { m_editor->showModal(this, true); });
    // The same refresh as after the plain Game Manager, since this command works on the same
    // catalogue.
    applyFilter(Catalogue::AllGames);
    btnclearClick();
}

// Scans behind a modal progress dialog, adds what was found to the catalogue and the ScummVM ini,
// then refreshes the list and reports.
void TMainfrm::MenuAddGameFolderClick()
{
    const QString folder = FolderBrowser::browse(this, QStringLiteral("Select a folder of games"), QString());
    if (folder.isEmpty())
        return;
    // Declared before the dialog and so destroyed after it. By then the connection made with the
    // dialog as receiver is gone, and no late signal can reach the local variables it captures.
    GameFolderScan scan;
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("progressScanFolder"));
    progress.setWindowTitle(MessageBoxes::applicationTitle());
    progress.setLabelText(QStringLiteral("ScummVM is looking for games in\n") + QDir::toNativeSeparators(folder));
    progress.setCancelButtonText(QStringLiteral("Cancel"));
    // Equal limits make Qt show a busy bar instead of a percentage.
    progress.setRange(0, 0);
    // Shows the dialog without Qt's usual delay.
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::WindowModal);
    QList<ScummVMAdaptation::FoundGame> found;
    bool done = false;
    connect(&scan, &GameFolderScan::finished, &progress,
        [&](const QList<ScummVMAdaptation::FoundGame> &games, bool cancelled) {
            found = games;
            // Stays false unless the scan ran to its end, so a cancelled scan is recognised
            // whichever side noticed the cancel first.
            done = !cancelled;
            // Hides the dialog, which ends the exec() below.
            progress.reset();
        });
    connect(&progress, &QProgressDialog::canceled, &scan, &GameFolderScan::cancel);
    scan.start(folder);
    progress.exec();
    // Cancelled: nothing is written, and the scan ends with this scope.
    if (!done || progress.wasCanceled())
        return;
    FolderGames::Added added;
    try {
        added = FolderGames::add(found, Catalogue::catalogueFileName(), GetScummVMIniPath());
    } catch (const AppError &e) {
        // Does not return: the list is still read again and so shows what the catalogue holds
        // after the error.
        MessageBoxes::error(this, e.message());
    }
    applyFilter(Catalogue::AllGames);
    btnclearClick();
    MessageBoxes::information(this, FolderGames::summary(added).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TMainfrm::MenuScheduleUpdatesClick()
{
    // Asked first, so a refusal ends the command whether or not there is a schedule window.
    if (!ScheduleUpdatesCommand::mayOpen(this))
        return;
    if (m_tasks)
        withoutTrayMenu([this] { m_tasks->showCentred(this); });
}

void TMainfrm::MenuOptionsClick()
{
    if (m_options)
        withoutTrayMenu([this] { m_options->exec(); });
}

void TMainfrm::setToolsWindow(Ttoolsfrm *tools)
{
    m_tools = tools;
    // The offer of missing tools downloads the extra-tools item.
    if (m_tools)
        m_tools->setDownload([this](int item) { return StartSingleDownload(item); });
}

void TMainfrm::MenuAdditionalToolsClick()
{
    // prepareTools runs only when the window exists, and the window opens only when it returns
    // true.
    if (m_tools && m_tools->prepareTools(this))
        withoutTrayMenu([this] { m_tools->showModalOver(this); });
}
