/*
 * Settles the length first, backing up to a character boundary, then copies once and adds the NUL.
 */
#include "TextBuffer.h"

#include "Vistrel.h"

#include <cstring>

namespace Vistrel {

namespace {

constexpr std::size_t MaximumTextBytes = VISTREL_TEXT_BUFFER_SIZE - 1;

// UTF-8 continuation bytes are 10xxxxxx.
bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

}  // namespace

void copyToHostBuffer(char* buffer, std::string_view text)
{
    std::size_t length = text.size();
    if (length > MaximumTextBytes) {
        length = MaximumTextBytes;
        // text[length] is the first byte dropped: with a three-byte character at 258 to 260,
        // length steps from 259 to 258.
        while (length > 0 && isContinuationByte(text[length])) {
            --length;
        }
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

}  // namespace Vistrel
