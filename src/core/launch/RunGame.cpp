/*
 * Finds the ScummVM program, checks that a game can be run, and starts it either detached or
 * watched for an early end. The program path is looked up anew for each check and start, so a
 * program installed or removed meanwhile is noticed. The other functions judge the version number
 * and word the messages for the user.
 */
#include "launch/RunGame.h"

#include "catalogue/GameTarget.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/ProgramLocator.h"
#include "platform/ProgramVersion.h"
#include "settings/Preferences.h"

#include <QFileInfo>

namespace
{

const QString ProgramName = QStringLiteral("scummvm");

} // namespace

// An executable beside the launcher takes precedence over an installed one; the result is empty
// when neither is found.
QString ScummVMProgramPath()
{
    const QFileInfo own(Paths::launcherFile(ProgramName));
    if (own.isFile() && own.isExecutable())
        return own.absoluteFilePath();
    return ProgramLocator::findInstalled(ProgramName);
}

// The first failed check gives the message, and an empty text means the game may run. The program
// lookup comes last, as it goes to the disk.
QString CheckRunInputs(bool gameSelected, const QString &pathText)
{
    if (!gameSelected)
        return QStringLiteral("No game selected");
    if (pathText.isEmpty())
        return QStringLiteral("No path selected");
    if (ScummVMProgramPath().isEmpty())
        return QStringLiteral("ScummVM.exe not found. Make sure it is located in the same folder as this program, or "
                              "click 'Daily Build' to automatically download and unpack the latest daily build to "
                              "the current folder.");
    return {};
}

QString CheckRunInputs(bool gameSelected, const QString &pathText, const QString &target)
{
    const QString check = CheckRunInputs(gameSelected, pathText);
    return check.isEmpty() ? Catalogue::CheckGameTarget(target) : check;
}

// Joins the numbers without separators and reads them as one integer: "2", "9", "1" give 291. Text
// that is not a number, or one too large for int, throws like a missing version does.
int ScummVMVersionNumber(const QStringList &versionNumbers)
{
    if (versionNumbers.isEmpty())
        throw AppError(QStringLiteral("File contains no version information"));
    const QString digits = versionNumbers.join(QString());
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return number;
}

int GetScummVMVersion()
{
    const QString program = ScummVMProgramPath();
    return ScummVMVersionNumber(program.isEmpty() ? QStringList() : ProgramVersion::versionNumbers(program));
}

QString OldVersionMessage(int version)
{
    if (version >= OldScummVMVersion)
        return {};
    QString site = Preferences::text(Preferences::ravoltsite);
    while (site.endsWith(u'/'))
        site.chop(1);
    // The integer has lost its leading zero, so the text puts one back: "0", "9", "1" became 91
    // and is shown as 091.
    return QStringLiteral("Really old version of ScummVM detected (0") + QString::number(version)
        + QStringLiteral("). Either click 'Daily Build' to get the newest version or download the ancient version "
                         "1.3.2 of ScummVM Ravolt from ")
        + site + QStringLiteral("/files/ScummVMRavolt1.3.2.zip");
}

ShowMode ScummVMShowMode()
{
    return Preferences::isOne(Preferences::hideconsolewindow) ? ShowMode::Hidden : ShowMode::Minimized;
}

// Does nothing when there is no program, so CheckRunInputs has to report that beforehand.
void StartScummVM(const QStringList &arguments, ShowMode showMode)
{
    const QString program = ScummVMProgramPath();
    if (!program.isEmpty())
        ProgramStarter::startDetached(program, arguments, showMode);
}

// Callers must expect a null result when no program is found.
WatchedProgram *StartWatchedScummVM(const QStringList &arguments, ShowMode showMode, QObject *parent)
{
    const QString program = ScummVMProgramPath();
    if (program.isEmpty())
        return nullptr;
    return ProgramStarter::startWatched(program, arguments, showMode, EarlyEndWatchMs, parent);
}

QString EarlyEndMessage(int exitStatus, const QByteArray &output)
{
    constexpr int shownLines = 5;
    QStringList lines;
    for (const QByteArray &raw : output.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        // What ScummVM prints after an error only points at its help.
        if (line.isEmpty() || line.startsWith(QLatin1String("Usage: ")) || line.startsWith(QLatin1String("Try '")))
            continue;
        lines.append(line);
    }
    QString message = QStringLiteral("ScummVM ended at once (exit status %1).").arg(exitStatus);
    // Shows the last five lines kept: of 8 the first 3 are skipped, and with 3 the start is held
    // at 0.
    if (!lines.isEmpty())
        message += QLatin1Char('\n') + lines.mid(qMax<qsizetype>(0, lines.size() - shownLines)).join(QLatin1Char('\n'));
    return message;
}
