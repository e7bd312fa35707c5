#pragma once

#include "sim/ModelInfo.h"

#include <nlohmann/json.hpp>

namespace Sim {

// The extension-unit blocks a device starts with for its information pages, in the bench's
// "extensionUnit" "blocks" form (unit 4):
//   selector 10  input state: 1920 x 1080 at 60 Hz, 8 bits, SDR, 48 kHz (capture boxes, VX92)
//   selector 12  version block of the capture boxes (the VX29 with its own byte order)
//   selector 13  volume block (the two models that cache it at open): HDMI 80, line-in 60,
//                microphone 70, headphone 50 at bytes 1, 2, 3 and 5
//   selector 18  video info of the cameras: streaming JPEG 1920 x 1080 at 30
//   selector 20  version block of the cameras (the KM87's is a text)
class InformationBlocks {
public:
    // An empty array for a model without any of these blocks.
    static nlohmann::json defaultsFor(const ModelInfo& model);
};

}  // namespace Sim
