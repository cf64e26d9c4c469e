/*
 * Cuts an INI file down to the named sections before it is parsed. The whole file is read, its
 * byte order mark skipped and its lines walked with a flag that every section header sets anew;
 * the lines kept are then parsed by TMemIniFile::fromText.
 */
#include "launch/IniSections.h"

#include "platform/IniText.h"
#include "platform/TMemIniFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

TMemIniFile ReadIniSections(const QString &fileName, const QByteArrayList &names)
{
    QByteArray data;
    QFile file(fileName);
    if (!QFileInfo(fileName).isDir() && file.open(QIODevice::ReadOnly))
        data = file.readAll();
    const QByteArrayView body = QByteArrayView(data).sliced(IniText::bomLength(data));

    QByteArray kept;
    // Starting at false drops the lines before the first header. A section that occurs twice is
    // kept both times.
    bool keep = false;
    IniText::forEachLine(body, [&](QByteArrayView raw, qsizetype) {
        const QByteArrayView line = IniText::trimmed(raw);
        if (IniText::isSectionHeader(line)) {
            const QByteArrayView name = IniText::sectionName(line);
            keep = std::any_of(
                names.begin(), names.end(), [&](const QByteArray &n) { return IniText::equalsNoCase(name, n); });
        }
        if (keep) {
            kept += line;
            kept += '\n';
        }
    });
    return TMemIniFile::fromText(kept);
}
