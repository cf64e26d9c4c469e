/*
 * Asks ScummVM on a worker thread what a folder holds, then turns the answer into choices,
 * questions and additions to the catalogue. The class does the asking: its worker fills a shared
 * list, and a handler on the object's own thread passes that list on through the detected signal.
 * The free functions keep no state and work on such a list. They learn what the catalogue knows
 * through callbacks, and an empty name from catalogueName counts as a game the catalogue does not
 * have.
 */
#include "launch/FolderDetection.h"

#include "catalogue/GamesFromScummVM.h"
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
        // Destroying a QThread that still runs aborts the program, hence the wait. Waiting handles
        // no queued events, so the finished handlers cannot change m_threads during this loop.
        thread->wait();
        delete thread;
    }
}

void FolderDetection::start(const QString &folder)
{
    // The handler keeps its own copy of this number. After two quick starts the first handler
    // holds 1 while m_generation is 2, so its answer is dropped.
    const int generation = ++m_generation;
    const QString program = ScummVMProgramPath();
    // Shared by worker and handler, so it outlives start. It needs no lock, because the handler
    // reads it after the worker has finished.
    auto result = std::make_shared<QList<ScummVMAdaptation::DetectedGame>>();
    QThread *thread
        = QThread::create([program, folder, result] { *result = InstalledScummVM::detectGames(program, folder); });
    m_threads.append(thread);
    connect(thread, &QThread::finished, this, [this, thread, generation, folder, result] {
        // Taken off the list before the signal goes out, so isBusy no longer counts this thread
        // when the slots run.
        m_threads.removeOne(thread);
        thread->deleteLater();
        if (generation == m_generation)
            emit detected(folder, *result);
    });
    thread->start();
}

namespace
{

// "A", "A and B", "A, B and C".
QString namesList(const QStringList &names)
{
    // No names give an empty string, one name gives itself.
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.back();
}

// The games found, each once, by the catalogue's name where it has one.
QStringList detectedNames(const QList<ScummVMAdaptation::DetectedGame> &games,
    const std::function<QString(const QString &target)> &catalogueName)
{
    QStringList ids;
    QStringList names;
    for (const ScummVMAdaptation::DetectedGame &game : games) {
        // "Sky" and "sky" count as one game, so the number of names returned is the number of
        // distinct ids. The first entry supplies the description.
        if (ids.contains(game.gameId, Qt::CaseInsensitive))
            continue;
        ids.append(game.gameId);
        const QString name = catalogueName(game.gameId);
        names.append(!name.isEmpty() ? name : !game.description.isEmpty() ? game.description : game.gameId);
    }
    return names;
}

bool holds(const QList<ScummVMAdaptation::DetectedGame> &games, const QString &target)
{
    for (const ScummVMAdaptation::DetectedGame &game : games) {
        if (game.gameId.compare(target, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

BrowseDetection DecideBrowseDetection(const QString &chosenTarget, const QList<ScummVMAdaptation::DetectedGame> &games,
    const std::function<QString(const QString &target)> &catalogueName)
{
    BrowseDetection decision;
    const QStringList names = detectedNames(games, catalogueName);
    if (names.isEmpty())
        return decision;
    if (names.size() > 1) {
        // Which of them the user means is the user's to say.
        decision.nameGame = namesList(names);
        return decision;
    }
    // One distinct id is left here, so the front entry stands for the whole list. A game without a
    // catalogue name leaves the decision empty.
    if (chosenTarget.isEmpty()) {
        if (!catalogueName(games.front().gameId).isEmpty())
            decision.chooseTarget = games.front().gameId;
        return decision;
    }
    if (!holds(games, chosenTarget))
        decision.nameGame = names.front();
    return decision;
}

std::optional<ScummVMAdaptation::DetectedGame> DetectedGameToAdd(
    const QList<ScummVMAdaptation::DetectedGame> &games, const std::function<bool(const QString &target)> &catalogueHas)
{
    // Entries are counted here, not distinct ids, so two entries with the same id offer nothing.
    if (games.size() != 1 || games.front().gameId.isEmpty() || catalogueHas(games.front().gameId))
        return std::nullopt;
    return games.front();
}

QString AddDetectedGameQuestion(const ScummVMAdaptation::DetectedGame &game)
{
    const QString name = game.description.isEmpty() ? game.gameId : game.description;
    return QStringLiteral("This folder holds %1, which the game list does not have.\rAdd it to the game list?")
        .arg(name);
}

void AddDetectedGame(const ScummVMAdaptation::DetectedGame &game, const QString &catalogueFile)
{
    Catalogue::AddGamesToCatalogue(catalogueFile,
        { { Catalogue::KnownGame {
            game.gameId, game.engineId, game.gameId, game.description.isEmpty() ? game.gameId : game.description } } });
}

QString RunDetectionQuestion(const QString &chosenTarget,
    const std::optional<QList<ScummVMAdaptation::DetectedGame>> &games,
    const std::function<QString(const QString &target)> &catalogueName)
{
    // No answer at all asks nothing, while an answer with an empty list goes on to the "finds no
    // game" question. A chosen game found among several is accepted too.
    if (!games || holds(*games, chosenTarget))
        return {};
    const QStringList names = detectedNames(*games, catalogueName);
    if (names.isEmpty())
        return QStringLiteral("ScummVM finds no game in this folder.\nRun anyway?");
    const QString chosen = catalogueName(chosenTarget);
    return QStringLiteral("This folder holds %1, not %2.\nRun anyway?")
        .arg(namesList(names), chosen.isEmpty() ? chosenTarget : chosen);
}

QString DetectedGameHint(const QString &gameNames)
{
    return QStringLiteral("This folder holds ") + gameNames;
}
