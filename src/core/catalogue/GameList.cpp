#include "catalogue/GameList.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueScan.h"
#include "catalogue/GameFilter.h"
#include "catalogue/GameItem.h"
#include "catalogue/ListItemText.h"
#include "catalogue/ListPictures.h"
#include "formats/IniText.h"
#include "formats/TIniFile.h"
#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"
#include "platform/RegularFile.h"
#include "settings/ScummVMIni.h"

#include <QCollator>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace Catalogue
{

namespace
{

struct Candidate {
    QString longName;
    QString target;
    QString glyph; // the rating as read, when the fill sets glyphs
};

// Whether a game of that type and demo flag passes the filter; both fills
// read the two values in their own way and share the rule.
bool passesFilter(
    int filter, QByteArrayView gameType, bool isDemo, QByteArrayView section, const QSet<QByteArray> &installed)
{
    const auto typeIs = [&](const char *kind) { return IniText::equalsNoCase(gameType, QByteArrayView(kind)); };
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
        return isDemo;
    case FullGames:
        return !isDemo;
    case InstalledGames:
        // Compared as ScummVM's file spells the target, so a listed game is
        // one whose settings the launcher then finds there.
        return installed.contains(IniText::folded(TextCodec::toConfig(TextCodec::fromCatalogue(section))));
    }
    return false;
}

bool passes(int filter, const TMemIniFile &catalogue, const QByteArray &section, const QSet<QByteArray> &installed)
{
    return passesFilter(filter, catalogue.readString(section, "gametype", QByteArray()),
        catalogue.readBool(section, "IsDemo", false), section, installed);
}

QSet<QByteArray> installedTargets(const TMemIniFile &scummvmIni)
{
    const QByteArrayList names = scummvmIni.sectionNames();
    QSet<QByteArray> set;
    set.reserve(names.size());
    for (const QByteArray &name : names)
        set.insert(IniText::folded(name));
    return set;
}

// The targets of ScummVM's file, read only for Installed Games; false, with
// the file's error, when it cannot be read.
bool readInstalled(int filter, const QString &scummvmIniFile, QSet<QByteArray> *installed, QString *error)
{
    if (filter != InstalledGames)
        return true;
    const TMemIniFile scummvmIni(scummvmIniFile);
    if (!scummvmIni.readOk()) {
        *error = scummvmIni.readError();
        return false;
    }
    *installed = installedTargets(scummvmIni);
    return true;
}

// Case folding, with a quick path for plain ASCII (most names), where it
// only lowers the letters A to Z.
QString caseFolded(QString text)
{
    for (const QChar c : std::as_const(text)) {
        if (c.unicode() >= 0x80)
            return text.toCaseFolded();
    }
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 0x20);
    }
    return text;
}

// The whole "long name<!--target-->" texts in the user's locale order
// without regard to letter case, so equal names fall to their targets and
// a name's longer forms ("The Dig (Demo)") come before it (a blank sorts
// before "<"). One sort key per entry keeps thousands of games cheap;
// folding first keeps letter case out of it in every locale.
template <typename Text> std::vector<size_t> itemTextOrder(size_t count, Text &&textOf)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i)
        keys.push_back(collator.sortKey(caseFolded(textOf(i))));
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

void sortByItemText(std::vector<Candidate> &games)
{
    const std::vector<size_t> order = itemTextOrder(games.size(),
        [&](size_t i) { return games[i].longName + QLatin1String("<!--") + games[i].target + QLatin1String("-->"); });
    std::vector<Candidate> sorted;
    sorted.reserve(games.size());
    for (size_t i : order)
        sorted.push_back(std::move(games[i]));
    games = std::move(sorted);
}

// A target holding "<!--", or ending in "<!" or "<!-" (which the item's
// "-->" completes), is not given back whole by its item; the glyph then
// comes from the section the item names.
bool comesBackWhole(const QString &target)
{
    return !target.contains(QLatin1String("<!"));
}

