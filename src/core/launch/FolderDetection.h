#pragma once

#include "launch/ScummVMAdaptation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <optional>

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
// game is chosen and the catalogue has the one game found, or the games to
// name when another one is chosen or several were found (none is chosen
// then). Both empty: nothing changes.
struct BrowseDetection {
    QString chooseTarget;
    QString nameGame;
};
BrowseDetection DecideBrowseDetection(const QString &chosenTarget, const QList<ScummVMAdaptation::DetectedGame> &games,
    const std::function<QString(const QString &target)> &catalogueName);

// The game Browse offers to add: the one game detected, when the catalogue
// (`catalogueHas`, by target) lacks it. Nothing for no game, for several,
// and for a game the catalogue has.
std::optional<ScummVMAdaptation::DetectedGame> DetectedGameToAdd(const QList<ScummVMAdaptation::DetectedGame> &games,
    const std::function<bool(const QString &target)> &catalogueHas);
QString AddDetectedGameQuestion(const ScummVMAdaptation::DetectedGame &game);
// Adds the game to the catalogue file as the Game Manager's add command
// does; throws AppError with the file error.
void AddDetectedGame(const ScummVMAdaptation::DetectedGame &game, const QString &catalogueFile);

// The balloon text naming the games the browsed folder holds.
QString DetectedGameHint(const QString &gameNames);

// The question Run asks before starting ScummVM on a folder where its
// detection found no game, or games other than the chosen one; empty
// when it found the chosen game or gave no answer.
QString RunDetectionQuestion(const QString &chosenTarget,
    const std::optional<QList<ScummVMAdaptation::DetectedGame>> &games,
    const std::function<QString(const QString &target)> &catalogueName);
