#pragma once

#include <cstdint>

namespace KYTSDK {

// Optional SDK modules. Only the base module is built in; the others are known by number
// so that a request for them can be refused as unavailable.
enum KytModule : std::int32_t {
    KYT_MODULE_BASE = 0,
    KYT_MODULE_OPTIONAL_11 = 11,
    KYT_MODULE_OPTIONAL_31 = 31,
    KYT_MODULE_OPTIONAL_51 = 51,
};

}  // namespace KYTSDK
