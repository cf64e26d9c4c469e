#include "catalogue/GameList.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/GameFilter.h"
#include "catalogue/GameItem.h"
#include "platform/IniText.h"
#include "platform/TIniFile.h"
#include "platform/TMemIniFile.h"
#include "platform/TextCodec.h"
#include "settings/ScummVMIni.h"

#include <QCollator>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace Catalogue
{

namespace
{

struct Candidate {
    QString longName;
    QString target;
};

bool passes(int filter, const TMemIniFile &catalogue, const QByteArray &section, const QSet<QByteArray> &installed)
{
    const auto typeIs
        = [&](const char *kind) { return catalogue.readString(section, "gametype", QByteArray()).toUpper() == kind; };
    switch (filter) {
    case AllGames:
        return true;
    case SCUMMGames:
        return typeIs("SCUMM");
    case HumongousGames:
        return typeIs("HUMONGOUS");
    case RevolutionGames:
        return typeIs("REVOLUTION");
    case OtherGames:
        return typeIs("OTHER");
    case Demos:
        return catalogue.readBool(section, "IsDemo", false);
    case FullGames:
        return !catalogue.readBool(section, "IsDemo", false);
    case InstalledGames:
        // Compared as ScummVM's file spells the target, so a listed game is
        // one whose settings the launcher then finds there.
        return installed.contains(IniText::folded(TextCodec::toConfig(TextCodec::fromCatalogue(section))));
    }
    return false;
}

QSet<QByteArray> installedTargets(const QString &scummvmIniFile)
{
    const QByteArrayList names = TMemIniFile(scummvmIniFile).sectionNames();
    QSet<QByteArray> set;
    set.reserve(names.size());
    for (const QByteArray &name : names)
        set.insert(IniText::folded(name));
    return set;
}

// The whole "long name<!--target-->" texts in the user's locale order
// without regard to letter case, so equal names fall to their targets and
// a name's longer forms ("The Dig (Demo)") come before it (a blank sorts
// before "<"). One sort key per entry keeps thousands of games cheap;
// folding first keeps letter case out of it in every locale.
void sortByItemText(std::vector<Candidate> &games)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(games.size());
    for (const Candidate &g : games)
        keys.push_back(
            collator.sortKey((g.longName + QLatin1String("<!--") + g.target + QLatin1String("-->")).toCaseFolded()));
    std::vector<size_t> order(games.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<Candidate> sorted;
    sorted.reserve(games.size());
    for (size_t i : order)
        sorted.push_back(std::move(games[i]));
    games = std::move(sorted);
}

} // namespace

GameList LoadGameList(int filter)
{
    return LoadGameList(filter, catalogueFileName(), GetScummVMIniPath());
}

GameList LoadGameList(int filter, const QString &catalogueFile, const QString &scummvmIniFile)
{
    return LoadGameList(filter, TMemIniFile(catalogueFile), scummvmIniFile);
}

GameList LoadGameList(int filter, const TMemIniFile &catalogue, const QString &scummvmIniFile)
{
    GameList list;
    const GameFilterInfo *info = gameFilterByCode(filter);
    if (!info)
        return list;
    list.checkedMenuPosition = info->menuPosition;

    const QByteArrayList sections = catalogue.sectionNames();
    if (!sections.isEmpty())
        list.caption = QString::fromLatin1(info->labelCaption);
    const QSet<QByteArray> installed = filter == InstalledGames ? installedTargets(scummvmIniFile) : QSet<QByteArray>();

    std::vector<Candidate> games;
    games.reserve(sections.size());
    QSet<QByteArray> seen;
    seen.reserve(sections.size());
    for (const QByteArray &section : sections) {
        // A nameless section is no game, and a repeated one is the same game.
        if (section.isEmpty() || !passes(filter, catalogue, section, installed))
            continue;
        const QByteArray key = IniText::folded(section);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        games.push_back({ TextCodec::fromCatalogue(catalogue.readString(section, "longname", QByteArray())),
            TextCodec::fromCatalogue(section) });
    }
    sortByItemText(games);

    list.items.reserve(qsizetype(games.size()));
    for (const Candidate &g : games)
        list.items.append(GameItemText(g.longName, g.target));
    return list;
}

void ApplyCompatibilityGlyphs(QStringList &items)
{
    ApplyCompatibilityGlyphs(items, catalogueFileName());
}

void ApplyCompatibilityGlyphs(QStringList &items, const QString &catalogueFile)
{
    ApplyCompatibilityGlyphs(items, TMemIniFile(catalogueFile));
}

void ApplyCompatibilityGlyphs(QStringList &items, const TMemIniFile &catalogue)
{
    for (QString &item : items) {
        const QByteArray section = TextCodec::toCatalogue(GameItemTarget(item));
        SetGameItemGlyph(item, TextCodec::fromCatalogue(catalogue.readString(section, "compatibility", "21")));
    }
}

GameList LoadGameListWithGlyphs(int filter)
{
    return LoadGameListWithGlyphs(filter, catalogueFileName(), GetScummVMIniPath());
}

GameList LoadGameListWithGlyphs(int filter, const QString &catalogueFile, const QString &scummvmIniFile)
{
    const TMemIniFile catalogue(catalogueFile);
    GameList list = LoadGameList(filter, catalogue, scummvmIniFile);
    ApplyCompatibilityGlyphs(list.items, catalogue);
    return list;
}

void StoreCompatibilityGlyphs(const QStringList &items)
{
    StoreCompatibilityGlyphs(items, catalogueFileName());
}

void StoreCompatibilityGlyphs(const QStringList &items, const QString &catalogueFile)
{
    QList<TIniFile::Change> changes;
    changes.reserve(items.size());
    for (const QString &item : items) {
        const QString target = GameItemTarget(item);
        const QString glyph = GameItemGlyph(item);
        // An item that lost its target or number has nothing to store, and
        // must not blank a rating or add a nameless section.
        if (target.isEmpty() || glyph.isEmpty())
            continue;
        changes.append({ TextCodec::toCatalogue(target), "compatibility", TextCodec::toCatalogue(glyph) });
    }
    if (!changes.isEmpty())
        TIniFile(catalogueFile).writeStrings(changes);
}

} // namespace Catalogue
