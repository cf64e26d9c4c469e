/*
 * Times loading and writing one game's settings in a launcher folder built for the purpose.
 * SettingsScene points the process-wide registry store and launcher folder at a temporary
 * directory; the load and write calls take no path, so a scene must exist before they run and
 * outlive them.
 */
#include "bench/BenchData.h"
#include "launch/GameSettingsStore.h"
#include "platform/Paths.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsRegistryStore.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// A launcher with a 2,000-game ScummVM.ini and catalogue, and 81 saved
// games of the chosen target.
class SettingsScene
{
public:
    SettingsScene()
        : m_store(m_dir.filePath("registry"))
    {
        RegistryStore::setInstance(&m_store);
        Preferences::write(Preferences::inipath, m_dir.path());
        Paths::setLauncherFolder(m_dir.path());
        const QString saves = m_dir.filePath("saves/");
        QDir().mkpath(saves);
        // The replaced text must match the line scummvmIni() writes exactly, or the configuration
        // would keep its old save folder.
        BenchData::writeFile(m_dir.filePath("scummvm.ini"),
            BenchData::scummvmIni(2000).replace("savepath=/tmp/saves/", "savepath=" + saves.toUtf8()));
        BenchData::writeFile(m_dir.filePath("ScummVMRavolt.ini"), BenchData::catalogue(2000));
        for (int slot = 0; slot <= 80; ++slot) {
            BenchData::writeFile(SaveFileName(saves, target, slot),
                QByteArray(12, '\0') + "Saved game " + QByteArray::number(slot) + QByteArray(40, '\0'));
        }
    }
    // The global store pointer is cleared here, before m_store is destroyed, so it does not
    // dangle.
    ~SettingsScene()
    {
        RegistryStore::setInstance(nullptr);
        Paths::setLauncherFolder(QString());
    }

    // Must exist in both files: the configuration names every fifth game, so this is its section
    // 300, and the catalogue runs from game0 to game1999.
    const QString target = QStringLiteral("game1500");

private:
    // Declared before m_store, whose constructor needs this folder's path.
    QTemporaryDir m_dir;
    SettingsRegistryStore m_store;
};

} // namespace

static void BM_LoadGameSettings2000Sections81Saves(benchmark::State &state)
{
    SettingsScene scene;
    const TLaunchSettings current;
    for (auto _ : state) {
        const LoadedGame g = LoadGameSettings(scene.target, current, 2);
        benchmark::DoNotOptimize(g.savedGames.items.size());
    }
}
BENCHMARK(BM_LoadGameSettings2000Sections81Saves)->Unit(benchmark::kMillisecond);

static void BM_WriteGameSettings2000Sections(benchmark::State &state)
{
    SettingsScene scene;
    TLaunchSettings s = LoadGameSettings(scene.target, TLaunchSettings(), 2).settings;
    for (auto _ : state) {
        // Flipped so that every write differs from the one before.
        s.Fullscreen = !s.Fullscreen;
        WriteGameSettings(s);
    }
}
BENCHMARK(BM_WriteGameSettings2000Sections)->Unit(benchmark::kMillisecond);
