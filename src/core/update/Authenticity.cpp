#include "update/Authenticity.h"

#include "update/Minisign.h"

#include "platform/Paths.h"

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
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly) || f.size() > SmallFileLimit)
        return std::nullopt;
    return f.readAll();
}

Verdict refused(const QString &reason)
{
    return Verdict { false, reason };
}

} // namespace

QString trustedKeysFile()
{
    return Paths::launcherFile(QStringLiteral("trusted-keys.pub"));
}

Verdict checkProgram(const QString &program, const QString &keysFile)
{
    const QString signatureFile = program + QStringLiteral(".minisig");
    const QString signatureName = QFileInfo(signatureFile).fileName();
    const std::optional<QByteArray> keyText = readSmall(keysFile);
    const QList<Minisign::PublicKey> keys = keyText ? Minisign::parseKeyFile(*keyText) : QList<Minisign::PublicKey>();
    if (keys.isEmpty())
        return refused(
            QStringLiteral("no trusted key is installed (the file trusted-keys.pub is missing or holds no key)"));
    if (!QFile::exists(signatureFile))
        return refused(QStringLiteral("its signature %1 could not be downloaded").arg(signatureName));
    const std::optional<QByteArray> signatureText = readSmall(signatureFile);
    const std::optional<Minisign::Signature> signature
        = signatureText ? Minisign::parseSignature(*signatureText) : std::nullopt;
    if (!signature)
        return refused(QStringLiteral("its signature %1 is not a valid minisign signature").arg(signatureName));
    switch (Minisign::verifyFile(program, *signature, keys)) {
    case Minisign::Check::Good:
        return Verdict { true, QString() };
    case Minisign::Check::UnknownKey:
        return refused(QStringLiteral("it is signed by a key that is not in trusted-keys.pub"));
    case Minisign::Check::BadSignature:
        return refused(QStringLiteral("its contents do not match its signature"));
    case Minisign::Check::BadTrustedComment:
        return refused(QStringLiteral("the trusted comment of its signature has been altered"));
    case Minisign::Check::Unreadable:
        break;
    }
    return refused(QStringLiteral("it could not be read"));
}

QString rejectedMessage(const QString &program, const Verdict &verdict)
{
    return QStringLiteral("The downloaded file %1 was not started and has been deleted: %2.")
        .arg(QFileInfo(program).fileName(), verdict.reason);
}

} // namespace Authenticity
