#include "app/JpegDecoder.h"

#include "platform/RegularFile.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <memory>

#include <jpeglib.h>

namespace JpegDecoder
{

namespace
{

// Everything the error path touches lives on the heap, so nothing the
// longjmp skips over has a destructor and no local is left indeterminate.
struct Context {
    jpeg_decompress_struct cinfo {};
    jpeg_error_mgr err {};
    jpeg_progress_mgr progress {};
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

Context *contextOf(j_common_ptr cinfo)
{
    return static_cast<Context *>(cinfo->client_data);
}

[[noreturn]] void fail(j_common_ptr cinfo)
{
    Context *ctx = contextOf(cinfo);
    cinfo->err->format_message(cinfo, ctx->message);
    std::longjmp(ctx->jump, 1);
}

// libjpeg only warns about corrupt or missing data (a truncated file gets
// a made-up end marker); for us any warning spoils the picture.
void emitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        fail(cinfo);
}

void checkScans(j_common_ptr cinfo)
{
    auto *d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->is_decompressor && d->input_scan_number > MaxScans) {
        std::snprintf(contextOf(cinfo)->message, JMSG_LENGTH_MAX, "too many scans (more than %d)", MaxScans);
        std::longjmp(contextOf(cinfo)->jump, 1);
    }
}

QString failure(const char *reason)
{
    return QStringLiteral("The JPEG picture cannot be read: %1").arg(QString::fromLatin1(reason));
}

// Returns an empty string on success. `image` stays null on failure.
QString decodeInto(Context *ctx, const unsigned char *bytes, unsigned long size, QImage *image)
{
    jpeg_decompress_struct *cinfo = &ctx->cinfo;
    cinfo->err = jpeg_std_error(&ctx->err);
    ctx->err.error_exit = [](j_common_ptr c) { fail(c); };
    ctx->err.emit_message = emitMessage;
    cinfo->client_data = ctx;

    if (setjmp(ctx->jump)) {
        jpeg_destroy_decompress(cinfo);
        *image = QImage();
        return failure(ctx->message);
    }

    jpeg_create_decompress(cinfo);
    ctx->progress.progress_monitor = checkScans;
    cinfo->progress = &ctx->progress;
    jpeg_mem_src(cinfo, bytes, size);
    jpeg_read_header(cinfo, TRUE);

    if (cinfo->image_width == 0 || cinfo->image_height == 0 || cinfo->image_width > unsigned(MaxSide)
        || cinfo->image_height > unsigned(MaxSide) || qint64(cinfo->image_width) * cinfo->image_height > MaxPixels) {
        std::snprintf(
            ctx->message, JMSG_LENGTH_MAX, "its size %ux%u is too large", cinfo->image_width, cinfo->image_height);
        std::longjmp(ctx->jump, 1);
    }
    if (cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK) {
        std::snprintf(ctx->message, JMSG_LENGTH_MAX, "CMYK pictures are not supported");
        std::longjmp(ctx->jump, 1);
    }
    cinfo->out_color_space = JCS_RGB;
    jpeg_start_decompress(cinfo);

    *image = QImage(int(cinfo->output_width), int(cinfo->output_height), QImage::Format_RGB888);
    if (image->isNull()) {
        std::snprintf(ctx->message, JMSG_LENGTH_MAX, "out of memory");
        std::longjmp(ctx->jump, 1);
    }
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = image->scanLine(int(cinfo->output_scanline));
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
            std::snprintf(ctx->message, JMSG_LENGTH_MAX, "the data ends early");
            std::longjmp(ctx->jump, 1);
        }
    }
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    return QString();
}

} // namespace

QImage decode(QByteArrayView data, QString *error)
{
    QString reason;
    QImage image;
    if (data.isEmpty()) {
        reason = failure("it is empty");
    } else {
        const auto ctx = std::make_unique<Context>();
        reason = decodeInto(ctx.get(), reinterpret_cast<const unsigned char *>(data.data()),
            static_cast<unsigned long>(data.size()), &image);
    }
    if (error)
        *error = reason;
    return reason.isEmpty() ? image : QImage();
}

QImage decodeFile(const QString &fileName, QString *error)
{
    // The shipped logo is built into the program.
    if (fileName.startsWith(QLatin1String(":/"))) {
        const QByteArray data = RegularFile::readResource(fileName);
        if (data.isEmpty() && error)
            *error = RegularFile::openErrorMessage(fileName, QStringLiteral("No such file or directory"));
        return data.isEmpty() ? QImage() : decode(data, error);
    }
    const RegularFile::Contents file = RegularFile::read(fileName);
    if (file.status != RegularFile::Status::Read) {
        if (error)
            *error = RegularFile::readErrorMessage(fileName, file);
        return QImage();
    }
    return decode(file.data, error);
}

} // namespace JpegDecoder
