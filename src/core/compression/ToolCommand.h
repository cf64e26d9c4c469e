#pragma once

#include "compression/CompressionTools.h"

#include <QString>
#include <QStringList>

// How a tool is run with the window's choices, and what it leaves. The
// tools' own programs take the option string as it stands and write where
// the batch file expects; scummvm-tools 2.x has one program for all of
// them that reads some options differently and names its results by rules
// of its own, so the same choices are turned into the arguments it accepts
// there and its results are named as it really writes them.
struct ToolCommand {
    enum class Kind {
        OwnProgram,
        ToolsCli2,
    };
    Kind kind = Kind::OwnProgram;
    QString shownProgram; // bare, as the batch file shows it
    QString shownOptions;
    QString program; // what is started
    QStringList arguments; // the options, then the chosen file
    // The file the tool writes. The own programs' letter case is not
    // known, so theirs is matched without regard to it.
    QString result;
    // Temporary files the tool may leave in its working folder beyond the
    // eight every run removes.
    QStringList moreTemporaryFiles;

    // The batch file's command line: program, options and the chosen
    // file as one quoted argument.
    QString batchLine(const QString &chosenFile) const;
};

namespace ToolCommands
{

// The tool's own program (found at `programPath`) with exactly the option
// string's words; its result is where the batch file expects it.
ToolCommand ownProgram(int tool, const CompressionTools::EncoderChoices &choices, const QString &programPath,
    const QString &chosenFile, const QString &toolsFolder);

// scummvm-tools 2.x's program (found at `cliPath`): Simon's tool is
// compress_agos there, ABR takes its rate after "--abr", a "None" bitrate
// is left out, and flac's force flag is its own doing. The result's folder
// is passed with -o (a folder for the speech tools, a file for Simon's and
// SAGA's); it writes monster.* for every .sou file, Broken Sword 2's
// results keep the chosen name up to its last ".", SAGA's end in ".cmp".
// A failed run may leave tempfile.wav besides the eight temporary files.
ToolCommand toolsCli2(int tool, const CompressionTools::EncoderChoices &choices, const QString &cliPath,
    const QString &chosenFile, const QString &toolsFolder);

// The command for what is installed: the tool's own program in the tools
// folder or on the search path, else scummvm-tools 2.x's, else the bare
// program name (which then fails to start in the console).
ToolCommand forInstalledTools(
    int tool, const CompressionTools::EncoderChoices &choices, const QString &toolsFolder, const QString &chosenFile);

// The kind of command forInstalledTools gives for the tool.
ToolCommand::Kind installedKind(int tool, const QString &toolsFolder);

// The name of scummvm-tools 2.x's program.
QString toolsCliName();

} // namespace ToolCommands
