// The JPEG decoder: any bytes give a whole picture within the size limits,
// or a null picture with a reason; never a crash.
#include "app/JpegDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const QImage image
        = JpegDecoder::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (image.isNull() == error.isEmpty())
        std::abort();
    if (!image.isNull()) {
        if (image.format() != QImage::Format_RGB888 || image.width() > JpegDecoder::MaxSide
            || image.height() > JpegDecoder::MaxSide)
            std::abort();
        // Touch the last pixel so that a short buffer shows up under ASan.
        volatile uchar last = image.constScanLine(image.height() - 1)[image.width() * 3 - 1];
        (void)last;
    }
    return 0;
}
