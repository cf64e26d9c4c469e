#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// Detached Ed25519 signatures in the minisign format, checked with
// libsodium.
namespace Minisign
{

struct PublicKey {
    std::array<unsigned char, 8> keyId {};
    std::array<unsigned char, 32> key {};
};

struct Signature {
    bool prehashed = false; // "ED": the signed message is the file's BLAKE2b-512 digest
    std::array<unsigned char, 8> keyId {};
    std::array<unsigned char, 64> signature {};
    QByteArray trustedComment;
    std::array<unsigned char, 64> globalSignature {}; // over signature and trusted comment
};

// One public-key line (the base64 text); nothing when it is not one.
std::optional<PublicKey> parsePublicKey(QByteArrayView line);
// Every public-key line of a key file; comments, blank and malformed lines
// are skipped.
QList<PublicKey> parseKeyFile(QByteArrayView text);
// The four lines of a signature file; nothing when malformed.
std::optional<Signature> parseSignature(QByteArrayView text);

enum class Check {
    Good,
    UnknownKey,
    BadSignature, // the file is not what was signed
    BadTrustedComment,
    Unreadable, // the file could not be read
};

// Checks the file against the signature with the key of its key id.
Check verifyFile(const QString &fileName, const Signature &signature, const QList<PublicKey> &trusted);
// The same for data in memory.
Check verifyData(QByteArrayView data, const Signature &signature, const QList<PublicKey> &trusted);

} // namespace Minisign
