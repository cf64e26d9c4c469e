#pragma once

#include "formats/TIniFile.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The launcher speaks the option words and keys of the ScummVM it was made
// for. ScummVM 2.5 and later read some of them differently; this maps the
// launcher's exact arguments and keys to what the installed version reads
// with the same effect, and what that version writes back to the
// launcher's choices. Older versions, or none known, get everything as it
// stands.
namespace ScummVMAdaptation
{

// What the launcher knows of the installed ScummVM.
struct Installed {
    // The four numbers of its version; empty when none could be read.
    QStringList version;
    // The music device ids it lists (--list-audio-devices); may be left
    // empty when no sound mode needs them.
    QStringList musicDevices;
};

// 2.5.0 and later.
bool adapts(const QStringList &version);

// ScummVM's own section. ScummVM 2 reads only "[scummvm]", in small
// letters, as its own; a section of another spelling (the launcher's
// earlier "[ScummVM]") is then a game target to it.
bool ownSectionInSmallLetters(const QStringList &version);
QByteArray ownSection(const QStringList &version);
// A key of ScummVM's own section in the text of its file, as the version
// reads it; for ScummVM 2 a key left in a section of another spelling
// still counts when "[scummvm]" lacks it.
QByteArray readOwnValue(QByteArrayView iniText, QByteArrayView key, const QStringList &version, const QByteArray &def);
// The text with every other spelling of the own section folded into
// "[scummvm]" (the first other one renamed when there is none): their keys
// move to its end unless it holds them already, and every other line
// stays where it was. The text itself when there is nothing to fold.
QByteArray withOwnSectionFolded(const QByteArray &iniText);

// The graphics filter of a list index as that version's scaler and factor.
struct Scaler {
    QString name;
    int factor = 0;
};
// Empty name for an index outside the list.
Scaler scalerOf(int graphicsFilter);
// The index of the filter a scaler and factor stand for, or -1.
int graphicsFilterOf(const QString &scaler, int factor);

// The system's MIDI output among the listed devices (the sound mode meant
// for it); empty when none is listed.
QString systemMidiDevice(const QStringList &musicDevices);

// The arguments ask for the system MIDI output.
bool needsMusicDevices(const QStringList &arguments);

// The argument list as the installed ScummVM reads it: a filter as scaler
// and factor, the system MIDI output by its name there, renamed options by
// their new names. Everything else, typed text included, stays.
// storedGfxMode is the gfx_mode that counts for the game (its section's,
// else the own section's): an old filter word there would win over the
// command line's scaler, so the backend's default mode is then named on
// the command line, which wins over it; a mode that ignores scalers gives
// way in the same way to the one that honours them.
QStringList arguments(
    const QStringList &arguments, const Installed &installed, const QByteArray &storedGfxMode = QByteArray());

// The values the launcher's reading should see for a section, by key:
// gfx_mode and music_driver as the launcher's own words when the section
// holds that version's scaler, scale_factor or device instead. The keys
// given are the section's (lower case); keys not involved pass unchanged.
QMap<QByteArray, QByteArray> readValues(const QMap<QByteArray, QByteArray> &section, const Installed &installed);

// A game ScummVM's detection found in a folder.
struct DetectedGame {
    QString engineId;
    QString gameId;
    QString description;
};

// The changes that follow the launcher's own write of a section, given the
// keys it wrote (lower case, present keys only): gfx_mode becomes scaler
// and scale_factor, the system MIDI output its device, and a section that
// held no gameid before gets gameid and engineid of the game detected in
// its folder (the target alone when detection found none or several).
// A gfx_mode of that version's own (a renderer such as "opengl") that the
// launcher's write replaced is put back.
struct WrittenSection {
    QByteArray section;
    QMap<QByteArray, QByteArray> written;
    bool hadGameId = true;
    QList<DetectedGame> detected;
    QByteArray previousGfxMode;
};
QList<TIniFile::Change> followUpChanges(const WrittenSection &written, const Installed &installed);

// A graphics mode of that version's own that draws without the scalers
// (its OpenGL modes).
bool ignoresScalers(const QString &gfxMode);

// The games of `scummvm --detect` output; empty when it lists none.
QList<DetectedGame> parseDetectedGames(const QByteArray &output);
// A game of that output with the folder it was found in (empty when the
// line names none), as a recursive detection lists many folders.
struct FoundGame {
    DetectedGame game;
    QString path;
};
QList<FoundGame> parseFoundGames(const QByteArray &output);
// The device ids of `scummvm --list-audio-devices` output.
QStringList parseMusicDevices(const QByteArray &output);
// The saved games of `scummvm --list-saves --game=TARGET` output, as Load
// Game items "slot: description", in the order listed.
QStringList parseSaveList(const QByteArray &output);

} // namespace ScummVMAdaptation
