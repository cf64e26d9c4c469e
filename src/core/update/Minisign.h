#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <memory>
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
    Legacy, // not prehashed: the whole file would have to be held to check it
};

using Digest = std::array<unsigned char, 64>;

// The BLAKE2b-512 digest a prehashed signature signs, fed piece by piece
// as the file arrives.
class Prehash
{
public:
    Prehash();
    ~Prehash();
    Prehash(const Prehash &) = delete;
    Prehash &operator=(const Prehash &) = delete;

    void update(const char *data, qint64 size);
    Digest final();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A field of the trusted comment ("timestamp:1700000000\tfile:NAME"),
// nothing when the comment has no such field.
std::optional<QByteArray> trustedField(const QByteArray &comment, QByteArrayView key);

// Checks a prehashed signature against the digest of the file.
Check verifyDigest(const Digest &digest, const Signature &signature, const QList<PublicKey> &trusted);

// Checks the file against the signature with the key of its key id, read
// in pieces; a legacy signature is refused.
Check verifyFile(const QString &fileName, const Signature &signature, const QList<PublicKey> &trusted);
// The same for data in memory.
Check verifyData(QByteArrayView data, const Signature &signature, const QList<PublicKey> &trusted);

} // namespace Minisign
