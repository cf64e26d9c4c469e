#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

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
// allows no new file but the file itself is writable, the old and the new
// text go to a journal in the user's state folder first and the file is
// rewritten in place; recover() finishes a rewrite that was cut short.
// Throws EIniFileError ("Unable to write to <file>") when the file could
// not be replaced (the old file is then as it was).
void write(const QString &fileName, const QByteArray &data, const Options &options = {});

// Where the journals of in-place rewrites are kept:
// $XDG_STATE_HOME/ScummVMRavolt/journal (~/.local/state by default).
QString journalFolder();

// The journal that an in-place rewrite of the file from old to data keeps
// while it is under way, as recover() reads it; tests put it in the
// journal folder to leave what a crash would.
QByteArray journalFor(const QString &fileName, const QByteArray &old, const QByteArray &data);

// Run at start, before any of the files is read: completes every in-place
// rewrite whose journal is whole (and drops a journal that is not, or
// whose file has since been changed by someone else), then removes the
// unfinished copies that an interrupted write left beside each of the
// given files. Only copies named as write() names them are touched.
void recover(const QStringList &fileNames);

} // namespace AtomicFile
