/*
 * Builds a device's HID interfaces from its JSON state and derives the path text under which each
 * one is opened. openInterface lists the interfaces afresh on each call, computes their paths with
 * pathOf and accepts the request when one matches. The same pathOf has to serve whoever hands out
 * paths, since the comparison is on the exact text.
 */
#include "sim/protocols/HidInterface.h"

#include "shared/DevicePath.h"
#include "sim/protocols/StateValues.h"

#include <algorithm>
#include <cstdio>

namespace Sim {

namespace {

// A family left out of this list gets no "hid.open" handler from install.
constexpr Family kFamilies[] = {Family::UvcCapture, Family::Realtek, Family::Pcie,   Family::Vx92,
                                Family::Vx64,       Family::Vx64Pro, Family::Webcam, Family::Microphone};

CallResult openInterface(const CallRequest& request)
{
    const std::string path(request.data.begin(), request.data.end());
    const auto interfaces = HidInterface::of(request.device);
    const bool listed = std::any_of(interfaces.begin(), interfaces.end(), [&](const HidInterface& hidInterface) {
        return HidInterface::pathOf(request.device, hidInterface) == path;
    });
    return {listed ? CallStatus::Ok : CallStatus::TransferFailed, {}};
}

}  // namespace

std::vector<HidInterface> HidInterface::of(const BenchDevice& device)
{
    std::vector<HidInterface> interfaces;
    // Held in a local because the iterator and the loop below point into it.
    const nlohmann::json state = device.state();
    const auto listed = state.find("hidInterfaces");
    if (listed == state.end() || !listed->is_array())
        return interfaces;
    for (const nlohmann::json& entry : *listed) {
        HidInterface hidInterface;
        hidInterface.productId = static_cast<std::uint16_t>(StateValues::hexAt(entry, "productId", 0));
        hidInterface.interfaceNumber = static_cast<int>(StateValues::integerAt(entry, "interface", 0));
        // A missing usage page or usage keeps the default from the struct's own initialiser.
        hidInterface.usagePage =
            static_cast<std::uint16_t>(StateValues::integerAt(entry, "usagePage", hidInterface.usagePage));
        hidInterface.usage = static_cast<std::uint16_t>(StateValues::integerAt(entry, "usage", hidInterface.usage));
        hidInterface.ownUsbDevice = StateValues::flagAt(entry, "ownUsbDevice", false);
        // An entry whose product id is missing or zero is dropped; the others keep their order.
        if (hidInterface.productId != 0)
            interfaces.push_back(hidInterface);
    }
    return interfaces;
}

std::string HidInterface::pathOf(const BenchDevice& device, const HidInterface& hidInterface)
{
    const KYTSDK::Platform::UsbInterfaceIds ids{device.model().vendorId, hidInterface.productId,
                                                static_cast<unsigned long>(hidInterface.interfaceNumber & 0xFF)};
    return KYTSDK::Platform::usbInterfacePath(ids, instanceOf(device, hidInterface),
                                              KYTSDK::Platform::DeviceKind::Hid);
}

std::string HidInterface::instanceOf(const BenchDevice& device)
{
    return KYTSDK::Platform::instanceTextOf(device.serial());
}

std::string HidInterface::instanceOf(const BenchDevice& device, const HidInterface& hidInterface)
{
    // An interface on the box's own USB device shares the box's instance. One on a separate device
    // gets a suffix, so product id 0xB120 adds "_b120" and its path differs from the box's.
    if (!hidInterface.ownUsbDevice)
        return instanceOf(device);
    // Four hexadecimal digits, enough for any 16-bit id, and the terminator.
    char productId[5];
    std::snprintf(productId, sizeof productId, "%04x", static_cast<unsigned>(hidInterface.productId));
    return instanceOf(device) + "_" + productId;
}

void HidInterface::install(ProtocolTable& table)
{
    for (Family family : kFamilies)
        table.add(family, kOpen, openInterface);
}

}  // namespace Sim
