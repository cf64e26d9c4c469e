#include "catalogue/CatalogueFile.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QFile>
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

QByteArray builtInCatalogue()
{
    static const QByteArray text = [] {
        initCatalogueResource();
        QFile f(QStringLiteral(":/catalogue/ScummVMRavolt.ini"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("built-in catalogue missing");
        return f.readAll();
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

} // namespace Catalogue
