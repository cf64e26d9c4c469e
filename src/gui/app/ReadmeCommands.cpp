/*
 * Shows one of two readme texts in the caller's window and turns an AppError on the way into a
 * message box, so none reaches the calling menu.
 */
#include "app/gui/ReadmeCommands.h"

#include "app/LauncherReadme.h"
#include "app/ReadmeFile.h"
#include "app/gui/TReadMeFrm.h"
#include "platform/AppError.h"
#include "widgets/MessageBoxes.h"

#include <QString>

namespace ReadmeCommands
{

QString cannotCreateMessage()
{
    return QStringLiteral("Could not create Ravolt.txt \n"
                          "It is possible that you are running from a read-only location, like a cd");
}

void showScummVMReadme(TReadMeFrm &readme, QWidget *parent)
{
    try {
        readme.showFile(ReadmeFile::scummvmReadmeFile(), parent);
    } catch (const AppError &e) {
        MessageBoxes::error(parent, e.message());
    }
}

void showLauncherReadme(TReadMeFrm &readme, QWidget *parent)
{
    // Declared outside both tries because writing and showing fail differently: a failed write
    // gives the fixed text, a failed display the error's own message.
    QString path;
    try {
        path = LauncherReadme::writeLauncherReadme();
    } catch (const AppError &) {
        MessageBoxes::plain(parent, cannotCreateMessage());
        return;
    }
    try {
        readme.showFile(path, parent);
    } catch (const AppError &e) {
        MessageBoxes::error(parent, e.message());
    }
}

} // namespace ReadmeCommands
