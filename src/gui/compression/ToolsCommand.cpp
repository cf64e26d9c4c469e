/*
 * Decides whether the Tools window may open and holds the two longer messages shown on the way.
 * prepare looks for the folder first and then for the encoders, so the download is offered when
 * the folder is ready but an encoder is missing.
 */
#include "compression/gui/ToolsCommand.h"

#include "compression/ToolsPresence.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WindowOperations.h"

namespace ToolsCommand
{

QString toolsFolderMissingMessage()
{
    return QStringLiteral("Tools subfolder not found, click 'Daily Build' to update ScummVM. Daily Builds usually "
                          "come with the extra tools");
}

QString downloadOffer()
{
    return QStringLiteral("You appear to be missing one or more of the extra tools needed to encode files.\r"
                          "Would you like to download these now?");
}

bool prepare(QWidget *parent, const QString &toolsFolder, const Download &download)
{
    if (!ToolsPresence::toolsFolderReady(toolsFolder)) {
        MessageBoxes::plain(parent, toolsFolderMissingMessage());
        return false;
    }
    if (ToolsPresence::encodersPresent(toolsFolder))
        return true;
    const int answer = ConfirmWithButtonCaptions(parent, downloadOffer(), MessageBoxes::Kind::Confirmation,
        QMessageBox::Yes | QMessageBox::No, { QStringLiteral("Yes"), QStringLiteral("No") });
    // Any answer but 6 ends the command here, with no further message.
    if (answer != 6)
        return false;
    // The download's own completion starts the installer; the encoders are
    // not looked for again.
    if (download && download(ToolsPresence::extraToolsDownloadItem)) {
        MessageBoxes::plain(parent, QStringLiteral("Download completed successfully"));
        return true;
    }
    // Reached when the download reports failure and also when no download function was set: an
    // empty std::function must not be called.
    MessageBoxes::plain(parent, QStringLiteral("Error while downloading"));
    return false;
}

} // namespace ToolsCommand
