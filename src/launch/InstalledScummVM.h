#pragma once

#include "launch/GameSettingsStore.h"
#include "launch/ScummVMAdaptation.h"
#include "launch/TLaunchSettings.h"
#include "platform/TIniFile.h"

#include <QObject>
#include <QThread>

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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

// Asks the installed ScummVM, off the window's thread, for a target's
// saved games; `listed` arrives on the thread that asked.
class SaveListing : public QObject
{
    Q_OBJECT

public:
    explicit SaveListing(QObject *parent = nullptr);
    ~SaveListing() override;

    // A newer question replaces an unanswered one.
    void start(const QString &target);
    bool isBusy() const { return !m_threads.isEmpty(); }

signals:
    void listed(const QString &target, const QStringList &items);

private:
    int m_generation = 0;
    QList<QThread *> m_threads;
};

// What Browse does with what was detected: the target to choose when no
// game is chosen and the catalogue has the one game found, or the games to
// name when another one is chosen or several were found (none is chosen
// then). Both empty: nothing changes.
struct BrowseDetection {
    QString chooseTarget;
    QString nameGame;
};
BrowseDetection DecideBrowseDetection(const QString &chosenTarget, const QList<ScummVMAdaptation::DetectedGame> &games,
    const std::function<QString(const QString &target)> &catalogueName);

// The balloon text naming the games the browsed folder holds.
QString DetectedGameHint(const QString &gameNames);

// The question Run asks before starting ScummVM on a folder where its
// detection found no game, or games other than the chosen one; empty
// when it found the chosen game or gave no answer.
QString RunDetectionQuestion(const QString &chosenTarget,
    const std::optional<QList<ScummVMAdaptation::DetectedGame>> &games,
    const std::function<QString(const QString &target)> &catalogueName);
