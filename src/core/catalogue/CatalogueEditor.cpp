#include "catalogue/CatalogueEditor.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/GameFilter.h"
#include "catalogue/GameItem.h"
#include "catalogue/GameList.h"
#include "formats/TMemIniFile.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace Catalogue
{

CatalogueEditor::CatalogueEditor()
    : CatalogueEditor(catalogueFileName(), backupFileName())
{
}

CatalogueEditor::CatalogueEditor(QString catalogueFile, QString backupFile)
    : m_catalogueFile(std::move(catalogueFile))
    , m_backupFile(std::move(backupFile))
{
}

void CatalogueEditor::error(const QString &text) const
{
    if (m_dialogs.error)
        m_dialogs.error(text);
}

void CatalogueEditor::plain(const QString &text) const
{
    if (m_dialogs.plain)
        m_dialogs.plain(text);
}

void CatalogueEditor::ClearFields()
{
    m_fields = EditorFields();
    m_loaded = m_fields;
    m_saved = m_fields;
}

bool CatalogueEditor::BackupCatalogue()
{
    return backUp().has_value();
}

std::optional<QByteArray> CatalogueEditor::backUp()
{
    try {
        const RegularFile::Contents file = RegularFile::read(m_catalogueFile);
        if (file.status != RegularFile::Status::Read)
            throw AppError(RegularFile::readErrorMessage(m_catalogueFile, file));
        // A catalogue cut short (a write killed, a copy changing while it is
        // read) would take the place of the one good copy there is.
        QString torn = TornCatalogueReason(file.data);
        if (torn.isEmpty() && file.data.size() != file.size)
            torn = QStringLiteral("it changed while it was read");
        if (!torn.isEmpty())
            throw AppError(TornCatalogueMessage.arg(m_catalogueFile, torn, m_backupFile));
        AtomicFile::write(m_backupFile, file.data);
        m_backedUp = true;
        return file.data;
    } catch (const AppError &e) {
        error(e.message());
        return std::nullopt;
    }
}

void CatalogueEditor::LoadGame(const QString &target)
{
    m_fields = ReadEditorFields(TMemIniFile(m_catalogueFile), target);
}

bool CatalogueEditor::CheckChanges()
{
    const bool differ = m_fields != (m_savedSinceLoad ? m_saved : m_loaded);
    m_saveEnabled = differ && hasGame();
    return differ;
}

void CatalogueEditor::SaveGame()
{
    // A save without a game would add a section without a name.
    if (!hasGame())
        return;
    m_discardEnabled = true;
    m_saveEnabled = false;
    try {
        SaveEditorFields(m_catalogueFile, m_fields);
    } catch (const AppError &e) {
        error(e.message());
    }
    m_savedSinceLoad = true;
    m_discardEnabled = true;
    StoreSavedValues();
}

void CatalogueEditor::saveBeforeLeaving()
{
    if (!hasGame())
        return;
    if (m_automaticSave || (CheckChanges() && confirm(UnsavedChangesQuestion)))
        SaveGame();
}

void CatalogueEditor::fillGames(const TMemIniFile &catalogue)
{
    GameList list = LoadGameList(AllGames, catalogue, QString());
    ApplyCompatibilityGlyphs(list.items, catalogue);
    m_games = std::move(list.items);
}

void CatalogueEditor::FormShow()
{
    ClearFields();
    m_saveEnabled = false;
    m_discardEnabled = false;
    m_games.clear();
    m_backedUp = false;
    // Without a backup there is nothing Discard could return to, so the
    // window opens empty rather than offering edits. The list shows the
    // very text that was copied.
    const std::optional<QByteArray> text = backUp();
    if (!text)
        return;
    fillGames(TMemIniFile::fromText(*text));
    StoreLoadedValues();
}

void CatalogueEditor::FormClose()
{
    saveBeforeLeaving();
}

void CatalogueEditor::comboboxeditgameChange(int index)
{
    if (index < 0 || index >= m_games.size())
        return;
    saveBeforeLeaving();
    ClearFields();
    LoadGame(GameItemTarget(m_games, int(index)));
    StoreLoadedValues();
    m_saveEnabled = false;
    m_savedSinceLoad = false;
}

void CatalogueEditor::editLongnameChange(const QString &text)
{
    m_fields.longName = text;
    CheckChanges();
}

void CatalogueEditor::comboboxGameTypeChange(int index)
{
    m_fields.gameType = index;
    CheckChanges();
}

void CatalogueEditor::comboboxCompatibilityChange(int index)
{
    m_fields.compatibility = index;
    CheckChanges();
}

void CatalogueEditor::comboboxbootparamsChange(int index)
{
    m_fields.bootParam = index;
    CheckChanges();
}

void CatalogueEditor::comboboxlanguageChange(int index)
{
    m_fields.language = index;
    CheckChanges();
}

void CatalogueEditor::lblIsDemoClick()
{
    m_fields.isDemo = m_fields.isDemo == 1 ? 0 : 1;
    CheckChanges();
}

void CatalogueEditor::btnDiscardChangesClick()
{
    if (!confirm(DiscardQuestion))
        return;
    // The catalogue is only given up for a whole backup that is there to
    // take its place. Its text is written over the catalogue rather than
    // renamed onto it, so a catalogue that is a link stays one and a
    // folder that allows no new file is no obstacle.
    const RegularFile::Contents backup = RegularFile::read(m_backupFile);
    if (backup.status != RegularFile::Status::Read || !TornCatalogueReason(backup.data).isEmpty()) {
        plain(NoBackupMessage);
        return;
    }
    try {
        AtomicFile::write(m_catalogueFile, backup.data);
    } catch (const AppError &e) {
        error(e.message());
        return;
    }
    BackupCatalogue();
    m_discardEnabled = false;
    ClearFields();
    fillGames(TMemIniFile(m_catalogueFile));
    StoreLoadedValues();
    m_saveEnabled = false;
}

void CatalogueEditor::btnRestoreOriginalClick()
{
    if (!confirm(RestoreQuestion))
        return;
    try {
        AtomicFile::write(m_catalogueFile, builtInCatalogue());
    } catch (const EIniFileError &) {
        plain(RestoreFailedMessage);
    }
}

std::optional<AddedGames> CatalogueEditor::AddGames(const QList<QList<KnownGame>> &sources)
{
    // Discard must have something to return to before the catalogue grows.
    if (!m_backedUp && !BackupCatalogue())
        return std::nullopt;
    saveBeforeLeaving();
    AddedGames added;
    try {
        added = AddGamesToCatalogue(m_catalogueFile, sources);
    } catch (const AppError &e) {
        error(e.message());
        return std::nullopt;
    }
    for (int count : std::as_const(added.added)) {
        if (count > 0)
            m_discardEnabled = true;
    }
    ClearFields();
    fillGames(TMemIniFile(m_catalogueFile));
    StoreLoadedValues();
    m_saveEnabled = false;
    m_savedSinceLoad = false;
    return added;
}

} // namespace Catalogue
