// 200 MB from the tests' web server on 127.0.0.1: the download component's
// throughput against curl fetching the same file from the same server, and
// how much the launcher's resident memory grows during the transfer.
#include "update/WebCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// A whole multiple of the 1 MiB block written below, so the file comes out at exactly this size,
// which the check after the download compares against.
constexpr qint64 FileSize = 200LL * 1024 * 1024;

// Takes the number from the VmRSS line of the process status, which the kernel gives in kB.
// Returns 0 if the file cannot be opened or has no such line.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Owns the served folder and the server process. Construction blocks until the server has
// announced its port or the wait runs out; port stays 0 in the second case, and callers must check
// it before using url().
struct Server {
    QTemporaryDir dir;
    QProcess process;
    int port = 0;

    Server()
    {
        QFile f(dir.filePath(QStringLiteral("www/big.bin")));
        dir.path();
        QDir().mkpath(dir.filePath(QStringLiteral("www")));
        if (f.open(QIODevice::WriteOnly)) {
            QByteArray block(1 << 20, Qt::Uninitialized);
            for (int i = 0; i < block.size(); ++i)
                block[i] = char(i * 7 + 3);
            for (qint64 written = 0; written < FileSize; written += block.size())
                f.write(block);
        }
        process.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(RAVOLT_TEST_SERVER_SCRIPT), dir.filePath(QStringLiteral("www")),
                dir.filePath(QStringLiteral("requests.log")) });
        process.waitForStarted(10000);
        QDeadlineTimer deadline(10000);
        // Waits for a complete line, in slices of up to 100 ms, so that a port number is not read
        // half-written.
        while (!deadline.hasExpired() && !process.canReadLine())
            process.waitForReadyRead(100);
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith("PORT "))
            port = line.mid(5).toInt();
    }
    // Runs before the members are destroyed, so the process is ended before the temporary folder
    // it serves is removed.
    ~Server()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/big.bin").arg(port); }
};

// The clock starts before the process does, so curl's own start-up counts towards its time. The
// output is deleted after the clock is read.
double curlSeconds(const Server &server)
{
    QProcess curl;
    QElapsedTimer clock;
    clock.start();
    curl.start(QStringLiteral("curl"),
        { QStringLiteral("-s"), QStringLiteral("-o"), server.dir.filePath(QStringLiteral("curl.bin")), server.url() });
    curl.waitForFinished(300000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    QFile::remove(server.dir.filePath(QStringLiteral("curl.bin")));
    return seconds;
}

} // namespace

static void BM_Download200MBAgainstCurl(benchmark::State &state)
{
    Server server;
    if (server.port == 0) {
        state.SkipWithError("web server did not start");
        return;
    }
    double curlTotal = 0;
    double ownTotal = 0;
    qint64 growthKb = 0;
    for (auto _ : state) {
        curlTotal += curlSeconds(server);

        WebCopy copy;
        DownloadItem item;
        item.url = server.url();
        item.targetDir = server.dir.filePath(QStringLiteral("out"));
        item.active = true;
        copy.items.append(item);
        const qint64 before = residentKb();
        qint64 peak = before;
        QElapsedTimer sampled;
        sampled.start();
        // Samples memory from the progress signal, at most once every 20 ms, because reading the
        // status file on every signal would slow the transfer being timed.
        QObject::connect(&copy, &WebCopy::progressChanged, [&] {
            if (sampled.elapsed() >= 20) {
                sampled.start();
                peak = std::max(peak, residentKb());
            }
        });
        QElapsedTimer clock;
        clock.start();
        copy.run();
        const double seconds = clock.nsecsElapsed() / 1e9;
        // With UseManualTime this is the time reported for the pass, which keeps the curl run and
        // the clean-up out of it.
        state.SetIterationTime(seconds);
        ownTotal += seconds;
        growthKb = std::max(growthKb, peak - before);
        // The result is read from the queued entry because item is a separate copy. The size check
        // also catches a transfer marked successful but cut short.
        if (!copy.items[0].success || QFile(item.targetPath()).size() != FileSize)
            state.SkipWithError("download incomplete");
        QFile::remove(item.targetPath());
    }
    const double runs = double(state.iterations());
    // Total size over mean seconds: 200 MB at a mean of 0.5 s gives 400.
    state.counters["curl_MBps"] = FileSize / 1048576.0 / (curlTotal / runs);
    state.counters["launcher_MBps"] = FileSize / 1048576.0 / (ownTotal / runs);
    // Above 1 the launcher was faster; curl at 4 s against 5 s in total gives 0.8.
    state.counters["ratio_to_curl"] = curlTotal / ownTotal;
    state.counters["rss_growth_MB"] = growthKb / 1024.0;
}
BENCHMARK(BM_Download200MBAgainstCurl)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
