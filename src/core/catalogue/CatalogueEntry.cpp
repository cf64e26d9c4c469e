/*
 * Reads one target's catalogue section into a plain struct; the overload without a catalogue
 * parses the file anew on each call, so a caller with several targets does better to pass its own.
 */
#include "catalogue/CatalogueEntry.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/ListPictures.h"
#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"

namespace Catalogue
{

std::optional<CatalogueEntry> ReadCatalogueEntry(const QString &target)
{
    return ReadCatalogueEntry(TMemIniFile(catalogueFileName()), target);
}

std::optional<CatalogueEntry> ReadCatalogueEntry(const TMemIniFile &catalogue, const QString &target)
{
    const QByteArray section = TextCodec::toCatalogue(target);
    // Each read below falls back to a default, so without this test an unknown target would pass
    // for a game with an empty name.
    if (!catalogue.sectionExists(section))
        return std::nullopt;
    const auto text = [&](const char *key, const QByteArray &def = QByteArray()) {
        return TextCodec::fromCatalogue(catalogue.readString(section, key, def));
    };
    CatalogueEntry e;
    e.target = target;
    e.longName = text("longname");
    e.gameType = text("gametype");
    e.isDemo = catalogue.readBool(section, "IsDemo", false);
    e.compatibility = text("compatibility", QByteArray::number(ListPictures::unratedGlyph));
    e.bootParamType = text("bootparamtype");
    e.languageType = text("languagetype");
    return e;
}

} // namespace Catalogue
