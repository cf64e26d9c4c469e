/*
 * Moves one game's launch options between ScummVM's configuration file and TLaunchSettings.
 * Loading takes the stored options from the target's section and the language and boot parameter
 * types from the catalogue, with preferences or fixed defaults for missing keys. Storing gathers a
 * list of changes and writes them together. List options are stored as words and held as indexes,
 * with the LaunchOptions tables translating both ways, so a word changed there no longer matches
 * what files already hold.
 */
#include "launch/GameSettingsStore.h"

#include <QDir>

#include "catalogue/CatalogueFile.h"
#include "catalogue/GameTarget.h"
#include "formats/TIniFile.h"
#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"
#include "launch/BootParams.h"
#include "launch/GameOptionWords.h"
#include "launch/IniSections.h"
#include "launch/LaunchOptions.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "settings/Preferences.h"
#include "settings/ScummVMIni.h"

namespace
{

// Reading and writing both take the section name from here, so they agree on its encoding.
QByteArray sectionOf(const QString &target)
{
    return TextCodec::toConfig(target);
}

// A missing key reads as an empty string, the same as a key without a value.
QString readText(const TMemIniFile &ini, const QString &target, const char *key)
{
    return TextCodec::fromConfig(ini.readString(sectionOf(target), key, QByteArray()));
}

int readNumber(const TMemIniFile &ini, const QString &target, const char *key, int def)
{
    return ini.readInteger(sectionOf(target), key, def);
}

// A toggle key that is present and not empty decides; otherwise the
// default-option preference does.
bool readToggle(
    const TMemIniFile &ini, const QString &target, const char *key, bool (*byValue)(const QString &), bool byDefault)
{
    const QString value = readText(ini, target, key);
    return value.isEmpty() ? byDefault : byValue(value);
}

// Turns an option on for the exact word "true" alone; "1" or "True" means off.
bool onlyTrue(const QString &v)
{
    return v == QLatin1String("true");
}
// The opposite leaning: whatever is not exactly "false" means on, so "1" or "True" turns the
// option on.
bool notFalse(const QString &v)
{
    return v != QLatin1String("false");
}
const char *boolWord(bool on)
{
    return on ? "true" : "false";
}

} // namespace

int ReadGraphicsFilter(const QString &target)
{
    // Parses the file for this one section. A caller that already holds the parsed file uses the
    // other overload and saves the reading.
    return ReadGraphicsFilter(ReadIniSections(GetScummVMIniPath(), { sectionOf(target) }), target);
}

int ReadGraphicsFilter(const TMemIniFile &scummvmIni, const QString &target)
{
    const int index
        = LaunchOptions::indexOfWord(LaunchOptions::graphicsFilters(), readText(scummvmIni, target, "gfx_mode"));
    // A missing or unknown word gives a negative index, and the preference then decides.
    if (index >= 0)
        return index;
    return TLaunchSettings::indexIn(
        Preferences::number(Preferences::defaultgraphicsfilter), TLaunchSettings::GraphicsFilterCount);
}

int ReadSoundMode(const QString &target)
{
    return ReadSoundMode(ReadIniSections(GetScummVMIniPath(), { sectionOf(target) }), target);
}

int ReadSoundMode(const TMemIniFile &scummvmIni, const QString &target)
{
    const int index
        = LaunchOptions::indexOfWord(LaunchOptions::soundModes(), readText(scummvmIni, target, "music_driver"));
    // Index 0 is Automatic, which has no stored word. A missing or unknown driver therefore reads
    // as 0, not as -1.
    return index > 0 ? index : 0;
}

int ReadPlatform(const QString &target)
{
    return ReadPlatform(ReadIniSections(GetScummVMIniPath(), { sectionOf(target) }), target);
}

int ReadPlatform(const TMemIniFile &scummvmIni, const QString &target)
{
    // A missing or unknown word stays negative here, which stands for no platform chosen.
    return LaunchOptions::indexOfWord(LaunchOptions::platforms(), readText(scummvmIni, target, "platform"));
}

int ReadLanguage(const QString &target, const QString &languageType)
{
    return ReadLanguage(ReadIniSections(GetScummVMIniPath(), { sectionOf(target) }), target, languageType);
}

