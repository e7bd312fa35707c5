#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KYTSDK::Platform {

// One HID interface as enumeration reports it.
struct HidDeviceInfo {
    // The backend's own name for the interface; hand it back to HidTransport::openPath.
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // The USB serial-number string; empty when the device has none.
    std::string serialNumber;
    // The physical device the interface belongs to, as the INSTANCE field of its
    // Windows-shaped device path names it (DevicePath::instanceOf).
    std::string instance;
    int interfaceNumber = -1;
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
};

// An open HID interface; destroying it closes it. The calls follow hidapi: byte 0 of every
// buffer is the report id (0 for a device without numbered reports), and each call answers
// the number of bytes moved, report id included, or -1 when the transfer failed.
class HidDevice {
public:
    virtual ~HidDevice() = default;

    virtual int sendFeatureReport(const std::uint8_t* data, std::size_t length) = 0;
    // data[0] names the report; the reply lands in data, at most length bytes.
    virtual int getFeatureReport(std::uint8_t* data, std::size_t length) = 0;
    virtual int getInputReport(std::uint8_t* data, std::size_t length) = 0;
    // An output report over the interrupt pipe.
    virtual int write(const std::uint8_t* data, std::size_t length) = 0;
    // The next input report, at most length bytes; 0 when none came within the time-out.
    virtual int read(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) = 0;
};

// Finds and opens the HID interfaces of the connected devices.
class HidTransport {
public:
    // Matches every vendor or every product in enumerate.
    static constexpr std::uint16_t kAnyId = 0;

    virtual ~HidTransport() = default;

    virtual std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
    // Null when the interface is gone or cannot be opened.
    virtual std::unique_ptr<HidDevice> openPath(const std::string& path) = 0;
    // The HID interface with these ids that belongs to the same physical device as the
    // interface named by devicePath (a device record's Windows-shaped path). Null when that
    // device has none: two boxes of one model never answer for each other.
    virtual std::unique_ptr<HidDevice> openForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                                     std::uint16_t productId) = 0;
    // Every HID interface with these ids on the same physical device as the interface named by
    // devicePath, in enumeration order. The interfaces may sit on a USB device of their own
    // inside the box, with an INSTANCE of their own (a side channel with its own product id).
    virtual std::vector<HidDeviceInfo> enumerateForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                                          std::uint16_t productId) = 0;

    // The interface with these ids on the physical device that the instance names (the
    // INSTANCE field of its device path, compared without regard to case); null when none.
    std::unique_ptr<HidDevice> openForInstance(std::uint16_t vendorId, std::uint16_t productId,
                                               const std::string& instance);
};

}  // namespace KYTSDK::Platform
