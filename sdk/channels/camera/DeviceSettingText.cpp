/*
 * Turns a camera setting into readable text by using its numeric value as an index.
 */
#include "channels/camera/DeviceSettingText.h"

#include <iterator>

namespace KYTSDK {

namespace {

// The order must follow the setting values, since the position is the only link between them.
const char* const kNames[] = {
    "Brightness",  "Contrast", "Saturation",           "Hue",   "Gamma",
    "Sharpness",   "White Balance", "Gain",            "Power line frequency",
    "Backlight compensation", "Exposure", "Focus",     "Low light compensation",
    "Zoom",        "Pan",      "Tilt",
};

}  // namespace

const char* deviceSettingToString(Device::Controller::KytDeviceSetting setting)
{
    const auto index = static_cast<std::int32_t>(setting);
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(kNames)))
        return "UNKNOWN";
    return kNames[index];
}

}  // namespace KYTSDK
