#pragma once

#include "compression/CompressionTools.h"

#include <QString>
#include <QStringList>

// What one compression run reads and leaves behind: everything follows
// from the tool, the compressor, the chosen file and the program's folder.
namespace CompressionFiles
{

// Folders and files of the program's folder (given with a trailing
// separator).
QString toolsFolder(const QString &programFolder);
QString batchFile(const QString &programFolder);
// The shell script that carries out the batch file's lines here.
QString scriptFile(const QString &programFolder);

// The chosen file's name up to its first "."; the whole name without one.
QString BaseName(const QString &chosenFile);

// Where the result is expected: beside the chosen file for tool 1, in the
// tools folder for the others.
QString ResultFolder(int tool, const QString &chosenFile, const QString &toolsFolder);
QString ExpectedResult(
    int tool, CompressionTools::Compressor compressor, const QString &chosenFile, const QString &toolsFolder);
// The earlier result that Go asks about overwriting: in the tools folder
// for every tool.
QString OverwriteCandidate(
    int tool, CompressionTools::Compressor compressor, const QString &chosenFile, const QString &toolsFolder);

// Removed after every run, failures ignored: tool 1's leftovers beside the
// chosen file, the tools' temporary files, then the batch file.
QStringList FilesDeletedAfterwards(
    int tool, const QString &chosenFile, const QString &toolsFolder, const QString &batchFile);

// The file itself when it exists, else a file of its folder whose name
// differs only in letter case (the tools write their results in lower
// case); empty when there is none.
QString FindIgnoringCase(const QString &fileName);

} // namespace CompressionFiles
