/*
 * Turns failed reads into user-facing messages or an AppError, and loads files built into the
 * program.
 */
#include "platform/RegularFile.h"

#include "platform/AppError.h"

#include <QFile>

namespace RegularFile
{

QString openErrorMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
}

QString readErrorMessage(const QString &fileName, const Contents &contents)
{
    return openErrorMessage(
        fileName, contents.status == Status::Missing ? QStringLiteral("No such file or directory") : contents.reason);
}

QByteArray readWhole(const QString &fileName)
{
    Contents file = read(fileName);
    if (file.status != Status::Read)
        throw AppError(readErrorMessage(fileName, file));
    // A member of a local object is not moved implicitly on return.
    return std::move(file.data);
}

QByteArray readResource(const QString &name)
{
    // Without the prefix QFile would open a path on disk, so such a name gives an empty array.
    if (!name.startsWith(QLatin1String(":/")))
        return {};
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace RegularFile
