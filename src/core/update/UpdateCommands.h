#pragma once

#include "update/BuildInstaller.h"
#include "update/WebCopy.h"

#include <QObject>
#include <QString>

// The update workflow without any window: the download component and its
// list, the signature check and the start of the installers, and the whole
// unattended update. Windows show what it reports.
class UpdateCommands : public QObject
{
    Q_OBJECT

public:
    explicit UpdateCommands(QObject *parent = nullptr);

    // The component, for a progress window to follow.
    WebCopy *webCopy() const { return m_webCopy; }

    // Runs one item of the download list into `folder`; returns whether
    // the file arrived. The server addresses and bounds are read anew.
    bool StartSingleDownload(int item, const QString &folder);
    void cancel();
    bool isRunning() const { return m_webCopy->isRunning(); }

    // Whether the item is a program that is installed when it arrives.
    static bool isProgram(int item);
    // The completion step of a program item: checks the signature against
    // the digest taken while it arrived, the file's name and the build
    // installed last, then starts the installer.
    BuildInstaller::Outcome installDownloaded(int item);

    struct Result {
        bool ok = false; // the build was verified and started
        QString reason; // otherwise: why not, in one line
    };
    // The download side of the unattended update: item 0 into the
    // launcher's folder, bounded in time and rate, silent, then installed.
    Result runUnattended();

signals:
    // The component's events, as it raises them.
    void fileStart(int index);
    void fileDone(int index);
    void urlNotFound(const QString &url);
    void errorInfo(int errorCode, const QString &errorInfo);
    void connectError();
    void copyCancel();

private:
    WebCopy *m_webCopy;
};
