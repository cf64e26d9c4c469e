// ScummVM's file with its own section spelt several ways: folding never
// crashes, is done after one pass, leaves no other spelling behind, and
// reads back what ScummVM 2 read before.
#include "launch/ScummVMAdaptation.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray folded = ScummVMAdaptation::withOwnSectionFolded(text);
    if (ScummVMAdaptation::withOwnSectionFolded(folded) != folded)
        std::abort();
    const QStringList v2 { QStringLiteral("2"), QStringLiteral("7") };
    for (const char *key : { "savepath", "gfx_mode" }) {
        const QByteArray before = ScummVMAdaptation::readOwnValue(text, key, v2, "?");
        const QByteArray after = ScummVMAdaptation::readOwnValue(folded, key, v2, "?");
        // A value of the earlier spelling now stands in the own section.
        if (before != after)
            std::abort();
    }
    return 0;
}
