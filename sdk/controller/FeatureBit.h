#pragma once

#include "core/DeviceModelRecord.h"

#include <cstddef>
#include <cstdint>

namespace KYTSDK {

// Where a camera or microphone switch lives: the model flag that gates it, and the bit of the
// extension-unit block that holds it (set means on).
struct FeatureBit {
    std::uint8_t DeviceModelRecord::*flag;
    std::uint32_t selector;
    std::size_t byte;
    unsigned bit;
};

}  // namespace KYTSDK
