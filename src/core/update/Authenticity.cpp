/*
 * Decides whether a downloaded program may be started, from its minisign signature and the
 * installed keys. checkProgram loads the keys, then the signature, verifies the contents, and only
 * then lets checkComment compare the signed name and time with what is expected. The first failed
 * step ends the check with a Verdict whose reason is worded to fit into rejectedMessage.
 */
#include "update/Authenticity.h"

#include "update/Minisign.h"

#include "platform/Paths.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace Authenticity
{

namespace
{

// Neither a signature nor a key file is ever this large.
constexpr qint64 SmallFileLimit = 1024 * 1024;

std::optional<QByteArray> readSmall(const QString &fileName)
{
    // One byte above the limit is requested so that a larger file shows itself: 1048577 bytes read
    // means too large, where a read cut at 1048576 would look complete.
    RegularFile::Contents file = RegularFile::read(fileName, SmallFileLimit + 1);
    if (file.status != RegularFile::Status::Read || file.data.size() > SmallFileLimit)
        return std::nullopt;
    return std::move(file.data);
}

Verdict refused(const QString &reason)
{
    return Verdict { false, reason, 0 };
}

QString shownTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss 'UTC'"));
}

// What the signed comment says about the file, once the comment is known
// to be the publisher's.
Verdict checkComment(const Minisign::Signature &signature, const QString &name, qint64 notBefore)
{
    const std::optional<QByteArray> file = Minisign::trustedField(signature.trustedComment, "file");
    if (!file)
        return refused(QStringLiteral("its signature does not name the file it was made for"));
    // The comparison is exact, including upper and lower case.
    if (QString::fromUtf8(*file) != name)
        return refused(QStringLiteral("its signature was made for another file (%1)").arg(QString::fromUtf8(*file)));
    const std::optional<QByteArray> stamp = Minisign::trustedField(signature.trustedComment, "timestamp");
    bool number = false;
    // number stays false both when the field is absent and when it is not an integer, so one
    // refusal covers both.
    const qint64 seconds = stamp ? stamp->toLongLong(&number) : 0;
    if (!number)
        return refused(QStringLiteral("its signature carries no time"));
    // An equal time passes, so the same build can be installed again: with notBefore 1700000000,
    // that time is accepted and 1699999999 is refused.
    if (seconds < notBefore)
        return refused(QStringLiteral("its signature (%1) is older than that of the build installed last (%2)")
                           .arg(shownTime(seconds), shownTime(notBefore)));
    return Verdict { true, QString(), seconds };
}

} // namespace

QString trustedKeysFile()
{
    return Paths::launcherFile(QStringLiteral("trusted-keys.pub"));
}

Verdict checkProgram(const QString &program, const QString &keysFile, const Expected &expected)
{
    const QString signatureFile = program + QStringLiteral(".minisig");
    const QString signatureName = QFileInfo(signatureFile).fileName();
    const std::optional<QByteArray> keyText = readSmall(keysFile);
    // An unreadable or oversized key file gives an empty list, just like one without keys, and
    // nothing is accepted without a key.
    const QList<Minisign::PublicKey> keys = keyText ? Minisign::parseKeyFile(*keyText) : QList<Minisign::PublicKey>();
    if (keys.isEmpty())
        return refused(
            QStringLiteral("no trusted key is installed (the file trusted-keys.pub is missing or holds no key)"));
    // Tested apart from reading, so that the user can tell an absent signature from a malformed
    // one.
    if (!QFile::exists(signatureFile))
        return refused(QStringLiteral("its signature %1 could not be downloaded").arg(signatureName));
    const std::optional<QByteArray> signatureText = readSmall(signatureFile);
    // A signature file that is too large or unreadable also ends as invalid.
    const std::optional<Minisign::Signature> signature
        = signatureText ? Minisign::parseSignature(*signatureText) : std::nullopt;
    if (!signature)
        return refused(QStringLiteral("its signature %1 is not a valid minisign signature").arg(signatureName));
    // With a digest the program is not read again here, so the digest must have been taken from
    // this very file.
    const Minisign::Check check = expected.digest ? Minisign::verifyDigest(*expected.digest, *signature, keys)
                                                  : Minisign::verifyFile(program, *signature, keys);
    switch (check) {
    case Minisign::Check::Good:
        // The comment is looked at only after Good, since its name and time mean nothing until the
        // signature over it holds. expected.name serves when the file is saved under a name other
        // than the signed one.
        return checkComment(
            *signature, expected.name.isEmpty() ? QFileInfo(program).fileName() : expected.name, expected.notBefore);
    case Minisign::Check::Legacy:
        return refused(
            QStringLiteral("its signature is in the old format that signs the whole file (minisign -l); only prehashed "
                           "signatures are accepted"));
    case Minisign::Check::UnknownKey:
        return refused(QStringLiteral("it is signed by a key that is not in trusted-keys.pub"));
    case Minisign::Check::BadSignature:
        return refused(QStringLiteral("its contents do not match its signature"));
    case Minisign::Check::BadTrustedComment:
        return refused(QStringLiteral("the trusted comment of its signature has been altered"));
    case Minisign::Check::Unreadable:
        // Leaves the switch for the refusal at the end.
        break;
    }
    return refused(QStringLiteral("it could not be read"));
}

// Only words the message; BuildInstaller::install does the deleting.
QString rejectedMessage(const QString &program, const Verdict &verdict)
{
    return QStringLiteral("The downloaded file %1 was not started and has been deleted: %2.")
        .arg(QFileInfo(program).fileName(), verdict.reason);
}

} // namespace Authenticity
