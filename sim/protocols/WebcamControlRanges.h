#pragma once

namespace Sim {

class ModelDefaults;

// The image and camera controls of each webcam model as its camera reports them: the range,
// step and default of every setting its page scales (CameraControlProtocol.h), and the KM63R's
// focus chip (FocusChipProtocol.h). A model not listed keeps the family's controls. Each is the
// model's own layer: run before anything appends blocks to it.
class WebcamControlRanges {
public:
    static void addDefaults(ModelDefaults& defaults);
};

}  // namespace Sim
