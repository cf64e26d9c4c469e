#pragma once

#include <QString>

#include <optional>

// The launcher's own preferences: named values under one key of the
// current user, read at the moment of use and written the moment they
// change. Each value is described once here; callers never repeat a name.
namespace Preferences
{

inline const QString KeyPath = QStringLiteral("Software\\Ravolt\\ScummVM");
inline const QString FiltersKeyPath = QStringLiteral("Software\\Ravolt\\ScummVM\\Filters");

// How a control reads an integer value.
enum class ReadRule {
    OnIf1, // on only when it reads 1; missing gives the default; other values leave the control
    OffIf0, // off only when it reads 0; missing gives the default; other values leave the control
    Number, // the number itself
};

struct IntValue {
    const char *name;
    int defaultValue;
    ReadRule rule;
};

struct StringValue {
    const char *name;
    QString (*defaultValue)();
};

// Values stored as integers.
inline constexpr IntValue splashscreen { "splashscreen", 0, ReadRule::OnIf1 };
inline constexpr IntValue alwayswriteini { "alwayswriteini", 1, ReadRule::OnIf1 };
inline constexpr IntValue closeonrun { "closeonrun", 1, ReadRule::OnIf1 };
inline constexpr IntValue glyphversion { "glyphversion", 0, ReadRule::Number };
inline constexpr IntValue balloonhint { "balloonhint", 0, ReadRule::OnIf1 };
inline constexpr IntValue balloonheader { "balloonheader", 0, ReadRule::OnIf1 };
inline constexpr IntValue disablehints { "disablehints", 0, ReadRule::OnIf1 };
inline constexpr IntValue systemtray { "systemtray", 1, ReadRule::OffIf0 };
inline constexpr IntValue minimizeonrun { "minimizeonrun", 0, ReadRule::OnIf1 };
inline constexpr IntValue hideconsolewindow { "hideconsolewindow", 0, ReadRule::OnIf1 };
inline constexpr IntValue defaultfullscreen { "defaultfullscreen", 0, ReadRule::OnIf1 };
inline constexpr IntValue defaultaspectratio { "defaultaspectratio", 1, ReadRule::OffIf0 };
inline constexpr IntValue defaultsubtitles { "defaultsubtitles", 1, ReadRule::OffIf0 };
inline constexpr IntValue defaultgraphicsfilter { "defaultgraphicsfilter", 6, ReadRule::Number };
// Bounds of every download, so that no server can fill the disk or hold a
// run for ever: the largest installer, compatibility page and version
// file in kilobytes (a value below 1 counts as the default), and for the
// unattended run the time the whole download may take in seconds and the
// least rate in bytes per second, over each period of the no-data rule.
inline constexpr IntValue maxinstallerkb { "maxinstallerkb", 512 * 1024, ReadRule::Number };
inline constexpr IntValue maxpagekb { "maxpagekb", 16 * 1024, ReadRule::Number };
inline constexpr IntValue maxversionkb { "maxversionkb", 64, ReadRule::Number };
inline constexpr IntValue unattendeddeadline { "unattendeddeadline", 3600, ReadRule::Number };
inline constexpr IntValue unattendedminrate { "unattendedminrate", 1024, ReadRule::Number };

QString defaultFont();
QString defaultIniPath();
QString defaultScummVMHomepage();
QString defaultRavoltHomepage();
QString defaultRavoltSite();
QString defaultDailyBuildServer();
QString defaultScummVMSite();
QString defaultNoTime();
QString defaultTaskAccount();

// Values stored as strings.
inline constexpr StringValue font { "font", &defaultFont };
inline constexpr StringValue inipath { "inipath", &defaultIniPath };
// The web sites the menus open; settings so that they can move.
inline constexpr StringValue scummvmhomepage { "scummvmhomepage", &defaultScummVMHomepage };
inline constexpr StringValue ravolthomepage { "ravolthomepage", &defaultRavoltHomepage };
// The launcher's web server (scheme and host) for files at fixed paths.
inline constexpr StringValue ravoltsite { "ravoltsite", &defaultRavoltSite };
// The ScummVM project's servers for the daily build and the compatibility
// page (scheme and host; the paths are fixed).
inline constexpr StringValue dailybuildserver { "dailybuildserver", &defaultDailyBuildServer };
inline constexpr StringValue scummvmsite { "scummvmsite", &defaultScummVMSite };
// The signature time (seconds since 1970, as text) of the program of each
// downloaded kind installed last: an older signature is refused.
inline constexpr StringValue dailybuildsigned { "dailybuildsigned", &defaultNoTime };
inline constexpr StringValue stablebuildsigned { "stablebuildsigned", &defaultNoTime };
inline constexpr StringValue extratoolssigned { "extratoolssigned", &defaultNoTime };
// The account the update task was last applied for, whose tasks are
// looked through for it; empty for the account the launcher runs as.
inline constexpr StringValue taskaccount { "taskaccount", &defaultTaskAccount };

// A positive bound read from the preferences, or its default.
int positive(const IntValue &value);

// The stored value, or nothing when it is missing or of the wrong kind.
std::optional<int> read(const IntValue &value);
std::optional<QString> read(const StringValue &value);

// The stored value, or the default when it is missing.
int number(const IntValue &value);
QString text(const StringValue &value);

// The state of a control that shows the value, by the value's read rule;
// `current` is what the control shows now (as designed, or as left).
bool controlState(const IntValue &value, bool current);

// For readers without a control: on only when the value reads 1 (a
// missing value counts as its default).
bool isOne(const IntValue &value);
// Off only when the value reads 0 (a missing value counts as its default).
bool isNotZero(const IntValue &value);

// Writes at once; throws EJclRegistryError when the write fails.
void write(const IntValue &value, int number);
void write(const StringValue &value, const QString &text);

// Makes sure the key and its Filters subkey exist, each with the default
// value "0".
void ensureKeys();

} // namespace Preferences
