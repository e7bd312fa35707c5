#pragma once

#include <nlohmann/json.hpp>

namespace Sim {

// The extension-unit blocks a device starts with for its information pages, in the bench's
// "extensionUnit" "blocks" form (unit 4):
//   selector 10  input state: 1920 x 1080 at 60 Hz, 8 bits, SDR, 48 kHz (capture boxes, VX92)
//   selector 12  version block of the capture boxes (the VX29 with its own byte order)
//   selector 18  video info of the cameras: streaming JPEG 1920 x 1080 at 30
//   selector 20  version block of the cameras (the KM87's is a text)
class InformationBlocks {
public:
    static nlohmann::json inputState();
    // The same input by the VX29's own timing table.
    static nlohmann::json vx29InputState();
    static nlohmann::json captureVersion();
    static nlohmann::json vx29Version();
    static nlohmann::json cameraVideoInfo();
    static nlohmann::json cameraVersion();
    static nlohmann::json km87Version();
};

}  // namespace Sim
