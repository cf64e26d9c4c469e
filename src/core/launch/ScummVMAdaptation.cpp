/*
 * Translates between the launcher's option words and those of ScummVM 2.5 and later, and parses
 * what that program prints. Going out, arguments rewrites a command line and followUpChanges lists
 * the INI changes to make after a section was written; coming in, readValues turns stored keys
 * back into launcher words. The position of a word in graphicsFilters links it to its entry in
 * scalers. readOwnValue and withOwnSectionFolded rank the spellings of ScummVM's own section
 * alike, so reading before and after a fold gives the same value. The parse functions supply the
 * devices and games that the mappings work from.
 */
#include "launch/ScummVMAdaptation.h"

#include "formats/IniText.h"
#include "formats/TextCodec.h"
#include "launch/GameOptionWords.h"

#include <QSet>

#include <QSet>

#include <array>
#include <optional>
#include <vector>

namespace ScummVMAdaptation
{

namespace
{

// By graphics filter index; the names are those 2.7 itself converts the
// old words to (2.7's help still says tv2x, which it does not take).
const std::array<Scaler, 12> scalers { {
    { QStringLiteral("normal"), 1 },
    { QStringLiteral("normal"), 2 },
    { QStringLiteral("normal"), 3 },
    { QStringLiteral("sai"), 2 },
    { QStringLiteral("supersai"), 2 },
    { QStringLiteral("supereagle"), 2 },
    { QStringLiteral("advmame"), 2 },
    { QStringLiteral("advmame"), 3 },
    { QStringLiteral("hq"), 2 },
    { QStringLiteral("hq"), 3 },
    { QStringLiteral("tv"), 2 },
    { QStringLiteral("dotmatrix"), 2 },
} };

// ScummVM's own factor when a section names a scaler without one.
constexpr int defaultFactor = 2;

// An index into GameOptionWords::soundModes(), so a change to the order of that list must be
// followed here.
constexpr int windowsMidi = 5;

// Options ScummVM renamed, old name first.
const std::array<std::pair<QLatin1String, QLatin1String>, 2> renamedOptions { {
    { QLatin1String("--floppy-intro"), QLatin1String("--alt-intro") },
    { QLatin1String("--no-floppy-intro"), QLatin1String("--no-alt-intro") },
} };

QString windowsWord()
{
    return GameOptionWords::soundModes().at(windowsMidi);
}

// 2.7 converts every old word but "normal", which it keeps and ignores.
bool convertedByScummVM(const QString &gfxMode)
{
    // Index 0 is left out because that word stays as it is in the file, so it must not hide a
    // stored scaler in readValues nor call for an override in arguments.
    return gfxMode != GameOptionWords::graphicsFilters().at(0)
        && GameOptionWords::indexOf(GameOptionWords::graphicsFilters(), gfxMode) >= 0;
}

void appendScaler(QStringList &out, const QString &filterWord, const QString &asIs)
{
    // The word's index in graphicsFilters is used directly as the index into scalers, so both
    // lists must keep the same order. Index 9, for instance, gives --scaler=hq and
    // --scale-factor=3. A word outside the list yields an empty name, and the argument then goes
    // out exactly as it was given.
    const Scaler scaler = scalerOf(GameOptionWords::indexOf(GameOptionWords::graphicsFilters(), filterWord));
    if (scaler.name.isEmpty()) {
        out.append(asIs);
        return;
    }
    out.append(QStringLiteral("--scaler=") + scaler.name);
    out.append(QStringLiteral("--scale-factor=") + QString::number(scaler.factor));
}

// ScummVM's own section as 2.x names it.
const QByteArray smallLetters = QByteArrayLiteral("scummvm");
// As the launcher always wrote it.
const QByteArray capitalised = QByteArrayLiteral("ScummVM");

// The graphics mode that draws through the scalers, and those that do not.
const QString surfaceMode = QStringLiteral("surfacesdl");
const std::array<QLatin1String, 2> openGlModes { { QLatin1String("opengl"), QLatin1String("opengl3d") } };

// One line of an INI text, its ending kept.
struct TextLine {
    // All three are views into the text given to linesOf, so that text must outlive the lines and
    // must not be changed while they are in use.
    QByteArrayView text;
    QByteArrayView ending;
    QByteArrayView trimmed;
};

std::vector<TextLine> linesOf(QByteArrayView body)
{
    std::vector<TextLine> lines;
    IniText::forEachLine(body, [&](QByteArrayView line, qsizetype endLen) {
        lines.push_back({ line, QByteArrayView(line.data() + line.size(), endLen), IniText::trimmed(line) });
    });
    return lines;
}

// The key of a key line, else an empty view.
QByteArrayView keyOf(QByteArrayView trimmedLine)
{
    if (trimmedLine.isEmpty() || trimmedLine.front() == ';' || IniText::isSectionHeader(trimmedLine))
        return {};
    // A line without an equals sign, or one that starts with it, has no key and is treated like a
    // comment.
    const qsizetype eq = trimmedLine.indexOf('=');
    return eq <= 0 ? QByteArrayView() : IniText::trimmed(trimmedLine.first(eq));
}

bool isOwnSpelling(QByteArrayView name)
{
    return IniText::equalsNoCase(name, smallLetters);
}

} // namespace

bool adapts(const QStringList &version)
{
    if (version.isEmpty())
        return false;
    // A missing or unreadable number counts as 0: 2.5 and 3.0 adapt, while 2.4 and a bare 2 do
    // not.
    const int major = version.value(0).toInt();
    const int minor = version.value(1).toInt();
    return major > 2 || (major == 2 && minor >= 5);
}

bool ownSectionInSmallLetters(const QStringList &version)
{
    // This starts at major version 2, earlier than adapts does, so for 2.0 to 2.4 the section name
    // changes while option words and keys stay as they are.
    return !version.isEmpty() && version.value(0).toInt() >= 2;
}

QByteArray ownSection(const QStringList &version)
{
    return ownSectionInSmallLetters(version) ? smallLetters : capitalised;
}

QByteArray readOwnValue(QByteArrayView iniText, QByteArrayView key, const QStringList &version, const QByteArray &def)
{
    if (!ownSectionInSmallLetters(version))
        return TIniFile::readStringFrom(iniText, capitalised, key, def);
    // The first value in "[scummvm]" itself, else the first in another spelling.
    std::optional<QByteArray> own;
    // Being optional, these tell a key with an empty value from an absent one: the first returns
    // the empty value, and only the second lets the other spelling or def take over.
    std::optional<QByteArray> other;
    // 0: none of ours, 1: the first "[scummvm]", 2: any other spelling or
    // a repeat, as withOwnSectionFolded ranks them.
    int section = 0;
    bool seenOwn = false;
    for (const TextLine &line : linesOf(iniText.sliced(IniText::bomLength(iniText)))) {
        if (IniText::isSectionHeader(line.trimmed)) {
            const QByteArrayView name = IniText::sectionName(line.trimmed);
            // Only the first exact "[scummvm]" gets rank 1. With a=1 under "[ScummVM]" and a=2
            // under a later "[scummvm]", the answer is 2, whatever the order in the file.
            section = name == smallLetters && !seenOwn ? 1 : isOwnSpelling(name) ? 2 : 0;
            seenOwn = seenOwn || section == 1;
            continue;
        }
        std::optional<QByteArray> &slot = section == 1 ? own : other;
        // A filled slot is never overwritten, so the first of several equal keys within a rank
        // wins.
        if (section == 0 || slot || !IniText::equalsNoCase(keyOf(line.trimmed), key))
            continue;
        slot = IniText::trimmed(line.trimmed.sliced(line.trimmed.indexOf('=') + 1)).toByteArray();
    }
    return own ? *own : other ? *other : def;
}

// Works in passes over the same line list: find the headers, collect the keys the target holds,
// mark and gather the lines to move, then write the result. With "[scummvm]" holding a=1, then
// "[game]" holding b=2, then "[ScummVM]" holding a=3 and c=4, the outcome is "[scummvm]" with a=1
// and c=4, followed by "[game]" with b=2.
QByteArray withOwnSectionFolded(const QByteArray &iniText)
{
    const qsizetype bom = IniText::bomLength(iniText);
    const std::vector<TextLine> lines = linesOf(QByteArrayView(iniText).sliced(bom));
    // Each line's section: -1 before any, else the index of its header line.
    std::vector<qsizetype> headerOf(lines.size(), -1);
    qsizetype target = -1; // the header line of "[scummvm]"
    qsizetype firstOther = -1;
    int spellings = 0;
    qsizetype header = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IniText::isSectionHeader(lines[i].trimmed)) {
            header = qsizetype(i);
            const QByteArrayView name = IniText::sectionName(lines[i].trimmed);
            if (isOwnSpelling(name)) {
                ++spellings;
                // A repeated "[scummvm]" falls through to firstOther and is folded like any other
                // spelling.
                if (name == smallLetters && target < 0)
                    target = header;
                else if (firstOther < 0)
                    firstOther = header;
            }
        }
        headerOf[i] = header;
    }
    // No other spelling means there is nothing to move or rename, and the caller gets the text
    // back unchanged.
    if (firstOther < 0 || (target >= 0 && spellings == 1))
        return iniText;
    const bool renamed = target < 0;
    if (renamed)
        target = firstOther;

    auto inOwn = [&](size_t i) {
        const qsizetype h = headerOf[i];
        return h >= 0 && qsizetype(i) != h && isOwnSpelling(IniText::sectionName(lines[size_t(h)].trimmed));
    };
    QSet<QByteArray> held;
    // Starting at the header makes the moved keys follow it directly when the target has no keys.
    // Otherwise they follow its last key, ahead of blank lines and comments that close the
    // section.
    qsizetype lastKeyOfTarget = target;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (headerOf[i] == target && qsizetype(i) != target && !keyOf(lines[i].trimmed).isEmpty()) {
            held.insert(IniText::folded(keyOf(lines[i].trimmed)));
            lastKeyOfTarget = qsizetype(i);
        }
    }
    // Keys of the other spellings, in file order; a key the target holds
    // already is ScummVM's own current value and stays.
    QByteArray moved;
    std::vector<bool> dropped(lines.size(), false);
    // The first line ending found in the text is used for the moved lines, so a file with CRLF
    // endings keeps one style; a text without any gets a plain newline.
    const QByteArray lineEnd = [&] {
        for (const TextLine &line : lines) {
            if (!line.ending.isEmpty())
                return line.ending.toByteArray();
        }
        return QByteArray("\n");
    }();
    for (size_t i = 0; i < lines.size(); ++i) {
        const qsizetype h = headerOf[i];
        if (h == target)
            continue;
        if (qsizetype(i) == h) {
            // Headers of game sections stay; only those of ScummVM's own section in another
            // spelling go.
            dropped[i] = isOwnSpelling(IniText::sectionName(lines[i].trimmed));
            continue;
        }
        if (!inOwn(i))
            continue;
        const QByteArrayView key = keyOf(lines[i].trimmed);
        // Comments and blank lines of a folded section are not moved. They stay in place and so
        // end up under whichever section now precedes them.
        if (key.isEmpty())
            continue;
        dropped[i] = true;
        const QByteArray folded = IniText::folded(key);
        // The line is already marked as dropped, so a key that is held disappears here. Adding
        // each moved key to held also lets the first of several other sections win over later
        // ones.
        if (held.contains(folded))
            continue;
        held.insert(folded);
        moved += lines[i].text.toByteArray() + lineEnd;
    }

    QByteArray out = iniText.left(bom);
    out.reserve(iniText.size() + 16);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (dropped[i])
            continue;
        // The header line is written anew, without any indent or trailing text it had; its line
        // ending is kept below.
        if (qsizetype(i) == target && renamed) {
            out += "[" + smallLetters + "]";
        } else {
            out += lines[i].text;
        }
        out += lines[i].ending;
        if (qsizetype(i) == lastKeyOfTarget && !moved.isEmpty()) {
            // A last line without an ending gets one before more follow.
            if (lines[i].ending.isEmpty())
                out += lineEnd;
            out += moved;
        }
    }
    return out;
}

