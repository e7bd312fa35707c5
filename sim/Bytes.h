#pragma once

#include <cstdint>
#include <vector>

namespace Sim {

// Raw bytes of one request or reply, exactly as they cross the wire.
using Bytes = std::vector<std::uint8_t>;

}  // namespace Sim
