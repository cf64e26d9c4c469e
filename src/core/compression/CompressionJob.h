#pragma once

#include "compression/CompressionTools.h"
#include "compression/ToolCommand.h"

#include <QString>
#include <QStringList>

// One run of Go after the file is chosen: the batch file and the script
// that carries it out, the run, the result folder and the clean-up.
class CompressionJob
{
public:
    // programFolder ends with a separator; versionText is "1.4.0".
    CompressionJob(int tool, const CompressionTools::EncoderChoices &choices, const QString &chosenFile,
        const QString &programFolder, const QString &versionText);

    QString extension() const;
    QString expectedResult() const;
    QString resultFolder() const;
    const ToolCommand &command() const { return m_command; }

    // An earlier result in the tools folder, whatever its letter case.
    bool resultAlreadyThere() const;
    // The question asked before overwriting it.
    QString overwriteQuestion() const;

    QStringList batchLines() const;
    // Writes the batch file and its script, replacing older ones. Throws
    // AppError naming the file that could not be written.
    void writeFiles();
    // Carries out the script and waits for it; false when it could not be
    // started, also when this job did not write it (an older one is never
    // run).
    bool run() const;
    // Opens the result's folder when the result is there; says whether.
    bool openResultFolder() const;
    // Removes the leftovers, the batch file and the script; failures are
    // ignored.
    void cleanUp() const;

private:
    int m_tool;
    CompressionTools::Compressor m_compressor;
    QString m_chosenFile;
    QString m_programFolder;
    QString m_toolsFolder;
    QString m_versionText;
    ToolCommand m_command;
    bool m_written = false;
};
