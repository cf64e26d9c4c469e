/*
 * Reads keys and signatures into fixed-size arrays and checks a signature in two steps, first over
 * the message and then over its trusted comment. verifyFile() streams a file through Prehash and
 * ends in verifyDigest(), where a digest taken during a download can enter directly; verifyData()
 * also takes signatures over the raw bytes. They all pick the key by its id and finish in
 * verifyMessage(). The parsers return nothing unless the decoded lengths fit, and copyBytes()
 * relies on that.
 */
#include "update/Minisign.h"

#include "platform/RegularFile.h"

#include <sodium.h>

namespace Minisign
{

namespace
{

bool ready()
{
    // The static makes this run once, even with several threads calling. sodium_init() gives 1
    // when the library was already initialised, so only a negative result is a failure.
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}

std::optional<QByteArray> strictBase64(QByteArrayView text)
{
    // Without the abort option Qt skips characters outside the alphabet and decodes the rest, so a
    // damaged line could still give bytes.
    auto result = QByteArray::fromBase64Encoding(text.toByteArray().trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

// Takes off one carriage return, for files with Windows line ends. Other trailing blanks stay,
// because the trusted comment is signed byte for byte.
QByteArray withoutLineEnd(QByteArrayView line)
{
    QByteArray l = line.toByteArray();
    if (l.endsWith('\r'))
        l.chop(1);
    return l;
}

template <std::size_t N> void copyBytes(std::array<unsigned char, N> &to, const QByteArray &from, qsizetype offset)
{
    // Sizes are checked by the callers.
    for (std::size_t i = 0; i < N; ++i)
        to[i] = static_cast<unsigned char>(from.at(offset + qsizetype(i)));
}

// The result points into the list and lives no longer than it does. When two keys share an id, the
// first one is used.
const PublicKey *keyFor(const Signature &signature, const QList<PublicKey> &trusted)
{
    for (const PublicKey &k : trusted) {
        if (k.keyId == signature.keyId)
            return &k;
    }
    return nullptr;
}

Check verifyMessage(const unsigned char *message, size_t length, const Signature &signature, const PublicKey &key)
{
    if (crypto_sign_verify_detached(signature.signature.data(), message, length, key.key.data()) != 0)
        return Check::BadSignature;
    // The global signature covers the 64 signature bytes followed by the comment, which ties the
    // comment to this one signature. A caller may rely on the comment's fields only after Good.
    QByteArray global(reinterpret_cast<const char *>(signature.signature.data()), int(signature.signature.size()));
    global += signature.trustedComment;
    if (crypto_sign_verify_detached(signature.globalSignature.data(),
            reinterpret_cast<const unsigned char *>(global.constData()), size_t(global.size()), key.key.data())
        != 0)
        return Check::BadTrustedComment;
    return Check::Good;
}

} // namespace

std::optional<PublicKey> parsePublicKey(QByteArrayView line)
{
    const std::optional<QByteArray> raw = strictBase64(line);
    // 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the key, hence the offsets 2
    // and 10 below.
    if (!raw || raw->size() != 42 || !raw->startsWith("Ed"))
        return std::nullopt;
    PublicKey key;
    copyBytes(key.keyId, *raw, 2);
    copyBytes(key.key, *raw, 10);
    return key;
}

QList<PublicKey> parseKeyFile(QByteArrayView text)
{
    QList<PublicKey> keys;
    for (const QByteArray &line : text.toByteArray().split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.isEmpty() || l.startsWith("untrusted comment:") || l.startsWith('#'))
            continue;
        if (const std::optional<PublicKey> key = parsePublicKey(l))
            keys.append(*key);
    }
    return keys;
}

std::optional<Signature> parseSignature(QByteArrayView text)
{
    static constexpr char untrusted[] = "untrusted comment: ";
    static constexpr char trusted[] = "trusted comment: ";
    QByteArrayList lines = text.toByteArray().split('\n');
    // A line end after the fourth line makes split() return a fifth, empty piece; just that one is
    // dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() != 4)
        return std::nullopt;
    const QByteArray comment = withoutLineEnd(lines[0]);
    const QByteArray trustedLine = withoutLineEnd(lines[2]);
    if (!comment.startsWith(untrusted) || !trustedLine.startsWith(trusted))
        return std::nullopt;
    const std::optional<QByteArray> sig = strictBase64(withoutLineEnd(lines[1]));
    const std::optional<QByteArray> global = strictBase64(withoutLineEnd(lines[3]));
    // 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature. The global
    // signature is 64 bytes with no header.
    if (!sig || sig->size() != 74 || !global || global->size() != 64)
        return std::nullopt;
    Signature s;
    if (sig->startsWith("ED"))
        s.prehashed = true;
    else if (!sig->startsWith("Ed"))
        return std::nullopt;
    copyBytes(s.keyId, *sig, 2);
    copyBytes(s.signature, *sig, 10);
    // sizeof counts the closing zero, so 18 - 1 skips the 17 characters of the prefix.
    s.trustedComment = trustedLine.mid(int(sizeof(trusted)) - 1);
    copyBytes(s.globalSignature, *global, 0);
    return s;
}

Check verifyData(QByteArrayView data, const Signature &signature, const QList<PublicKey> &trusted)
{
    if (!ready())
        return Check::BadSignature;
    const PublicKey *key = keyFor(signature, trusted);
    if (!key)
        return Check::UnknownKey;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.data());
    if (!signature.prehashed)
        return verifyMessage(bytes, size_t(data.size()), signature, *key);
    unsigned char digest[crypto_generichash_BYTES_MAX];
    // The same unkeyed 64-byte BLAKE2b that Prehash computes, so data in memory and a streamed
    // file give equal digests.
    crypto_generichash(digest, sizeof digest, bytes, size_t(data.size()), nullptr, 0);
    return verifyMessage(digest, sizeof digest, signature, *key);
}

struct Prehash::State {
    crypto_generichash_state state;
};

Prehash::Prehash()
    : m_state(std::make_unique<State>())
{
    ready();
    crypto_generichash_init(&m_state->state, nullptr, 0, crypto_generichash_BYTES_MAX);
}

Prehash::~Prehash() = default;

void Prehash::update(const char *data, qint64 size)
{
    crypto_generichash_update(&m_state->state, reinterpret_cast<const unsigned char *>(data), size_t(size));
}

// Asks for the 64 bytes announced in the constructor. This ends the state: no update() or second
// final() may follow.
Digest Prehash::final()
{
    Digest digest {};
    crypto_generichash_final(&m_state->state, digest.data(), digest.size());
    return digest;
}

std::optional<QByteArray> trustedField(const QByteArray &comment, QByteArrayView key)
{
    for (const QByteArray &field : comment.split('\t')) {
        // The colon must come right after the key, so "file" does not match "filename:x". A field
        // with an empty value, such as "file:", counts as absent.
        if (field.size() > key.size() + 1 && field.startsWith(key) && field.at(key.size()) == ':')
            return field.mid(key.size() + 1);
    }
    return std::nullopt;
}

Check verifyDigest(const Digest &digest, const Signature &signature, const QList<PublicKey> &trusted)
{
    if (!ready())
        return Check::BadSignature;
    const PublicKey *key = keyFor(signature, trusted);
    if (!key)
        return Check::UnknownKey;
    if (!signature.prehashed)
        return Check::Legacy;
    return verifyMessage(digest.data(), digest.size(), signature, *key);
}

Check verifyFile(const QString &fileName, const Signature &signature, const QList<PublicKey> &trusted)
{
    if (!ready())
        return Check::BadSignature;
    // The key and the kind of signature are checked before reading, so a large file is not hashed
    // for an answer already known.
    if (!keyFor(signature, trusted))
        return Check::UnknownKey;
    if (!signature.prehashed)
        return Check::Legacy;
    // In pieces: an installer is large.
    Prehash hash;
    const RegularFile::Contents file
        = RegularFile::readInPieces(fileName, 1 << 20, [&](const char *data, qint64 size) { hash.update(data, size); });
    // After a failed read the hash may hold part of the file, so it is dropped unused.
    if (file.status != RegularFile::Status::Read)
        return Check::Unreadable;
    return verifyDigest(hash.final(), signature, trusted);
}

} // namespace Minisign
