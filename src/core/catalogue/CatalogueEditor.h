#pragma once

#include "catalogue/EditorFields.h"
#include "catalogue/GamesFromScummVM.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TMemIniFile;

namespace Catalogue
{

// What the editor asks of the person in front of it; the window answers
// with its message boxes, tests with their own.
struct EditorDialogs {
    // A Yes/No question; true for Yes.
    std::function<bool(const QString &)> confirm;
    // The error box, with a file error or another failure.
    std::function<void(const QString &)> error;
    // A plain box with an OK button.
    std::function<void(const QString &)> plain;
};

inline const QString UnsavedChangesQuestion = QStringLiteral("There are unsaved changes. Save them?");
inline const QString DiscardQuestion = QStringLiteral("Do you want to undo ALL saved and unsaved changes?");
inline const QString RestoreQuestion
    = QStringLiteral("This will erase ALL game changes ever made and will restore the default ScummVMRavolt.ini\r"
                     "Are you sure you want to continue?");
inline const QString RestoreFailedMessage
    = QStringLiteral("Could not find or create ScummVMRavolt.ini \r"
                     "It is possible that you are running from a read-only location, like a cd :~");
inline const QString NoBackupMessage
    = QStringLiteral("There is nothing to return to: the copy of ScummVMRavolt.ini made when this window "
                     "was opened is missing, cannot be read or is not whole.\rThe games stay as they are.");
// The file, the reason, the backup.
inline const QString TornCatalogueMessage
    = QStringLiteral("The catalogue \"%1\" is not whole (%2), so it was not copied to \"%3\"; "
                     "the earlier copy is kept as it is.");

// The catalogue editor without its window: the fields, the two remembered
// value sets, the state of the Save and Discard buttons and every
// operation on the catalogue file. Nothing of the catalogue is kept
// between operations; the file is the working copy.
class CatalogueEditor
{
public:
    // The launcher's catalogue and BACKUPScummVMRavolt.ini beside it.
    CatalogueEditor();
    CatalogueEditor(QString catalogueFile, QString backupFile);

    void setDialogs(EditorDialogs dialogs) { m_dialogs = std::move(dialogs); }

    const QString &catalogueFile() const { return m_catalogueFile; }
    const QString &backupFile() const { return m_backupFile; }

    // The fields as the window shows them.
    const EditorFields &fields() const { return m_fields; }
    const EditorFields &loadedValues() const { return m_loaded; }
    const EditorFields &savedValues() const { return m_saved; }
    bool savedSinceLoad() const { return m_savedSinceLoad; }
    bool automaticSave() const { return m_automaticSave; }
    bool saveEnabled() const { return m_saveEnabled; }
    bool discardEnabled() const { return m_discardEnabled; }
    // The items of the game list, as the main window's list shows them.
    const QStringList &games() const { return m_games; }

    void ClearFields();
    // Copies the catalogue whole over the backup; false, after showing the
    // file error, when it could not.
    bool BackupCatalogue();
    void LoadGame(const QString &target);
    void StoreLoadedValues() { m_loaded = m_fields; }
    void StoreSavedValues() { m_saved = m_fields; }
    // Whether the fields differ from the reference set; Save is enabled
    // exactly then, as long as a game is chosen.
    bool CheckChanges();
    bool ChangedSinceSave() const { return m_fields != m_saved; }
    // Writes the fields into the catalogue. Without a game there is
    // nothing to write, so nothing happens.
    void SaveGame();

    // The handlers' work, in the window's order.
    void FormShow();
    void FormClose();
    // The game at `index` of games() was chosen by the user.
    void comboboxeditgameChange(int index);
    // Changes made by the user (or, for the long name, by anyone).
    void editLongnameChange(const QString &text);
    void comboboxGameTypeChange(int index);
    void comboboxCompatibilityChange(int index);
    void comboboxbootparamsChange(int index);
    void comboboxlanguageChange(int index);
    // Restoring a list from the loaded values is a change made by code:
    // no change check.
    void lblGametypeClick() { m_fields.gameType = m_loaded.gameType; }
    void lblCompatibilityClick() { m_fields.compatibility = m_loaded.compatibility; }
    void lblBootParamsClick() { m_fields.bootParam = m_loaded.bootParam; }
    void lbllanguageClick() { m_fields.language = m_loaded.language; }
    void lblIsDemoClick();
    void lblNoPromptClick() { m_automaticSave = !m_automaticSave; }
    void btnSaveClick() { SaveGame(); }
    void btnDiscardChangesClick();
    void btnRestoreOriginalClick();
    // Adds the games whose targets the catalogue lacks, as one more save:
    // the list is filled again, no game is chosen, and Discard All Changes
    // undoes it. Nothing, after showing the file error, when the catalogue
    // could not be rewritten.
    std::optional<AddedGames> AddGames(const QList<QList<KnownGame>> &sources);

private:
    bool hasGame() const { return !m_fields.target.isEmpty(); }
    // Saves on leaving a game: always with Automatic Save, else after asking
    // when something differs.
    void saveBeforeLeaving();
    void fillGames(const TMemIniFile &catalogue);
    // BackupCatalogue, giving the text it copied.
    std::optional<QByteArray> backUp();
    bool confirm(const QString &text) const { return m_dialogs.confirm && m_dialogs.confirm(text); }
    void error(const QString &text) const;
    void plain(const QString &text) const;

    QString m_catalogueFile;
    QString m_backupFile;
    EditorDialogs m_dialogs;

    EditorFields m_fields;
    EditorFields m_loaded;
    EditorFields m_saved;
    bool m_savedSinceLoad = false;
    bool m_automaticSave = false;
    bool m_saveEnabled = false;
    bool m_discardEnabled = false;
    // Whether the backup Discard returns to was made since the window opened.
    bool m_backedUp = false;
    QStringList m_games;
};

} // namespace Catalogue
