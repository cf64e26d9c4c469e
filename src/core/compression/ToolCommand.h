#pragma once

#include "compression/CompressionTools.h"

#include <QString>
#include <QStringList>

// How a tool is run with the window's choices. The tools' own programs
// take the option string as it stands; scummvm-tools 2.x has one program
// for all of them that reads some options differently, so the same
// choices are turned into the arguments it accepts there.
struct ToolCommand {
    QString shownProgram; // bare, as the batch file shows it
    QString shownOptions;
    QString program; // what is started
    QStringList arguments; // the options, then the chosen file

    // The batch file's command line: program, options and the chosen
    // file as one quoted argument.
    QString batchLine(const QString &chosenFile) const;
};

namespace ToolCommands
{

// The tool's own program (found at `programPath`) with exactly the option
// string's words.
ToolCommand ownProgram(
    int tool, const CompressionTools::EncoderChoices &choices, const QString &programPath, const QString &chosenFile);

// scummvm-tools 2.x's program (found at `cliPath`): Simon's tool is
// compress_agos there, ABR takes its rate after "--abr" and only from 8
// to 160, a "None" bitrate is left out, and flac's force flag is its own
// doing. Simon's tool writes beside the chosen file by itself.
ToolCommand toolsCli2(
    int tool, const CompressionTools::EncoderChoices &choices, const QString &cliPath, const QString &chosenFile);

// The command for what is installed: the tool's own program in the tools
// folder or on the search path, else scummvm-tools 2.x's, else the bare
// program name (which then fails to start in the console).
ToolCommand forInstalledTools(
    int tool, const CompressionTools::EncoderChoices &choices, const QString &toolsFolder, const QString &chosenFile);

// The name of scummvm-tools 2.x's program.
QString toolsCliName();

} // namespace ToolCommands
