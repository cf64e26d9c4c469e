#include "catalogue/gui/TEditfrm.h"

#include "catalogue/DropDownWidth.h"
#include "catalogue/GameItem.h"
#include "catalogue/GamesFromScummVM.h"
#include "catalogue/ListItemText.h"
#include "formats/TMemIniFile.h"
#include "platform/AppError.h"
#include "settings/Preferences.h"
#include "settings/ScummVMIni.h"
#include "widgets/ClickLabel.h"
#include "widgets/ImageListBox.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Pictures.h"
#include "widgets/ToggleImage.h"
#include "widgets/WindowOperations.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

using namespace Catalogue;

namespace
{

// Boxes show carriage returns as line breaks.
QString lines(const QString &text)
{
    return QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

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
    m_editor.ClearFields();
    showFields();
    showButtons();
}

TEditfrm::~TEditfrm()
{
    FinishListDropDownWidths();
}

void TEditfrm::createControls()
{
    auto label = [this](const char *name, const char *caption, int left, int top, const char *tip) {
        auto *l = new ClickLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        l->move(left, top);
        l->adjustSize();
        if (tip)
            l->setToolTip(QString::fromLatin1(tip));
        return l;
    };
    auto named = [](auto *widget, const char *name, const char *tip) {
        widget->setObjectName(QString::fromLatin1(name));
        if (tip)
            widget->setToolTip(QString::fromLatin1(tip));
        return widget;
    };

    // "Game" restores nothing, so it takes the hand cursor but no underline.
    m_lblGame = named(new QLabel(QStringLiteral("Game"), this), "lblGame", nullptr);
    m_lblGame->setCursor(Qt::PointingHandCursor);
    m_lblGame->move(8, 8);
    m_lblGame->adjustSize();
    m_comboboxeditgame = named(new ImageListBox(this), "comboboxeditgame", "Select a game");
    m_comboboxeditgame->setImageSet(
        &Pictures::glyphInSet, Pictures::glyphSize, Pictures::compatibilityGlyph(Pictures::unratedGlyph));
    m_comboboxeditgame->setGeometry(8, 24, 330, 22);

    m_lblLongname = label("lblLongname", "Long Name", 8, 54, "Restore the long name to its previous setting");
    m_editLongname = named(new QLineEdit(this), "editLongname", "Edit the long name");
    m_editLongname->setGeometry(8, 70, 330, 21);

    m_lblTarget = label("lblTarget", "Game Target", 8, 100, nullptr);
    m_editTarget = named(new QLineEdit(this), "editTarget", nullptr);
    m_editTarget->setGeometry(8, 116, 160, 21);
    m_editTarget->setReadOnly(true);
    m_editTarget->setEnabled(false);

    m_lblGametype = label("lblGametype", "Game Type", 176, 100, "Restore the game type to its previous setting");
    m_comboboxGameType
        = named(choiceList(this, { 176, 116, 162, 22 }, gameTypeChoices()), "comboboxGameType", "Select a game type");

    m_lblCompatibility
        = label("lblCompatibility", "Compatibility", 8, 146, "Restore the game compatibility to irs previous setting");
    m_comboboxCompatibility = named(new ImageListBox(this), "comboboxCompatibility", "Select the game compatibility");
    m_comboboxCompatibility->setImageSet(&Pictures::glyphInSet, Pictures::glyphSize);
    m_comboboxCompatibility->setGeometry(8, 162, 160, 22);
    QStringList ratings;
    for (int n = 0; n < CompatibilityItemCount; ++n)
        ratings.append(ListItemText::make(n, QString()));
    m_comboboxCompatibility->setItems(ratings);

    m_lbllanguage = label("lbllanguage", "Language", 176, 146, "Restore the language to its previous setting");
    m_comboboxlanguage = named(
        choiceList(this, { 176, 162, 162, 22 }, languageChoices()), "comboboxlanguage", "Select a language type");

    m_lblBootParams
        = label("lblBootParams", "Boot Parameters", 8, 192, "Restore the bootparam to its previous setting");
    m_comboboxbootparams = named(choiceList(this, { 8, 208, 330, 22 }, bootParamChoices()), "comboboxbootparams",
        "Select a boot parameter type");

    const char *demoTip = "Choose whether the game is a demo";
    m_imgIsDemo = named(new ToggleImage(this), "imgIsDemo", demoTip);
    m_imgIsDemo->move(8, 242);
    m_lblIsDemo = label("lblIsDemo", "Is A Demo", 24, 241, demoTip);
    const char *promptTip = "Do not prompt to save each time changes are made and not saved";
    m_imgNoPrompt = named(new ToggleImage(this), "imgNoPrompt", promptTip);
    m_imgNoPrompt->move(176, 242);
    m_lblNoPrompt = label("lblNoPrompt", "Automatic Save", 192, 241, promptTip);

    auto button = [this, &named](const char *name, const char *caption, QRect geometry, const char *tip) {
        auto *b = named(new QPushButton(QString::fromLatin1(caption), this), name, tip);
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        return b;
    };
    m_btnSave = button("btnSave", "Save Changes", { 8, 266, 160, 25 }, "Save changes for this game");
    m_btnDiscardChanges = button(
        "btnDiscardChanges", "Discard All Changes", { 178, 266, 160, 25 }, "Discard the changes made to ALL games");
    m_btnRestoreOriginal = button("btnRestoreOriginal", "Restore Original Settings", { 8, 299, 330, 25 }, nullptr);
    m_btnAddGames = button("btnAddGames", "Add Games From ScummVM", { 8, 332, 330, 25 },
        "Add the games ScummVM knows that the catalogue does not list");
}

void TEditfrm::connectControls()
{
    auto on = [this](auto *sender, auto signal, void (TEditfrm::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    auto onIndex = [this](QComboBox *box, void (TEditfrm::*handler)(int)) {
        connect(box, &QComboBox::activated, this, [this, handler](int i) { guarded([&] { (this->*handler)(i); }); });
    };
    onIndex(m_comboboxeditgame, &TEditfrm::comboboxeditgameChange);
    on(m_comboboxeditgame, &ImageListBox::aboutToShowPopup, &TEditfrm::comboboxeditgameDropDown);
    on(m_editLongname, &QLineEdit::textChanged, &TEditfrm::editLongnameChange);
    on(m_editTarget, &QLineEdit::textChanged, &TEditfrm::editTargetChange);
    onIndex(m_comboboxGameType, &TEditfrm::comboboxGameTypeChange);
    onIndex(m_comboboxCompatibility, &TEditfrm::comboboxCompatibilityChange);
    onIndex(m_comboboxbootparams, &TEditfrm::comboboxbootparamsChange);
    onIndex(m_comboboxlanguage, &TEditfrm::comboboxlanguageChange);
    on(m_lblLongname, &ClickLabel::clicked, &TEditfrm::lblLongnameClick);
    on(m_lblGametype, &ClickLabel::clicked, &TEditfrm::lblGametypeClick);
    on(m_lblCompatibility, &ClickLabel::clicked, &TEditfrm::lblCompatibilityClick);
    on(m_lblBootParams, &ClickLabel::clicked, &TEditfrm::lblBootParamsClick);
    on(m_lbllanguage, &ClickLabel::clicked, &TEditfrm::lbllanguageClick);
    on(m_lblIsDemo, &ClickLabel::clicked, &TEditfrm::lblIsDemoClick);
    on(m_lblNoPrompt, &ClickLabel::clicked, &TEditfrm::lblNoPromptClick);
    on(m_btnSave, &QPushButton::clicked, &TEditfrm::btnSaveClick);
    on(m_btnDiscardChanges, &QPushButton::clicked, &TEditfrm::btnDiscardChangesClick);
    on(m_btnRestoreOriginal, &QPushButton::clicked, &TEditfrm::btnRestoreOriginalClick);
    on(m_btnAddGames, &QPushButton::clicked, &TEditfrm::btnAddGamesClick);
}

template <typename F> void TEditfrm::guarded(F &&work)
{
    // A failure no handler catches is shown in the standard error box and
    // ends that handler.
    try {
        work();
    } catch (const AppError &e) {
        MessageBoxes::error(this, e.message());
    }
    showButtons();
}

void TEditfrm::showFields()
{
    const EditorFields &f = m_editor.fields();
    if (m_editTarget->text() != f.target)
        m_editTarget->setText(f.target);
    if (m_editLongname->text() != f.longName)
        m_editLongname->setText(f.longName);
    m_comboboxGameType->setCurrentIndex(f.gameType);
    m_comboboxCompatibility->setCurrentIndex(f.compatibility);
    m_comboboxbootparams->setCurrentIndex(f.bootParam);
    m_comboboxlanguage->setCurrentIndex(f.language);
    m_imgIsDemo->setState(f.isDemo);
    m_imgNoPrompt->setState(m_editor.automaticSave() ? 1 : 0);
}

void TEditfrm::showButtons()
{
    m_btnSave->setEnabled(m_editor.saveEnabled());
    m_btnDiscardChanges->setEnabled(m_editor.discardEnabled());
}

void TEditfrm::showGames()
{
    m_comboboxeditgame->setItems(m_editor.games());
    QStringList visible;
    visible.reserve(m_editor.games().size());
    for (const QString &item : m_editor.games())
        visible.append(ListItemText::visibleText(item));
    PrepareListDropDownWidth(visible, font());
}

void TEditfrm::showModal(QWidget *centreOn, bool addGames)
{
    m_centreOn = centreOn;
    m_addOnShow = addGames;
    exec();
    m_centreOn = nullptr;
    m_addOnShow = false;
}

void TEditfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (m_centreOn)
        CentreWindow(this, m_centreOn);
    m_closing = false;
    guarded([this] { FormShow(); });
    // Once the window stands, so that its question box has a parent to show over.
    if (m_addOnShow) {
        m_addOnShow = false;
        QTimer::singleShot(0, this, [this] { guarded([this] { btnAddGamesClick(); }); });
    }
}

void TEditfrm::done(int result)
{
    // The close button ends here too; the window closes whatever happens.
    if (!m_closing) {
        m_closing = true;
        guarded([this] { FormClose(); });
    }
    QDialog::done(result);
}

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

void TEditfrm::comboboxeditgameChange(int index)
{
    m_editor.comboboxeditgameChange(index);
    showFields();
}

void TEditfrm::comboboxeditgameDropDown()
{
    QStringList visible;
    visible.reserve(m_comboboxeditgame->count());
    for (int i = 0; i < m_comboboxeditgame->count(); ++i)
        visible.append(m_comboboxeditgame->visibleText(i));
    m_comboboxeditgame->setDropDownWidth(ListDropDownWidth(visible, font()));
}

void TEditfrm::editLongnameChange()
{
    m_editor.editLongnameChange(m_editLongname->text());
}

void TEditfrm::editTargetChange()
{
    m_editor.CheckChanges();
}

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

void TEditfrm::lblLongnameClick()
{
    // Through the edit, whose change runs the check.
    m_editLongname->setText(m_editor.loadedValues().longName);
}

void TEditfrm::lblGametypeClick()
{
    m_editor.lblGametypeClick();
    m_comboboxGameType->setCurrentIndex(m_editor.fields().gameType);
}

void TEditfrm::lblCompatibilityClick()
{
    m_editor.lblCompatibilityClick();
    m_comboboxCompatibility->setCurrentIndex(m_editor.fields().compatibility);
}

void TEditfrm::lblBootParamsClick()
{
    m_editor.lblBootParamsClick();
    m_comboboxbootparams->setCurrentIndex(m_editor.fields().bootParam);
}

void TEditfrm::lbllanguageClick()
{
    m_editor.lbllanguageClick();
    m_comboboxlanguage->setCurrentIndex(m_editor.fields().language);
}

void TEditfrm::lblIsDemoClick()
{
    m_editor.lblIsDemoClick();
    m_imgIsDemo->setState(m_editor.fields().isDemo);
}

void TEditfrm::lblNoPromptClick()
{
    m_editor.lblNoPromptClick();
    m_imgNoPrompt->setState(m_editor.automaticSave() ? 1 : 0);
}

void TEditfrm::btnSaveClick()
{
    m_editor.btnSaveClick();
}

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
    const std::optional<AddedGames> added = m_editor.AddGames(sources);
    showGames();
    showFields();
    showButtons();
    if (added)
        MessageBoxes::information(this, lines(AddedGamesSummary(*added, withKnownGames)));
}
