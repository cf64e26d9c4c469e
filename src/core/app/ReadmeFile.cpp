/*
 * Picks, reads and decodes text files for display. scummvmReadmeFile only chooses a path; load
 * reads the file at a path, unpacks it when its name ends in ".gz" and hands the bytes to decode.
 * Read and unpacking failures leave load as AppError, while bytes that are not UTF-8 are no
 * failure and take the fallback encoding.
 */
#include "app/ReadmeFile.h"

#include "formats/TextCodec.h"
#include "launch/RunGame.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/ProgramLocator.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <zlib.h>

namespace ReadmeFile
{

namespace
{

// The whole of a gzip stream (several members included); empty when the
// data is not one.
QByteArray gunzip(const QByteArray &packed, bool *ok)
{
    z_stream z {};
    *ok = false;
    // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer; other data ends in an
    // error status.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return {};
    QByteArray out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    z.avail_in = uInt(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        // Input left after a member's end is taken as the next member. The reset keeps the input
        // position and gives Z_OK, which keeps the loop running.
        if (status == Z_STREAM_END && z.avail_in > 0)
            status = inflateReset(&z);
        if (status == Z_BUF_ERROR && z.avail_in == 0)
            break; // truncated
    }
    inflateEnd(&z);
    *ok = status == Z_STREAM_END;
    // After an error this still holds whatever was unpacked before it, so the caller has to go by
    // ok.
    return out;
}

} // namespace

QString scummvmReadmeFile()
{
    const QString own = Paths::launcherFile(QStringLiteral("Readme.txt"));
    const QString program = ScummVMProgramPath();
    if (program.isEmpty() || QFileInfo(program).absolutePath() == QFileInfo(own).absolutePath())
        return own;
    const QString installed = ProgramLocator::installedReadme(program);
    return installed.isEmpty() ? own : installed;
}

QString decode(QByteArrayView bytes)
{
    // Stateless makes a character cut off at the end count as an error at once, instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = TextCodec::fromCatalogue(bytes);
    // The pairs go first; otherwise the next step would turn each CR LF into two line breaks.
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
    QByteArray bytes = file.data;
    if (fileName.endsWith(QLatin1String(".gz"), Qt::CaseInsensitive)) {
        bool ok = false;
        bytes = gunzip(bytes, &ok);
        if (!ok)
            throw AppError(QStringLiteral("Cannot read file \"%1\". It is not a complete gzip file").arg(fileName));
    }
    return decode(bytes);
}

} // namespace ReadmeFile
