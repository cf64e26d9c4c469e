#pragma once

#include "formats/TIniFile.h"
#include "launch/GameSettingsStore.h"
#include "launch/ScummVMAdaptation.h"
#include "launch/TLaunchSettings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <functional>

// The installed ScummVM as the launcher asks it, and the launcher's reads
// and writes of its configuration adapted to it.
namespace InstalledScummVM
{

// Bounds for asking the program; a hung one must not hold the window up.
inline constexpr int QuestionTimeoutMs = 5000;

// The version numbers of the program, remembered while its file stays the
// same; empty when there is no program or it states none. Any thread.
QStringList versionNumbers(const QString &program);

// The version of ScummVMProgramPath(), and its music devices when the
// arguments ask for the system MIDI output.
ScummVMAdaptation::Installed read(const QStringList &arguments);

// What `--detect` finds in the folder; none for a version that is not
// adapted, an empty folder text and a program that does not answer in
// time. Any thread.
std::optional<QList<ScummVMAdaptation::DetectedGame>> askDetection(const QString &program, const QString &folder);
// The same, with no answer read as nothing found.
QList<ScummVMAdaptation::DetectedGame> detectGames(const QString &program, const QString &folder);

// What `--detect --recursive` finds in the folder and every folder below,
// each game with the folder it is in; empty as detectGames is, and when
// `cancelled` returned true. Any thread.
QList<ScummVMAdaptation::FoundGame> detectGamesBelow(
    const QString &program, const QString &folder, const std::function<bool()> &cancelled);

// What `--list-games` prints: every game the program knows. Empty when
// there is no program or it does not answer in time.
QByteArray listGames(const QString &program);
// The Load Game items of the target as `--list-saves` gives them, with
// ScummVM reading the configuration file given; empty when the program
// does not answer in time. Any thread.
QStringList listSaves(const QString &program, const QString &iniPath, const QString &target);

// A key of ScummVM's own section in the file, as the version reads it.
QByteArray readOwnSetting(const QString &iniPath, QByteArrayView key, const QStringList &version);
// The same for the installed ScummVM, asked only when the file's spellings
// make the version matter.
QByteArray readOwnSetting(const QString &iniPath, QByteArrayView key);
// Writes (or with an empty `remove`, deletes) a key of the own section in
// the version's spelling, folding other spellings into it for ScummVM 2.
// Every other line stays. Throws EIniFileError when the file cannot be
// written.
void writeOwnSetting(
    TIniFile &scummvmIni, const QByteArray &key, const QByteArray &value, bool remove, const QStringList &version);

} // namespace InstalledScummVM

// LoadGameSettings, with the filter and sound mode that version wrote
// back read as the launcher's choices.
LoadedGame LoadAdaptedGameSettings(const QString &target, const TLaunchSettings &current, int cdDriveCount,
    const ScummVMAdaptation::Installed &installed);

// WriteGameSettings, followed by what that version needs to read the
// choices with the same effect and to know the game. Throws as
// WriteGameSettings does.
void WriteAdaptedGameSettings(const TLaunchSettings &settings, const ScummVMAdaptation::Installed &installed);

// The arguments as that version reads them, for the game's section as it
// stands in ScummVM's configuration now.
QStringList AdaptedArguments(
    const QStringList &arguments, const QString &target, const ScummVMAdaptation::Installed &installed);
