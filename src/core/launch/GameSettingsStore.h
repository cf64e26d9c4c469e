#pragma once

#include "launch/SavedGames.h"
#include "launch/TLaunchSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

class TMemIniFile;

// Each reader without a document opens ScummVM's configuration anew.
// The graphics filter of a target: its gfx_mode word, else the
// defaultgraphicsfilter preference; -1 when that is outside the list.
int ReadGraphicsFilter(const QString &target);
int ReadGraphicsFilter(const TMemIniFile &scummvmIni, const QString &target);
// The sound mode: its music_driver word, else 0 (Automatic).
int ReadSoundMode(const QString &target);
int ReadSoundMode(const TMemIniFile &scummvmIni, const QString &target);
// The platform: its platform word, else -1.
int ReadPlatform(const QString &target);
int ReadPlatform(const TMemIniFile &scummvmIni, const QString &target);
// The position of its language code in the language type's row, else -1.
int ReadLanguage(const QString &target, const QString &languageType);
int ReadLanguage(const TMemIniFile &scummvmIni, const QString &target, const QString &languageType);

// What choosing a game puts into the settings and the main window.
struct LoadedGame {
    // The new settings; DumpScripts and OtherOptions are those of `current`.
    TLaunchSettings settings;
    // The language box: enabled with a list for languageType, or disabled
    // with its items left as they were and nothing selected.
    bool languageEnabled = false;
    QString languageType; // the catalogue's languagetype
    int languageIndex = -1;
    QString bootParamType; // the catalogue's bootparamtype
    // The items the boot-parameter box is refilled with, nothing selected
    // (empty for a game without a type); none: the box is left alone.
    std::optional<QStringList> bootParamItems;
    SavedGameList savedGames;
    // A saved game could not be opened: the window shows this after the
    // settings. The loading stops after the saved-game list: boot
    // parameters, joystick, volumes, toggles, platform, CD drive and debug
    // level stay as in `current`, and there are no bootParamItems.
    QString error;
    // ScummVM's file or the catalogue could not be read: the options are
    // the defaults, and the window says why.
    QString readError;
};

// Loads the chosen game's options from its section of ScummVM's
// configuration, with the catalogue's language and boot-parameter types.
LoadedGame LoadGameSettings(const QString &target, const TLaunchSettings &current, int cdDriveCount);

// Stores the options in the section of settings.GameTarget. Only the
// section's stored keys change; every other line of the file stays as it
// was. Throws EIniFileError when the file cannot be written.
void WriteGameSettings(const TLaunchSettings &settings);
