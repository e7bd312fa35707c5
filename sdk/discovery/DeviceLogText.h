/*
 * Declares plain text builders for device records, capabilities and device events, which return a
 * new string or a fixed literal and leave writing to the log to their callers.
 */
#pragma once

#include "kytsdk/KytAudioDeviceCapability.h"
#include "kytsdk/KytAudioSinkDevice.h"
#include "kytsdk/KytAudioSourceDevice.h"
#include "kytsdk/KytDevice.h"
#include "kytsdk/KytDeviceEvent.h"
#include "kytsdk/KytVideoDeviceCapability.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <cstdint>
#include <string>

namespace KYTSDK {

// The one-line texts with which discovery writes device records into the log.
std::string deviceToString(const Device::KytDevice& device);
std::string resolutionToString(std::int32_t width, std::int32_t height);
// Names format and resolution; frame rates are left out.
std::string videoCapabilityToString(const Device::KytVideoDeviceCapability& capability);
// Lists each channel count of the capability, separated by spaces.
std::string audioCapabilityToString(const Device::KytAudioDeviceCapability& capability);
std::string videoDeviceToString(const Device::KytVideoSourceDevice& device);
std::string audioDeviceToString(const Device::KytAudioSourceDevice& device);
std::string audioDeviceToString(const Device::KytAudioSinkDevice& device);
// The returned literal must not be freed.
const char* deviceEventToString(Device::KytDeviceEvent event);

}  // namespace KYTSDK
