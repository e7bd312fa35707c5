#pragma once

#include <string_view>

namespace Vistrel {

// Copies text into a host buffer of VISTREL_TEXT_BUFFER_SIZE bytes: at most 259 bytes and a
// NUL. Longer text is cut before the UTF-8 character that would not fit whole.
void copyToHostBuffer(char* buffer, std::string_view text);

}  // namespace Vistrel
