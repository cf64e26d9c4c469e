/*
 * Turns launch settings into command-line arguments, either as one text or as a list of words, for
 * a direct run or for a shortcut. Each option has a function that returns its fragment, or an
 * empty string when the option is left out. fragments() fixes the order of these functions for
 * each form, and the text and list builders walk that order between the game folder and the game
 * target.
 */
#include "launch/CommandLine.h"

#include "launch/BootParams.h"
#include "launch/LaunchOptions.h"
#include "platform/Paths.h"

#include <QDir>

namespace
{

QString fragmentOf(const QList<LaunchOptions::OptionItem> &items, int index)
{
    // An index outside the list, such as -1, yields an empty fragment instead of reading past the
    // end.
    return index >= 0 && index < items.size() ? items[index].fragment : QString();
}

QString number(const char *prefix, int value)
{
    return QLatin1String(prefix) + QString::number(value);
}

} // namespace

QString PathArg(const TLaunchSettings &s, PathForm form)
{
    return QStringLiteral("-p") + CommandLine::gameFolder(s.GamePath, form, CommandLine::separator());
}

QString BootParamArg(const TLaunchSettings &s)
{
    return s.BootParam.isEmpty() ? QString() : QStringLiteral(" -b") + s.BootParam;
}

// Zero is a real drive number and gives " --cdrom=0"; only a negative value drops the option.
QString CdDriveArg(const TLaunchSettings &s)
{
    return s.CdDrive < 0 ? QString() : number(" --cdrom=", s.CdDrive);
}

QString MusicVolumeArg(const TLaunchSettings &s)
{
    return number(" -m", s.MusicVolume);
}
QString SpeechVolumeArg(const TLaunchSettings &s)
{
    return number(" -r", s.SpeechVolume);
}
QString MusicTempoArg(const TLaunchSettings &s)
{
    return number(" --tempo=", s.MusicTempo);
}
QString SfxVolumeArg(const TLaunchSettings &s)
{
    return number(" -s", s.SfxVolume);
}
QString TalkSpeedArg(const TLaunchSettings &s)
{
    return number(" --talkspeed=", s.TalkSpeed);
}
QString DebugLevelArg(const TLaunchSettings &s)
{
    return number(" -d", s.DebugLevel);
}

QString SoundModeArg(const TLaunchSettings &s)
{
    return fragmentOf(LaunchOptions::soundModes(), s.SoundMode);
}

QString GraphicsFilterArg(const TLaunchSettings &s)
{
    return fragmentOf(LaunchOptions::graphicsFilters(), s.GraphicsFilter);
}

QString SubtitlesArg(const TLaunchSettings &s)
{
    return s.Subtitles ? QStringLiteral(" -n") : QStringLiteral(" --no-subtitles");
}

// Only the sign of LoadGame counts here. The number itself comes from the text, so "5: name" gives
// " -x5".
QString LoadGameArg(const TLaunchSettings &s)
{
    return s.LoadGame < 0 ? QStringLiteral(" -x-1") : QStringLiteral(" -x") + BootParams::numberOf(s.LoadGameText);
}

QString LanguageArg(const TLaunchSettings &s)
{
    return fragmentOf(LaunchOptions::languages(s.LanguageType), s.Language);
}

QString PlatformArg(const TLaunchSettings &s)
{
    return fragmentOf(LaunchOptions::platforms(), s.Platform);
}

QString JoystickArg(const TLaunchSettings &s)
{
    // No joystick chosen turns joystick control off rather than passing nothing.
    const QString fragment = fragmentOf(LaunchOptions::joysticks(), s.Joystick);
    return fragment.isEmpty() ? QStringLiteral(" --joystick=-1") : fragment;
}

QString DumpScriptsArg(const TLaunchSettings &s)
{
    return s.DumpScripts ? QStringLiteral(" -u") : QString();
}

QString AspectRatioArg(const TLaunchSettings &s)
{
    return s.AspectRatio ? QStringLiteral(" --aspect-ratio") : QStringLiteral(" --no-aspect-ratio");
}

QString FullscreenArg(const TLaunchSettings &s)
{
    return s.Fullscreen ? QStringLiteral(" -f") : QStringLiteral(" -F");
}

QString OtherOptionsArg(const TLaunchSettings &s)
{
    return s.OtherOptions.isEmpty() ? QString() : QStringLiteral(" ") + s.OtherOptions;
}

QString BuildRunArguments(const TLaunchSettings &s)
{
    return CommandLine::runArguments(s, CommandLine::separator());
}

