#include "launch/FolderDetection.h"

#include "launch/InstalledScummVM.h"
#include "launch/RunGame.h"

#include <memory>

FolderDetection::FolderDetection(QObject *parent)
    : QObject(parent)
{
}

FolderDetection::~FolderDetection()
{
    // Each question ends within its time-out.
    for (QThread *thread : std::as_const(m_threads)) {
        thread->wait();
        delete thread;
    }
}

void FolderDetection::start(const QString &folder)
{
    const int generation = ++m_generation;
    const QString program = ScummVMProgramPath();
    auto result = std::make_shared<QList<ScummVMAdaptation::DetectedGame>>();
    QThread *thread
        = QThread::create([program, folder, result] { *result = InstalledScummVM::detectGames(program, folder); });
    m_threads.append(thread);
    connect(thread, &QThread::finished, this, [this, thread, generation, folder, result] {
        m_threads.removeOne(thread);
        thread->deleteLater();
        if (generation == m_generation)
            emit detected(folder, *result);
    });
    thread->start();
}

BrowseDetection DecideBrowseDetection(const QString &chosenTarget, const QList<ScummVMAdaptation::DetectedGame> &games,
    const std::function<QString(const QString &target)> &catalogueName)
{
    BrowseDetection decision;
    if (games.isEmpty())
        return decision;
    if (chosenTarget.isEmpty()) {
        for (const ScummVMAdaptation::DetectedGame &game : games) {
            if (!catalogueName(game.gameId).isEmpty()) {
                decision.chooseTarget = game.gameId;
                break;
            }
        }
        return decision;
    }
    for (const ScummVMAdaptation::DetectedGame &game : games) {
        if (game.gameId.compare(chosenTarget, Qt::CaseInsensitive) == 0)
            return decision; // the chosen game's own folder
    }
    const ScummVMAdaptation::DetectedGame &first = games.front();
    const QString name = catalogueName(first.gameId);
    decision.nameGame = !name.isEmpty() ? name : !first.description.isEmpty() ? first.description : first.gameId;
    return decision;
}

QString DetectedGameHint(const QString &gameName)
{
    return QStringLiteral("This folder holds ") + gameName;
}
