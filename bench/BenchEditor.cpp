#include "bench/BenchData.h"
#include "catalogue/CatalogueEditor.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The catalogue editor on a 10,000-game catalogue: saving one game (read,
// change, rewrite atomically) and the work of opening the window (backup
// and the game list with its glyphs).
namespace
{

struct EditorOn10k {
    QTemporaryDir dir;
    Catalogue::CatalogueEditor editor { dir.filePath("ScummVMRavolt.ini"), dir.filePath("BACKUPScummVMRavolt.ini") };
    EditorOn10k() { BenchData::writeFile(editor.catalogueFile(), BenchData::catalogue(10000)); }
};

} // namespace

static void BM_EditorSaveGame10k(benchmark::State &state)
{
    EditorOn10k e;
    e.editor.FormShow();
    e.editor.comboboxeditgameChange(5000);
    int n = 0;
    for (auto _ : state) {
        e.editor.editLongnameChange(QStringLiteral("Renamed %1").arg(++n));
        e.editor.SaveGame();
    }
}
BENCHMARK(BM_EditorSaveGame10k)->Unit(benchmark::kMillisecond);

static void BM_EditorFormShow10k(benchmark::State &state)
{
    EditorOn10k e;
    for (auto _ : state) {
        e.editor.FormShow();
        benchmark::DoNotOptimize(e.editor.games().data());
    }
    state.counters["items"] = double(e.editor.games().size());
}
BENCHMARK(BM_EditorFormShow10k)->Unit(benchmark::kMillisecond);