bool ignoresScalers(const QString &gfxMode)
{
    for (const QLatin1String &mode : openGlModes) {
        if (gfxMode.compare(mode, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

Scaler scalerOf(int graphicsFilter)
{
    // The lower bound matters as much as the upper one, since callers pass the result of a word
    // search, which is negative for an unknown word.
    if (graphicsFilter < 0 || graphicsFilter >= int(scalers.size()))
        return {};
    return scalers[size_t(graphicsFilter)];
}

int graphicsFilterOf(const QString &scaler, int factor)
{
    // Name and factor must both match: hq with 3 gives 9, while hq with 4 gives -1 because no
    // filter stands for it.
    for (size_t i = 0; i < scalers.size(); ++i) {
        if (scalers[i].name == scaler && scalers[i].factor == factor)
            return int(i);
    }
    return -1;
}

QString systemMidiDevice(const QStringList &musicDevices)
{
    // Windows' own where the launcher runs there, else the system's
    // sequencer; a device of a driver counts for the driver.
    const QStringList drivers { windowsWord(), QStringLiteral("alsa"), QStringLiteral("coremidi") };
    // Drivers form the outer loop, so their order decides and not the order of the devices:
    // coremidi listed before alsa_1 still gives alsa. The underscore keeps a longer name that
    // merely begins like a driver from matching.
    for (const QString &driver : drivers) {
        for (const QString &device : musicDevices) {
            if (device == driver || device.startsWith(driver + u'_'))
                return driver;
        }
    }
    return {};
}

bool needsMusicDevices(const QStringList &arguments)
{
    // These are the same two spellings that arguments replaces, so when neither is present the
    // device list can be left empty without changing its result.
    return arguments.contains(QStringLiteral("-e") + windowsWord())
        || arguments.contains(QStringLiteral("--music-driver=") + windowsWord());
}

QStringList arguments(const QStringList &arguments, const Installed &installed, const QByteArray &storedGfxMode)
{
    if (!adapts(installed.version))
        return arguments;
    const QString midi = systemMidiDevice(installed.musicDevices);
    const QString stored = TextCodec::fromConfig(storedGfxMode);
    // The mode the command line names so that the stored one gives way.
    const QString overriding = convertedByScummVM(stored) ? QStringLiteral("default")
        : ignoresScalers(stored)                          ? surfaceMode
                                                          : QString();
    QStringList out;
    out.reserve(arguments.size() + 2);
    auto scalerOfWord = [&](const QString &word, const QString &asIs) {
        // The override is added only for a word that becomes a scaler. With opengl stored, -g and
        // the filter word of index 9 become -gsurfacesdl, --scaler=hq and --scale-factor=3; a -g
        // with a mode outside the filter list goes out alone.
        if (!overriding.isEmpty()
            && !scalerOf(GameOptionWords::indexOf(GameOptionWords::graphicsFilters(), word)).name.isEmpty())
            out.append(QStringLiteral("-g") + overriding);
        appendScaler(out, word, asIs);
    };
    for (const QString &argument : arguments) {
        // A bare -g has no word attached and falls through to the last branch unchanged.
        if (argument.startsWith(QLatin1String("-g")) && argument.size() > 2) {
            scalerOfWord(argument.mid(2), argument);
        } else if (argument.startsWith(QLatin1String("--gfx-mode="))) {
            // 11 is the length of "--gfx-mode=".
            scalerOfWord(argument.mid(11), argument);
        } else if (!midi.isEmpty() && argument == QStringLiteral("-e") + windowsWord()) {
            out.append(QStringLiteral("-e") + midi);
        } else if (!midi.isEmpty() && argument == QStringLiteral("--music-driver=") + windowsWord()) {
            out.append(QStringLiteral("--music-driver=") + midi);
        } else {
            QString renamed = argument;
            for (const auto &[old, now] : renamedOptions) {
                // Only a whole argument matches, so text that merely contains an old option name
                // is left alone.
                if (argument == old)
                    renamed = now;
            }
            out.append(renamed);
        }
    }
    return out;
}

QMap<QByteArray, QByteArray> readValues(const QMap<QByteArray, QByteArray> &section, const Installed &installed)
{
    if (!adapts(installed.version))
        return section;
    QMap<QByteArray, QByteArray> values = section;
    const QString gfxMode = TextCodec::fromConfig(section.value("gfx_mode"));
    const QString scaler = TextCodec::fromConfig(section.value("scaler"));
    // An old word ScummVM has not converted yet still decides.
    if (!convertedByScummVM(gfxMode) && !scaler.isEmpty()) {
        bool ok = false;
        int factor = section.value("scale_factor").toInt(&ok);
        // A missing or unreadable scale_factor reads as 2, so a scaler of hq alone is shown as
        // filter 8. A pair that no filter stands for leaves gfx_mode as stored.
        if (!ok)
            factor = defaultFactor;
        const int filter = graphicsFilterOf(scaler, factor);
        if (filter >= 0)
            values.insert("gfx_mode", TextCodec::toConfig(GameOptionWords::graphicsFilters().at(filter)));
    }
    const QString driver = TextCodec::fromConfig(section.value("music_driver"));
    // The stored driver is passed as a list of one, which accepts both a driver name and one of
    // its devices, such as alsa or alsa_1.
    if (!driver.isEmpty() && !systemMidiDevice({ driver }).isEmpty())
        values.insert("music_driver", TextCodec::toConfig(windowsWord()));
    return values;
}

QList<TIniFile::Change> followUpChanges(const WrittenSection &written, const Installed &installed)
{
    QList<TIniFile::Change> changes;
    if (!adapts(installed.version))
        return changes;
    const QByteArray &section = written.section;
    auto put = [&](const char *key, const QString &value) {
        changes.append({ section, key, TextCodec::toConfig(value) });
    };

    const auto gfxMode = written.written.constFind("gfx_mode");
    if (gfxMode != written.written.cend()) {
        const Scaler scaler
            = scalerOf(GameOptionWords::indexOf(GameOptionWords::graphicsFilters(), TextCodec::fromConfig(*gfxMode)));
        if (!scaler.name.isEmpty()) {
            // Left in place, an old word would win over the scaler at
            // ScummVM's next start.
            const QString previous = TextCodec::fromConfig(written.previousGfxMode);
            // If opengl was replaced by the filter word of index 9, the changes put opengl back
            // and add scaler=hq and scale_factor=3. An old filter word as the previous value is
            // not restored.
            if (!previous.isEmpty() && GameOptionWords::indexOf(GameOptionWords::graphicsFilters(), previous) < 0)
                changes.append({ section, "gfx_mode", written.previousGfxMode });
            else
                changes.append({ section, "gfx_mode", QByteArray(), true });
            put("scaler", scaler.name);
            put("scale_factor", QString::number(scaler.factor));
        }
    }

    const QString midi = systemMidiDevice(installed.musicDevices);
    if (!midi.isEmpty() && written.written.value("music_driver") == TextCodec::toConfig(windowsWord()))
        put("music_driver", midi);

    if (!written.hadGameId) {
        const QString target = TextCodec::fromConfig(section);
        // Only a single detected game is taken as certain. Otherwise the target becomes the
        // gameid, and an engineid is added only if one of the detected games has that id, the
        // first such game deciding.
        if (written.detected.size() == 1) {
            put("gameid", written.detected.front().gameId);
            put("engineid", written.detected.front().engineId);
        } else {
            // The catalogue's target; ScummVM finds the engine of a known id.
            put("gameid", target);
            for (const DetectedGame &game : written.detected) {
                if (game.gameId.compare(target, Qt::CaseInsensitive) == 0) {
                    put("engineid", game.engineId);
                    break;
                }
            }
        }
    }
    return changes;
}

QList<DetectedGame> parseDetectedGames(const QByteArray &output)
{
    QList<DetectedGame> games;
    for (const FoundGame &found : parseFoundGames(output))
        games.append(found.game);
    return games;
}

QList<FoundGame> parseFoundGames(const QByteArray &output)
{
    // A header, a rule of dashes that gives the columns' widths, then one
    // line per game: engine:game, description, folder.
    QList<FoundGame> games;
    QList<std::pair<qsizetype, qsizetype>> columns;
    for (const QByteArray &raw : output.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).remove(u'\r');
        if (columns.isEmpty()) {
            // Everything before the rule is skipped, and that includes the header and any messages
            // printed ahead of it.
            if (!line.startsWith(u'-'))
                continue;
            qsizetype at = 0;
            while (at < line.size()) {
                const qsizetype start = line.indexOf(u'-', at);
                if (start < 0)
                    break;
                qsizetype end = line.indexOf(u' ', start);
                if (end < 0)
                    end = line.size();
                // Each run up to the next space is one column, stored as start and width. A rule
                // of 5, 3 and 4 dashes with single spaces gives (0, 5), (6, 3) and (10, 4).
                columns.append({ start, end - start });
                at = end;
            }
            continue;
        }
        const QString id = line.mid(0, columns.value(0).second).trimmed();
        const qsizetype colon = id.indexOf(u':');
        // Drops blank lines and closing remarks: the first column must hold one word with text on
        // both sides of its colon.
        if (id.isEmpty() || id.contains(u' ') || colon <= 0 || colon == id.size() - 1)
            continue;
        FoundGame found;
        DetectedGame &game = found.game;
        game.engineId = id.left(colon);
        game.gameId = id.mid(colon + 1);
        if (columns.size() > 1)
            game.description = line.mid(columns[1].first, columns[1].second).trimmed();
        if (columns.size() > 2) {
            // A description wider than its column pushes the folder right;
            // the folder is the rest of the line from its first " /".
            qsizetype at = columns[2].first;
            // The space before the slash is checked as well, since a slash at this position could
            // otherwise belong to the middle of a shifted folder. The third column starts at 4 or
            // later, so at - 1 is a valid position.
            if (!(line.mid(at, 1) == QLatin1String("/") && line.mid(at - 1, 1) == QLatin1String(" "))) {
                const qsizetype slash = line.indexOf(QLatin1String(" /"), columns[1].first);
                at = slash < 0 ? -1 : slash + 1;
            }
            if (at >= 0)
                found.path = line.mid(at).trimmed();
        }
        games.append(found);
    }
    return games;
}

QStringList parseSaveList(const QByteArray &output)
{
    // A header, a rule of dashes, then "  SLOT DESCRIPTION" per save; the
    // description is the rest of the line, in UTF-8.
    QStringList items;
    bool listing = false;
    for (const QByteArray &raw : output.split('\n')) {
        QString line = QString::fromUtf8(raw);
        line.remove(u'\r');
        const QString trimmed = line.trimmed();
        if (!listing) {
            listing = trimmed.startsWith(QLatin1String("----"));
            continue;
        }
        qsizetype end = 0;
        // A leading minus is let through so that a negative slot number is read as a number and
        // does not end the list.
        if (end < trimmed.size() && trimmed[end] == u'-')
            ++end;
        // isDigit also accepts digits of other scripts, hence the limit to ASCII.
        while (end < trimmed.size() && trimmed[end].isDigit() && trimmed[end].unicode() < 128)
            ++end;
        bool ok = false;
        const int slot = trimmed.left(end).toInt(&ok);
        // A blank line, or a word directly after the number as in 3abc, ends the list; a further
        // rule of dashes would open it again. A line of 3 and Castle gives "3: Castle".
        if (!ok || (end < trimmed.size() && !trimmed[end].isSpace())) {
            listing = false; // past the list
            continue;
        }
        items.append(QString::number(slot) + QStringLiteral(": ") + trimmed.mid(end).trimmed());
    }
    return items;
}

QStringList parseMusicDevices(const QByteArray &output)
{
    QStringList devices;
    for (const QByteArray &raw : output.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        if (!line.startsWith(u'"'))
            continue;
        const qsizetype end = line.indexOf(u'"', 1);
        // Requires a closing quote and at least one character before it, so an empty id is
        // skipped. Text after the first quoted part is ignored.
        if (end > 1)
            devices.append(line.mid(1, end - 1));
    }
    return devices;
}

} // namespace ScummVMAdaptation
