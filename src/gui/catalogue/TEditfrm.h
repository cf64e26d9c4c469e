#pragma once

#include "catalogue/CatalogueEditor.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class ClickLabel;
class ImageListBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ToggleImage;

// The Game Manager window: shows the catalogue editor's fields and buttons
// and forwards the user's changes to it. Lists forward user choices only
// (`activated`), so a selection made by code runs no change check; the
// long-name edit forwards every change of its text, whoever made it.
class TEditfrm : public QDialog
{
    Q_OBJECT

public:
    explicit TEditfrm(QWidget *parent = nullptr);
    ~TEditfrm() override;

    // The next showing starts with the Add Games From ScummVM command, so
    // that Discard All Changes can undo it.
    void addGamesAtNextShowing();

    // What the installed ScummVM's --list-games prints; nothing set, or an
    // empty answer, adds none of its games.
    void setListGames(std::function<QByteArray()> listGames) { m_listGames = std::move(listGames); }

    void FormShow();
    void FormClose();
    void comboboxeditgameChange(int index);
    void comboboxeditgameDropDown();
    void editLongnameChange();
    void editTargetChange();
    void comboboxGameTypeChange(int index);
    void comboboxCompatibilityChange(int index);
    void comboboxbootparamsChange(int index);
    void comboboxlanguageChange(int index);
    void lblLongnameClick();
    void lblGametypeClick();
    void lblCompatibilityClick();
    void lblBootParamsClick();
    void lbllanguageClick();
    void lblIsDemoClick();
    void lblNoPromptClick();
    void btnSaveClick();
    void btnDiscardChangesClick();
    void btnRestoreOriginalClick();
    void btnAddGamesClick();

    // Closing by any means (close button, Escape) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void connectControls();
    // Puts the editor's state into the controls; the long name only when it
    // differs, so that an unchanged text raises no change.
    void showFields();
    void showButtons();
    void showGames();
    template <typename F> void guarded(F &&work);

    Catalogue::CatalogueEditor m_editor;
    bool m_closing = false;
    bool m_addOnShow = false;
    std::function<QByteArray()> m_listGames;

    // Controls, each named (setObjectName) as its member, for the tests.
    QLabel *lblGame = nullptr;
    ImageListBox *comboboxeditgame = nullptr;
    ClickLabel *lblLongname = nullptr;
    QLineEdit *editLongname = nullptr;
    ClickLabel *lblTarget = nullptr;
    QLineEdit *editTarget = nullptr;
    ClickLabel *lblGametype = nullptr;
    QComboBox *comboboxGameType = nullptr;
    ClickLabel *lblCompatibility = nullptr;
    ImageListBox *comboboxCompatibility = nullptr;
    ClickLabel *lblBootParams = nullptr;
    QComboBox *comboboxbootparams = nullptr;
    ClickLabel *lbllanguage = nullptr;
    QComboBox *comboboxlanguage = nullptr;
    ToggleImage *imgIsDemo = nullptr;
    ClickLabel *lblIsDemo = nullptr;
    ToggleImage *imgNoPrompt = nullptr;
    ClickLabel *lblNoPrompt = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnDiscardChanges = nullptr;
    QPushButton *btnRestoreOriginal = nullptr;
    QPushButton *btnAddGames = nullptr;
};
