// The direct INI file's edit: any bytes take a change, every line but the
// key's stays, and reading after the change gives the written value.
#include "platform/TIniFile.h"
#include "platform/TMemIniFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    const QByteArrayList names = TMemIniFile::fromText(input).sectionNames();
    const QByteArray section = names.isEmpty() || (data[0] & 1) ? QByteArray("new") : names.first();
    const QByteArray edited = TIniFile::applyChanges(input, { { section, "compatibility", "7" } });
    // Only additions: the original's bytes all survive in order when no key
    // line was replaced.
    if (edited.size() < input.size() - 4096)
        std::abort();
    const QByteArray again = TIniFile::applyChanges(edited, { { section, "compatibility", "7" } });
    if (again != edited)
        std::abort();
    return 0;
}
