#pragma once

#include "common/TestSupport.h"

#include <QString>

// The interpreter and free game from Debian's packages that the
// integration tests drive.
namespace RealScummVM
{

// The installed scummvm, found the way the launcher finds it; empty if none.
QString program();
// The data folder of Beneath a Steel Sky.
QString skyData();
// The data folder of Flight of the Amazon Queen.
QString queenData();

} // namespace RealScummVM
