/*
 * Times a compatibility update from a saved HTML page. A generated page and catalogue are built in
 * memory once, then written to disk before every pass with the clock paused, so the measured part
 * is the single ReadCompatibilityPage call.
 */
#include "bench/BenchData.h"
#include "update/CompatibilityPage.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// About 5 MB of page rating 10,000 targets, in table rows with filler
// around each, against a 10,000-entry catalogue: the whole update, from
// the filled list to the written catalogue.
static QByteArray page(int targets)
{
    // The script holds percent signs and a bare > that belong to no game's row.
    QByteArray out = "<html><head><script>var a = b > c ? '1%' : '2%';</script></head><body><table>\n";
    const QByteArray filler(400, 'f');
    for (int i = 0; i < targets; ++i) {
        out += "<tr><!-- " + filler + " -->\n\t<td>Game " + QByteArray::number(i) + "</td>\n";
        // Rows run opposite to the catalogue: with 10,000 targets, row 0 rates game9999 and the
        // last row game0.
        out += "\t<td>" + BenchData::target(targets - 1 - i) + "</td>\n";
        // The modulus keeps ratings within 0 to 100; row 8 gives 104 % 101 = 3.
        out += "\t<td class=\"pct\">" + QByteArray::number((i * 13) % 101) + "%</td>\n</tr>\n";
    }
    return out + "</table></body></html>\n";
}

static void BM_CompatibilityUpdate10k(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString catalogue = dir.filePath("ScummVMRavolt.ini");
    const QString pageFile = dir.filePath("Glyphs.htm");
    const QByteArray catalogueText = BenchData::catalogue(10000);
    const QByteArray pageText = page(10000);
    for (auto _ : state) {
        state.PauseTiming();
        BenchData::writeFile(catalogue, catalogueText);
        BenchData::writeFile(pageFile, pageText);
        state.ResumeTiming();
        CompatibilityPage::Update update;
        CompatibilityPage::ReadCompatibilityPage(update, pageFile, catalogue);
        benchmark::DoNotOptimize(update.list.items.data());
    }
    state.counters["page_MB"] = double(pageText.size()) / (1 << 20);
}
BENCHMARK(BM_CompatibilityUpdate10k)->Unit(benchmark::kMillisecond);
