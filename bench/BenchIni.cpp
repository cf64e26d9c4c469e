/*
 * Times three operations on a 10,000-section catalogue: loading it into memory, saving the loaded
 * document, and setting one key per section directly in the file. Each benchmark first writes its
 * own temporary copy, outside the timed loop.
 */
#include "bench/BenchData.h"
#include "formats/TIniFile.h"
#include "formats/TMemIniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_ReadCatalogue10k(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    BenchData::writeFile(path, BenchData::catalogue(10000));
    for (auto _ : state) {
        // Constructed inside the loop so that each pass loads the file anew.
        TMemIniFile doc(path);
        benchmark::DoNotOptimize(doc.sectionNames().size());
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_ReadCatalogue10k)->Unit(benchmark::kMillisecond);

static void BM_SaveCatalogue10k(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    BenchData::writeFile(path, BenchData::catalogue(10000));
    // Loaded once, so the loop times save() alone.
    const TMemIniFile doc(path);
    for (auto _ : state)
        doc.save();
}
BENCHMARK(BM_SaveCatalogue10k)->Unit(benchmark::kMillisecond);

static void BM_DirectFileOneKeyPerSection10k(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ScummVMRavolt.ini");
    BenchData::writeFile(path, BenchData::catalogue(10000));
    QList<TIniFile::Change> changes;
    // The values cycle through 0 to 21: 0, 7, 14, 21, then 28 % 22 = 6.
    for (int i = 0; i < 10000; ++i)
        changes.append({ BenchData::target(i), "compatibility", QByteArray::number((i * 7) % 22) });
    TIniFile ini(path);
    // One call carries the whole batch; from the second pass on, the file already holds these
    // values.
    for (auto _ : state)
        ini.writeStrings(changes);
}
BENCHMARK(BM_DirectFileOneKeyPerSection10k)->Unit(benchmark::kMillisecond);
