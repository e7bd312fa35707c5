/*
 * Cuts ids, serial texts and path pieces out of device strings by searching for fixed markers. The
 * VID and VEN readers share readHexAfter() for the digits behind a marker, and the three path
 * readers share pathPiece(), differing only in index and required count. Readers that report
 * failure leave their out values unchanged then, since they assign them last. The case helpers
 * work on copies, so callers' strings stay as they are.
 */
#include "discovery/DeviceIdText.h"

#include "core/Base64.h"
#include "core/ResultCode.h"
#include "core/TextUtilities.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace KYTSDK {

namespace {

constexpr char kNotToUsePrefix[] = "Not To Use (";
constexpr char kAudioPathSeparator[] = "&&";

std::string asciiUpper(std::string text)
{
    // toupper() is undefined for negative values, hence the unsigned char parameter for bytes
    // above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::toupper(character)); });
    return text;
}

// The leading hexadecimal digits of at most maxDigits characters after the key.
bool readHexAfter(const std::string& text, std::size_t keyEnd, std::size_t maxDigits, std::uint32_t& value)
{
    // Eight digits fill the 32 bits, so maxDigits may be at most 8.
    std::uint32_t number = 0;
    std::size_t digits = 0;
    for (std::size_t at = keyEnd; at < text.size() && digits < maxDigits; ++at, ++digits) {
        const auto character = static_cast<unsigned char>(text[at]);
        if (!std::isxdigit(character))
            break;
        // For 'B' this is 66 - 65 + 10 = 11, so "1A2B" adds up to 0x1A2B; a text such as "46&"
        // stops at the "&" and gives 0x46.
        const std::uint32_t digit = std::isdigit(character) ? character - '0' : std::toupper(character) - 'A' + 10;
        number = number * 16 + digit;
    }
    if (digits == 0)
        return false;
    value = number;
    return true;
}

KytResult pathPiece(const std::string& path, std::size_t index, std::size_t needed, std::string& part)
{
    const auto pieces = splitString(path, kAudioPathSeparator);
    // The needed count can exceed index + 1: the endpoint part is piece 0 but asks for two pieces,
    // so a path without a separator is refused.
    if (pieces.size() < needed)
        return ResultCode::kBadDevicePath;
    part = pieces[index];
    return 0;
}

}  // namespace

bool extractVIDAndPID(std::string text, std::uint32_t& vendorId, std::uint32_t& productId)
{
    text = asciiUpper(std::move(text));
    const auto vid = text.find("VID_");
    const auto pid = text.find("PID_");
    if (vid == std::string::npos || pid == std::string::npos || pid < vid)
        return false;
    std::uint32_t vendor = 0;
    std::uint32_t product = 0;
    // Each key is four characters long, so the digits start at vid + 4: "usb#vid_1a2b&pid_00c3"
    // gives 0x1A2B and 0x00C3. Both must be read before either out value is written.
    if (!readHexAfter(text, vid + 4, 4, vendor) || !readHexAfter(text, pid + 4, 4, product))
        return false;
    vendorId = vendor;
    productId = product;
    return true;
}

bool extractVenAndDevAndSubsys(std::string text, std::uint32_t& vendorId, std::uint32_t& deviceId,
                               std::uint32_t& subsystemId)
{
    text = asciiUpper(std::move(text));
    const auto ven = text.find("VEN_");
    const auto dev = text.find("DEV_");
    const auto subsys = text.find("SUBSYS_");
    if (ven == std::string::npos || dev == std::string::npos || subsys == std::string::npos || dev < ven)
        return false;
    std::uint32_t vendor = 0;
    std::uint32_t device = 0;
    std::uint32_t subsystem = 0;
    // "SUBSYS_" is seven characters long, hence subsys + 7; its place relative to the other keys
    // is not checked.
    if (!readHexAfter(text, ven + 4, 4, vendor) || !readHexAfter(text, dev + 4, 4, device) ||
        !readHexAfter(text, subsys + 7, 8, subsystem))
        return false;
    vendorId = vendor;
    deviceId = device;
    subsystemId = subsystem;
    return true;
}

bool parseSN(const std::string& text, std::string& serialNumber)
{
    const auto backslash = text.rfind('\\');
    if (text.empty() || backslash == std::string::npos)
        return false;
    serialNumber = text.substr(backslash + 1);
    return true;
}

bool extractEndpointId(const std::string& text, std::string& endpointId)
{
    const auto first = text.find('#');
    if (first == std::string::npos || first + 1 == text.size())
        return false;
    const auto second = text.find('#', first + 1);
    if (second == std::string::npos)
        return false;
    const auto third = text.find('#', second + 1);
    if (third == std::string::npos || third == second + 1)
        return false;
    // "x#y#{id}#z" has its marks at 1, 3 and 8, so four characters from position 4 give "{id}".
    endpointId = text.substr(second + 1, third - second - 1);
    return true;
}

KytResult getEndpointPartOfPath(const std::string& path, std::string& part)
{
    return pathPiece(path, 0, 2, part);
}

KytResult getStridPartOfPath(const std::string& path, std::string& part)
{
    return pathPiece(path, 1, 2, part);
}

KytResult getInterfacePartOfPath(const std::string& path, std::string& part)
{
    return pathPiece(path, 2, 3, part);
}

bool isMediaFoundationDeviceId(const std::string& deviceId)
{
    try {
        const auto fields = splitString(base64Decode(deviceId), "-");
        return fields.size() >= 3 && fields[2] == "mediafoundation";
    } catch (const std::invalid_argument&) {
        // An id that base64Decode() rejects with this exception is simply not a Media Foundation
        // id, so callers need no handler for it.
        return false;
    }
}

bool isNotToUseDevice(const Device::KytDevice& device)
{
    return std::string(device.displayName.getString()).rfind(kNotToUsePrefix, 0) == 0;
}

std::string asciiLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

bool equalsIgnoringCase(const std::string& left, const std::string& right)
{
    return asciiLower(left) == asciiLower(right);
}

std::string formatIdText(const char* format, ...)
{
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf() ends the text with a zero inside the buffer; its return value is not read, so a
    // cut is not reported.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace KYTSDK
