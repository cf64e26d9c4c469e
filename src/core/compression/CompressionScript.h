#pragma once

#include "compression/ToolCommand.h"

#include <QByteArray>
#include <QString>

// The batch file's lines as a POSIX shell script: the same folder, tool,
// report and pause. Every path, option and text is quoted as data, so
// nothing in a file or folder name runs.
namespace CompressionScript
{

struct Inputs {
    QString toolsFolder;
    ToolCommand command;
    QString chosenFile;
    QString expectedResult;
    QString versionText;
};

QByteArray Contents(const Inputs &inputs);

// The script's output as a text view shows it: line ends as new lines,
// a carriage return alone too, terminal control sequences left out.
QString ShownOutput(const QString &output);

// The text as one single-quoted shell word.
QByteArray Quoted(const QString &text);

} // namespace CompressionScript
