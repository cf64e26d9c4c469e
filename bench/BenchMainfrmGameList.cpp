#include "app/gui/TMainfrm.h"
#include "bench/BenchData.h"
#include "platform/Paths.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsRegistryStore.h"
#include "settings/Preferences.h"
#include "widgets/ImageListBox.h"

#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// A main window over a made-up catalogue of `games` entries, in a folder of
// its own.
class MainWindowOver
{
public:
    explicit MainWindowOver(int games)
        : m_store(m_dir.filePath("registry"))
    {
        RegistryStore::setInstance(&m_store);
        Preferences::write(Preferences::inipath, m_dir.path());
        Paths::setLauncherFolder(m_dir.path());
        BenchData::writeFile(m_dir.filePath("ScummVMRavolt.ini"), BenchData::catalogue(games));
        window = std::make_unique<TMainfrm>(RunMode::Interactive);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("main window not exposed");
        games_ = window->findChild<ImageListBox *>("comboboxgame");
    }
    ~MainWindowOver()
    {
        window.reset();
        Paths::setLauncherFolder(QString());
        RegistryStore::setInstance(nullptr);
    }

    std::unique_ptr<TMainfrm> window;
    ImageListBox *games_ = nullptr;

private:
    QTemporaryDir m_dir;
    SettingsRegistryStore m_store;
};

} // namespace

// Filling the game list: the catalogue read, sorted, glyphs set, the box
// filled (a filter command does this).
static void BM_MainfrmGameListFill(benchmark::State &state)
{
    MainWindowOver m(int(state.range(0)));
    for (auto _ : state)
        m.window->applyFilter(0);
    state.counters["items"] = m.games_->count();
}
BENCHMARK(BM_MainfrmGameListFill)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening the game list after its first opening (each opening also runs the
// drop-down handler), painted, then closed.
static void BM_MainfrmGameListOpen(benchmark::State &state)
{
    MainWindowOver m(int(state.range(0)));
    m.games_->showPopup();
    QCoreApplication::processEvents();
    m.games_->hidePopup();
    for (auto _ : state) {
        m.games_->showPopup();
        m.games_->view()->viewport()->repaint();
        m.games_->hidePopup();
    }
}
BENCHMARK(BM_MainfrmGameListOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first opening after a fill: the drop-down width is measured then.
static void BM_MainfrmGameListFirstOpen(benchmark::State &state)
{
    MainWindowOver m(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        m.window->applyFilter(0);
        state.ResumeTiming();
        m.games_->showPopup();
        m.games_->view()->viewport()->repaint();
        m.games_->hidePopup();
    }
}
BENCHMARK(BM_MainfrmGameListFirstOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first opening right after a fill in a font never measured before, as
// at the start: the opening waits for the widths measured beside it.
static void BM_MainfrmGameListFirstOpenNewFont(benchmark::State &state)
{
    MainWindowOver m(int(state.range(0)));
    const QFont base = m.window->font();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFont font = base;
        font.setPointSizeF(6.0 + 0.01 * ++round);
        m.window->setFont(font);
        m.window->applyFilter(0);
        state.ResumeTiming();
        m.games_->showPopup();
        m.games_->view()->viewport()->repaint();
        m.games_->hidePopup();
    }
}
BENCHMARK(BM_MainfrmGameListFirstOpenNewFont)->Arg(7319)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same once the window has been on the screen for as long as a person
// needs to reach the list (the widths measured meanwhile).
static void BM_MainfrmGameListFirstOpenAfterShown(benchmark::State &state)
{
    MainWindowOver m(int(state.range(0)));
    const QFont base = m.window->font();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFont font = base;
        font.setPointSizeF(6.0 + 0.01 * ++round);
        m.window->setFont(font);
        m.window->applyFilter(0);
        QTest::qWait(200);
        state.ResumeTiming();
        m.games_->showPopup();
        m.games_->view()->viewport()->repaint();
        m.games_->hidePopup();
    }
}
BENCHMARK(BM_MainfrmGameListFirstOpenAfterShown)->Arg(7319)->Arg(10000)->Unit(benchmark::kMillisecond);

// Putting a filled list into a box (the model reset).
static void BM_ImageListBoxSetItems(benchmark::State &state)
{
    QStringList items;
    for (int i = 0; i < state.range(0); ++i)
        items << QStringLiteral("<IMG src=\"idx:%1\" align=\"middle\"> Game %2<!--t%2-->").arg(i % 22).arg(i);
    ImageListBox box;
    for (auto _ : state) {
        box.setItems(items);
        state.PauseTiming();
        box.setItems({});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImageListBoxSetItems)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
