/*
 * Puts questions to the ScummVM program by running it and parsing what it prints, and fits game
 * settings to the version found. The version decides how much is done: where
 * ScummVMAdaptation::adapts rejects it, detection reports nothing and the load, write and argument
 * functions fall back to their plain form. The last version answer is kept in one record that
 * threads share under a mutex. The adapted load and write wrap LoadGameSettings and
 * WriteGameSettings and then compare or extend what stands in the game's section.
 */
#include "launch/InstalledScummVM.h"

#include "formats/TIniFile.h"
#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"
#include "launch/GameOptionWords.h"
#include "launch/IniSections.h"
#include "launch/RunGame.h"
#include "platform/ProgramStarter.h"
#include "platform/ProgramVersion.h"
#include "platform/RegularFile.h"
#include "settings/ScummVMIni.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>

#include <memory>

namespace InstalledScummVM
{

namespace
{

// Path, modification time and size together identify the program file the numbers came from; a
// change in one of them makes the record stale.
struct RememberedVersion {
    QString program;
    QDateTime modified;
    qint64 size = -1;
    QStringList numbers;
};

// Guards `remembered`, which holds a single program: asking about a second one replaces the first.
QMutex versionLock;
RememberedVersion remembered;

} // namespace

QStringList versionNumbers(const QString &program)
{
    if (program.isEmpty())
        return {};
    const QFileInfo file(program);
    {
        const QMutexLocker lock(&versionLock);
        if (remembered.program == program && remembered.modified == file.lastModified()
            && remembered.size == file.size())
            return remembered.numbers;
    }
    // The program runs with the lock released, so a slow answer does not block other threads. Two
    // threads may therefore ask at the same time, and the later one to finish sets the record.
    const QStringList numbers = ProgramVersion::versionNumbers(program, QuestionTimeoutMs);
    const QMutexLocker lock(&versionLock);
    remembered = { program, file.lastModified(), file.size(), numbers };
    return numbers;
}

ScummVMAdaptation::Installed read(const QStringList &arguments)
{
    const bool withMusicDevices = ScummVMAdaptation::needsMusicDevices(arguments);
    ScummVMAdaptation::Installed installed;
    const QString program = ScummVMProgramPath();
    installed.version = versionNumbers(program);
    // Listing the devices costs another run of the program, so it is done just when the arguments
    // need it and the version is adapted.
    if (withMusicDevices && ScummVMAdaptation::adapts(installed.version)) {
        const ProgramOutput out
            = ProgramStarter::runAndRead(program, { QStringLiteral("--list-audio-devices") }, QuestionTimeoutMs);
        installed.musicDevices = ScummVMAdaptation::parseMusicDevices(out.standardOutput);
    }
    return installed;
}

std::optional<QList<ScummVMAdaptation::DetectedGame>> askDetection(const QString &program, const QString &folder)
{
    if (program.isEmpty() || folder.trimmed().isEmpty() || !ScummVMAdaptation::adapts(versionNumbers(program)))
        return std::nullopt;
    const ProgramOutput out = ProgramStarter::runAndRead(
        program, { QStringLiteral("--detect"), QStringLiteral("--path=") + folder }, QuestionTimeoutMs);
    // No answer stays distinct from an answer that names no games: the first gives nullopt, the
    // second an empty list. detectGames drops that difference.
    if (!out.finished)
        return std::nullopt;
    return ScummVMAdaptation::parseDetectedGames(out.standardOutput);
}

QList<ScummVMAdaptation::DetectedGame> detectGames(const QString &program, const QString &folder)
{
    return askDetection(program, folder).value_or(QList<ScummVMAdaptation::DetectedGame>());
}

QStringList listSaves(const QString &program, const QString &iniPath, const QString &target)
{
    if (program.isEmpty() || target.isEmpty())
        return {};
    // A missing file is not created by this question.
    const ProgramOutput out = ProgramStarter::runAndRead(program,
        { QStringLiteral("--list-saves"), QStringLiteral("--config=") + iniPath, QStringLiteral("--game=") + target },
        QuestionTimeoutMs);
    return out.finished ? ScummVMAdaptation::parseSaveList(out.standardOutput) : QStringList();
}

QByteArray readOwnSetting(const QString &iniPath, QByteArrayView key, const QStringList &version)
{
    const RegularFile::Contents file = RegularFile::read(iniPath);
    return ScummVMAdaptation::readOwnValue(file.data, key, version, QByteArray());
}

// Reads the key once as a version 1 and once as a version 2 would. If both give the same value,
// the installed version cannot matter and the program need not be started; otherwise its real
// version decides.
QByteArray readOwnSetting(const QString &iniPath, QByteArrayView key)
{
    const RegularFile::Contents file = RegularFile::read(iniPath);
    const QStringList before2 { QStringLiteral("1") };
    const QStringList from2 { QStringLiteral("2") };
    const QByteArray asBefore = ScummVMAdaptation::readOwnValue(file.data, key, before2, QByteArray());
    if (asBefore == ScummVMAdaptation::readOwnValue(file.data, key, from2, QByteArray()))
        return asBefore;
    return ScummVMAdaptation::readOwnValue(file.data, key, versionNumbers(ScummVMProgramPath()), QByteArray());
}

void writeOwnSetting(
    TIniFile &scummvmIni, const QByteArray &key, const QByteArray &value, bool remove, const QStringList &version)
{
    const QByteArray section = ScummVMAdaptation::ownSection(version);
    // Without the small-letter spelling a plain key change is enough. With it, other spellings of
    // the section must be folded in first, and both steps happen within one edit of the text, so
    // the change lands in the folded section.
    if (!ScummVMAdaptation::ownSectionInSmallLetters(version)) {
        scummvmIni.writeStrings({ { section, key, value, remove } });
        return;
    }
    scummvmIni.edit([&](const QByteArray &text) {
        return TIniFile::applyChanges(
            ScummVMAdaptation::withOwnSectionFolded(text), { { section, key, value, remove } });
    });
}

// A search through many folders can take long, so this run gets the `cancelled` callback in place
// of the QuestionTimeoutMs bound the other questions use.
QList<ScummVMAdaptation::FoundGame> detectGamesBelow(
    const QString &program, const QString &folder, const std::function<bool()> &cancelled)
{
    if (program.isEmpty() || folder.trimmed().isEmpty() || !ScummVMAdaptation::adapts(versionNumbers(program)))
        return {};
    const ProgramOutput out = ProgramStarter::runAndRead(program,
        { QStringLiteral("--detect"), QStringLiteral("--recursive"), QStringLiteral("--path=") + folder }, cancelled);
    // `cancelled` is asked once more after the run, so that a search given up at the last moment
    // yields nothing. An empty std::function must be tested first, because calling one throws.
    if (!out.finished || (cancelled && cancelled()))
        return {};
    return ScummVMAdaptation::parseFoundGames(out.standardOutput);
}

QByteArray listGames(const QString &program)
{
    if (program.isEmpty())
        return {};
    const ProgramOutput out
        = ProgramStarter::runAndRead(program, { QStringLiteral("--list-games") }, QuestionTimeoutMs);
    return out.finished ? out.standardOutput : QByteArray();
}

} // namespace InstalledScummVM

