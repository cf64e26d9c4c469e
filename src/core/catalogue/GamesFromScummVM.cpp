/*
 * Turns two descriptions of games, ScummVM's configuration and its printed game list, into
 * KnownGame records and appends the missing ones to the catalogue. GamesOfScummVMFile and
 * ParseListGames fill the records; AddGamesToCatalogue reads the file, lets CatalogueWithGames
 * work out the new text in memory and writes only when it differs. The order of the sources
 * matters throughout: an earlier source wins a shared target, and AddedGamesSummary finds each
 * count by its source's position.
 */
#include "catalogue/GamesFromScummVM.h"

#include "catalogue/CatalogueScan.h"
#include "catalogue/EditorFields.h"
#include "formats/IniText.h"
#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <QSet>

namespace Catalogue
{

namespace
{

// ScummVM's LucasArts game ids; the line ended long ago, so the set stays.
const QSet<QString> &lucasArtsGames()
{
    // Keep these ids in lower case: KindOfGame lowers the game id before it looks it up here.
    static const QSet<QString> ids { "atlantis", "comi", "dig", "ft", "indy3", "indyloom", "indyzak", "loom", "maniac",
        "monkey", "monkey2", "pass", "samnmax", "tentacle", "zak", "zakloom" };
    return ids;
}

// Digits count as part of a word, so TitleIsDemo does not take "Demo2" for a demo.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// A target the catalogue can hold and give back unchanged: one line, no
// blanks at its ends, nothing the list item's markup would cut short, and
// written the same in the catalogue's code page.
bool isUsableTarget(const QString &target)
{
    // The round trip through the code page refuses a target with a character the catalogue cannot
    // hold, since that one comes back changed.
    return !target.isEmpty() && target.trimmed() == target && !target.contains(QLatin1Char('\r'))
        && !target.contains(QLatin1Char('\n')) && !target.contains(QLatin1String("<!"))
        && !target.startsWith(QLatin1Char('[')) && TextCodec::fromCatalogue(TextCodec::toCatalogue(target)) == target;
}

} // namespace

QString KindOfGame(const QString &engineId, const QString &gameId)
{
    const QString engine = engineId.toLower();
    if (engine == QLatin1String("scumm"))
        return lucasArtsGames().contains(gameId.toLower()) ? QStringLiteral("SCUMM") : QStringLiteral("Humongous");
    if (engine == QLatin1String("sky") || engine == QLatin1String("sword1") || engine == QLatin1String("sword2")
        || engine == QLatin1String("sword25"))
        return QStringLiteral("Revolution");
    return QStringLiteral("Other");
}

bool TitleIsDemo(const QString &title)
{
    // A hit inside a word does not end the search. In "Demon Demo" the hit at 0 fails because "n"
    // follows, and the one at 6 ends the title and counts.
    for (qsizetype at = title.indexOf(QLatin1String("demo"), 0, Qt::CaseInsensitive); at >= 0;
         at = title.indexOf(QLatin1String("demo"), at + 1, Qt::CaseInsensitive)) {
        const bool startsWord = at == 0 || !isWordCharacter(title[at - 1]);
        // 4 is the length of "demo"; testing for the title's end first keeps the index in range.
        const bool endsWord = at + 4 == title.size() || !isWordCharacter(title[at + 4]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

QList<KnownGame> GamesOfScummVMFile(const TMemIniFile &scummvmIni)
{
    QList<KnownGame> games;
    for (const QByteArray &section : scummvmIni.sectionNames()) {
        const QByteArray gameId = scummvmIni.readString(section, "gameid", QByteArray());
        const QByteArray engineId = scummvmIni.readString(section, "engineid", QByteArray());
        const QByteArray path = scummvmIni.readString(section, "path", QByteArray());
        // A section with none of the three keys describes no game, so plain settings are passed
        // over.
        if (gameId.isEmpty() && engineId.isEmpty() && path.isEmpty())
            continue;
        KnownGame game;
        game.target = TextCodec::fromConfig(section);
        game.engineId = TextCodec::fromConfig(engineId);
        game.gameId = gameId.isEmpty() ? game.target : TextCodec::fromConfig(gameId);
        const QByteArray description = scummvmIni.readString(section, "description", QByteArray());
        game.title = description.isEmpty() ? game.target : TextCodec::fromConfig(description);
        games.append(game);
    }
    return games;
}

QList<KnownGame> ParseListGames(QByteArrayView output)
{
    // An id longer than its column is followed by a single blank, so the
    // line is split at its first blank rather than by the column widths.
    QList<KnownGame> games;
    // Turns true at the first line that begins with a dash. That line itself and everything before
    // it, such as column headings, give no game.
    bool inList = false;
    IniText::forEachLine(output, [&](QByteArrayView raw, qsizetype) {
        const QString line = QString::fromUtf8(raw.data(), raw.size()).trimmed();
        if (!inList) {
            inList = line.startsWith(QLatin1Char('-'));
            return;
        }
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        const QString id = blank < 0 ? line : line.left(blank);
        const qsizetype colon = id.indexOf(QLatin1Char(':'));
        // Both sides of the colon must hold text: "scumm:monkey" gives engine "scumm" and game
        // "monkey", while ":monkey", "scumm:" and a word without a colon are passed over.
        if (colon <= 0 || colon == id.size() - 1)
            return;
        KnownGame game;
        game.engineId = id.left(colon);
        game.gameId = id.mid(colon + 1);
        game.target = game.gameId;
        // The blanks that pad the id column are still in front of the title here, and trimming
        // drops them.
        game.title = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
        if (game.title.isEmpty())
            game.title = game.gameId;
        games.append(game);
    });
    return games;
}

QByteArray CatalogueWithGames(QByteArrayView oldText, const QList<QList<KnownGame>> &sources, AddedGames *result)
{
    AddedGames counts;
    const CatalogueScan scan(oldText);
    QSet<QByteArray> added;
    // New sections are built in an ini file of their own, so the old text is never parsed and
    // written back and keeps its bytes.
    TMemIniFile sections = TMemIniFile::fromText(QByteArrayView());
    for (const QList<KnownGame> &source : sources) {
        int count = 0;
        for (const KnownGame &game : source) {
            if (!isUsableTarget(game.target)) {
                ++counts.skipped;
                continue;
            }
            const QByteArray section = TextCodec::toCatalogue(game.target);
            const QByteArray key = IniText::folded(section);
            // Both tests are needed: the scan knows only the old text, and the set knows only what
            // this call has added. With "Monkey" in the first source and "monkey" in the second,
            // the second is skipped.
            if (scan.firstOf(section) >= 0 || added.contains(key)) {
                ++counts.skipped;
                continue;
            }
            added.insert(key);
            EditorFields fields;
            fields.target = game.target;
            fields.longName = game.title;
            const QString kind = KindOfGame(game.engineId, game.gameId);
            // EditorFields holds the type as an index into gameTypeChoices, so the name from
            // KindOfGame is looked up there; without a match the field keeps its initial value.
            for (int i = 0; i < int(gameTypeChoices().size()); ++i) {
                if (kind == QLatin1String(gameTypeChoices()[size_t(i)].value))
                    fields.gameType = i;
            }
            fields.compatibility = UnratedCompatibility;
            fields.isDemo = TitleIsDemo(game.title) ? 1 : 0;
            WriteEditorFields(sections, fields);
            ++count;
        }
        // Appended even when it is 0, so that position i always belongs to source i.
        counts.added.append(count);
    }
    if (result)
        *result = counts;
    QByteArray out = oldText.toByteArray();
    // Returning the old bytes untouched is what lets AddGamesToCatalogue see that there is nothing
    // to write.
    if (added.isEmpty())
        return out;
    // The new sections start on a line of their own.
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += "\r\n";
    out += sections.text();
    return out;
}

AddedGames AddGamesToCatalogue(const QString &catalogueFile, const QList<QList<KnownGame>> &sources)
{
    const QByteArray old = RegularFile::readWhole(catalogueFile);
    AddedGames result;
    const QByteArray text = CatalogueWithGames(old, sources, &result);
    // An unchanged text means no game was added, and the file is then not replaced.
    if (text != old)
        AtomicFile::write(catalogueFile, text);
    return result;
}

QString AddedGamesSummary(const AddedGames &added, bool withKnownGames)
{
    // value() gives 0 for a position that does not exist, so a result with fewer sources can still
    // be summed up.
    QString text = QStringLiteral("Games added from ScummVM's configuration file: %1").arg(added.added.value(0));
    if (withKnownGames)
        text
            += QStringLiteral("\rGames added from the games the installed ScummVM knows: %1").arg(added.added.value(1));
    text += QStringLiteral("\rGames left out because the catalogue already lists their target: %1").arg(added.skipped);
    return text;
}

} // namespace Catalogue
