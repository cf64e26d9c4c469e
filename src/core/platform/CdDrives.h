#pragma once

#include <QString>
#include <QStringList>

namespace CdDrives
{

// The optical drives of this computer, each by the name the user knows it
// by, in the system's order. Empty when there are none.
QStringList list();

// The same, read from the kernel's drive table in the given file (tests
// pass their own).
QStringList listFromFile(const QString &infoFile);

} // namespace CdDrives
