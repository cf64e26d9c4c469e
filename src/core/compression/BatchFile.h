#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// SouCompress.bat: the twenty lines that run a tool in a console, report
// the result and pause.
namespace BatchFile
{

struct Inputs {
    QString drive; // of the program's folder; empty where there are none
    QString toolsFolder;
    QString commandLine; // the tool's command as the console shows it
    QString expectedResult;
    QString versionText; // "1.4.0"
};

QStringList Lines(const Inputs &inputs);
// The lines, each ended by CR LF.
QByteArray Contents(const QStringList &lines);

// Text after "echo " that the command interpreter shows unchanged and
// that runs nothing.
QString EscapedForEcho(const QString &text);

// The line of 30 asterisks between the report's parts.
QString stars();

} // namespace BatchFile
