/*
 * Tells whether there is a folder to run the tools in and whether the encoders can be found. Both
 * answers lean on ProgramLocator's search, where an empty result counts as not found.
 */
#include "compression/ToolsPresence.h"

#include "compression/CompressionTools.h"
#include "compression/ToolCommand.h"
#include "platform/Paths.h"
#include "platform/ProgramLocator.h"

#include <QDir>
#include <QFileInfo>

namespace ToolsPresence
{

namespace
{

bool present(const QString &toolsFolder, const QString &program)
{
    return QFileInfo(Paths::join(toolsFolder, program)).isExecutable()
        || !ProgramLocator::findInstalled(program).isEmpty();
}

bool toolsInstalled()
{
    if (!ProgramLocator::findInstalled(ToolCommands::toolsCliName()).isEmpty())
        return true;
    for (int i = 0; i < CompressionTools::toolCount; ++i) {
        if (!ProgramLocator::findInstalled(CompressionTools::tool(i).program).isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool toolsFolderReady(const QString &toolsFolder)
{
    if (QFileInfo(toolsFolder).isDir())
        return true;
    // The search comes first, so a system without the tools gets no folder made for it. mkpath
    // also makes missing parent folders, and when it fails the answer is false.
    return toolsInstalled() && QDir().mkpath(toolsFolder);
}

bool encodersPresent(const QString &toolsFolder)
{
    for (const char *encoder : { "lame", "oggenc", "flac" }) {
        if (!present(toolsFolder, QString::fromLatin1(encoder)))
            return false;
    }
    return true;
}

} // namespace ToolsPresence
