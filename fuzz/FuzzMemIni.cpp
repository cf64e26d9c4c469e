// The in-memory INI reader: any bytes parse, and a saved document parses
// back to itself.
#include "formats/TMemIniFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    TMemIniFile doc = TMemIniFile::fromText(input);
    const QByteArrayList names = doc.sectionNames();
    for (const QByteArray &name : names) {
        for (const QByteArray &key : doc.sectionKeys(name))
            (void)doc.readInteger(name, key, 0);
    }
    if (!names.isEmpty())
        doc.writeString(names.first(), "k", "v");
    const QByteArray text = doc.text();
    if (TMemIniFile::fromText(text).text() != text)
        std::abort();
    return 0;
}
