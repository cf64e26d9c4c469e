/*
 * Decides which program does the compressing and builds its command in two forms. The shown form
 * is text for the batch line and the console, while program and arguments form the list that the
 * script quotes word by word. forInstalledTools looks for a program and passes it to ownProgram or
 * toolsCli2, which differ in option style, output naming and leftovers. Both forms must be kept in
 * step, or the console would show something other than what runs.
 */
#include "compression/ToolCommand.h"

#include "compression/CompressionFiles.h"
#include "platform/Paths.h"
#include "platform/ProgramLocator.h"

#include <QFileInfo>

#include <utility>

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

constexpr int souTool = 0;
constexpr int sagaTool = 2;

QStringList words(const QString &text)
{
    // Splits at spaces alone, so quotes in the Flac field do not hold words together. Skipping
    // empty parts drops the trailing space that an empty field leaves.
    return text.split(u' ', Qt::SkipEmptyParts);
}

QString cliToolName(int tool)
{
    // scummvm-tools knows this tool under another name; the others keep the name of their own
    // program.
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
        // The VBR options are the same for both kinds of program. For ABR the rate follows "--abr"
        // directly here, "--abr 256", where the own programs get "--abr -b 256".
        if (c.mode == Mp3Mode::Vbr)
            return words(CompressionTools::GetEncoderOptions(c));
        // The rate as chosen: the tool itself refuses one it cannot use.
        options << QStringLiteral("--mp3") << QStringLiteral("--abr") << QString::number(c.abrBitrate)
                << QStringLiteral("-q") << c.mpegQuality;
        return options;
    case Compressor::Vorbis:
        options << QStringLiteral("--vorbis");
        // "None" is a list entry, not a value for the program, so the option is left out
        // altogether. The Vorbis defaults shrink to "--vorbis -q 3".
        if (c.vbrMin != none)
            options << QStringLiteral("-m") << c.vbrMin;
        if (c.vbrMax != none)
            options << QStringLiteral("-M") << c.vbrMax;
        options << QStringLiteral("-q") << c.vbrQuality;
        return options;
    case Compressor::Flac:
        options << QStringLiteral("--flac");
        for (const QString &w : words(c.flacOptions)) {
            // Drops the force option as a whole word: "--best -b 1152 -f" leaves "--best -b 1152".
            if (w != QStringLiteral("-f") && w != QStringLiteral("--force"))
                options << w;
        }
        return options;
    }
    return options;
}

// What the tool writes, and what it is told with -o to get there.
struct CliOutput {
    // A folder for tools 0 and 3, the result file itself for tools 1 and 2.
    QString target; // after -o
    QString result;
};

CliOutput cliOutput(int tool, Compressor compressor, const QString &chosenFile, const QString &toolsFolder)
{
    const QString extension = CompressionTools::extension(tool, compressor);
    const QFileInfo chosen(chosenFile);
    if (tool == souTool) {
        // The speech tool names its result after the game's usual file.
        return { toolsFolder, Paths::join(toolsFolder, QStringLiteral("monster") + extension) };
    }
    if (tool == CompressionTools::simonTool) {
        const QString file = CompressionFiles::ExpectedResult(tool, compressor, chosenFile, toolsFolder);
        return { file, file };
    }
    if (tool == sagaTool) {
        // completeBaseName cuts at the last dot, unlike BaseName: "voices.v2.rsc" gives
        // "voices.v2.cmp" here, while the own program's result would start with "voices" alone.
        const QString file = Paths::join(toolsFolder, chosen.completeBaseName() + QStringLiteral(".cmp"));
        return { file, file };
    }
    return { toolsFolder, Paths::join(toolsFolder, chosen.completeBaseName() + extension) };
}

} // namespace

ToolCommand ownProgram(int tool, const EncoderChoices &choices, const QString &programPath, const QString &chosenFile,
    const QString &toolsFolder)
{
    ToolCommand command;
    command.kind = ToolCommand::Kind::OwnProgram;
    command.shownProgram = CompressionTools::tool(tool).program;
    command.shownOptions = CompressionTools::GetEncoderOptions(choices);
    command.program = programPath;
    // The chosen file is added after the split, so spaces in its path do not break it into several
    // arguments.
    command.arguments = words(command.shownOptions) << chosenFile;
    command.result = CompressionFiles::ExpectedResult(tool, choices.compressor, chosenFile, toolsFolder);
    return command;
}

ToolCommand toolsCli2(int tool, const EncoderChoices &choices, const QString &cliPath, const QString &chosenFile,
    const QString &toolsFolder)
{
    ToolCommand command;
    command.kind = ToolCommand::Kind::ToolsCli2;
    command.shownProgram = toolsCliName() + QStringLiteral(" --tool ") + cliToolName(tool);
    command.program = cliPath;
    const QStringList options = cliOptions(choices);
    const CliOutput output = cliOutput(tool, choices.compressor, chosenFile, toolsFolder);
    // The quotes around the target belong to the shown text only. In the arguments it stands bare,
    // as the script adds its own quoting.
    command.shownOptions = options.join(u' ') + QStringLiteral(" -o \"") + output.target + u'"';
    command.arguments = QStringList { QStringLiteral("--tool"), cliToolName(tool) } + options;
    command.arguments << QStringLiteral("-o") << output.target << chosenFile;
    command.result = output.result;
    // Left in the tools folder by this kind of program; CompressionJob::cleanUp removes it along
    // with the shared list.
    command.moreTemporaryFiles = { QStringLiteral("tempfile.wav") };
    return command;
}

namespace
{

// The program that runs the tool, and which kind it is.
std::pair<QString, ToolCommand::Kind> installedProgram(int tool, const QString &toolsFolder)
{
    // The order of the search is the order of preference: the tools folder, then the tool's own
    // program installed elsewhere, then scummvm-tools.
    const QString own = CompressionTools::tool(tool).program;
    const QString inToolsFolder = Paths::join(toolsFolder, own);
    if (QFileInfo(inToolsFolder).isExecutable())
        return { inToolsFolder, ToolCommand::Kind::OwnProgram };
    const QString installed = ProgramLocator::findInstalled(own);
    if (!installed.isEmpty())
        return { installed, ToolCommand::Kind::OwnProgram };
    const QString cli = ProgramLocator::findInstalled(toolsCliName());
    if (!cli.isEmpty())
        return { cli, ToolCommand::Kind::ToolsCli2 };
    // Nothing was found, so the bare name is returned. The script then fails to start it and
    // reports that something went wrong, and callers need no separate case.
    return { own, ToolCommand::Kind::OwnProgram };
}

} // namespace

ToolCommand forInstalledTools(
    int tool, const EncoderChoices &choices, const QString &toolsFolder, const QString &chosenFile)
{
    const auto [program, kind] = installedProgram(tool, toolsFolder);
    if (kind == ToolCommand::Kind::ToolsCli2)
        return toolsCli2(tool, choices, program, chosenFile, toolsFolder);
    return ownProgram(tool, choices, program, chosenFile, toolsFolder);
}

ToolCommand::Kind installedKind(int tool, const QString &toolsFolder)
{
    // Uses the same search as forInstalledTools, so the ABR offer and the later command agree as
    // long as the installed programs stay the same.
    return installedProgram(tool, toolsFolder).second;
}

QString toolsCliName()
{
    return QStringLiteral("scummvm-tools-cli");
}

} // namespace ToolCommands
