#pragma once

#include <QString>
#include <QStringList>

namespace FontFiles
{

// Installed font files that draw `family` with its own metrics under that
// name, for a system that does not offer the family itself (Debian ships
// Tahoma's in its Wine fonts package). Empty when there are none.
QStringList metricCompatible(const QString &family);

} // namespace FontFiles
