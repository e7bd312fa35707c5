#pragma once

#include "kytsdk/KytDevice.h"
#include "kytsdk/KytResult.h"

#include <cstdint>
#include <string>

namespace KYTSDK {

// The pure text readers of discovery: ids out of device paths and instance ids, the pieces of
// an audio source path, and the id and container texts. None logs; none throws.

// "VID_" and "PID_" (any letter case, PID after VID), each followed by up to four hexadecimal
// digits; a value without a leading digit gives false.
bool extractVIDAndPID(std::string text, std::uint32_t& vendorId, std::uint32_t& productId);
// "VEN_", "DEV_" (after VEN) and "SUBSYS_" anywhere; four, four and eight hexadecimal digits.
bool extractVenAndDevAndSubsys(std::string text, std::uint32_t& vendorId, std::uint32_t& deviceId,
                               std::uint32_t& subsystemId);
// The text after the last backslash (possibly empty); false for an empty text or one without.
bool parseSN(const std::string& text, std::string& serialNumber);
// The text strictly between the second and third "#"; false when it is missing or empty.
bool extractEndpointId(const std::string& text, std::string& endpointId);

// An audio source path is endpoint part "&&" strid ["&&" interface path]; empty pieces do not
// count. 0, or -6 with the out text unchanged when the path has too few pieces.
KytResult getEndpointPartOfPath(const std::string& path, std::string& part);
KytResult getStridPartOfPath(const std::string& path, std::string& part);
KytResult getInterfacePartOfPath(const std::string& path, std::string& part);

// The third "-" field of the decoded id is "mediafoundation".
bool isMediaFoundationDeviceId(const std::string& deviceId);
// The display name begins with "Not To Use (" (case-sensitive).
bool isNotToUseDevice(const Device::KytDevice& device);

// Ids are compared after ASCII lower-casing.
std::string asciiLower(std::string text);
bool equalsIgnoringCase(const std::string& left, const std::string& right);

// printf into 256 bytes: a longer text is cut at 255 characters.
std::string formatIdText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace KYTSDK
