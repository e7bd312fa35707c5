#pragma once

namespace Sim {

class ModelDefaults;

// The extension-unit blocks the webcams start with: the camera feature bits (selector 21), the
// auto-framing status (24), the camera parameters answered by request (26, see
// CameraParameterQuery.h), the TZ74 status (30) and the KM87 noise reduction (14).
class CameraFeatureBlocks {
public:
    static void addDefaults(ModelDefaults& defaults);
};

}  // namespace Sim
