// base64Decode takes any text: the only error it may raise is the invalid-argument one
// for a length that is not a multiple of 4, and encoding then decoding gives the bytes back.
#include "core/Base64.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    try {
        const std::string decoded = KYTSDK::base64Decode(input);
        if (input.size() % 4 != 0 || decoded.size() > input.size() / 4 * 3) {
            std::abort();
        }
    } catch (const std::invalid_argument&) {
        if (input.size() % 4 == 0) {
            std::abort();
        }
    }
    if (KYTSDK::base64Decode(KYTSDK::base64Encode(input)) != input) {
        std::abort();
    }
    return 0;
}
