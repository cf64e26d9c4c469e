#pragma once

#include <QString>

namespace Catalogue {

// ScummVMRavolt.ini in the launcher's folder.
QString catalogueFileName();

} // namespace Catalogue
