#pragma once

#include "launch/ScummVMAdaptation.h"

#include <QList>
#include <QString>

// A whole folder of games, as ScummVM's recursive detection found them,
// made known to the catalogue and to ScummVM's file.
namespace FolderGames
{

struct Added {
    int found = 0; // games detected, one per game id
    int toCatalogue = 0;
    int toScummVM = 0;
};

// One game per game id, the first folder found for it: that id is its
// target in both files.
QList<ScummVMAdaptation::FoundGame> oneEach(const QList<ScummVMAdaptation::FoundGame> &games);

// Adds each game to the catalogue when it lacks the target (as the Game
// Manager's add command does), then to ScummVM's file as a section with
// gameid, engineid, description and path when that lacks the section
// (through the write that keeps every other line). Each file is replaced
// whole or not at all; throws AppError with the file error.
Added add(
    const QList<ScummVMAdaptation::FoundGame> &games, const QString &catalogueFile, const QString &scummvmIniFile);

// The summary box's text, lines separated by carriage returns.
QString summary(const Added &added);

} // namespace FolderGames
