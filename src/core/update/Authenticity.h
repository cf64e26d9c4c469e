#pragma once

#include <QString>

// Whether a downloaded program may be started: it must carry a minisign
// signature (the program's name followed by ".minisig", beside it) by one
// of the keys in the launcher's "trusted-keys.pub".
namespace Authenticity
{

struct Verdict {
    bool trusted = false;
    QString reason; // why not, for the user
};

// The file of trusted public keys in the launcher's folder.
QString trustedKeysFile();

Verdict checkProgram(const QString &program, const QString &keysFile);

// The one message the user sees for a rejected program.
QString rejectedMessage(const QString &program, const Verdict &verdict);

} // namespace Authenticity
