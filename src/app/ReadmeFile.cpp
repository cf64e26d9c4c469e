#include "app/ReadmeFile.h"

#include "platform/AppError.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"

#include <QStringDecoder>

namespace ReadmeFile
{

QString decode(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = TextCodec::fromCatalogue(bytes);
    // The pairs must go first; otherwise each CR LF would turn into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString load(const QString &fileName)
{
    const RegularFile::Contents file = RegularFile::read(fileName);
    if (file.status == RegularFile::Status::Missing)
        throw AppError(RegularFile::openErrorMessage(fileName, QStringLiteral("No such file or directory")));
    if (file.status != RegularFile::Status::Read)
        throw AppError(RegularFile::openErrorMessage(fileName, file.reason));
    return decode(file.data);
}

} // namespace ReadmeFile
