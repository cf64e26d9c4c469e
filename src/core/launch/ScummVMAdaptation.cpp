#include "launch/ScummVMAdaptation.h"

#include "formats/TextCodec.h"
#include "launch/GameOptionWords.h"

#include <array>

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
    return gfxMode != GameOptionWords::graphicsFilters().at(0)
        && GameOptionWords::indexOf(GameOptionWords::graphicsFilters(), gfxMode) >= 0;
}

void appendScaler(QStringList &out, const QString &filterWord, const QString &asIs)
{
    const Scaler scaler = scalerOf(GameOptionWords::indexOf(GameOptionWords::graphicsFilters(), filterWord));
    if (scaler.name.isEmpty()) {
        out.append(asIs);
        return;
    }
    out.append(QStringLiteral("--scaler=") + scaler.name);
    out.append(QStringLiteral("--scale-factor=") + QString::number(scaler.factor));
}

} // namespace

bool adapts(const QStringList &version)
{
    if (version.isEmpty())
        return false;
    const int major = version.value(0).toInt();
    const int minor = version.value(1).toInt();
    return major > 2 || (major == 2 && minor >= 5);
}

Scaler scalerOf(int graphicsFilter)
{
    if (graphicsFilter < 0 || graphicsFilter >= int(scalers.size()))
        return {};
    return scalers[size_t(graphicsFilter)];
}

int graphicsFilterOf(const QString &scaler, int factor)
{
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
    return arguments.contains(QStringLiteral("-e") + windowsWord())
        || arguments.contains(QStringLiteral("--music-driver=") + windowsWord());
}

QStringList arguments(const QStringList &arguments, const Installed &installed, const QByteArray &storedGfxMode)
{
    if (!adapts(installed.version))
        return arguments;
    const QString midi = systemMidiDevice(installed.musicDevices);
    const bool overrideStored = convertedByScummVM(TextCodec::fromConfig(storedGfxMode));
    QStringList out;
    out.reserve(arguments.size() + 2);
    auto scalerOfWord = [&](const QString &word, const QString &asIs) {
        if (overrideStored
            && !scalerOf(GameOptionWords::indexOf(GameOptionWords::graphicsFilters(), word)).name.isEmpty())
            out.append(QStringLiteral("-gdefault"));
        appendScaler(out, word, asIs);
    };
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("-g")) && argument.size() > 2) {
            scalerOfWord(argument.mid(2), argument);
        } else if (argument.startsWith(QLatin1String("--gfx-mode="))) {
            scalerOfWord(argument.mid(11), argument);
        } else if (!midi.isEmpty() && argument == QStringLiteral("-e") + windowsWord()) {
            out.append(QStringLiteral("-e") + midi);
        } else if (!midi.isEmpty() && argument == QStringLiteral("--music-driver=") + windowsWord()) {
            out.append(QStringLiteral("--music-driver=") + midi);
        } else {
            QString renamed = argument;
            for (const auto &[old, now] : renamedOptions) {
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
        if (!ok)
            factor = defaultFactor;
        const int filter = graphicsFilterOf(scaler, factor);
        if (filter >= 0)
            values.insert("gfx_mode", TextCodec::toConfig(GameOptionWords::graphicsFilters().at(filter)));
    }
    const QString driver = TextCodec::fromConfig(section.value("music_driver"));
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
    // A header, a rule of dashes that gives the columns' widths, then one
    // line per game: engine:game, description, folder.
    QList<DetectedGame> games;
    QList<std::pair<qsizetype, qsizetype>> columns;
    for (const QByteArray &raw : output.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).remove(u'\r');
        if (columns.isEmpty()) {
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
                columns.append({ start, end - start });
                at = end;
            }
            continue;
        }
        const QString id = line.mid(0, columns.value(0).second).trimmed();
        const qsizetype colon = id.indexOf(u':');
        if (id.isEmpty() || id.contains(u' ') || colon <= 0 || colon == id.size() - 1)
            continue;
        DetectedGame game;
        game.engineId = id.left(colon);
        game.gameId = id.mid(colon + 1);
        if (columns.size() > 1)
            game.description = line.mid(columns[1].first, columns[1].second).trimmed();
        games.append(game);
    }
    return games;
}

QStringList parseMusicDevices(const QByteArray &output)
{
    QStringList devices;
    for (const QByteArray &raw : output.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        if (!line.startsWith(u'"'))
            continue;
        const qsizetype end = line.indexOf(u'"', 1);
        if (end > 1)
            devices.append(line.mid(1, end - 1));
    }
    return devices;
}

} // namespace ScummVMAdaptation
