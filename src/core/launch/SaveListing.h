#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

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
    // True while a question is unanswered.
    bool isBusy() const { return !m_threads.isEmpty(); }

signals:
    void listed(const QString &target, const QStringList &items);

private:
    int m_generation = 0;
    QList<QThread *> m_threads;
};
