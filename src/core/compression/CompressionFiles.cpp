/*
 * Works out the paths of a compression run from the tool number, the compressor, the chosen file
 * and the program's folder. The functions keep no state and build on each other: a base name plus
 * an extension, joined to a folder, gives a result path. FindIgnoringCase is the one that looks at
 * the disk.
 */
#include "compression/CompressionFiles.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace CompressionFiles
{

QString toolsFolder(const QString &programFolder)
{
    return programFolder + QStringLiteral("tools");
}

QString batchFile(const QString &programFolder)
{
    return programFolder + QStringLiteral("SouCompress.bat");
}

QString scriptFile(const QString &programFolder)
{
    return programFolder + QStringLiteral("SouCompress.sh");
}

QString BaseName(const QString &chosenFile)
{
    const QString name = QFileInfo(chosenFile).fileName();
    // The first dot counts, not the last: "monster.v1.sou" gives "monster", and ".sou" gives an
    // empty name.
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString ResultFolder(int tool, const QString &chosenFile, const QString &toolsFolder)
{
    if (CompressionTools::tool(tool).resultBesideChosenFile)
        return QFileInfo(chosenFile).absolutePath();
    return toolsFolder;
}

QString ExpectedResult(
    int tool, CompressionTools::Compressor compressor, const QString &chosenFile, const QString &toolsFolder)
{
    return Paths::join(ResultFolder(tool, chosenFile, toolsFolder),
        BaseName(chosenFile) + CompressionTools::extension(tool, compressor));
}

QString OverwriteCandidate(
    int tool, CompressionTools::Compressor compressor, const QString &chosenFile, const QString &toolsFolder)
{
    // Differs from ExpectedResult just for tool 1, whose result is expected beside the chosen
    // file.
    return Paths::join(toolsFolder, BaseName(chosenFile) + CompressionTools::extension(tool, compressor));
}

QStringList FilesDeletedAfterwards(
    int tool, const QString &chosenFile, const QString &toolsFolder, const QString &batchFile)
{
    QStringList files;
    if (tool == CompressionTools::simonTool) {
        const QString folder = QFileInfo(chosenFile).absolutePath();
        files << Paths::join(folder, QStringLiteral("simon2.dat")) << Paths::join(folder, QStringLiteral("simon2.idx"));
    }
    for (const char *name : { "tempfile.raw", "tempfile.idx", "tempfile.mp3", "tempfile.ogg", "tempfile.fla",
             "tempfile.sb", "tempfile.tbl", "tempfile.dat" })
        files << Paths::join(toolsFolder, QString::fromLatin1(name));
    // The batch file goes last in the list. The script is not in it; CompressionJob::cleanUp
    // removes that itself.
    files << batchFile;
    return files;
}

QString FindIgnoringCase(const QString &fileName)
{
    const QFileInfo wanted(fileName);
    if (wanted.isFile())
        return fileName;
    // Compared by hand: a name filter would read "[" and "*" in the name.
    const QDir folder = wanted.absoluteDir();
    // Hidden and system files are listed too, so that a match among them is not missed. The first
    // match in the listing wins when several names differ only in case.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}

} // namespace CompressionFiles
