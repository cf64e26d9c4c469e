#pragma once

#include "update/Authenticity.h"

#include <QString>
#include <QStringList>

// Starting the installers the downloads bring: their parameter texts, kept
// as a Windows command line writes them, and the start itself, which only
// ever runs a program that passed the authenticity check.
namespace BuildInstaller
{

// " /a /verysilent /dir=\"FOLDER\" /noicons": the daily build's installer.
QString dailyBuildParameters(const QString &folder);
// " /a /dFOLDER /s": the stable build's installer.
QString stableBuildParameters(const QString &folder);

// A parameter text split as a command line is split: blanks separate
// words, double quotes group blanks into a word and are removed.
QStringList splitParameters(const QString &text);

struct Outcome {
    enum Kind {
        Missing, // no file: nothing started, nothing to say
        Rejected, // failed the authenticity check: deleted, not started
        Started,
        StartFailed, // the system refused; not reported
    } kind
        = Missing;
    QString message; // for Rejected: what the user is told
    qint64 timestamp = 0; // the signature's time, when it passed
};

// Checks the downloaded program and its signature, then starts it detached
// with the parameters split into arguments, from the working folder, made
// executable for its owner first. A rejected program and its signature are
// deleted. The signature file is removed once checked.
Outcome install(const QString &program, const QString &parameters, const QString &workingFolder,
    const QString &keysFile = Authenticity::trustedKeysFile(), const Authenticity::Expected &expected = {});

} // namespace BuildInstaller
