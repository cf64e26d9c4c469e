/*
 * Finds ScummVM's ini file by joining the folder from the inipath preference with the platform's
 * file name.
 */
#include "launch/ScummVMIni.h"

#include "app/Preferences.h"
#include "platform/Paths.h"

QString GetScummVMIniPath()
{
    return Paths::join(Preferences::text(Preferences::inipath), Paths::scummvmIniFileName());
}
