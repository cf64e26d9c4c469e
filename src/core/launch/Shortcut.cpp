/*
 * Turns a game list entry into a desktop shortcut: the properties are gathered and checked first,
 * then the icon file is supplied if needed, and the shortcut itself is written last.
 */
#include "launch/Shortcut.h"

#include "launch/RunGame.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QFileInfo>

QString LauncherIconFile()
{
    return Paths::launcherFile(QStringLiteral("ravolt.png"));
}

ShortcutProperties GameShortcutProperties(
    const QString &entryText, const QString &longname, const QStringList &arguments)
{
    ShortcutProperties p;
    p.name = entryText;
    p.description = longname;
    p.program = ScummVMProgramPath();
    p.arguments = arguments;
    p.workingFolder = Paths::launcherFolder();
    p.iconFile = LauncherIconFile();
    p.showMode = ScummVMShowMode();
    return p;
}

bool CreateGameShortcut(
    const QString &entryText, const QString &longname, const QStringList &arguments, const QByteArray &iconPng)
{
    const ShortcutProperties properties = GameShortcutProperties(entryText, longname, arguments);
    const QString desktop = Paths::desktopFolder();
    // Checked before the icon step, so a call that is bound to fail leaves no stray icon file
    // behind.
    if (properties.program.isEmpty() || DesktopShortcut::fileName(desktop, properties.name).isEmpty())
        return false;
    // An icon file already there is kept, whatever iconPng holds.
    if (!iconPng.isEmpty() && !QFileInfo::exists(properties.iconFile)) {
        try {
            // Never through a link of that name to somewhere else.
            AtomicFile::Options options;
            options.links = AtomicFile::Links::Replace;
            // The EIniFileError this can throw is an AppError, so it ends in the catch below and
            // the shortcut is still attempted.
            AtomicFile::write(properties.iconFile, iconPng, options);
        } catch (const AppError &) {
        }
    }
    return DesktopShortcut::write(desktop, properties);
}
