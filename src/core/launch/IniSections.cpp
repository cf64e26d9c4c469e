/*
 * Cuts a configuration file down to the sections asked for before any parsing: the raw lines are
 * scanned once, and just the kept text goes to TMemIniFile.
 */
#include "launch/IniSections.h"

#include "formats/IniText.h"
#include "formats/TMemIniFile.h"
#include "platform/RegularFile.h"

#include <algorithm>

TMemIniFile ReadIniSections(const QString &fileName, const QByteArrayList &names)
{
    const RegularFile::Contents file = RegularFile::read(fileName);
    if (file.status == RegularFile::Status::Unreadable)
        return TMemIniFile::unreadable(fileName, file.reason);
    const QByteArray &data = file.data;
    const QByteArrayView body = QByteArrayView(data).sliced(IniText::bomLength(data));

    QByteArray kept;
    bool keep = false;
    IniText::forEachLine(body, [&](QByteArrayView raw, qsizetype) {
        const QByteArrayView line = IniText::trimmed(raw);
        if (IniText::isSectionHeader(line)) {
            const QByteArrayView name = IniText::sectionName(line);
            keep = std::any_of(
                names.begin(), names.end(), [&](const QByteArray &n) { return IniText::equalsNoCase(name, n); });
        }
        // The header line passes here too, so a section that occurs twice is kept twice. Lines
        // before the first header are dropped, since keep starts out false.
        if (keep) {
            kept += line;
            kept += '\n';
        }
    });
    return TMemIniFile::fromText(kept);
}
