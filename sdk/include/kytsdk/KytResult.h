#pragma once

#include <cstdint>

namespace KYTSDK {

// Result of every SDK operation: 0 is success, negative values are failures.
using KytResult = std::int32_t;

}  // namespace KYTSDK
