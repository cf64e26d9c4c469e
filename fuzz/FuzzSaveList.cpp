// What the installed ScummVM prints when asked for a game's saved games:
// any output parses without crashing, and every item is a slot number,
// ": " and a description on one line.
#include "launch/ScummVMAdaptation.h"

#include <QRegularExpression>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QRegularExpression item(QStringLiteral("^-?\\d+: [^\\n]*$"));
    const QByteArray output(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &text : ScummVMAdaptation::parseSaveList(output)) {
        if (!item.match(text).hasMatch())
            std::abort();
    }
    return 0;
}
