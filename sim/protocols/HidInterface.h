#pragma once

#include "sim/BenchDevice.h"
#include "sim/ProtocolTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Sim {

// The HID interfaces a virtual device presents, and the call kinds that reach them.
//
// State key "hidInterfaces": a list of {"productId": "b120", "interface": 0, "usagePage": 65280,
// "usage": 1, "ownUsbDevice": false}; the vendor id is the model's. Missing: the device has no
// HID interface. "ownUsbDevice": the interface sits on a USB device of its own inside the box
// (behind the box's hub, with its own product id and no serial string), so the host sees it
// under an INSTANCE of its own rather than the box's.
//
// Call kinds, with the bytes that cross the wire (byte 0 of every report is its report id):
//   "hid.open"          request: the interface's path text; answers when the device has it
//   "hid.feature.send"  request: the feature report as sent; no reply
//   "hid.feature.get"   request: the report id; reply: the feature report
//   "hid.input.get"     request: the report id; reply: the input report
//   "hid.write"         request: the output report as sent; no reply
//   "hid.read"          request: empty; reply: the next input report (Timeout: none to give)
struct HidInterface {
    std::uint16_t productId = 0;
    int interfaceNumber = 0;
    std::uint16_t usagePage = 0xFF00;
    std::uint16_t usage = 1;
    bool ownUsbDevice = false;

    static constexpr const char* kOpen = "hid.open";
    static constexpr const char* kFeatureSend = "hid.feature.send";
    static constexpr const char* kFeatureGet = "hid.feature.get";
    static constexpr const char* kInputGet = "hid.input.get";
    static constexpr const char* kWrite = "hid.write";
    static constexpr const char* kRead = "hid.read";

    // In the order the device lists them.
    static std::vector<HidInterface> of(const BenchDevice& device);
    // \\?\usb#vid_VVVV&pid_PPPP&mi_II#INSTANCE#{HID-CLASS-GUID}\global, INSTANCE the interface's.
    static std::string pathOf(const BenchDevice& device, const HidInterface& hidInterface);
    // The INSTANCE field of the box's own paths, from its serial.
    static std::string instanceOf(const BenchDevice& device);
    // The interface's INSTANCE: the box's, or for an interface on a USB device of its own the
    // port-name stand-in the bench gives that device (the box's INSTANCE, "_" and the product id).
    static std::string instanceOf(const BenchDevice& device, const HidInterface& hidInterface);

    // "hid.open" for every family: a device opens exactly the interfaces it lists.
    static void install(ProtocolTable& table);
};

}  // namespace Sim