namespace
{

// The keys of a game's section that the adaptation compares before and after a write.
const QByteArrayList adaptedKeys { "gfx_mode", "scaler", "scale_factor", "music_driver", "gameid" };

// Reads the file afresh on each call, which lets WriteAdaptedGameSettings take one picture before
// its write and one after. A key with an empty value is left out, so it counts as missing.
QMap<QByteArray, QByteArray> sectionValues(const QByteArray &section)
{
    const TMemIniFile ini = ReadIniSections(GetScummVMIniPath(), { section });
    QMap<QByteArray, QByteArray> values;
    for (const QByteArray &key : adaptedKeys) {
        const QByteArray value = ini.readString(section, key, QByteArray());
        if (!value.isEmpty())
            values.insert(key, value);
    }
    return values;
}

} // namespace

LoadedGame LoadAdaptedGameSettings(const QString &target, const TLaunchSettings &current, int cdDriveCount,
    const ScummVMAdaptation::Installed &installed)
{
    LoadedGame game = LoadGameSettings(target, current, cdDriveCount);
    if (!ScummVMAdaptation::adapts(installed.version))
        return game;
    const QMap<QByteArray, QByteArray> stored = sectionValues(TextCodec::toConfig(target));
    const QMap<QByteArray, QByteArray> read = ScummVMAdaptation::readValues(stored, installed);
    // The index is replaced just where the adaptation reads another word than the one stored.
    // Otherwise the result of LoadGameSettings stands, including its fallback for a missing word.
    if (read.value("gfx_mode") != stored.value("gfx_mode")) {
        game.settings.setGraphicsFilter(GameOptionWords::indexOf(
            GameOptionWords::graphicsFilters(), TextCodec::fromConfig(read.value("gfx_mode"))));
    }
    if (read.value("music_driver") != stored.value("music_driver")) {
        game.settings.setSoundMode(
            GameOptionWords::indexOf(GameOptionWords::soundModes(), TextCodec::fromConfig(read.value("music_driver"))));
    }
    return game;
}

