#pragma once

#include "launch/ScummVMAdaptation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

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
