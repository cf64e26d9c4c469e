#pragma once

#include <QString>
#include <QStringList>

namespace ProgramVersion
{

// The four numbers of a program's version (major, minor, release, build),
// each in decimal without leading zeros. Empty when the program states no
// version. Gives up on a program that has not answered within the time.
QStringList versionNumbers(const QString &program, int timeoutMs = 5000);

} // namespace ProgramVersion
