#pragma once

#include "platform/ProgramStarter.h"

#include <QString>
#include <QStringList>

// What a desktop shortcut starts and how it is shown.
struct ShortcutProperties {
    QString name; // shown under the icon; also the file's name
    QString description; // the tool tip
    QString program;
    QStringList arguments;
    QString workingFolder;
    QString iconFile;
    ShowMode showMode = ShowMode::Minimized;
};

namespace DesktopShortcut
{

// The file a shortcut of this name has in the folder; empty when the name
// is not one valid file name here.
QString fileName(const QString &folder, const QString &name);

// Writes the shortcut into the folder, replacing one of the same name.
// False when the folder is missing, the name is not a valid file name, or
// the file could not be written; nothing is written then.
bool write(const QString &folder, const ShortcutProperties &properties);

} // namespace DesktopShortcut
