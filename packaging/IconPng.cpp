// Writes the program's pre-rendered icon rows (raw premultiplied RGBA, as
// the program itself reads them) as a PNG file for the desktop's icon theme.
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <size> <rows.rgba> <out.png>\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (size <= 0 || !in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const QByteArray rows = in.readAll();
    if (rows.size() != qsizetype(size) * size * 4) {
        std::fprintf(stderr, "%s does not hold %d by %d pixels\n", argv[2], size, size);
        return 1;
    }
    QImage image(size, size, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < size; ++y)
        std::memcpy(image.scanLine(y), rows.constData() + qsizetype(y) * size * 4, size_t(size) * 4);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
