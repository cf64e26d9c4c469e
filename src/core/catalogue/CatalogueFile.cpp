#include "catalogue/CatalogueFile.h"

#include "formats/IniText.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

#include <QFileInfo>

// The resource lives in a static library, so it must be registered by hand.
static void initCatalogueResource()
{
    Q_INIT_RESOURCE(catalogue);
}

namespace Catalogue
{

QString catalogueFileName()
{
    return Paths::launcherFile(QStringLiteral("ScummVMRavolt.ini"));
}

QString backupFileName()
{
    return Paths::launcherFile(QStringLiteral("BACKUPScummVMRavolt.ini"));
}

QByteArray builtInCatalogue()
{
    static const QByteArray text = [] {
        initCatalogueResource();
        QByteArray data = RegularFile::readResource(QStringLiteral(":/catalogue/ScummVMRavolt.ini"));
        if (data.isEmpty())
            qFatal("built-in catalogue missing");
        return data;
    }();
    return text;
}

EnsureResult EnsureCatalogueFile()
{
    const QString path = catalogueFileName();
    const QFileInfo info(path);
    // A dangling link or a folder of that name counts as there: it is the
    // user's, and writing through or over it would not be ours to do.
    if (info.exists() || info.isSymLink())
        return EnsureResult::Existed;
    try {
        AtomicFile::write(path, builtInCatalogue());
    } catch (const EIniFileError &) {
        return EnsureResult::Failed;
    }
    return EnsureResult::Created;
}

QString TornCatalogueReason(QByteArrayView text)
{
    if (text.isEmpty())
        return QStringLiteral("it is empty");
    if (text.back() != '\n' && text.back() != '\r')
        return QStringLiteral("its last line is cut off");
    QString reason;
    IniText::forEachLine(text, [&reason](QByteArrayView raw, qsizetype) {
        const QByteArrayView line = IniText::trimmed(raw);
        if (reason.isEmpty() && line.startsWith('[') && !line.endsWith(']'))
            reason = QStringLiteral("a section header is cut off");
    });
    return reason;
}

} // namespace Catalogue
