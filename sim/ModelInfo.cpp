/*
 * Maps each device family to a fixed lower-case literal; the switch has no default, so a value
 * outside the enumerators falls through to "unknown".
 */
#include "ModelInfo.h"

namespace Sim {

const char* familyName(Family family)
{
    switch (family) {
    case Family::UvcCapture: return "uvc-capture";
    case Family::Realtek: return "realtek";
    case Family::Pcie: return "pcie";
    case Family::Vx92: return "vx92";
    case Family::Vx64: return "vx64";
    case Family::Vx64Pro: return "vx64pro";
    case Family::Webcam: return "webcam";
    case Family::Microphone: return "microphone";
    }
    return "unknown";
}

}  // namespace Sim
