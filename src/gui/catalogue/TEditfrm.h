#pragma once

#include "catalogue/CatalogueEditor.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>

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

    // Shows the window modally, centred on `centreOn`; returns once closed.
    // With addGames, the window starts with its Add Games From ScummVM
    // command, so that Discard All Changes can undo it.
    void showModal(QWidget *centreOn, bool addGames = false);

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
    QPointer<QWidget> m_centreOn;
    bool m_closing = false;
    bool m_addOnShow = false;
    std::function<QByteArray()> m_listGames;

    QLabel *m_lblGame = nullptr;
    ImageListBox *m_comboboxeditgame = nullptr;
    ClickLabel *m_lblLongname = nullptr;
    QLineEdit *m_editLongname = nullptr;
    ClickLabel *m_lblTarget = nullptr;
    QLineEdit *m_editTarget = nullptr;
    ClickLabel *m_lblGametype = nullptr;
    QComboBox *m_comboboxGameType = nullptr;
    ClickLabel *m_lblCompatibility = nullptr;
    ImageListBox *m_comboboxCompatibility = nullptr;
    ClickLabel *m_lblBootParams = nullptr;
    QComboBox *m_comboboxbootparams = nullptr;
    ClickLabel *m_lbllanguage = nullptr;
    QComboBox *m_comboboxlanguage = nullptr;
    ToggleImage *m_imgIsDemo = nullptr;
    ClickLabel *m_lblIsDemo = nullptr;
    ToggleImage *m_imgNoPrompt = nullptr;
    ClickLabel *m_lblNoPrompt = nullptr;
    QPushButton *m_btnSave = nullptr;
    QPushButton *m_btnDiscardChanges = nullptr;
    QPushButton *m_btnRestoreOriginal = nullptr;
    QPushButton *m_btnAddGames = nullptr;
};
