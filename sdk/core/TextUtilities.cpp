/*
 * Supplies display names for enumeration values and two string helpers. The name functions share
 * one bounds-checked table lookup and return pointers to string literals, so callers have nothing
 * to free. The helpers scan from left to right and treat an empty search text separately, because
 * it would match at every position.
 */
#include "core/TextUtilities.h"

#include <array>
#include <cstdint>

namespace KYTSDK {

namespace {

constexpr const char* kUnknown = "UNKNOWN";

// Names indexed by enumeration value, starting at firstValue.
template <std::size_t Count>
const char* nameOf(const std::array<const char*, Count>& names, int firstValue, int value)
{
    // 64-bit so that the lowest 32-bit value cannot overflow.
    const std::int64_t index = std::int64_t{value} - firstValue;
    // Values on either side of the table are refused: with 16 names, offsets 0 to 15 are valid and
    // -1 or 16 gives UNKNOWN.
    if (index < 0 || index >= static_cast<std::int64_t>(Count)) {
        return kUnknown;
    }
    return names[static_cast<std::size_t>(index)];
}

// Position is meaning here: the entry at offset 8 from the first setting is "Power line
// frequency", so inserting or reordering a name shifts the others.
constexpr std::array<const char*, 16> kDeviceSettingNames = {
    "Brightness",
    "Contrast",
    "Saturation",
    "Hue",
    "Gamma",
    "Sharpness",
    "White Balance",
    "Gain",
    "Power line frequency",
    "Backlight compensation",
    "Exposure",
    "Focus",
    "Low light compensation",
    "Zoom",
    "Pan",
    "Tilt",
};

constexpr std::array<const char*, 2> kDeviceTypeNames = {"VIDEO SOURCE", "AUDIO SOURCE"};

constexpr std::array<const char*, 16> kVideoFormatNames = {
    "YUY2", "UYVY", "I420",  "YV12",  "NV12", "NV21", "P010", "RGB",
    "BGR",  "JPEG", "H.264", "H.265", "TS",   "RGBA", "BGRA", "BGRX",
};

}  // namespace

const char* deviceSettingToString(Device::Controller::KytDeviceSetting setting)
{
    return nameOf(kDeviceSettingNames, Device::Controller::KYT_DEVICE_SETTING_BRIGHTNESS, setting);
}

const char* deviceTypeToString(Device::KytDeviceType type)
{
    return nameOf(kDeviceTypeNames, Device::KYT_DEVICE_TYPE_VIDEO_SOURCE, type);
}

const char* videoFormatToString(KytVideoFormat format)
{
    return nameOf(kVideoFormatNames, KYT_VIDEO_FORMAT_YUY2, format);
}

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        if (!text.empty()) {
            pieces.push_back(text);
        }
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t found = text.find(delimiter); found != std::string::npos;
         found = text.find(delimiter, start)) {
        // A delimiter right at start would give an empty piece, so it is skipped: "a,,b," split at
        // "," gives "a" and "b".
        if (found != start) {
            pieces.push_back(text.substr(start, found - start));
        }
        start = found + delimiter.size();
    }
    if (start < text.size()) {
        pieces.push_back(text.substr(start));
    }
    return pieces;
}

void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    if (from.empty()) {
        return;
    }
    // Resuming behind the inserted text guarantees an end even when to contains from: replacing
    // "a" by "aa" in "aa" gives "aaaa" and stops.
    for (std::size_t found = text.find(from); found != std::wstring::npos;
         found = text.find(from, found + to.size())) {
        text.replace(found, from.size(), to);
    }
}

}  // namespace KYTSDK
