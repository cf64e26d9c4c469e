#include "compression/CompressionJob.h"

#include "compression/BatchFile.h"
#include "compression/CompressionFiles.h"
#include "compression/CompressionScript.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopOpener.h"
#include "platform/ScriptRunner.h"

#include <QFile>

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

QString CompressionJob::extension() const
{
    return CompressionTools::extension(m_tool, m_compressor);
}

QString CompressionJob::expectedResult() const
{
    return CompressionFiles::ExpectedResult(m_tool, m_compressor, m_chosenFile, m_toolsFolder);
}

QString CompressionJob::resultFolder() const
{
    return CompressionFiles::ResultFolder(m_tool, m_chosenFile, m_toolsFolder);
}

bool CompressionJob::resultAlreadyThere() const
{
    return !CompressionFiles::FindIgnoringCase(
        CompressionFiles::OverwriteCandidate(m_tool, m_compressor, m_chosenFile, m_toolsFolder))
                .isEmpty();
}

QString CompressionJob::overwriteQuestion() const
{
    return QStringLiteral("A compressed ") + extension()
        + QStringLiteral(" file already exists in the tools folder, if you continue it will be overwritten.\r"
                         "Do you want to continue?");
}

QStringList CompressionJob::batchLines() const
{
    // No drive letters here: the line stays empty.
    return BatchFile::Lines(
        { QString(), m_toolsFolder, m_command.batchLine(m_chosenFile), expectedResult(), m_versionText });
}

void CompressionJob::writeFiles()
{
    m_written = false;
    AtomicFile::write(CompressionFiles::batchFile(m_programFolder), BatchFile::Contents(batchLines()));
    AtomicFile::write(CompressionFiles::scriptFile(m_programFolder),
        CompressionScript::Contents({ m_toolsFolder, m_command, m_chosenFile, expectedResult(), m_versionText }));
    m_written = true;
}

bool CompressionJob::run() const
{
    if (!m_written)
        return false;
    return ScriptRunner::runAndWait(CompressionFiles::scriptFile(m_programFolder), m_programFolder);
}

bool CompressionJob::openResultFolder() const
{
    if (CompressionFiles::FindIgnoringCase(expectedResult()).isEmpty())
        return false;
    DesktopOpener::openFile(resultFolder());
    return true;
}

void CompressionJob::cleanUp() const
{
    const QStringList files = CompressionFiles::FilesDeletedAfterwards(
        m_tool, m_chosenFile, m_toolsFolder, CompressionFiles::batchFile(m_programFolder));
    for (const QString &file : files)
        QFile::remove(file);
    QFile::remove(CompressionFiles::scriptFile(m_programFolder));
}
