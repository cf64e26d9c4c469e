#pragma once

#include "launch/TLaunchSettings.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The ScummVM command line built from the launch options. Every fragment but
// the game folder's begins with its own blank; an option that passes nothing
// gives an empty fragment.

// Run passes the path box's text trimmed, a shortcut passes it as typed.
enum class PathForm { Run, Shortcut };

// "-p" and the game folder, which ends in the platform's separator and is in
// its short form where the file system has one. Never quoted.
QString PathArg(const TLaunchSettings &s, PathForm form);
QString BootParamArg(const TLaunchSettings &s);
QString CdDriveArg(const TLaunchSettings &s);
QString MusicVolumeArg(const TLaunchSettings &s);
QString SpeechVolumeArg(const TLaunchSettings &s);
QString MusicTempoArg(const TLaunchSettings &s);
QString SfxVolumeArg(const TLaunchSettings &s);
QString SoundModeArg(const TLaunchSettings &s);
QString GraphicsFilterArg(const TLaunchSettings &s);
QString SubtitlesArg(const TLaunchSettings &s);
QString TalkSpeedArg(const TLaunchSettings &s);
QString LoadGameArg(const TLaunchSettings &s);
// Uses the current LanguageType.
QString LanguageArg(const TLaunchSettings &s);
QString PlatformArg(const TLaunchSettings &s);
QString JoystickArg(const TLaunchSettings &s);
QString DebugLevelArg(const TLaunchSettings &s);
QString DumpScriptsArg(const TLaunchSettings &s);
QString AspectRatioArg(const TLaunchSettings &s);
QString FullscreenArg(const TLaunchSettings &s);
QString OtherOptionsArg(const TLaunchSettings &s);

// The argument string of Run: the fragments in their fixed fields, one blank
// between fields.
QString BuildRunArguments(const TLaunchSettings &s);
// The argument string of a desktop shortcut: the fragments joined as they are.
QString BuildShortcutArguments(const TLaunchSettings &s);

// The same commands as lists of arguments, for starting ScummVM without a
// shell: the game folder is one argument whatever it holds, each other
// non-empty fragment one argument without its blank, the Other Options text
// split into words as a command line splits them, the target last.
QStringList BuildRunArgumentList(const TLaunchSettings &s);
QStringList BuildShortcutArgumentList(const TLaunchSettings &s);

namespace CommandLine
{

// Splits text into words at blanks and tabs; double quotes group blanks into
// a word and are dropped ("" is an empty word); an unclosed quote runs to
// the end. Backslashes are plain characters.
QStringList splitWords(const QString &text);

// A fragment builder, as those above.
using Fragment = QString (*)(const TLaunchSettings &);
// The fragments of a form between the game folder and the target, in order:
// the one list from which its string and its argument list are built.
const QList<Fragment> &fragments(PathForm form);

// The argument list of a form.
QStringList argumentList(const TLaunchSettings &s, PathForm form);

// The forms above with the folder separator given, so every platform's
// form can be built anywhere.
QString gameFolder(const QString &pathText, PathForm form, QChar separator);
QString runArguments(const TLaunchSettings &s, QChar separator);
QString shortcutArguments(const TLaunchSettings &s, QChar separator);

// The platform's folder separator.
QChar separator();

} // namespace CommandLine
