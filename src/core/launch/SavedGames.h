#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class TMemIniFile;

// The Load Game list of a target: ScummVM's saved games in slots 0 to 80.
struct SavedGameList {
    QStringList items; // "N: description", by ascending slot
    bool enabled = false; // Load Game stays enabled unless the full list came out empty
    QString error; // a save that exists but cannot be opened; the list stops before it
};

// The folder ScummVM keeps saved games in: savepath of section ScummVM,
// or ScummVM's default folder when that is empty or absent.
QString SaveFolder(const TMemIniFile &scummvmIni);

// The file of one slot: folder, target, ".s" and at least two digits.
QString SaveFileName(const QString &folder, const QString &target, int slot);

// The description in the first bytes of a save (at most 44 are needed).
QString SaveDescription(QByteArrayView head);

SavedGameList FillSavedGames(const QString &target);
SavedGameList FillSavedGames(const QString &target, const TMemIniFile &scummvmIni);
