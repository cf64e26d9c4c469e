/*
 * Computes the width of an opened list from its texts and keeps measured widths per font, so a
 * later opening only looks them up. Preparation splits the texts among asynchronous workers that
 * each run measureMissing; the query by font waits for them, measures what is still missing and
 * then applies the width rule. The cache and the list of workers share one mutex, which is held
 * neither while measuring nor while waiting.
 */
#include "catalogue/DropDownWidth.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

int ListDropDownWidth(const QStringList &texts, const std::function<int(const QString &)> &textWidth)
{
    int value = 0;
    for (const QString &text : texts) {
        const int width = textWidth(text);
        // The margin takes part in the comparison, so the order of the texts matters: widths 100
        // then 120 end at 130, but 120 then 100 end at 150.
        if (width > value)
            value = width + 30;
    }
    return value > 0 ? value : 1;
}

int ListDropDownWidth(const QStringList &texts, const QFontMetrics &metrics)
{
    return ListDropDownWidth(texts, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}

namespace
{

// Text widths by font; the fonts of one run are few.
struct WidthCache {
    QMutex lock;
    QHash<QFont, QHash<QString, int>> widths;
    std::vector<std::future<void>> preparing;
};

WidthCache &cache()
{
    static WidthCache c;
    return c;
}

// The widths of texts not known yet, measured without holding the lock.
void measureMissing(const QStringList &texts, const QFont &font)
{
    WidthCache &c = cache();
    QStringList missing;
    {
        const QMutexLocker locker(&c.lock);
        const QHash<QString, int> &known = c.widths[font];
        for (const QString &text : texts) {
            if (!known.contains(text))
                missing.append(text);
        }
    }
    if (missing.isEmpty())
        return;
    const QFontMetrics metrics(font);
    std::vector<int> measured;
    measured.reserve(size_t(missing.size()));
    for (const QString &text : std::as_const(missing))
        measured.push_back(metrics.horizontalAdvance(text));
    const QMutexLocker locker(&c.lock);
    // Looked up anew, since another thread may have changed the outer hash while the lock was
    // free. A text that two threads measured is simply stored again.
    QHash<QString, int> &known = c.widths[font];
    for (qsizetype i = 0; i < missing.size(); ++i)
        known.insert(missing[i], measured[size_t(i)]);
}

void waitForPreparations()
{
    WidthCache &c = cache();
    std::vector<std::future<void>> running;
    {
        const QMutexLocker locker(&c.lock);
        // Taken out under the lock but waited for after its release, because the workers need this
        // same lock to finish.
        running.swap(c.preparing);
    }
    for (std::future<void> &f : running)
        f.wait();
}

} // namespace

void FinishListDropDownWidths()
{
    // Waiting first keeps a running worker from storing widths after the clear.
    waitForPreparations();
    WidthCache &c = cache();
    const QMutexLocker locker(&c.lock);
    c.widths.clear();
}

int ListDropDownWidth(const QStringList &texts, const QFont &font)
{
    waitForPreparations();
    measureMissing(texts, font);
    WidthCache &c = cache();
    const QMutexLocker locker(&c.lock);
    const QHash<QString, int> &known = c.widths[font];
    return ListDropDownWidth(texts, [&known](const QString &text) { return known.value(text); });
}

void PrepareListDropDownWidth(const QStringList &texts, const QFont &font)
{
    // Thousands of texts are shared among a few workers.
    const qsizetype workers = qBound(qsizetype(1), texts.size() / 1000, qsizetype(4));
    // Rounded up so that no text is left over: 2501 texts give 2 workers with shares of 1251 and
    // 1250.
    const qsizetype share = (texts.size() + workers - 1) / workers;
    for (qsizetype first = 0; first < texts.size(); first += share) {
        // A font of each worker's own: a shared one caches its font engine
        // for whichever thread used it last.
        QFont own(font);
        own.setKerning(font.kerning());
        std::future<void> f = std::async(
            std::launch::async, [part = texts.mid(first, share), own = std::move(own)] { measureMissing(part, own); });
        WidthCache &c = cache();
        const QMutexLocker locker(&c.lock);
        // Fills that nobody opened leave no trail of finished workers.
        c.preparing.erase(std::remove_if(c.preparing.begin(), c.preparing.end(),
                              [](const std::future<void> &p) {
                                  // Only finished workers are dropped: destroying the future of a
                                  // running one would block here, while holding the lock that
                                  // worker needs.
                                  return p.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                              }),
            c.preparing.end());
        c.preparing.push_back(std::move(f));
    }
}
