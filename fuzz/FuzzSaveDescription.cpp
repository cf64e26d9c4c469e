// Saved-game headers: any bytes give the description field's text: empty
// for a compressed save or a file that ends before the field, otherwise
// the field's bytes up to the first NUL, at most 32 of them.
#include "launch/SavedGames.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView head(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString description = SaveDescription(head);
    if (description.size() > 32 || description.contains(QChar(0)))
        std::abort();
    const bool compressed = size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
    if ((compressed || size <= 12) && !description.isEmpty())
        std::abort();
    if (compressed || size <= 12)
        return 0;
    QByteArrayView field = head.sliced(12, qMin<qsizetype>(32, head.size() - 12));
    if (const qsizetype zero = field.indexOf('\0'); zero >= 0)
        field = field.first(zero);
    // Plain ASCII reads as itself, whichever decoding is chosen.
    bool ascii = true;
    for (char c : field)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii && description != QString::fromLatin1(field))
        std::abort();
    if (field.isEmpty() != description.isEmpty())
        std::abort();
    return 0;
}