// A glyph as ApplyCompatibilityGlyphs finds it: by the target the item
// text gives back.
QString glyphOf(const TMemIniFile &catalogue, const QByteArray &section, const QString &target)
{
    const QByteArray key
        = !comesBackWhole(target) ? TextCodec::toCatalogue(GameItemTarget(GameItemText(QString(), target))) : section;
    return TextCodec::fromCatalogue(catalogue.readString(key, "compatibility", "21"));
}

// The item with its glyph, as SetGameItemGlyph makes it from a new item.
QString itemWithGlyph(const Candidate &g)
{
    const QLatin1String open("<IMG src=\"idx:"), close("\" align=\"middle\"> "), commentOpen("<!--"),
        commentClose("-->");
    QString item;
    item.reserve(open.size() + g.glyph.size() + close.size() + g.longName.size() + commentOpen.size() + g.target.size()
        + commentClose.size());
    item.append(open)
        .append(g.glyph)
        .append(close)
        .append(g.longName)
        .append(commentOpen)
        .append(g.target)
        .append(commentClose);
    return item;
}

GameList fill(int filter, const TMemIniFile &catalogue, const QString &scummvmIniFile, bool withGlyphs)
{
    GameList list;
    const GameFilterInfo *info = gameFilterByCode(filter);
    if (!info)
        return list;
    list.checkedMenuPosition = info->menuPosition;

    // The catalogue cannot be created through a link to nothing (see
    // EnsureCatalogueFile), so such a link is reported as well.
    if (!catalogue.readOk() || !catalogue.danglingLinkError().isEmpty()) {
        list.error = catalogue.readOk() ? catalogue.danglingLinkError() : catalogue.readError();
        return list;
    }
    const QByteArrayList sections = catalogue.sectionNames();
    if (!sections.isEmpty())
        list.caption = QString::fromLatin1(info->labelCaption);
    QSet<QByteArray> installed;
    if (!readInstalled(filter, scummvmIniFile, &installed, &list.error))
        return list;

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
        Candidate game { TextCodec::fromCatalogue(catalogue.readString(section, "longname", QByteArray())),
            TextCodec::fromCatalogue(section), QString() };
        if (withGlyphs)
            game.glyph = glyphOf(catalogue, section, game.target);
        games.push_back(std::move(game));
    }
    sortByItemText(games);

    list.items.reserve(qsizetype(games.size()));
    for (const Candidate &g : games)
        list.items.append(withGlyphs ? itemWithGlyph(g) : GameItemText(g.longName, g.target));
    return list;
}

// The fill with glyphs from the catalogue's text in one pass: the same
// result as fill() over a TMemIniFile of that text, without a string for
// every key and value of a large catalogue.
bool passes(int filter, const CatalogueScan::Section &s, QByteArrayView section, const QSet<QByteArray> &installed)
{
    int demo = 0;
    const bool isDemo
        = s.has(CatalogueScan::IsDemo) && IniText::parseInteger(s.value(CatalogueScan::IsDemo), &demo) && demo != 0;
    return passesFilter(filter, s.has(CatalogueScan::GameType) ? s.value(CatalogueScan::GameType) : QByteArrayView(),
        isDemo, section, installed);
}

QString scannedGlyph(const CatalogueScan &scan, qsizetype first, const QString &target)
{
    if (!comesBackWhole(target))
        first = scan.firstOf(TextCodec::toCatalogue(GameItemTarget(GameItemText(QString(), target))));
    const CatalogueScan::Section *s = first < 0 ? nullptr : &scan.sections()[size_t(first)];
    return s && s->has(CatalogueScan::Compatibility) ? TextCodec::fromCatalogue(s->value(CatalogueScan::Compatibility))
                                                     : QStringLiteral("21");
}

// The games that pass, each made into its item at once, with where its
// text after the glyph starts; in the catalogue's order.
struct Collected {
    std::vector<QString> items;
    std::vector<qsizetype> textAt;
};

