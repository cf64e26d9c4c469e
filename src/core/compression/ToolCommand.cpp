#include "compression/ToolCommand.h"

#include "platform/Paths.h"
#include "platform/ProgramLocator.h"

#include <QFileInfo>

#include <algorithm>

using CompressionTools::Compressor;
using CompressionTools::EncoderChoices;
using CompressionTools::Mp3Mode;

QString ToolCommand::batchLine(const QString &chosenFile) const
{
    return shownProgram + u' ' + shownOptions + QStringLiteral(" \"") + chosenFile + u'"';
}

namespace ToolCommands
{

namespace
{

QStringList words(const QString &text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

QString cliToolName(int tool)
{
    if (tool == CompressionTools::simonTool)
        return QStringLiteral("compress_agos");
    return CompressionTools::tool(tool).program;
}

QStringList cliOptions(const EncoderChoices &c)
{
    const QString none = QStringLiteral("None");
    QStringList options;
    switch (c.compressor) {
    case Compressor::Mp3:
        if (c.mode == Mp3Mode::Vbr)
            return words(CompressionTools::GetEncoderOptions(c));
        options << QStringLiteral("--mp3") << QStringLiteral("--abr")
                << QString::number(std::clamp(c.abrBitrate, 8, 160)) << QStringLiteral("-q") << c.mpegQuality;
        return options;
    case Compressor::Vorbis:
        options << QStringLiteral("--vorbis");
        if (c.vbrMin != none)
            options << QStringLiteral("-m") << c.vbrMin;
        if (c.vbrMax != none)
            options << QStringLiteral("-M") << c.vbrMax;
        options << QStringLiteral("-q") << c.vbrQuality;
        return options;
    case Compressor::Flac:
        options << QStringLiteral("--flac");
        for (const QString &w : words(c.flacOptions)) {
            if (w != QStringLiteral("-f") && w != QStringLiteral("--force"))
                options << w;
        }
        return options;
    }
    return options;
}

} // namespace

ToolCommand ownProgram(int tool, const EncoderChoices &choices, const QString &programPath, const QString &chosenFile)
{
    ToolCommand command;
    command.shownProgram = CompressionTools::tool(tool).program;
    command.shownOptions = CompressionTools::GetEncoderOptions(choices);
    command.program = programPath;
    command.arguments = words(command.shownOptions) << chosenFile;
    return command;
}

ToolCommand toolsCli2(int tool, const EncoderChoices &choices, const QString &cliPath, const QString &chosenFile)
{
    ToolCommand command;
    command.shownProgram = toolsCliName() + QStringLiteral(" --tool ") + cliToolName(tool);
    command.program = cliPath;
    QStringList options = cliOptions(choices);
    command.shownOptions = options.join(u' ');
    command.arguments = QStringList { QStringLiteral("--tool"), cliToolName(tool) } + options;
    command.arguments << chosenFile;
    return command;
}

ToolCommand forInstalledTools(
    int tool, const EncoderChoices &choices, const QString &toolsFolder, const QString &chosenFile)
{
    const QString own = CompressionTools::tool(tool).program;
    const QString inToolsFolder = Paths::join(toolsFolder, own);
    if (QFileInfo(inToolsFolder).isExecutable())
        return ownProgram(tool, choices, inToolsFolder, chosenFile);
    const QString installed = ProgramLocator::findInstalled(own);
    if (!installed.isEmpty())
        return ownProgram(tool, choices, installed, chosenFile);
    const QString cli = ProgramLocator::findInstalled(toolsCliName());
    if (!cli.isEmpty())
        return toolsCli2(tool, choices, cli, chosenFile);
    return ownProgram(tool, choices, own, chosenFile);
}

QString toolsCliName()
{
    return QStringLiteral("scummvm-tools-cli");
}

} // namespace ToolCommands
