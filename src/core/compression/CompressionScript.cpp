/*
 * Writes the shell script that does the batch file's work and tidies its output for display.
 * Contents passes paths, options and messages through Quoted before they enter the script.
 * ShownOutput is separate and works on what the script printed.
 */
#include "compression/CompressionScript.h"

#include "compression/BatchFile.h"

#include <QRegularExpression>

namespace CompressionScript
{

namespace
{

QByteArray say(const QString &text)
{
    // The text is an argument of printf, not its format, so percent signs and backslashes in it
    // print as they are.
    return "printf '%s\\n' " + Quoted(text) + '\n';
}

} // namespace

QString ShownOutput(const QString &output)
{
    // Escape, "[", parameters, one final letter; a lone escape goes too.
    static const QRegularExpression control(QStringLiteral("\x1b(\\[[0-9;?]*[@-~])?"));
    QString text = output;
    text.remove(control);
    // Pairs go first; otherwise "a\r\n" would end in two new lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QByteArray Quoted(const QString &text)
{
    QByteArray quoted = text.toLocal8Bit();
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

QByteArray Contents(const Inputs &in)
{
    QByteArray run = Quoted(in.command.program);
    for (const QString &argument : in.command.arguments)
        run += ' ' + Quoted(argument);

    const QByteArray stars = say(BatchFile::stars());
    QByteArray s = "#!/bin/sh\n";
    // Encoders put into the tools folder come before installed ones.
    s += "PATH=" + Quoted(in.toolsFolder) + ":\"$PATH\"\nexport PATH\n";
    // If cd fails, the braces are skipped and its status reaches the test below. Otherwise the
    // tool's status does, so the tool must stay the last command in the group.
    s += "cd " + Quoted(in.toolsFolder) + " &&\n{\n";
    s += "    " + say(in.command.batchLine(in.chosenFile));
    s += "    " + run + "\n}\n";
    s += "if [ $? -ge 1 ]; then\n    " + say(QStringLiteral("Something went wrong!"));
    s += "else\n";
    for (const QByteArray &line :
        { stars, say(QStringLiteral("All Done!")), stars, say(QStringLiteral("New file is ") + in.expectedResult),
            say(QStringLiteral("Remember to move it to your game folder")), stars,
            say(QStringLiteral("ScummVM Ravolt ") + in.versionText), stars })
        s += "    " + line;
    s += "fi\n";
    // The pause, where someone can answer it at a terminal.
    s += "if [ -t 0 ]; then\n    printf '%s' 'Press Enter to continue . . . '\n    read reply\nfi\n";
    return s;
}

} // namespace CompressionScript
