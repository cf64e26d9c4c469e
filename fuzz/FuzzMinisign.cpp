// The signature and public-key readers: any bytes parse or are refused,
// and nothing a hostile server or key file holds is ever accepted as a
// good signature of data it did not sign.
#include "update/Minisign.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<Minisign::PublicKey> keys = Minisign::parseKeyFile(input);
    (void)Minisign::parsePublicKey(input);
    const std::optional<Minisign::Signature> signature = Minisign::parseSignature(input);
    if (signature) {
        // Fed its own key id, the check runs the real verification.
        Minisign::PublicKey key;
        key.keyId = signature->keyId;
        const Minisign::Check check = Minisign::verifyData(input, *signature, keys + QList { key });
        if (check == Minisign::Check::Good && keys.isEmpty())
            std::abort(); // an all-zero key signs nothing
    }
    return 0;
}