void WriteAdaptedGameSettings(const TLaunchSettings &settings, const ScummVMAdaptation::Installed &installed)
{
    if (!ScummVMAdaptation::adapts(installed.version)) {
        WriteGameSettings(settings);
        return;
    }
    ScummVMAdaptation::WrittenSection written;
    written.section = TextCodec::toConfig(settings.GameTarget);
    // With a blank target there is no section to compare or follow up, so the plain write handles
    // the case alone.
    if (written.section.trimmed().isEmpty()) {
        WriteGameSettings(settings);
        return;
    }
    // Must be read before WriteGameSettings, which changes the section; the earlier gfx_mode and
    // the presence of gameid could not be learned afterwards.
    const QMap<QByteArray, QByteArray> before = sectionValues(written.section);
    written.hadGameId = before.contains("gameid");
    written.previousGfxMode = before.value("gfx_mode");
    WriteGameSettings(settings);
    written.written = sectionValues(written.section);
    // Detection starts the program and may take up to QuestionTimeoutMs, so a section that already
    // had a gameid skips it.
    if (!written.hadGameId)
        written.detected = InstalledScummVM::detectGames(ScummVMProgramPath(), settings.GamePath.trimmed());
    const QList<TIniFile::Change> changes = ScummVMAdaptation::followUpChanges(written, installed);
    // An earlier spelling of ScummVM's own section is folded in at this
    // write too.
    const QString iniPath = GetScummVMIniPath();
    const QByteArray text = RegularFile::read(iniPath).data;
    // With no follow-up changes and nothing to fold, the file is not written a second time.
    if (changes.isEmpty() && ScummVMAdaptation::withOwnSectionFolded(text) == text)
        return;
    // The folding is applied to the text that edit hands over, not to the copy read above, which
    // served the comparison alone.
    TIniFile(iniPath).edit([&changes](const QByteArray &current) {
        return TIniFile::applyChanges(ScummVMAdaptation::withOwnSectionFolded(current), changes);
    });
}

QStringList AdaptedArguments(
    const QStringList &arguments, const QString &target, const ScummVMAdaptation::Installed &installed)
{
    if (!ScummVMAdaptation::adapts(installed.version))
        return arguments;
    // The game's own mode, else ScummVM's general one.
    QByteArray gfxMode = sectionValues(TextCodec::toConfig(target)).value("gfx_mode");
    // An absent and an empty gfx_mode look the same here, and both lead to ScummVM's own section,
    // read in the spelling of the installed version.
    if (gfxMode.isEmpty())
        gfxMode = InstalledScummVM::readOwnSetting(GetScummVMIniPath(), "gfx_mode", installed.version);
    return ScummVMAdaptation::arguments(arguments, installed, gfxMode);
}
