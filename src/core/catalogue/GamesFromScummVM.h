#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class TMemIniFile;

// Games that ScummVM knows and the catalogue may lack: read from ScummVM's
// own file or from its list of every game, and added to the catalogue as
// the editor would write them.
namespace Catalogue
{

struct KnownGame {
    QString target; // the catalogue's section name
    QString engineId;
    QString gameId;
    QString title;
};

// The catalogue's game type for a game of that engine. The scumm engine
// runs two lines of games: the LucasArts adventures, a closed set of game
// ids, are "SCUMM"; every other scumm game (Humongous Entertainment's
// children's games, whose list still grows) is "Humongous". The
// Revolution engines are "Revolution"; anything else is "Other".
QString KindOfGame(const QString &engineId, const QString &gameId);

// A title naming a demo: the word "demo" in any letter case, standing on its
// own ("The Dig (Demo)", "Demo/DOS"), not inside another word ("Demon").
bool TitleIsDemo(const QString &title);

// The game sections of ScummVM's file (those with a gameid, an engineid or
// a path), in the file's order. The target is the section name, the title
// its description (else the target), the game id its gameid (else the
// target).
QList<KnownGame> GamesOfScummVMFile(const TMemIniFile &scummvmIni);

// The games of `scummvm --list-games`: after the rule of dashes, one line
// a game, "engine:gameid", blanks, the title. The target is the game id.
QList<KnownGame> ParseListGames(QByteArrayView output);

// What an addition did, per source in the order given.
struct AddedGames {
    QList<int> added;
    int skipped = 0; // targets the catalogue (or an earlier source) had
};

// The catalogue's old text byte for byte, then one section per game whose
// target it lacks, with the editor's keys in the editor's order; a target
// already listed, in any letter case, is skipped and never changed.
QByteArray CatalogueWithGames(QByteArrayView oldText, const QList<QList<KnownGame>> &sources, AddedGames *result);

// Reads the catalogue file, adds the games and replaces the file in one
// step, so it is old or new whatever happens; untouched when nothing is
// new. Throws AppError with the file error.
AddedGames AddGamesToCatalogue(const QString &catalogueFile, const QList<QList<KnownGame>> &sources);

inline const QString AddGamesQuestion
    = QStringLiteral("Add the games of ScummVM's configuration file that the catalogue does not list?\r"
                     "Games whose target the catalogue already has are left as they are.");
inline const QString AddKnownGamesCheck = QStringLiteral("Also add every game the installed ScummVM knows");

// The summary of an addition from ScummVM's file (the first source) and,
// when asked for, from the games ScummVM knows (the second), lines
// separated by carriage returns.
QString AddedGamesSummary(const AddedGames &added, bool withKnownGames);

} // namespace Catalogue