void collect(int filter, const CatalogueScan &scan, const QSet<QByteArray> &installed, Collected &out)
{
    const std::vector<CatalogueScan::Section> &sections = scan.sections();
    std::vector<QString> &items = out.items;
    std::vector<qsizetype> &textAt = out.textAt;
    items.reserve(sections.size());
    textAt.reserve(sections.size());
    std::vector<bool> seen(sections.size(), false);
    for (const CatalogueScan::Section &section : sections) {
        // A nameless section is no game, and a repeated one is the same game.
        if (section.name.isEmpty())
            continue;
        const qsizetype first = scan.firstOf(section.name);
        const CatalogueScan::Section &read = sections[size_t(first)];
        if (!passes(filter, read, section.name, installed) || seen[size_t(first)])
            continue;
        seen[size_t(first)] = true;
        Candidate game { TextCodec::fromCatalogue(read.value(CatalogueScan::LongName)),
            TextCodec::fromCatalogue(section.name), QString() };
        game.glyph = scannedGlyph(scan, first, game.target);
        items.push_back(itemWithGlyph(game));
        textAt.push_back(items.back().size() - game.longName.size() - game.target.size() - 7);
    }
}

// Takes the text so that it is freed, with its scan, before the sort.
GameList scanFill(int filter, QByteArray text, const QString &scummvmIniFile)
{
    GameList list;
    const GameFilterInfo *info = gameFilterByCode(filter);
    if (!info)
        return list;
    list.checkedMenuPosition = info->menuPosition;

    Collected games;
    {
        const CatalogueScan scan(text);
        if (!scan.sections().empty())
            list.caption = QString::fromLatin1(info->labelCaption);
        QSet<QByteArray> installed;
        if (!readInstalled(filter, scummvmIniFile, &installed, &list.error))
            return list;
        collect(filter, scan, installed, games);
    }
    text = QByteArray();

    std::vector<QString> &items = games.items;
    const std::vector<size_t> order
        = itemTextOrder(items.size(), [&](size_t i) { return items[i].sliced(games.textAt[i]); });
    list.items.reserve(qsizetype(items.size()));
    for (size_t i : order)
        list.items.append(std::move(items[i]));
    return list;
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
    return fill(filter, catalogue, scummvmIniFile, false);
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
        const QString rating = TextCodec::fromCatalogue(
            catalogue.readString(section, "compatibility", QByteArray::number(ListPictures::unratedGlyph)));
        SetGameItemGlyph(item, rating);
    }
}

GameList LoadGameListWithGlyphs(int filter)
{
    return LoadGameListWithGlyphs(filter, catalogueFileName(), GetScummVMIniPath());
}

GameList LoadGameListWithGlyphs(int filter, const QString &catalogueFile, const QString &scummvmIniFile)
{
    if (!gameFilterByCode(filter))
        return GameList();
    RegularFile::Contents file = RegularFile::read(catalogueFile);
    switch (file.status) {
    case RegularFile::Status::Missing:
        break;
    case RegularFile::Status::DanglingLink:
    case RegularFile::Status::Unreadable: {
        // The catalogue cannot be created through a link to nothing (see
        // EnsureCatalogueFile), so such a link is reported as well.
        GameList list;
        list.checkedMenuPosition = gameFilterByCode(filter)->menuPosition;
        list.error = RegularFile::openErrorMessage(catalogueFile, file.reason);
        return list;
    }
    case RegularFile::Status::Read:
        break;
    }
    return scanFill(filter, std::move(file.data), scummvmIniFile);
}

GameList LoadGameListWithGlyphsFromText(int filter, QByteArrayView catalogueText, const QString &scummvmIniFile)
{
    return scanFill(filter, catalogueText.toByteArray(), scummvmIniFile);
}

GameList LoadGameListWithGlyphs(int filter, const TMemIniFile &catalogue, const QString &scummvmIniFile)
{
    return fill(filter, catalogue, scummvmIniFile, true);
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
