/*
 * Builds installer parameters as one text and starts an installer after Authenticity has accepted
 * it. install splits the text into words, because ProgramStarter takes separate arguments, and
 * reports the result as an Outcome.
 */
#include "update/BuildInstaller.h"

#include "platform/ProgramStarter.h"

#include <QFile>

namespace BuildInstaller
{

QString dailyBuildParameters(const QString &folder)
{
    return QStringLiteral(" /a /verysilent /dir=\"") + folder + QStringLiteral("\" /noicons");
}

QString stableBuildParameters(const QString &folder)
{
    return QStringLiteral(" /a /d") + folder + QStringLiteral(" /s");
}

QStringList splitParameters(const QString &text)
{
    QStringList words;
    QString word;
    bool inWord = false;
    // Quotes are dropped but protect blanks: /dir="/my games" /noicons gives the two words
    // "/dir=/my games" and "/noicons".
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            // A quote alone starts a word, so "" yields an empty argument instead of nothing.
            inWord = true;
        } else if ((c == QLatin1Char(' ') || c == QLatin1Char('\t')) && !quoted) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to end it.
    if (inWord)
        words.append(word);
    return words;
}

Outcome install(
    const QString &program, const QString &parameters, const QString &workingFolder, const QString &keysFile)
{
    const QString signature = program + QStringLiteral(".minisig");
    if (!QFile::exists(program)) {
        QFile::remove(signature);
        return Outcome { Outcome::Missing, QString() };
    }
    const Authenticity::Verdict verdict = Authenticity::checkProgram(program, keysFile);
    // The signature goes whatever the verdict; the program is deleted only when rejected.
    QFile::remove(signature);
    if (!verdict.trusted) {
        QFile::remove(program);
        return Outcome { Outcome::Rejected, Authenticity::rejectedMessage(program, verdict) };
    }
    // Starting needs the owner's execute bit; the other permissions are kept.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ReadOwner | QFile::ExeOwner);
    const bool started = ProgramStarter::startDetachedIn(program, splitParameters(parameters), workingFolder);
    return Outcome { started ? Outcome::Started : Outcome::StartFailed, QString() };
}

} // namespace BuildInstaller
