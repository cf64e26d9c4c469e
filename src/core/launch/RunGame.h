#pragma once

#include "platform/ProgramStarter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Below this version number ScummVM counts as very old.
inline constexpr int OldScummVMVersion = 540;

// The ScummVM program that Run starts: the one in the launcher's folder,
// else an installed one. Empty when there is none.
QString ScummVMProgramPath();

// The message of the first input check that fails before Run or Create
// Shortcut, in the order: no game chosen, empty path box (its untrimmed
// text), no ScummVM program. Empty when all pass.
QString CheckRunInputs(bool gameSelected, const QString &pathText);
// The same checks, then that the chosen game's target is one ScummVM can
// take (Catalogue::CheckGameTarget).
QString CheckRunInputs(bool gameSelected, const QString &pathText, const QString &target);

// The version number of ScummVMProgramPath(): the four numbers of its
// version joined in decimal and read as one integer (0.5.3.0 gives 530).
// Throws AppError when the program states no version or the digits do not
// fit an integer.
int GetScummVMVersion();
// The same rule for four given numbers (empty: no version).
int ScummVMVersionNumber(const QStringList &versionNumbers);

// The warning for a very old ScummVM; empty from OldScummVMVersion on.
QString OldVersionMessage(int version);

// How ScummVM's window starts, from the preference hideconsolewindow.
ShowMode ScummVMShowMode();

// Starts ScummVMProgramPath() with the arguments and does not wait; the
// outcome is not examined.
void StartScummVM(const QStringList &arguments, ShowMode showMode);

// How long Run watches a started ScummVM for an end at once.
inline constexpr int EarlyEndWatchMs = 3000;

// Starts ScummVMProgramPath() as StartScummVM does and watches its first
// moments; null when there is no program or it could not be started.
WatchedProgram *StartWatchedScummVM(const QStringList &arguments, ShowMode showMode, QObject *parent);

// The message for a ScummVM that ended at once: its last lines of output
// (at most a few, blank ones and the usage hint left out).
QString EarlyEndMessage(int exitStatus, const QByteArray &output);
