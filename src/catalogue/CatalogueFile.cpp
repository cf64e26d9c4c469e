#include "catalogue/CatalogueFile.h"

#include "platform/Paths.h"

namespace Catalogue {

QString catalogueFileName()
{
    return Paths::launcherFile(QStringLiteral("ScummVMRavolt.ini"));
}

} // namespace Catalogue
