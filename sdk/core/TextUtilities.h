#pragma once

#include "kytsdk/KytDeviceSetting.h"
#include "kytsdk/KytDeviceType.h"
#include "kytsdk/KytVideoFormat.h"

#include <string>
#include <vector>

namespace KYTSDK {

// Fixed texts of SDK enumeration values for log lines; "UNKNOWN" for any value without a name.
const char* deviceSettingToString(Device::Controller::KytDeviceSetting setting);
// Only video and audio sources have names; sinks and serial ports are "UNKNOWN".
const char* deviceTypeToString(Device::KytDeviceType type);
const char* videoFormatToString(KytVideoFormat format);

// The non-empty pieces between delimiters, in order. An empty delimiter gives the whole text.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
// Replaces every occurrence of from by to, never searching inside inserted text; an empty
// from changes nothing.
void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to);

}  // namespace KYTSDK
