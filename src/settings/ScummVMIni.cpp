/*
 * Joins the folder in the inipath preference with ScummVM's configuration file name.
 */
#include "settings/ScummVMIni.h"

#include "settings/Preferences.h"
#include "platform/Paths.h"

QString GetScummVMIniPath()
{
    return Paths::join(Preferences::text(Preferences::inipath), Paths::scummvmIniFileName());
}
