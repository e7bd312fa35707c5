#pragma once

#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK::KytMediaInfo {

// A video track description; the SDK carries it without giving its words a meaning.
class KYTSDK_EXPORT KytVideoTrack {
public:
    std::uint64_t words[3] = {};
};

}  // namespace KYTSDK::KytMediaInfo
