#include "bench/BenchData.h"
#include "catalogue/gui/TEditfrm.h"
#include "platform/Paths.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsRegistryStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Opening the Game Manager window on a 10,000-game catalogue: the backup,
// the game list read and sorted, and the list control filled.
static void BM_EditfrmOpen10k(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsRegistryStore store(dir.filePath("registry"));
    RegistryStore::setInstance(&store);
    Paths::setLauncherFolder(dir.path());
    BenchData::writeFile(dir.filePath("ScummVMRavolt.ini"), BenchData::catalogue(10000));
    TEditfrm frm;
    for (auto _ : state) {
        frm.show();
        frm.hide();
    }
    Paths::setLauncherFolder(QString());
    RegistryStore::setInstance(nullptr);
}
BENCHMARK(BM_EditfrmOpen10k)->Unit(benchmark::kMillisecond);
