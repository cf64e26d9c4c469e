#include "platform/CdDrives.h"

#include "platform/RegularFile.h"

namespace CdDrives
{

QStringList list()
{
    return listFromFile(QStringLiteral("/proc/sys/dev/cdrom/info"));
}

QStringList listFromFile(const QString &infoFile)
{
    const RegularFile::Contents file = RegularFile::read(infoFile);
    if (file.status != RegularFile::Status::Read)
        return {};
    const QByteArray &text = file.data;
    static const QByteArray label("drive name:");
    for (const QByteArray &line : text.split('\n')) {
        if (!line.startsWith(label))
            continue;
        QStringList drives;
        for (const QByteArray &name : line.mid(label.size()).simplified().split(' ')) {
            if (!name.isEmpty())
                drives += QString::fromLocal8Bit(name);
        }
        return drives;
    }
    return {};
}

} // namespace CdDrives
