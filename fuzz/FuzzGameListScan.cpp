// The one-pass game list fill from a catalogue's bytes: for any bytes and
// every filter it shows what the two steps over TMemIniFile show.
#include "catalogue/GameList.h"
#include "formats/TMemIniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace
{

// A ScummVM configuration for Installed Games, written once.
QString scummvmIni()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString name = dir.filePath(QStringLiteral("scummvm.ini"));
        QFile out(name);
        if (!out.open(QIODevice::WriteOnly))
            std::abort();
        out.write("[scummvm]\n[a]\n[G]\n[monkey]\n[caf\xC3\xA9]\n[]\n");
        return name;
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const TMemIniFile catalogue = TMemIniFile::fromText(input);
    for (int filter = 0; filter <= 8; ++filter) {
        const QString config = filter == 7 ? scummvmIni() : QString();
        Catalogue::GameList expected = Catalogue::LoadGameList(filter, catalogue, config);
        Catalogue::ApplyCompatibilityGlyphs(expected.items, catalogue);
        const Catalogue::GameList actual = Catalogue::LoadGameListWithGlyphsFromText(filter, input, config);
        if (actual.items != expected.items || actual.caption != expected.caption
            || actual.checkedMenuPosition != expected.checkedMenuPosition || actual.error != expected.error)
            std::abort();
    }
    return 0;
}
