#pragma once

#include "kytsdk/KytAudioDeviceCapability.h"
#include "kytsdk/KytVideoDeviceCapability.h"

#include <gst/gst.h>

namespace KYTSDK {

// One caps structure into one capability; false (after a WARNING) when the structure cannot
// give one. The capability is only written on the way; discard it on false.
bool parseVideoDeviceCapability(const GstStructure* structure, Device::KytVideoDeviceCapability& capability);
bool parseAudioDeviceCapability(const GstStructure* structure, Device::KytAudioDeviceCapability& capability);

}  // namespace KYTSDK
