/*
 * Answers a request for Tahoma, in any letter case, with those Wine font files that exist on disk;
 * other families get an empty list.
 */
#include "platform/FontFiles.h"

#include <QFileInfo>

namespace FontFiles
{

QStringList metricCompatible(const QString &family)
{
    if (family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) != 0)
        return {};
    QStringList files;
    for (const char *name : { "/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf" }) {
        if (QFileInfo(QString::fromLatin1(name)).isFile())
            files.append(QString::fromLatin1(name));
    }
    return files;
}

} // namespace FontFiles
