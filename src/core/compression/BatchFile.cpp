/*
 * Builds a Windows batch file, first as a list of lines and then as bytes. Lines sets the caller's
 * folder, command and expected result into a fixed sequence, and Contents encodes that list.
 * Nothing here touches the disk.
 */
#include "compression/BatchFile.h"

namespace BatchFile
{

QString stars()
{
    return QString(30, u'*');
}

QString EscapedForEcho(const QString &text)
{
    // A percent sign is doubled and the other special characters get a caret: "50% & up" becomes
    // "50%% ^& up".
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'%')
            out += QStringLiteral("%%");
        else if (QStringLiteral("^&|<>()").contains(c))
            out += u'^' + QString(c);
        else
            out += c;
    }
    return out;
}

QStringList Lines(const Inputs &in)
{
    const QString starLine = QStringLiteral("echo ") + stars();
    // An empty drive still takes up its line, so the count stays at twenty. "if errorlevel 1"
    // holds for 1 and above and jumps past the report to ":clean".
    return {
        QStringLiteral("@echo off"),
        in.drive,
        QStringLiteral("cd \"") + in.toolsFolder + u'"',
        QStringLiteral("@echo on"),
        in.commandLine,
        QStringLiteral("@echo off"),
        QStringLiteral("if errorlevel 1 goto clean"),
        starLine,
        QStringLiteral("echo All Done!"),
        starLine,
        QStringLiteral("echo New file is ") + EscapedForEcho(in.expectedResult),
        QStringLiteral("echo Remember to move it to your game folder"),
        starLine,
        QStringLiteral("echo ScummVM Ravolt ") + in.versionText,
        starLine,
        QStringLiteral("goto end"),
        QStringLiteral(":clean"),
        QStringLiteral("echo Something went wrong!"),
        QStringLiteral(":end"),
        QStringLiteral("pause"),
    };
}

QByteArray Contents(const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data += line.toLocal8Bit() + "\r\n";
    return data;
}

} // namespace BatchFile