int ReadLanguage(const TMemIniFile &scummvmIni, const QString &target, const QString &languageType)
{
    return LaunchOptions::indexOfWord(LaunchOptions::languages(languageType), readText(scummvmIni, target, "language"));
}

// Starts from a copy of the current settings and replaces fields in turn, so a field that is not
// assigned keeps its current value. The language type has to be known before the language, since
// it selects the table in which the code is looked up.
LoadedGame LoadGameSettings(const QString &target, const TLaunchSettings &current, int cdDriveCount)
{
    LoadedGame game;
    TLaunchSettings &s = game.settings;
    s = current;
    s.GameTarget = target;

    // Only the target's sections and ScummVM's own are needed of files
    // that may hold thousands.
    const TMemIniFile ini = ReadIniSections(GetScummVMIniPath(), { sectionOf(target), "ScummVM" });
    const QByteArray entry = TextCodec::toCatalogue(target);
    const TMemIniFile catalogue = ReadIniSections(Catalogue::catalogueFileName(), { entry });
    // A read error is recorded but does not stop the loading. When both files fail, the error of
    // ScummVM's file is the one reported.
    game.readError = !ini.readOk() ? ini.readError() : catalogue.readError();

    s.GamePath = Paths::longPathName(readText(ini, target, "path"));
    s.setGraphicsFilter(ReadGraphicsFilter(ini, target));
    s.setSoundMode(ReadSoundMode(ini, target));

    game.languageType = TextCodec::fromCatalogue(catalogue.readString(entry, "languagetype", QByteArray()));
    game.languageEnabled = !game.languageType.isEmpty();
    s.LanguageType = game.languageType;
    // Without a language type there is no table to search, so the index is -1 whatever the file
    // says.
    game.languageIndex = game.languageEnabled ? ReadLanguage(ini, target, game.languageType) : -1;
    s.Language = game.languageIndex;

    game.savedGames = FillSavedGames(target, ini);
    // Cleared before the error check, so that a saved game picked for the previous target is not
    // carried over even on the early return.
    s.setLoadGame(-1, QString());
    // On this return the boot parameter, volumes, toggles and the other fields set below still
    // have the values from current.
    if (!game.savedGames.error.isEmpty()) {
        game.error = game.savedGames.error;
        return game;
    }

    // WriteGameSettings stores no boot parameter, saved game or debug level, so these start afresh
    // with each completed load.
    s.BootParam.clear();
    game.bootParamType = TextCodec::fromCatalogue(catalogue.readString(entry, "bootparamtype", QByteArray()));
    game.bootParamItems = game.bootParamType.isEmpty() ? QStringList() : FillBootParamList(game.bootParamType);

    // A missing key gives -1, meaning no joystick; 0 could not serve, being a valid number.
    s.setJoystick(readNumber(ini, target, "joystick_num", -1));
    s.setSfxVolume(readNumber(ini, target, "sfx_volume", TLaunchSettings::VolumeRange.byDefault));
    s.setMusicVolume(readNumber(ini, target, "music_volume", TLaunchSettings::VolumeRange.byDefault));
    s.setSpeechVolume(readNumber(ini, target, "speech_volume", TLaunchSettings::VolumeRange.byDefault));
    s.setMusicTempo(readNumber(ini, target, "tempo", TLaunchSettings::MusicTempoRange.byDefault));
    s.setTalkSpeed(readNumber(ini, target, "talkspeed", TLaunchSettings::TalkSpeedRange.byDefault));

    s.Fullscreen = readToggle(ini, target, "fullscreen", onlyTrue, Preferences::isOne(Preferences::defaultfullscreen));
    s.AspectRatio
        = readToggle(ini, target, "aspect_ratio", notFalse, Preferences::isNotZero(Preferences::defaultaspectratio));
    s.Subtitles = readToggle(ini, target, "subtitles", notFalse, Preferences::isNotZero(Preferences::defaultsubtitles));

    s.setPlatform(ReadPlatform(ini, target));
    s.setCdDrive(readNumber(ini, target, "cdrom", -1), cdDriveCount);
    s.DebugLevel = 0;
    return game;
}

