/*
 * Runs one recursive detection at a time on a worker thread. Cancelling sets a shared atomic flag
 * that the detection polls through a callback, and the finished signal then carries an empty list.
 */
#include "launch/GameFolderScan.h"

#include "launch/InstalledScummVM.h"
#include "launch/RunGame.h"

GameFolderScan::GameFolderScan(QObject *parent)
    : QObject(parent)
{
}

GameFolderScan::~GameFolderScan()
{
    if (m_thread) {
        m_cancelled->store(true);
        m_thread->wait();
        delete m_thread;
    }
}

void GameFolderScan::start(const QString &folder)
{
    // A start during a running scan is ignored.
    if (m_thread)
        return;
    m_cancelled->store(false);
    const QString program = ScummVMProgramPath();
    auto result = std::make_shared<QList<ScummVMAdaptation::FoundGame>>();
    const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
    m_thread = QThread::create([program, folder, result, cancelled] {
        *result = InstalledScummVM::detectGamesBelow(program, folder, [cancelled] { return cancelled->load(); });
    });
    connect(m_thread, &QThread::finished, this, [this, result, cancelled] {
        // The pointer is cleared before the signal goes out, so a slot may call start again at
        // once.
        m_thread->deleteLater();
        m_thread = nullptr;
        emit finished(cancelled->load() ? QList<ScummVMAdaptation::FoundGame>() : *result, cancelled->load());
    });
    m_thread->start();
}

void GameFolderScan::cancel()
{
    m_cancelled->store(true);
}
