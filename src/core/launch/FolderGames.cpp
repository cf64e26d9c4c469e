/*
 * Takes the games found below a folder, reduces them to one per id, and enters them first in the
 * catalogue and then in ScummVM's configuration file. The counts gathered on the way feed the
 * summary text.
 */
#include "launch/FolderGames.h"

#include "catalogue/GamesFromScummVM.h"
#include "formats/IniText.h"
#include "formats/TIniFile.h"
#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"

#include <QSet>

namespace FolderGames
{

QList<ScummVMAdaptation::FoundGame> oneEach(const QList<ScummVMAdaptation::FoundGame> &games)
{
    QList<ScummVMAdaptation::FoundGame> out;
    QSet<QString> seen;
    for (const ScummVMAdaptation::FoundGame &found : games) {
        // With "Sky" in folder A and "sky" in folder B, the entry of A is kept. Entries without an
        // id are dropped, as they could name no section.
        const QString key = found.game.gameId.toLower();
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        out.append(found);
    }
    return out;
}

Added add(
    const QList<ScummVMAdaptation::FoundGame> &detected, const QString &catalogueFile, const QString &scummvmIniFile)
{
    const QList<ScummVMAdaptation::FoundGame> games = oneEach(detected);
    Added added;
    added.found = int(games.size());

    QList<Catalogue::KnownGame> known;
    for (const ScummVMAdaptation::FoundGame &found : games) {
        const ScummVMAdaptation::DetectedGame &game = found.game;
        known.append(Catalogue::KnownGame {
            game.gameId, game.engineId, game.gameId, game.description.isEmpty() ? game.gameId : game.description });
    }
    // All games go in as one group, so the first count is the whole result.
    added.toCatalogue = Catalogue::AddGamesToCatalogue(catalogueFile, { known }).added.value(0);

    const TMemIniFile scummvmIni(scummvmIniFile);
    QList<TIniFile::Change> changes;
    for (const ScummVMAdaptation::FoundGame &found : games) {
        const ScummVMAdaptation::DetectedGame &game = found.game;
        const QByteArray section = TextCodec::toConfig(game.gameId);
        // A section that exists is left alone, which keeps the settings stored in it. The file is
        // read once before the loop; that suffices because oneEach has already removed repeated
        // ids.
        if (found.path.isEmpty() || scummvmIni.sectionExists(section))
            continue;
        changes.append({ section, "gameid", section });
        changes.append({ section, "engineid", TextCodec::toConfig(game.engineId) });
        changes.append({ section, "description", TextCodec::toConfig(game.description) });
        changes.append({ section, "path", TextCodec::toConfig(found.path) });
        ++added.toScummVM;
    }
    // The sections are written in one go. If this throws, the catalogue additions made above
    // remain.
    if (!changes.isEmpty())
        TIniFile(scummvmIniFile).writeStrings(changes);
    return added;
}

QString summary(const Added &added)
{
    return QStringLiteral("Games found: %1\rAdded to the game list: %2\rAdded to ScummVM's configuration file: %3")
        .arg(added.found)
        .arg(added.toCatalogue)
        .arg(added.toScummVM);
}

} // namespace FolderGames
