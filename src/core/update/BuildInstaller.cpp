/*
 * Builds the installers' parameter texts and starts a downloaded installer once Authenticity
 * accepts it. install checks the program, removes the signature, and then either deletes the
 * program or makes it executable and starts it without waiting.
 */
#include "update/BuildInstaller.h"

#include "launch/CommandLine.h"
#include "platform/ProgramStarter.h"

#include <QFile>

namespace BuildInstaller
{

QString dailyBuildParameters(const QString &folder)
{
    // The quotes keep a folder with blanks in one word when splitParameters divides the text.
    return QStringLiteral(" /a /verysilent /dir=\"") + folder + QStringLiteral("\" /noicons");
}

QString stableBuildParameters(const QString &folder)
{
    return QStringLiteral(" /a /d") + folder + QStringLiteral(" /s");
}

QStringList splitParameters(const QString &text)
{
    // The same rule as the Other Options of a game's command line.
    return CommandLine::splitWords(text);
}

Outcome install(const QString &program, const QString &parameters, const QString &workingFolder,
    const QString &keysFile, const Authenticity::Expected &expected)
{
    const QString signature = program + QStringLiteral(".minisig");
    if (!QFile::exists(program)) {
        // Clears away a signature left without its program.
        QFile::remove(signature);
        return Outcome { Outcome::Missing, QString(), 0 };
    }
    const Authenticity::Verdict verdict = Authenticity::checkProgram(program, keysFile, expected);
    // Must follow the check, which reads this file; it goes whatever the verdict.
    QFile::remove(signature);
    if (!verdict.trusted) {
        QFile::remove(program);
        return Outcome { Outcome::Rejected, Authenticity::rejectedMessage(program, verdict), 0 };
    }
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ReadOwner | QFile::ExeOwner);
    const bool started = ProgramStarter::startDetachedIn(program, splitParameters(parameters), workingFolder);
    // The time is returned for StartFailed too, so callers must look at the kind before recording
    // it as installed.
    return Outcome { started ? Outcome::Started : Outcome::StartFailed, QString(), verdict.timestamp };
}

} // namespace BuildInstaller
