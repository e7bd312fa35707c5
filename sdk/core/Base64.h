#pragma once

#include <string>

namespace KYTSDK {

// Standard base64 (RFC 4648 alphabet with "+" and "/", "=" padding). Device ids are
// the base64 of a short text, so both directions work on byte strings held in
// std::string; every byte value 0 to 255 survives a round trip.
std::string base64Encode(const std::string& bytes);

// Decodes a base64 text. Characters outside the alphabet count as 0; the only check
// is the length: a length that is not a multiple of 4 throws std::invalid_argument
// with the text "The base64 text is not devisible by 4". Callers inside the SDK turn
// that into a result code; it must never leave the library.
std::string base64Decode(const std::string& text);

}  // namespace KYTSDK
