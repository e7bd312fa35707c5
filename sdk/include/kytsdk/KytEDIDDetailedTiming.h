#pragma once

#include "kytsdk/KytFrameRate.h"
#include "kytsdk/KytResolution.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device::Controller {

// One EDID detailed timing as a key: resolution and frame rate. Plain and trivially copyable.
class KYTSDK_EXPORT KytEDIDDetailedTiming {
public:
    constexpr KytEDIDDetailedTiming() = default;
    constexpr KytEDIDDetailedTiming(const KytResolution& res, const KytFrameRate& rate)
        : resolution(res), frameRate(rate)
    {
    }

    // All four numbers equal (the frame rates field-wise).
    bool operator==(const KytEDIDDetailedTiming& other) const;
    bool operator!=(const KytEDIDDetailedTiming& other) const;

    KytResolution resolution;
    KytFrameRate frameRate;
};

}  // namespace KYTSDK::Device::Controller
