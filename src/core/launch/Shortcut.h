#pragma once

#include "platform/DesktopShortcut.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The launcher's icon file beside its executable; shortcuts show it.
QString LauncherIconFile();

// The shortcut that starts ScummVM on a game: named after the game list's
// entry text, described by the game's longname, with the shortcut form of
// the arguments, working in the launcher's folder.
ShortcutProperties GameShortcutProperties(
    const QString &entryText, const QString &longname, const QStringList &arguments);

// Writes that shortcut into the desktop folder, replacing an older one.
// Writes the icon file from iconPng first when it is missing (a launcher
// folder that cannot be written only costs the icon). False on failure.
bool CreateGameShortcut(
    const QString &entryText, const QString &longname, const QStringList &arguments, const QByteArray &iconPng = {});
