#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

class TMemIniFile;

namespace Catalogue
{

// One section of the catalogue, with each key's default for a missing key.
struct CatalogueEntry {
    QString target; // as asked for
    QString longName; // "" when missing
    QString gameType; // as written ("SCUMM", "other", ...); "" when missing
    bool isDemo = false; // any whole number but 0
    QString compatibility; // as read, without a range check; "21" when missing
    QString bootParamType; // "" when the game has no boot-parameter list
    QString languageType; // "" when the game offers no language choice
};

// The entry of a target (section names match without regard to letter
// case, the first section of a name counts), or nothing when the catalogue
// has no such section.
std::optional<CatalogueEntry> ReadCatalogueEntry(const QString &target);
std::optional<CatalogueEntry> ReadCatalogueEntry(const TMemIniFile &catalogue, const QString &target);

} // namespace Catalogue
