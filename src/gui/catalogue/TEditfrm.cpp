/*
 * Builds the game editing window and keeps its controls in step with m_editor, which holds the
 * state and decides what a change means. A signal from a control goes through guarded() to a
 * handler, the handler calls the editor, and the controls concerned are then set from the editor's
 * answer. Each showing loads the editor before filling the list and the fields, and closing gives
 * the editor one call before the dialog ends. The editor puts its questions and messages to the
 * user through callbacks set in the constructor.
 */
#include "catalogue/gui/TEditfrm.h"

#include "catalogue/DropDownWidth.h"
#include "catalogue/GameItem.h"
#include "catalogue/GamesFromScummVM.h"
#include "catalogue/ListItemText.h"
#include "formats/TMemIniFile.h"
#include "settings/Preferences.h"
#include "settings/ScummVMIni.h"
#include "widgets/ClickLabel.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NewControl.h"
#include "widgets/Pictures.h"
#include "widgets/ShowingFailures.h"
#include "widgets/ToggleImage.h"
#include "widgets/WindowOperations.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <utility>

using namespace Catalogue;

namespace
{

// Boxes show carriage returns as line breaks.
QString lines(const QString &text)
{
    return QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Row i of the box is choices[i], so the indexes kept in the editor's fields can be used directly
// as row numbers.
template <size_t N> QComboBox *choiceList(QWidget *parent, QRect geometry, const std::array<EditorChoice, N> &choices)
{
    auto *box = new QComboBox(parent);
    for (const EditorChoice &c : choices)
        box->addItem(QString::fromLatin1(c.text));
    box->setGeometry(geometry);
    return box;
}

} // namespace

TEditfrm::TEditfrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Editfrm"));
    setWindowTitle(QStringLiteral("Edit Games"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(346, 367);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    QFont font(Preferences::text(Preferences::font));
    font.setPixelSize(11);
    setFont(font);

    // The editor knows no widgets and speaks through these three callbacks: a question, an error
    // and a plain message. The question maps Yes to 1 and the other button to 2, so the editor
    // gets true just for Yes.
    m_editor.setDialogs({
        [this](const QString &question) {
            return MessageBoxes::ask(this, MessageBoxes::Kind::Confirmation, lines(question),
                       { QMessageBox::Yes, QMessageBox::No }, { QStringLiteral("&Yes"), QStringLiteral("&No") },
                       [](QMessageBox::StandardButton b) { return b == QMessageBox::Yes ? 1 : 2; })
                == 1;
        },
        [this](const QString &text) { MessageBoxes::error(this, lines(text)); },
        [this](const QString &text) { MessageBoxes::plain(this, lines(text)); },
    });

    createControls();
    connectControls();
    // The controls exist and are connected by now, as showFields needs: it writes to them, and a
    // changed text calls back into the handlers, which also touch the Save and Discard buttons.
    m_editor.ClearFields();
    showFields();
    showButtons();
}

// Runs even for a window that was never shown and so never prepared a width in showGames.
TEditfrm::~TEditfrm()
{
    FinishListDropDownWidths();
}

void TEditfrm::createControls()
{
    auto label = [this](const char *name, const char *caption, int left, int top, const char *tip) {
        auto *l = Named(new ClickLabel(QString::fromLatin1(caption), this), name);
        l->move(left, top);
        l->adjustSize();
        if (tip)
            l->setToolTip(QString::fromLatin1(tip));
        return l;
    };
    // Hands back the widget with its own type, so that it can be created, named and stored in one
    // statement. A null tip sets no tooltip.
    auto named = [](auto *widget, const char *name, const char *tip) {
        Named(widget, name);
        if (tip)
            widget->setToolTip(QString::fromLatin1(tip));
        return widget;
    };

    // "Game" restores nothing, so it takes the hand cursor but no underline.
    lblGame = named(new QLabel(QStringLiteral("Game"), this), "lblGame", nullptr);
    lblGame->setCursor(Qt::PointingHandCursor);
    lblGame->move(8, 8);
    lblGame->adjustSize();
    comboboxeditgame = named(new ImageListBox(this), "comboboxeditgame", "Select a game");
    comboboxeditgame->setImageSet(
        &Pictures::glyphInSet, Pictures::glyphSize, Pictures::compatibilityGlyph(Pictures::unratedGlyph));
    comboboxeditgame->setGeometry(8, 24, 330, 22);

    lblLongname = label("lblLongname", "Long Name", 8, 54, "Restore the long name to its previous setting");
    editLongname = named(new QLineEdit(this), "editLongname", "Edit the long name");
    editLongname->setGeometry(8, 70, 330, 21);

    lblTarget = label("lblTarget", "Game Target", 8, 100, nullptr);
    editTarget = named(new QLineEdit(this), "editTarget", nullptr);
    editTarget->setGeometry(8, 116, 160, 21);
    // The user cannot type here, so the text changes through showFields, and setText still emits
    // textChanged.
    editTarget->setReadOnly(true);
    editTarget->setEnabled(false);

    lblGametype = label("lblGametype", "Game Type", 176, 100, "Restore the game type to its previous setting");
    comboboxGameType
        = named(choiceList(this, { 176, 116, 162, 22 }, gameTypeChoices()), "comboboxGameType", "Select a game type");

    lblCompatibility
        = label("lblCompatibility", "Compatibility", 8, 146, "Restore the game compatibility to irs previous setting");
    comboboxCompatibility = named(new ImageListBox(this), "comboboxCompatibility", "Select the game compatibility");
    comboboxCompatibility->setImageSet(&Pictures::glyphInSet, Pictures::glyphSize);
    comboboxCompatibility->setGeometry(8, 162, 160, 22);
    QStringList ratings;
    // Row n carries the number n and an empty text, so the row number is the compatibility value
    // that showFields selects by.
    for (int n = 0; n < CompatibilityItemCount; ++n)
        ratings.append(ListItemText::make(n, QString()));
    comboboxCompatibility->setItems(ratings);

    lbllanguage = label("lbllanguage", "Language", 176, 146, "Restore the language to its previous setting");
    comboboxlanguage = named(
        choiceList(this, { 176, 162, 162, 22 }, languageChoices()), "comboboxlanguage", "Select a language type");

    lblBootParams = label("lblBootParams", "Boot Parameters", 8, 192, "Restore the bootparam to its previous setting");
    comboboxbootparams = named(choiceList(this, { 8, 208, 330, 22 }, bootParamChoices()), "comboboxbootparams",
        "Select a boot parameter type");

    const char *demoTip = "Choose whether the game is a demo";
    imgIsDemo = named(new ToggleImage(this), "imgIsDemo", demoTip);
    imgIsDemo->move(8, 242);
    lblIsDemo = label("lblIsDemo", "Is A Demo", 24, 241, demoTip);
    const char *promptTip = "Do not prompt to save each time changes are made and not saved";
    imgNoPrompt = named(new ToggleImage(this), "imgNoPrompt", promptTip);
    imgNoPrompt->move(176, 242);
    lblNoPrompt = label("lblNoPrompt", "Automatic Save", 192, 241, promptTip);

    auto button = [this, &named](const char *name, const char *caption, QRect geometry, const char *tip) {
        auto *b = named(new QPushButton(QString::fromLatin1(caption), this), name, tip);
        b->setGeometry(geometry);
        // Otherwise Return pressed in the long name edit could press one of these buttons, since a
        // dialog lets an auto-default button answer that key.
        b->setAutoDefault(false);
        return b;
    };
    btnSave = button("btnSave", "Save Changes", { 8, 266, 160, 25 }, "Save changes for this game");
    btnDiscardChanges = button(
        "btnDiscardChanges", "Discard All Changes", { 178, 266, 160, 25 }, "Discard the changes made to ALL games");
    btnRestoreOriginal = button("btnRestoreOriginal", "Restore Original Settings", { 8, 299, 330, 25 }, nullptr);
    btnAddGames = button("btnAddGames", "Add Games From ScummVM", { 8, 332, 330, 25 },
        "Add the games ScummVM knows that the catalogue does not list");
}

void TEditfrm::connectControls()
{
    // Drops the signal's arguments, such as the text of textChanged or the checked flag of
    // clicked, because these handlers take none and read the control or the editor instead.
    auto on = [this](auto *sender, auto signal, void (TEditfrm::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    // Qt emits activated also when the user picks the row that is already current, so a handler
    // may get an unchanged index.
    auto onIndex = [this](QComboBox *box, void (TEditfrm::*handler)(int)) {
        connect(box, &QComboBox::activated, this, [this, handler](int i) { guarded([&] { (this->*handler)(i); }); });
    };
    onIndex(comboboxeditgame, &TEditfrm::comboboxeditgameChange);
    on(comboboxeditgame, &ImageListBox::aboutToShowPopup, &TEditfrm::comboboxeditgameDropDown);
    on(editLongname, &QLineEdit::textChanged, &TEditfrm::editLongnameChange);
    on(editTarget, &QLineEdit::textChanged, &TEditfrm::editTargetChange);
    onIndex(comboboxGameType, &TEditfrm::comboboxGameTypeChange);
    onIndex(comboboxCompatibility, &TEditfrm::comboboxCompatibilityChange);
    onIndex(comboboxbootparams, &TEditfrm::comboboxbootparamsChange);
    onIndex(comboboxlanguage, &TEditfrm::comboboxlanguageChange);
    on(lblLongname, &ClickLabel::clicked, &TEditfrm::lblLongnameClick);
    on(lblGametype, &ClickLabel::clicked, &TEditfrm::lblGametypeClick);
    on(lblCompatibility, &ClickLabel::clicked, &TEditfrm::lblCompatibilityClick);
    on(lblBootParams, &ClickLabel::clicked, &TEditfrm::lblBootParamsClick);
    on(lbllanguage, &ClickLabel::clicked, &TEditfrm::lbllanguageClick);
    on(lblIsDemo, &ClickLabel::clicked, &TEditfrm::lblIsDemoClick);
    on(lblNoPrompt, &ClickLabel::clicked, &TEditfrm::lblNoPromptClick);
    on(btnSave, &QPushButton::clicked, &TEditfrm::btnSaveClick);
    on(btnDiscardChanges, &QPushButton::clicked, &TEditfrm::btnDiscardChangesClick);
    on(btnRestoreOriginal, &QPushButton::clicked, &TEditfrm::btnRestoreOriginalClick);
    on(btnAddGames, &QPushButton::clicked, &TEditfrm::btnAddGamesClick);
}

// Runs a handler so that its failure is shown over this window instead of leaving the slot. Calls
// can nest: a handler that sets the long name triggers editLongnameChange, which is guarded too.
// The buttons are then refreshed twice, which does no harm because showButtons just copies the
// editor's state.
template <typename F> void TEditfrm::guarded(F &&work)
{
    // The buttons follow whatever the handler changed, failed or not.
    RunShowingFailures(this, std::forward<F>(work));
    showButtons();
}

void TEditfrm::showFields()
{
    const EditorFields &f = m_editor.fields();
    // A changed target or long name calls the editor from inside setText, while the lists below
    // still show their earlier rows. Code added here must not expect all controls to agree until
    // the end of the method.
    if (editTarget->text() != f.target)
        editTarget->setText(f.target);
    if (editLongname->text() != f.longName)
        editLongname->setText(f.longName);
    comboboxGameType->setCurrentIndex(f.gameType);
    comboboxCompatibility->setCurrentIndex(f.compatibility);
    comboboxbootparams->setCurrentIndex(f.bootParam);
    comboboxlanguage->setCurrentIndex(f.language);
    imgIsDemo->setState(f.isDemo);
    // Automatic saving is asked of the editor itself; it is not one of the fields of the game
    // shown.
    imgNoPrompt->setState(m_editor.automaticSave() ? 1 : 0);
}

void TEditfrm::showButtons()
{
    btnSave->setEnabled(m_editor.saveEnabled());
    btnDiscardChanges->setEnabled(m_editor.discardEnabled());
}

// Refills the list from the editor and hands the texts, as the user sees them, to
// PrepareListDropDownWidth ahead of the first opening. Needed whenever the set of games may have
// changed; showFields does not touch this list.
void TEditfrm::showGames()
{
    comboboxeditgame->setItems(m_editor.games());
    QStringList visible;
    visible.reserve(m_editor.games().size());
    for (const QString &item : m_editor.games())
        visible.append(ListItemText::visibleText(item));
    PrepareListDropDownWidth(visible, font());
}

// Sets just a flag, so several calls before a showing still run the command once.
void TEditfrm::addGamesAtNextShowing()
{
    m_addOnShow = true;
}

void TEditfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Loading again then would run FormShow in the middle of an edit.
    if (event->spontaneous())
        return;
    // The window can be shown again after closing, and the next close must run FormClose once
    // more.
    m_closing = false;
    guarded([this] { FormShow(); });
    // Once the window stands, so that its question box has a parent to show over.
    if (m_addOnShow) {
        // Cleared before the timer is set, so a later showing does not repeat the command. The
        // zero delay lets this event finish first, and with this window as context the call is
        // dropped if the window is destroyed before it.
        m_addOnShow = false;
        QTimer::singleShot(0, this, [this] { guarded([this] { btnAddGamesClick(); }); });
    }
}

void TEditfrm::done(int result)
{
    // The close button ends here too; the window closes whatever happens.
    if (!m_closing) {
        // Set before FormClose, since the editor can open a message box from there. A second
        // done() arriving meanwhile skips FormClose and goes straight to closing.
        m_closing = true;
        guarded([this] { FormClose(); });
    }
    QDialog::done(result);
}

// The editor must load first, because both show methods only copy what it holds.
void TEditfrm::FormShow()
{
    m_editor.FormShow();
    showGames();
    showFields();
}

void TEditfrm::FormClose()
{
    m_editor.FormClose();
}

// The editor switches to the chosen row first; the fields then show whatever entry it holds
// afterwards.
void TEditfrm::comboboxeditgameChange(int index)
{
    m_editor.comboboxeditgameChange(index);
    showFields();
}

// The width is worked out at every opening from the rows the box has at that moment, so it also
// fits a list that was refilled since.
void TEditfrm::comboboxeditgameDropDown()
{
    QStringList visible;
    visible.reserve(comboboxeditgame->count());
    for (int i = 0; i < comboboxeditgame->count(); ++i)
        visible.append(comboboxeditgame->visibleText(i));
    comboboxeditgame->setDropDownWidth(ListDropDownWidth(visible, font()));
}

// Also runs when showFields writes the name, in which case the editor gets its own text back.
void TEditfrm::editLongnameChange()
{
    m_editor.editLongnameChange(editLongname->text());
}

// The text is not passed on, because it came from the editor in the first place.
void TEditfrm::editTargetChange()
{
    m_editor.CheckChanges();
}

// The box already shows the user's choice, so nothing is written back; the same holds for the
// three list handlers below.
void TEditfrm::comboboxGameTypeChange(int index)
{
    m_editor.comboboxGameTypeChange(index);
}

void TEditfrm::comboboxCompatibilityChange(int index)
{
    m_editor.comboboxCompatibilityChange(index);
}

void TEditfrm::comboboxbootparamsChange(int index)
{
    m_editor.comboboxbootparamsChange(index);
}

void TEditfrm::comboboxlanguageChange(int index)
{
    m_editor.comboboxlanguageChange(index);
}

// If the text already equals the loaded name, setText emits nothing and no check runs.
void TEditfrm::lblLongnameClick()
{
    // Through the edit, whose change runs the check.
    editLongname->setText(m_editor.loadedValues().longName);
}

// The editor restores its field first and the list then follows it. Setting the row from code
// emits no activated, so the change is not reported a second time. The next three handlers work
// the same way.
void TEditfrm::lblGametypeClick()
{
    m_editor.lblGametypeClick();
    comboboxGameType->setCurrentIndex(m_editor.fields().gameType);
}

void TEditfrm::lblCompatibilityClick()
{
    m_editor.lblCompatibilityClick();
    comboboxCompatibility->setCurrentIndex(m_editor.fields().compatibility);
}

void TEditfrm::lblBootParamsClick()
{
    m_editor.lblBootParamsClick();
    comboboxbootparams->setCurrentIndex(m_editor.fields().bootParam);
}

void TEditfrm::lbllanguageClick()
{
    m_editor.lbllanguageClick();
    comboboxlanguage->setCurrentIndex(m_editor.fields().language);
}

// The picture shows the state the editor settled on and does not flip by itself.
void TEditfrm::lblIsDemoClick()
{
    m_editor.lblIsDemoClick();
    imgIsDemo->setState(m_editor.fields().isDemo);
}

void TEditfrm::lblNoPromptClick()
{
    m_editor.lblNoPromptClick();
    imgNoPrompt->setState(m_editor.automaticSave() ? 1 : 0);
}

void TEditfrm::btnSaveClick()
{
    m_editor.btnSaveClick();
}

// Discarding can also take back games that were added, so the list is rebuilt along with the
// fields.
void TEditfrm::btnDiscardChangesClick()
{
    m_editor.btnDiscardChangesClick();
    showGames();
    showFields();
}

void TEditfrm::btnRestoreOriginalClick()
{
    m_editor.btnRestoreOriginalClick();
}

// Cancelling, or a ScummVM settings file that cannot be read, ends this before the editor is
// touched. Otherwise the games of that file form the first source, and those from --list-games a
// second one when the box is ticked. With no callback set, the second source is parsed from empty
// bytes.
void TEditfrm::btnAddGamesClick()
{
    bool withKnownGames = false;
    if (MessageBoxes::confirmWithCheckBox(this, lines(AddGamesQuestion), AddKnownGamesCheck, &withKnownGames,
            { QStringLiteral("&Add"), QStringLiteral("&Cancel") })
        != 1)
        return;
    const TMemIniFile scummvmIni(GetScummVMIniPath());
    if (!scummvmIni.readOk()) {
        MessageBoxes::error(this, scummvmIni.readError());
        return;
    }
    QList<QList<KnownGame>> sources { GamesOfScummVMFile(scummvmIni) };
    if (withKnownGames)
        sources.append(ParseListGames(m_listGames ? m_listGames() : QByteArray()));
    // An empty result gives no summary, but the controls are refreshed either way.
    const std::optional<AddedGames> added = m_editor.AddGames(sources);
    showGames();
    showFields();
    // guarded() would do this only after the handler returns, which is after the summary box
    // closes; called here, the buttons are right while that box is open.
    showButtons();
    if (added)
        MessageBoxes::information(this, lines(AddedGamesSummary(*added, withKnownGames)));
}
