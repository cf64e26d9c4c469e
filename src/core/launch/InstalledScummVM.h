#pragma once

#include "launch/GameSettingsStore.h"
#include "launch/ScummVMAdaptation.h"
#include "launch/TLaunchSettings.h"

#include <QString>
#include <QStringList>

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

// What `--detect` finds in the folder; empty for a version that is not
// adapted, for nothing found and for a program that does not answer in
// time. Any thread.
QList<ScummVMAdaptation::DetectedGame> detectGames(const QString &program, const QString &folder);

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
