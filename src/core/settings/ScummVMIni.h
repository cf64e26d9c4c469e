#pragma once

#include <QString>

// The full path of ScummVM's configuration file: the folder of the
// preference inipath (or the system's configuration folder when it is
// absent), a separator and the file name. Asked anew for every read and
// write, so a change of the preference counts at once.
QString GetScummVMIniPath();
