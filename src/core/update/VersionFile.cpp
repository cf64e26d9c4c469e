#include "update/VersionFile.h"

#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"

namespace VersionFile
{

namespace
{
// What the Confirm box shows of the change log, so that it always fits a
// screen whatever the file holds: its first lines, each cut short.
constexpr int ShownLines = 20;
constexpr int ShownLineLength = 60;

QString shortened(QString line)
{
    if (line.size() > ShownLineLength) {
        line.truncate(ShownLineLength);
        line += QChar(0x2026);
    }
    return line;
}
} // namespace

Contents parse(QByteArrayView text)
{
    const TMemIniFile ini = TMemIniFile::fromText(text);
    Contents c;
    c.version = ini.readInteger("CurrentVersion", "Version", 0);
    c.changeNo = ini.readInteger("CurrentVersion", "Changeno", 0);
    const int last = qMin(c.changeNo, ShownLines - 1);
    for (int i = 0; i <= last; ++i) {
        const QByteArray key = "Changelog" + QByteArray::number(i);
        c.changeLog += shortened(TextCodec::fromCatalogue(ini.readString("CurrentVersion", key, QByteArray())));
        c.changeLog += QLatin1Char('\r');
    }
    if (c.changeNo > last)
        c.changeLog += QString(QChar(0x2026)) + QLatin1Char('\r');
    return c;
}

bool isNewer(const Contents &contents, int runningVersion)
{
    return contents.version > runningVersion;
}

QString newVersionQuestion(const Contents &contents)
{
    return QStringLiteral("A new version is available, visit the Ravolt site to get it?\rNew in this version - ")
        + contents.changeLog;
}

} // namespace VersionFile
