// Saved-game headers: any bytes give a description of at most 32 bytes.
#include "launch/SavedGames.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString description = SaveDescription(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (description.size() > 32)
        std::abort();
    return 0;
}
