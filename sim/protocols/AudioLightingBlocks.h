#pragma once

#include "sim/ModelDefaults.h"

namespace Sim {

// The extension-unit blocks that hold a capture device's audio levels and lights, as a device
// fresh from the factory reports them: the settings block (selector 11, LED state or pattern in
// byte 1), the volume block (selector 13), the codec and headphone block (selector 17) and the
// camera feature bits (selector 21). Each model gets only the blocks its firmware has.
class AudioLightingBlocks {
public:
    // Adds each block to the model's defaults where no layer set it before.
    static void addDefaults(ModelDefaults& defaults);
};

}  // namespace Sim
