#pragma once

#include <nlohmann/json.hpp>

namespace Sim {

// The extension-unit blocks the webcams start with.
class CameraFeatureBlocks {
public:
    // Selector 21, the camera feature bits.
    static nlohmann::json featureSwitches();
    // Selector 24, the auto-framing status.
    static nlohmann::json framingDetection();
    // Selector 26, the camera parameters answered by request (CameraParameterQuery.h).
    static nlohmann::json parameterQuery();
    // Selector 30, the TZ74's status.
    static nlohmann::json tz74Status();
    // Selector 14, the KM87's noise reduction.
    static nlohmann::json km87NoiseReduction();
};

}  // namespace Sim
