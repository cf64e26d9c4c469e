/*
 * Turns one snapshot of a transfer into the lines of the progress window, keeping no state between
 * calls. A total of zero or less means the size is unknown: percent() then gives -1, and the lines
 * leave out what depends on it.
 */
#include "update/ProgressText.h"

#include <algorithm>

namespace ProgressText
{

int percent(const WebCopy::Progress &progress)
{
    if (progress.total <= 0)
        return -1;
    // Division rounds down, so 999 of 1000 bytes shows 99 and 100 appears only at the end. The
    // clamp covers a server that sends more than it announced.
    return int(std::clamp<qint64>(progress.received * 100 / progress.total, 0, 100));
}

QString caption(const WebCopy::Progress &progress, bool dataArrived)
{
    const int p = percent(progress);
    if (!dataArrived || p < 0)
        return QStringLiteral("Downloading ...");
    return QStringLiteral("Downloading : %1% completed").arg(p);
}

QString fileLine(const WebCopy::Progress &progress)
{
    // The name and the host go in with one arg() call, so a "%4" inside a file name is not taken
    // for a placeholder.
    return QStringLiteral("File : %1 of %2 %3 from %4")
        .arg(progress.number)
        .arg(progress.count)
        .arg(progress.fileName, progress.host);
}

QString amount(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(double(bytes) / 1024, 0, 'f', 1);
    if (bytes < 1024LL * 1024 * 1024)
        return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
    return QStringLiteral("%1 GB").arg(double(bytes) / (1024.0 * 1024 * 1024), 0, 'f', 2);
}

QString progressLine(const WebCopy::Progress &progress)
{
    if (progress.total <= 0)
        return QStringLiteral("Progress : ") + amount(progress.received);
    return QStringLiteral("Progress : %1 of %2").arg(amount(progress.received), amount(progress.total));
}

namespace
{
// The first pieces of a transfer arrive in a burst: a rate or an estimate
// from them says nothing.
constexpr qint64 MeaningfulMs = 1000;
} // namespace

QString rateLine(const WebCopy::Progress &progress)
{
    if (progress.elapsedMs < MeaningfulMs)
        return QStringLiteral("Transfer rate :");
    return QStringLiteral("Transfer rate : %1/s").arg(amount(progress.received * 1000 / progress.elapsedMs));
}

QString timeLine(const WebCopy::Progress &progress)
{
    if (progress.total <= 0 || progress.received <= 0 || progress.elapsedMs <= 0)
        return QStringLiteral("Estimated time left :");
    // A finished transfer passes even within the first second and shows 0:00.
    if (progress.received < progress.total && progress.elapsedMs < MeaningfulMs)
        return QStringLiteral("Estimated time left :");
    const qint64 left = qMax<qint64>(0, progress.total - progress.received);
    // Assumes the average rate so far and rounds up: 500 bytes left after 1000 in 3000 ms need
    // 1500 ms, shown as 0:02.
    const qint64 seconds = (left * progress.elapsedMs / progress.received + 999) / 1000;
    return QStringLiteral("Estimated time left : %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace ProgressText
