/*
 * Runs one download at a time from the standard list, passes the transfer's signals on to its own
 * listeners, and hands a downloaded program to BuildInstaller with what its signature must match.
 * installDownloaded() works on the items left by the last StartSingleDownload(), so it belongs
 * after that call and before the next one, which rebuilds the list. runUnattended() chains both
 * for the daily build without a dialog and boils the outcome down to one line of text.
 */
#include "update/UpdateCommands.h"

#include "update/DownloadItem.h"

#include "platform/Paths.h"
#include "settings/Preferences.h"

#include <QFile>

namespace
{

// The preference that keeps the signature time of the last program started from this item. Null
// marks an item that is not a program, and both isProgram() and installDownloaded() decide by it.
const Preferences::StringValue *signedTimeOf(int item)
{
    switch (item) {
    case DownloadList::DailyBuild:
        return &Preferences::dailybuildsigned;
    case DownloadList::StableBuild:
        return &Preferences::stablebuildsigned;
    case DownloadList::ExtraTools:
        return &Preferences::extratoolssigned;
    default:
        return nullptr;
    }
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

} // namespace

UpdateCommands::UpdateCommands(QObject *parent)
    : QObject(parent)
    , m_webCopy(new WebCopy(this))
{
    m_webCopy->setObjectName(QStringLiteral("WebCopy1"));
    m_webCopy->items = DownloadList::standardItems();
    connect(m_webCopy, &WebCopy::fileStart, this, &UpdateCommands::fileStart);
    connect(m_webCopy, &WebCopy::fileDone, this, &UpdateCommands::fileDone);
    connect(m_webCopy, &WebCopy::urlNotFound, this, &UpdateCommands::urlNotFound);
    connect(m_webCopy, &WebCopy::errorInfo, this, &UpdateCommands::errorInfo);
    connect(m_webCopy, &WebCopy::connectError, this, &UpdateCommands::connectError);
    connect(m_webCopy, &WebCopy::copyCancel, this, &UpdateCommands::copyCancel);
}

bool UpdateCommands::StartSingleDownload(int item, const QString &folder)
{
    // Refused during a run, because the list the transfer is working on is replaced below.
    if (m_webCopy->isRunning() || item < 0 || item >= DownloadList::Count)
        return false;
    // Server addresses are read at the moment of use.
    m_webCopy->items = DownloadList::standardItems();
    for (int i = 0; i < m_webCopy->items.size(); ++i)
        m_webCopy->items[i].active = i == item;
    m_webCopy->items[item].targetDir = folder;
    m_webCopy->run();
    // Cancelling is asked for separately, since an item's success flag alone does not tell how the
    // whole run ended.
    return !m_webCopy->wasCancelled() && m_webCopy->items[item].success;
}

void UpdateCommands::cancel()
{
    m_webCopy->cancel();
}

bool UpdateCommands::isProgram(int item)
{
    return signedTimeOf(item) != nullptr;
}

BuildInstaller::Outcome UpdateCommands::installDownloaded(int item)
{
    const Preferences::StringValue *signedTime = signedTimeOf(item);
    if (!signedTime)
        return BuildInstaller::Outcome {};
    const DownloadItem &download = m_webCopy->items.at(item);
    const QString folder = Paths::launcherFolder();
    QString program;
    QString parameters;
    QString workingFolder = folder;
    switch (item) {
    case DownloadList::DailyBuild:
        program = Paths::launcherFile(download.savedName());
        parameters = BuildInstaller::dailyBuildParameters(folder);
        break;
    case DownloadList::StableBuild:
        program = Paths::launcherFile(download.savedName());
        parameters = BuildInstaller::stableBuildParameters(folder);
        break;
    // The extra tools: they are installed from the tools folder and get no parameters.
    default:
        workingFolder = DownloadList::standardFolder(item);
        program = workingFolder + download.savedName();
        break;
    }
    // The digest is filled in only when the last run saved to the very path that is installed.
    // After a download into another folder it stays unset, so the digest of one file is not used
    // for another.
    Authenticity::Expected expected;
    expected.name = download.savedName();
    // Text that is not a number, an empty one included, gives 0.
    expected.notBefore = Preferences::text(*signedTime).toLongLong();
    // The digest belongs to this run's file only.
    if (download.success && download.targetPath() == program)
        expected.digest = download.digest;
    const BuildInstaller::Outcome outcome
        = BuildInstaller::install(program, parameters, workingFolder, Authenticity::trustedKeysFile(), expected);
    // Written only once the installer has started, so a failed start does not move the time. It
    // also only moves forward: with 1700000000 stored, an outcome of 1600000000 changes nothing.
    if (outcome.kind == BuildInstaller::Outcome::Started && outcome.timestamp > expected.notBefore)
        Preferences::write(*signedTime, QString::number(outcome.timestamp));
    return outcome;
}

UpdateCommands::Result UpdateCommands::runUnattended()
{
    const int item = DownloadList::DailyBuild;
    QString failure;
    // Keeps the first reason reported, since later ones are often just its consequences.
    auto firstFailure = [&failure](const QString &text) {
        if (failure.isEmpty())
            failure = oneLine(text);
    };
    const QMetaObject::Connection notFound = connect(m_webCopy, &WebCopy::urlNotFound, this,
        [&](const QString &url) { firstFailure(QStringLiteral("File not found ") + url); });
    const QMetaObject::Connection error = connect(m_webCopy, &WebCopy::errorInfo, this,
        [&](int, const QString &info) { firstFailure(QStringLiteral("Error while downloading: ") + info); });

    // An installer left from an earlier run goes first, so it cannot pass for the one fetched now.
    QFile::remove(Paths::launcherFile(DownloadList::standardItems().at(item).savedName()));
    m_webCopy->showDialog = false;
    m_webCopy->setDeadline(qint64(Preferences::positive(Preferences::unattendeddeadline)) * 1000);
    m_webCopy->setMinimumRate(Preferences::positive(Preferences::unattendedminrate));
    const bool arrived = StartSingleDownload(item, Paths::launcherFolder());
    // The lambdas hold references to locals of this method, so they must be disconnected before it
    // returns; a later signal would otherwise reach dead variables.
    disconnect(notFound);
    disconnect(error);
    // The transfer object outlives this call, and the next download must not inherit the
    // unattended limits.
    m_webCopy->setDeadline(0);
    m_webCopy->setMinimumRate(0);

    // Asked before `arrived`, which is false for a cancelled download too and would give the wrong
    // reason.
    if (m_webCopy->wasCancelled())
        return Result { false, QStringLiteral("The download was cancelled") };
    if (!arrived) {
        // Takes effect only when no signal has given a reason; otherwise the earlier text stands.
        firstFailure(QStringLiteral("Nothing arrived from ") + m_webCopy->items.at(item).url);
        return Result { false, failure };
    }
    const BuildInstaller::Outcome outcome = installDownloaded(item);
    switch (outcome.kind) {
    case BuildInstaller::Outcome::Started:
        return Result { true, QString() };
    case BuildInstaller::Outcome::Rejected:
        return Result { false, oneLine(outcome.message) };
    case BuildInstaller::Outcome::StartFailed:
        return Result { false, QStringLiteral("The installer could not be started") };
    case BuildInstaller::Outcome::Missing:
        break;
    }
    return Result { false, QStringLiteral("The downloaded installer is gone") };
}
