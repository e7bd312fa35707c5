#pragma once

namespace Sim {

class ModelDefaults;

// The image and camera controls of each webcam model as its camera reports them: the range,
// step and default of every setting its page scales (CameraControlProtocol.h). A model not
// listed keeps the family's controls.
class WebcamControlRanges {
public:
    static void addDefaults(ModelDefaults& defaults);
};

}  // namespace Sim
