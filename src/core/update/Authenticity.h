#pragma once

#include "update/Minisign.h"

#include <QString>

#include <optional>

// Whether a downloaded program may be started: it must carry a minisign
// signature (the program's name followed by ".minisig", beside it) by one
// of the keys in the launcher's "trusted-keys.pub", whose trusted comment
// names the file ("file:NAME") and carries a time no older than the build
// of the same item installed last ("timestamp:SECONDS"): so a server can
// neither swap one signed program for another nor bring back an old one.
namespace Authenticity
{

struct Verdict {
    bool trusted = false;
    QString reason; // why not, for the user
    qint64 timestamp = 0; // the signature's time, when trusted
};

struct Expected {
    QString name; // the file name the signature must name; empty: the program's
    qint64 notBefore = 0; // the time of the build installed last
    // The digest taken while the file arrived; without it the file is read.
    std::optional<Minisign::Digest> digest;
};

// The file of trusted public keys in the launcher's folder.
QString trustedKeysFile();

Verdict checkProgram(const QString &program, const QString &keysFile, const Expected &expected = {});

// The one message the user sees for a rejected program.
QString rejectedMessage(const QString &program, const Verdict &verdict);

} // namespace Authenticity
