#include "platform/CdDrives.h"

#include <QFile>

namespace CdDrives
{

QStringList list()
{
    return listFromFile(QStringLiteral("/proc/sys/dev/cdrom/info"));
}

QStringList listFromFile(const QString &infoFile)
{
    QFile file(infoFile);
    // Files under /proc report no size, so read to the end rather than by size.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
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
