#pragma once

#include <QByteArray>
#include <QString>

namespace AtomicFile
{

// Writes data beside the file and renames it into place, so a crash or a
// full disk leaves the old file whole. Throws EIniFileError
// ("Unable to write to <file>") when the file could not be replaced.
void write(const QString &fileName, const QByteArray &data);

} // namespace AtomicFile
