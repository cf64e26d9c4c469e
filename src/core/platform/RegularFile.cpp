#include "platform/RegularFile.h"

namespace RegularFile
{

QString openErrorMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
}

} // namespace RegularFile
