#pragma once

#include <nlohmann/json.hpp>

namespace Sim {

// The image and camera controls of each webcam model as its camera reports them: the range,
// step and default of every setting its page scales (CameraControlProtocol.h), as a model's own
// layer merged over the family's controls.
class WebcamControlRanges {
public:
    static nlohmann::json km89();
    static nlohmann::json km87();
    static nlohmann::json km65();
    static nlohmann::json km63();
    static nlohmann::json km60p();
    // With the focus chip's register (FocusChipProtocol.h).
    static nlohmann::json km63r();
    static nlohmann::json km63l();
};

}  // namespace Sim
