/*
 * Runs each query for saves on a worker thread of its own and reports through that thread's
 * finished signal. start numbers the query, the worker fills a list shared with the handler, and
 * the handler emits it only if no later start has raised the number.
 */
#include "launch/SaveListing.h"

#include "launch/InstalledScummVM.h"
#include "launch/RunGame.h"
#include "settings/ScummVMIni.h"

#include <memory>

SaveListing::SaveListing(QObject *parent)
    : QObject(parent)
{
}

SaveListing::~SaveListing()
{
    // Each question ends within its time-out.
    for (QThread *thread : std::as_const(m_threads)) {
        thread->wait();
        delete thread;
    }
}

void SaveListing::start(const QString &target)
{
    const int generation = ++m_generation;
    const QString program = ScummVMProgramPath();
    const QString iniPath = GetScummVMIniPath();
    auto result = std::make_shared<QStringList>();
    QThread *thread = QThread::create(
        [program, iniPath, target, result] { *result = InstalledScummVM::listSaves(program, iniPath, target); });
    // Replaced queries stay listed until their threads finish, so the destructor waits for them
    // too.
    m_threads.append(thread);
    connect(thread, &QThread::finished, this, [this, thread, generation, target, result] {
        m_threads.removeOne(thread);
        thread->deleteLater();
        if (generation == m_generation)
            emit listed(target, *result);
    });
    thread->start();
}
