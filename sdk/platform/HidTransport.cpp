/*
 * Picks one HID interface of a particular physical device by filtering what the backend's
 * enumerate reports and opening the match through its openPath.
 */
#include "platform/HidTransport.h"

#include <algorithm>
#include <cctype>

namespace KYTSDK::Platform {

namespace {

bool equalIgnoringCase(const std::string& left, const std::string& right)
{
    // Sizes are compared first because std::equal reads as many characters from right as left has.
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](unsigned char a, unsigned char b) {
               // The unsigned char parameters matter: std::tolower is undefined for negative
               // values other than EOF.
               return std::tolower(a) == std::tolower(b);
           });
}

}  // namespace

std::unique_ptr<HidDevice> HidTransport::openForInstance(std::uint16_t vendorId, std::uint16_t productId,
                                                         const std::string& instance)
{
    for (const HidDeviceInfo& info : enumerate(vendorId, productId)) {
        // Interfaces without an instance are skipped, so an empty argument matches nothing. The
        // first match decides: if openPath gives null, no later interface is tried.
        if (!info.instance.empty() && equalIgnoringCase(info.instance, instance))
            return openPath(info.path);
    }
    return nullptr;
}

}  // namespace KYTSDK::Platform