QString BuildShortcutArguments(const TLaunchSettings &s)
{
    return CommandLine::shortcutArguments(s, CommandLine::separator());
}

QStringList BuildRunArgumentList(const TLaunchSettings &s)
{
    return CommandLine::argumentList(s, PathForm::Run);
}

QStringList BuildShortcutArgumentList(const TLaunchSettings &s)
{
    return CommandLine::argumentList(s, PathForm::Shortcut);
}

namespace CommandLine
{

QChar separator()
{
    return QDir::separator();
}

QString gameFolder(const QString &pathText, PathForm form, QChar separator)
{
    // Trimming has to come before the separator test: "/games/ " would otherwise end in a blank
    // and gain a second separator. A shortcut keeps the text as entered.
    QString folder = form == PathForm::Run ? pathText.trimmed() : pathText;
    if (!folder.endsWith(separator))
        folder += separator;
    return Paths::shortPathName(folder);
}

// Both lists hold the same nineteen functions, so a new option must be entered in each of them.
const QList<Fragment> &fragments(PathForm form)
{
    // Between the game folder and the target; a shortcut passes the language,
    // platform and joystick before the saved game.
    static const QList<Fragment> run { BootParamArg, CdDriveArg, MusicVolumeArg, SpeechVolumeArg, MusicTempoArg,
        SfxVolumeArg, SoundModeArg, GraphicsFilterArg, SubtitlesArg, TalkSpeedArg, LoadGameArg, LanguageArg,
        PlatformArg, JoystickArg, DebugLevelArg, DumpScriptsArg, AspectRatioArg, FullscreenArg, OtherOptionsArg };
    static const QList<Fragment> shortcut { BootParamArg, CdDriveArg, MusicVolumeArg, SpeechVolumeArg, MusicTempoArg,
        SfxVolumeArg, SoundModeArg, GraphicsFilterArg, SubtitlesArg, TalkSpeedArg, LanguageArg, PlatformArg,
        JoystickArg, LoadGameArg, DebugLevelArg, DumpScriptsArg, AspectRatioArg, FullscreenArg, OtherOptionsArg };
    return form == PathForm::Run ? run : shortcut;
}

QString runArguments(const TLaunchSettings &s, QChar separator)
{
    // Fields are joined by one blank, so a fragment's own blank makes two
    // and an empty field leaves one.
    QStringList fields { gameFolder(s.GamePath, PathForm::Run, separator) };
    for (const Fragment fragment : fragments(PathForm::Run))
        fields.append(fragment(s));
    fields.append(QStringLiteral(" ") + s.GameTarget);
    // The -p is put on after the join, so that no blank separates it from the folder.
    return QStringLiteral("-p") + fields.join(QLatin1Char(' '));
}

// The fragments bring their own leading blank, so they are appended as they are and an omitted
// option leaves no gap, unlike in runArguments().
QString shortcutArguments(const TLaunchSettings &s, QChar separator)
{
    QString text = QStringLiteral("-p") + gameFolder(s.GamePath, PathForm::Shortcut, separator);
    for (const Fragment fragment : fragments(PathForm::Shortcut))
        text += fragment(s);
    return text + QStringLiteral(" ") + s.GameTarget;
}

// The folder and each fragment except the other options become one argument each, inner blanks
// included, so a path such as "/my games/" needs no quotes.
QStringList argumentList(const TLaunchSettings &s, PathForm form)
{
    QStringList arguments { PathArg(s, form) };
    for (const Fragment fragment : fragments(form)) {
        // Compares function pointers to pick out the one fragment that may hold several words. Its
        // raw text is split, since a single argument made of "-a -b" would not be read as two
        // options.
        if (fragment == OtherOptionsArg) {
            arguments += splitWords(s.OtherOptions);
        } else if (const QString text = fragment(s); !text.isEmpty()) {
            // Drops the single blank that separates fragments in the text form; left in, it would
            // become part of the argument.
            arguments.append(text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text);
        }
    }
    if (!s.GameTarget.isEmpty())
        arguments.append(s.GameTarget);
    return arguments;
}

// Splits at blanks and tabs outside double quotes and drops the quotes: --a="b c" d gives the two
// words --a=b c and d. A quote cannot be escaped, and an unclosed one runs to the end of the text.
QStringList splitWords(const QString &text)
{
    QStringList words;
    QString word;
    bool inWord = false; // a quote pair alone still makes a word
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            // After the first blank of a run inWord is false, so further blanks add no empty
            // words.
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to end it, so it is added here.
    if (inWord)
        words.append(word);
    return words;
}

} // namespace CommandLine
