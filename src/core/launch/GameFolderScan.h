#pragma once

#include "launch/ScummVMAdaptation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

// The installed ScummVM's recursive detection of a folder, off the
// window's thread, which the user may cancel; `finished` arrives on the
// thread that started it.
class GameFolderScan : public QObject
{
    Q_OBJECT

public:
    explicit GameFolderScan(QObject *parent = nullptr);
    ~GameFolderScan() override;

    void start(const QString &folder);
    // Ends the detection; `finished` then comes with cancelled set.
    void cancel();

signals:
    void finished(const QList<ScummVMAdaptation::FoundGame> &games, bool cancelled);

private:
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
};
