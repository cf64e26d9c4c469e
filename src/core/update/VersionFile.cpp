#include "update/VersionFile.h"

#include "formats/TMemIniFile.h"
#include "formats/TextCodec.h"

namespace VersionFile
{

namespace
{
// More lines than any change log has; a hostile count cannot make the
// reader loop for ever.
constexpr int LineLimit = 10000;
} // namespace

Contents parse(QByteArrayView text)
{
    const TMemIniFile ini = TMemIniFile::fromText(text);
    Contents c;
    c.version = ini.readInteger("CurrentVersion", "Version", 0);
    c.changeNo = ini.readInteger("CurrentVersion", "Changeno", 0);
    const int last = qMin(c.changeNo, LineLimit);
    for (int i = 0; i <= last; ++i) {
        const QByteArray key = "Changelog" + QByteArray::number(i);
        c.changeLog += TextCodec::fromCatalogue(ini.readString("CurrentVersion", key, QByteArray()));
        c.changeLog += QLatin1Char('\r');
    }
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
