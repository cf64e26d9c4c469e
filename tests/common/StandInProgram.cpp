/*
 * Writes shell scripts that take the place of real programs and reads back what they were called
 * with. writeRecorder() and readRecord() share one format: the working folder, then the arguments,
 * each ended by a NUL, which no argument can contain.
 */
#include "common/StandInProgram.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace StandInProgram
{

namespace
{

QByteArray shellQuoted(const QString &text)
{
    QByteArray quoted = text.toLocal8Bit();
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

} // namespace

void writeScript(const QString &fileName, const QByteArray &body)
{
    TestSupport::writeFile(fileName, "#!/bin/sh\n" + body);
    QFile::setPermissions(fileName,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther);
}

void writeRecorder(const QString &fileName, const QString &recordFile, const QByteArray &versionLine)
{
    const QByteArray record = shellQuoted(recordFile);
    const QByteArray part = shellQuoted(recordFile + QStringLiteral(".part"));
    QByteArray body;
    // These calls exit before the recording step and so leave no record; with an empty version
    // line they are recorded like others.
    if (!versionLine.isEmpty()) {
        body += "if [ \"$1\" = --version ]; then printf '%s\\n' " + shellQuoted(QString::fromLocal8Bit(versionLine))
            + "; exit 0; fi\n";
        // A ScummVM asked about a folder's game, its devices or its saves
        // finds nothing.
        body += "case \"$1\" in --detect|--list-audio-devices|--list-saves) exit 0;; esac\n";
    }
    // The record is written under another name and then moved, so whoever waits for the file to
    // exist finds it complete.
    body += "{ printf '%s\\0' \"$(pwd)\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > " + part + "\nmv " + part
        + " " + record + "\n";
    writeScript(fileName, body);
}

QStringList readRecord(const QString &recordFile)
{
    QByteArray data = TestSupport::readFile(recordFile);
    QStringList words;
    // Only the last terminator goes, so an empty final argument survives: `/t`, NUL, NUL gives
    // `/t` and an empty word.
    if (data.endsWith('\0'))
        data.chop(1);
    else if (data.isEmpty())
        return words;
    for (const QByteArray &word : data.split('\0'))
        words += QString::fromLocal8Bit(word);
    return words;
}

bool laterProgramHasRun(const QString &folder)
{
    const QString done = QDir(folder).filePath(QStringLiteral("later-program.done"));
    // A file left by an earlier call would otherwise count as this run's.
    QFile::remove(done);
    if (!QProcess::startDetached(
            QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QStringLiteral(": > \"$0\""), done }, folder))
        return false;
    const bool ran = QTest::qWaitFor([&done] { return QFile::exists(done); }, 60000);
    QFile::remove(done);
    return ran;
}

} // namespace StandInProgram
