#include "platform/RegularFile.h"

#include "platform/AppError.h"

#include <QFile>

namespace RegularFile
{

QString openErrorMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
}

QByteArray readWhole(const QString &fileName)
{
    Contents file = read(fileName);
    switch (file.status) {
    case Status::Read:
        return std::move(file.data);
    case Status::Missing:
        throw AppError(openErrorMessage(fileName, QStringLiteral("No such file or directory")));
    case Status::DanglingLink:
    case Status::Unreadable:
        break;
    }
    throw AppError(openErrorMessage(fileName, file.reason));
}

QByteArray readResource(const QString &name)
{
    if (!name.startsWith(QLatin1String(":/")))
        return {};
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace RegularFile
