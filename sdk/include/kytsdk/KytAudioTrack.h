#pragma once

#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK::KytMediaInfo {

// An audio track description; the SDK carries it without giving its words a meaning.
class KYTSDK_EXPORT KytAudioTrack {
public:
    std::uint64_t words[2] = {};
};

}  // namespace KYTSDK::KytMediaInfo
