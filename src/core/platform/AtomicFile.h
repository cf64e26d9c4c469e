#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace AtomicFile
{

enum class Links {
    // A link is written through to its target and stays a link.
    WriteThrough,
    // The directory entry itself is replaced, whatever it is; nothing it
    // points to is touched.
    Replace,
};

struct Options {
    Links links = Links::WriteThrough;
    // The new file's permissions; by default those of the file it replaces
    // (or the usual ones for a new file).
    std::optional<QFileDevice::Permissions> permissions;
};

// Writes data beside the file and renames it into place, so a crash or a
// full disk leaves the old file whole. The replaced file's owner, group
// and mode carry over where the process may set them. When the folder
// allows no new file but the file itself is writable, it is rewritten in
// place once the disk has room for it. Throws EIniFileError
// ("Unable to write to <file>") when the file could not be replaced.
void write(const QString &fileName, const QByteArray &data, const Options &options = {});

// Gives the file `from` the name `to` in one step, replacing what was
// there: `to` is the old file or the new one, never a mixture or missing.
// Throws EIniFileError ("Unable to write to <to>") when it cannot.
void rename(const QString &from, const QString &to);

} // namespace AtomicFile