// Both checks come before the first change is gathered, so a refused target leaves the file
// untouched.
void WriteGameSettings(const TLaunchSettings &settings)
{
    const QByteArray section = sectionOf(settings.GameTarget);
    // A name of blanks alone counts as no game too.
    if (section.trimmed().isEmpty())
        return; // no game chosen: there is no section to store into
    if (!Catalogue::IsUsableGameTarget(settings.GameTarget))
        throw EIniFileError(Catalogue::CheckGameTarget(settings.GameTarget));
    QList<TIniFile::Change> changes;
    auto put = [&](const char *key, const QByteArray &value) { changes.append({ section, key, value }); };
    // The fourth field marks the change as a removal of the key.
    auto drop = [&](const char *key) { changes.append({ section, key, QByteArray(), true }); };
    // The word of the chosen item; none chosen, or an item without a word,
    // removes the key (or stores `none`).
    auto putWord = [&](const char *key, const QList<LaunchOptions::OptionItem> &items, int index,
                       const QByteArray &none = QByteArray()) {
        const QString word = LaunchOptions::wordOf(items, index);
        if (!word.isEmpty())
            put(key, TextCodec::toConfig(word));
        else if (!none.isEmpty())
            put(key, none);
        else
            drop(key);
    };
    auto number = [](int v) { return QByteArray::number(v); };

    // Keys that exist keep their place; new ones go to the end of the
    // section in this order.
    put("aspect_ratio", boolWord(settings.AspectRatio));
    put("fullscreen", boolWord(settings.Fullscreen));
    putWord("platform", LaunchOptions::platforms(), settings.Platform);
    // LoadGameSettings reads this key back as an integer, so the words of the joystick table have
    // to be numerals.
    putWord("joystick_num", LaunchOptions::joysticks(), settings.Joystick);
    put("subtitles", boolWord(settings.Subtitles));
    // A word is stored even when none is chosen. If the key were removed, ReadGraphicsFilter would
    // fall back to the preference at the next load.
    putWord("gfx_mode", LaunchOptions::graphicsFilters(), settings.GraphicsFilter, "2x");
    // Automatic has no word, so the key is removed, and ReadSoundMode turns the missing key back
    // into index 0.
    putWord("music_driver", LaunchOptions::soundModes(), settings.SoundMode);
    // A negative index removes the key. An index that yields no code adds no change, so a language
    // already in the file stays as it is.
    if (settings.Language < 0)
        drop("language");
    else if (const QString code
             = LaunchOptions::wordOf(LaunchOptions::languages(settings.LanguageType), settings.Language);
             !code.isEmpty())
        put("language", TextCodec::toConfig(code)); // a type without a row has no code to store
    // Drive 0 is a real choice and is stored as "0"; negative values alone mean none.
    if (settings.CdDrive >= 0)
        put("cdrom", number(settings.CdDrive));
    else
        drop("cdrom");
    // The fields can be assigned directly, past their setters, so the numbers are brought into
    // range once more before they reach the file.
    put("speech_volume", number(TLaunchSettings::VolumeRange.clamp(settings.SpeechVolume)));
    put("music_volume", number(TLaunchSettings::VolumeRange.clamp(settings.MusicVolume)));
    put("sfx_volume", number(TLaunchSettings::VolumeRange.clamp(settings.SfxVolume)));
    put("tempo", number(TLaunchSettings::MusicTempoRange.clamp(settings.MusicTempo)));
    put("talkspeed", number(TLaunchSettings::TalkSpeedRange.clamp(settings.TalkSpeed)));
    put("path", TextCodec::toConfig(settings.GamePath.trimmed()));

    // The default folder stands where Windows' own folder always exists;
    // ScummVM creates it only when it first runs. A folder the user chose
    // and that is missing stays an error.
    if (!Preferences::read(Preferences::inipath))
        QDir().mkpath(Paths::systemConfigFolder());

    // Line by line, so the rest of ScummVM's file (comments, spacing, other
    // games) stays byte for byte.
    TIniFile(GetScummVMIniPath()).writeStrings(changes);
}
