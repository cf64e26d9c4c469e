#pragma once

#include <QByteArray>
#include <QString>

namespace AtomicFile
{

// Writes data beside the file and renames it into place, so a crash or a
// full disk leaves the old file whole. Throws EIniFileError
// ("Unable to write to <file>") when the file could not be replaced.
void write(const QString &fileName, const QByteArray &data);

// Gives the file `from` the name `to` in one step, replacing what was
// there: `to` is the old file or the new one, never a mixture or missing.
// Throws EIniFileError ("Unable to write to <to>") when it cannot.
void rename(const QString &from, const QString &to);

} // namespace AtomicFile
