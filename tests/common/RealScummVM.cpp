/*
 * Says where the installed ScummVM and its game data are; only the program is searched for, the
 * folders are fixed.
 */
#include "common/RealScummVM.h"

#include "platform/ProgramLocator.h"

namespace RealScummVM
{

QString program()
{
    return ProgramLocator::findInstalled(QStringLiteral("scummvm"));
}

QString skyData()
{
    return QStringLiteral("/usr/share/scummvm/beneath-a-steel-sky");
}

QString queenData()
{
    return QStringLiteral("/usr/share/scummvm/flight-of-the-amazon-queen");
}

} // namespace RealScummVM
