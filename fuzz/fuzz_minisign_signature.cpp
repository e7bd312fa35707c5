// A downloaded signature file is outside input: the parser must take any text without a crash,
// and what it accepts has the sizes the verifier relies on.
#include "online/MinisignSignature.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto signature = MinisignSignature::parse(input)) {
        if (signature->keyId.size() != MinisignSignature::kKeyIdBytes
            || signature->signature.size() != MinisignSignature::kSignatureBytes
            || signature->globalSignature.size() != MinisignSignature::kSignatureBytes)
            std::abort();
    }
    if (const auto key = MinisignPublicKey::parse(input)) {
        if (key->key.size() != MinisignPublicKey::kKeyBytes)
            std::abort();
    }
    return 0;
}
