#pragma once

#include "compression/CompressionTools.h"
#include "compression/ToolCommand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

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

    // An earlier result the run would overwrite: the file the tool writes
    // (for the tools' own programs also the one the batch file looks for in
    // the tools folder, either in any letter case); empty when there is
    // none.
    QString earlierResult() const;
    bool resultAlreadyThere() const { return !earlierResult().isEmpty(); }
    // The question asked before overwriting it.
    QString overwriteQuestion() const;

    QStringList batchLines() const;
    // Writes the batch file and its script, replacing older ones. Throws
    // AppError naming the file that could not be written.
    void writeFiles();
    bool filesWritten() const { return m_written; }
    // Carries out the script and waits for it; false when it could not be
    // started, also when this job did not write it (an older one is never
    // run). With `output` it runs without a terminal and hands over what
    // it prints as it comes.
    bool run(const std::function<void(const QByteArray &)> &output = nullptr) const;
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
