/*
 * Joins the folder preference and the fixed file name.
 */
#include "settings/ScummVMIni.h"

#include "platform/Paths.h"
#include "settings/Preferences.h"

QString GetScummVMIniPath()
{
    return Paths::join(Preferences::text(Preferences::inipath), Paths::scummvmIniFileName());
}
