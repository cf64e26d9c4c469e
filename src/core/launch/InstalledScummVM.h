#pragma once

#include "launch/GameSettingsStore.h"
#include "launch/ScummVMAdaptation.h"
#include "launch/TLaunchSettings.h"

#include <QObject>
#include <QThread>

#include <QString>
#include <QStringList>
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

// Asks the installed ScummVM, off the window's thread, which game a folder
// holds; `detected` arrives on the thread that asked.
class FolderDetection : public QObject
{
    Q_OBJECT

public:
    explicit FolderDetection(QObject *parent = nullptr);
    ~FolderDetection() override;

    // A newer question replaces an unanswered one.
    void start(const QString &folder);
    // True while a question is unanswered.
    bool isBusy() const { return !m_threads.isEmpty(); }

signals:
    void detected(const QString &folder, const QList<ScummVMAdaptation::DetectedGame> &games);

private:
    int m_generation = 0;
    QList<QThread *> m_threads;
};

// What Browse does with what was detected: the target to choose when no
// game is chosen and the catalogue has one of them, or the game to name
// when another one is chosen. Both empty: nothing changes.
struct BrowseDetection {
    QString chooseTarget;
    QString nameGame;
};
BrowseDetection DecideBrowseDetection(const QString &chosenTarget, const QList<ScummVMAdaptation::DetectedGame> &games,
    const std::function<QString(const QString &target)> &catalogueName);

// The balloon text naming the game the browsed folder holds.
QString DetectedGameHint(const QString &gameName);
