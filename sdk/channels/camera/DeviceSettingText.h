#pragma once

#include "kytsdk/KytDeviceSetting.h"

namespace KYTSDK {

// The name log lines give a camera setting; "UNKNOWN" for a value outside 0 to 15.
const char* deviceSettingToString(Device::Controller::KytDeviceSetting setting);

}  // namespace KYTSDK
