/*
 * Times filling the game list from generated INI files in a temporary folder. Two benchmarks share
 * a helper that loads the list and then applies glyphs in a second call, and differ in the filter
 * passed. The third makes one combined call with an empty configuration path, at two catalogue
 * sizes. The input files are written before the timed loops, so generating them does not count.
 */
#include "bench/BenchData.h"
#include "catalogue/GameFilter.h"
#include "catalogue/GameList.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A 10,000-game catalogue and a ScummVM configuration with 2,000 games, as
// one fill of the game list with its glyphs.
static void loadWithGlyphs(benchmark::State &state, int filter)
{
    QTemporaryDir dir;
    const QString catalogue = dir.filePath("ScummVMRavolt.ini");
    const QString config = dir.filePath("scummvm.ini");
    BenchData::writeFile(catalogue, BenchData::catalogue(10000));
    BenchData::writeFile(config, BenchData::scummvmIni(2000));
    // Kept outside the loop because the list is destroyed at the end of every pass, while the
    // counter is set afterwards.
    qsizetype items = 0;
    for (auto _ : state) {
        Catalogue::GameList list = Catalogue::LoadGameList(filter, catalogue, config);
        Catalogue::ApplyCompatibilityGlyphs(list.items, catalogue);
        items = list.items.size();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = double(items);
}

static void BM_GameListAllGames10k(benchmark::State &state)
{
    loadWithGlyphs(state, Catalogue::AllGames);
}
BENCHMARK(BM_GameListAllGames10k)->Unit(benchmark::kMillisecond);

static void BM_GameListInstalledGames10k(benchmark::State &state)
{
    loadWithGlyphs(state, Catalogue::InstalledGames);
}
BENCHMARK(BM_GameListInstalledGames10k)->Unit(benchmark::kMillisecond);

// One fill as the main window does it: the catalogue read once.
static void BM_GameListFillReadOnce(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString catalogue = dir.filePath("ScummVMRavolt.ini");
    // range(0) is the value given to Arg below, so this runs once with 10,000 sections and once
    // with 100,000.
    BenchData::writeFile(catalogue, BenchData::catalogue(int(state.range(0))));
    for (auto _ : state) {
        Catalogue::GameList list = Catalogue::LoadGameListWithGlyphs(Catalogue::AllGames, catalogue, QString());
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_GameListFillReadOnce)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
