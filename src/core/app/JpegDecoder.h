#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// Decodes JPEG pictures with libjpeg. A picture is decoded whole or not at
// all: corrupt, truncated or oversized data gives a null image and the
// reason, never a half-drawn picture.
namespace JpegDecoder
{

// Larger pictures are refused before any pixel memory is taken.
inline constexpr int MaxSide = 16384;
inline constexpr qint64 MaxPixels = qint64(32) * 1024 * 1024;
// Progressive pictures with more scans than this are refused: a few
// hundred bytes can otherwise keep the decoder busy for minutes.
inline constexpr int MaxScans = 500;

// The picture as QImage::Format_RGB888, or a null image with *error set.
QImage decode(QByteArrayView data, QString *error = nullptr);

// The same for a file (resources included); a file that cannot be read is
// a failure like any other.
QImage decodeFile(const QString &fileName, QString *error = nullptr);

} // namespace JpegDecoder
