/*
 * Carries one compression run from the chosen file to the clean-up. The constructor settles which
 * program runs and where its result goes, and the other methods read that stored command. A caller
 * asks about an earlier result, calls writeFiles, then run, then openResultFolder and finally
 * cleanUp. The batch file is written beside the shell script, but the script is what runs.
 */
#include "compression/CompressionJob.h"

#include "compression/BatchFile.h"
#include "compression/CompressionFiles.h"
#include "compression/CompressionScript.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopOpener.h"
#include "platform/Paths.h"
#include "platform/ScriptRunner.h"

#include <QFile>
#include <QFileInfo>

// Members are initialised in the order the class declares them, so m_toolsFolder must stay
// declared before m_command, which is built from it. Programs installed later do not change this
// job's command.
CompressionJob::CompressionJob(int tool, const CompressionTools::EncoderChoices &choices, const QString &chosenFile,
    const QString &programFolder, const QString &versionText)
    : m_tool(tool)
    , m_compressor(choices.compressor)
    , m_chosenFile(chosenFile)
    , m_programFolder(programFolder)
    , m_toolsFolder(CompressionFiles::toolsFolder(programFolder))
    , m_versionText(versionText)
    , m_command(ToolCommands::forInstalledTools(tool, choices, m_toolsFolder, chosenFile))
{
}

namespace
{

bool ownProgram(const ToolCommand &command)
{
    return command.kind == ToolCommand::Kind::OwnProgram;
}

} // namespace

QString CompressionJob::extension() const
{
    if (ownProgram(m_command))
        return CompressionTools::extension(m_tool, m_compressor);
    // The scummvm-tools result can have an extension outside the compressor table, such as ".cmp"
    // for tool 2, so it is read from the result's name.
    return u'.' + QFileInfo(m_command.result).suffix();
}

QString CompressionJob::expectedResult() const
{
    return m_command.result;
}

QString CompressionJob::resultFolder() const
{
    return QFileInfo(m_command.result).absolutePath();
}

QString CompressionJob::earlierResult() const
{
    if (!ownProgram(m_command))
        return QFileInfo::exists(m_command.result) ? m_command.result : QString();
    // For tool 1 these are two different places, beside the chosen file and in the tools folder.
    // For the other tools both entries name the same file.
    for (const QString &file :
        { m_command.result, CompressionFiles::OverwriteCandidate(m_tool, m_compressor, m_chosenFile, m_toolsFolder) }) {
        const QString found = CompressionFiles::FindIgnoringCase(file);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString CompressionJob::overwriteQuestion() const
{
    // Named by the folder it is really in when that is not the tools folder.
    const QString earlier = earlierResult();
    // With no earlier result the folder of the coming one is named, so the question still reads
    // whole.
    const QString folder = QFileInfo(earlier.isEmpty() ? m_command.result : earlier).absolutePath();
    const QString where
        = folder == QFileInfo(m_toolsFolder).absoluteFilePath() ? QStringLiteral("the tools folder") : folder;
    return QStringLiteral("A compressed ") + extension() + QStringLiteral(" file already exists in ") + where
        + QStringLiteral(", if you continue it will be overwritten.\rDo you want to continue?");
}

QStringList CompressionJob::batchLines() const
{
    // No drive letters here: the line stays empty.
    return BatchFile::Lines(
        { QString(), m_toolsFolder, m_command.batchLine(m_chosenFile), expectedResult(), m_versionText });
}

void CompressionJob::writeFiles()
{
    // Cleared first: if either write throws, the flag stays false and run refuses to start a
    // script left from before.
    m_written = false;
    AtomicFile::write(CompressionFiles::batchFile(m_programFolder), BatchFile::Contents(batchLines()));
    AtomicFile::write(CompressionFiles::scriptFile(m_programFolder),
        CompressionScript::Contents({ m_toolsFolder, m_command, m_chosenFile, expectedResult(), m_versionText }));
    m_written = true;
}

bool CompressionJob::run(const std::function<void(const QByteArray &)> &output) const
{
    if (!m_written)
        return false;
    const QString script = CompressionFiles::scriptFile(m_programFolder);
    // An empty function object counts as false, so a call without an argument takes the waiting
    // branch below.
    if (output)
        return ScriptRunner::runReading(script, m_programFolder, output);
    return ScriptRunner::runAndWait(script, m_programFolder);
}

bool CompressionJob::openResultFolder() const
{
    // The letter case is ignored only for the tools' own programs, the same split as in
    // earlierResult.
    const bool there = ownProgram(m_command) ? !CompressionFiles::FindIgnoringCase(m_command.result).isEmpty()
                                             : QFileInfo(m_command.result).isFile();
    if (!there)
        return false;
    DesktopOpener::openFile(resultFolder());
    return true;
}

void CompressionJob::cleanUp() const
{
    const QStringList files = CompressionFiles::FilesDeletedAfterwards(
        m_tool, m_chosenFile, m_toolsFolder, CompressionFiles::batchFile(m_programFolder));
    // Many of these files will not exist after a given run; remove then just returns false, which
    // is not looked at.
    for (const QString &file : files)
        QFile::remove(file);
    for (const QString &name : m_command.moreTemporaryFiles)
        QFile::remove(Paths::join(m_toolsFolder, name));
    QFile::remove(CompressionFiles::scriptFile(m_programFolder));
}
