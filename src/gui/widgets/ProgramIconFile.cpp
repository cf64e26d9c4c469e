/*
 * Reads the icon from the built-in resources, which are registered at the first call of either
 * function.
 */
#include "widgets/ProgramIconFile.h"

#include <QResource>

#include <cstring>

// Stays outside the namespace because Q_INIT_RESOURCE must not be used inside one.
static void initArtworkResource()
{
    Q_INIT_RESOURCE(artwork);
}

namespace ProgramIconFile
{

QString resourcePath()
{
    static const bool initialised = (initArtworkResource(), true);
    Q_UNUSED(initialised);
    return QStringLiteral(":/app/ravolt.png");
}

QImage pixels(int size)
{
    resourcePath();
    const QByteArray rows = QResource(QStringLiteral(":/app/ravolt%1.rgba").arg(size)).uncompressedData();
    // An absent resource gives empty data and fails here too; size 16 needs 16 * 16 * 4 = 1024
    // bytes. Size 0 is refused by itself, since 0 bytes would match it.
    if (size <= 0 || rows.size() != qsizetype(size) * size * 4)
        return QImage();
    QImage image(size, size, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < size; ++y)
        std::memcpy(image.scanLine(y), rows.constData() + qsizetype(y) * size * 4, size_t(size) * 4);
    return image;
}

} // namespace ProgramIconFile
