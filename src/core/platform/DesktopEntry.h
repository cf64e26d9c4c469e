#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The text rules of desktop entry files (the freedesktop.org format of
// desktop launchers).
namespace DesktopEntry
{

// A string value as stored after "Key=": backslash, newline, tab and
// carriage return escaped, a leading blank kept. Empty optional when the
// text holds another control character, which such files cannot carry.
std::optional<QString> escapeString(const QString &text);
// The reverse; empty optional for an unknown escape.
std::optional<QString> unescapeString(const QString &value);

// The stored Exec value that starts the program with exactly these
// arguments: every word quoted, so no character can add, split or expand
// a word. Empty optional when a word cannot be stored (control characters).
std::optional<QString> execValue(const QString &program, const QStringList &arguments);

// The words (program first) of a stored Exec value, by the same rules.
// Empty optional for a value those rules do not allow, or one that holds
// field codes other than "%%".
std::optional<QStringList> parseExecValue(const QString &value);

} // namespace DesktopEntry
