// The version file reader: any bytes give a version and a change log of
// bounded length.
#include "update/VersionFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const VersionFile::Contents c = VersionFile::parse(input);
    if (c.changeNo < 0 && !c.changeLog.isEmpty())
        std::abort();
    if (c.changeLog.size() > qsizetype(size) + 10001)
        std::abort();
    (void)VersionFile::isNewer(c, 140);
    (void)VersionFile::newVersionQuestion(c);
    return 0;
}
