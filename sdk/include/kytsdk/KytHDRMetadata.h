#pragma once

#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK::Graph::HDR {

// HDR static mastering metadata of the input signal. Chromaticities are in 0.00002
// units, both mastering luminances in 0.0001 cd/m2, the light levels in cd/m2.
// A plain value: copies and moves copy all twelve fields.
class KYTSDK_EXPORT KytHDRMetadata {
public:
    std::uint32_t greenPrimaryX = 0;
    std::uint32_t greenPrimaryY = 0;
    std::uint32_t bluePrimaryX = 0;
    std::uint32_t bluePrimaryY = 0;
    std::uint32_t redPrimaryX = 0;
    std::uint32_t redPrimaryY = 0;
    std::uint32_t whitePointX = 0;
    std::uint32_t whitePointY = 0;
    std::uint32_t maxMasteringLuminance = 0;
    std::uint32_t minMasteringLuminance = 0;
    std::uint32_t maxContentLightLevel = 0;
    std::uint32_t maxFrameLightLevel = 0;
};

}  // namespace KYTSDK::Graph::HDR
