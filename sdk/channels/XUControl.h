#pragma once

#include "kytsdk/KytResult.h"

#include <cstdint>

namespace KYTSDK {

namespace Device {
class KytDevice;
}

// Reads and writes the byte blocks of a device's vendor extension unit, one per selector.
class XUControl {
public:
    virtual ~XUControl() = default;

    virtual KytResult openDevice(const Device::KytDevice& device) = 0;
    virtual void close() = 0;
    // The size in bytes the device reports for the selector's block.
    virtual KytResult getXUSize(std::uint32_t selector, std::uint32_t& size) = 0;
    virtual KytResult getXU(std::uint32_t selector, std::uint8_t* buffer, std::int32_t length) = 0;
    virtual KytResult setXU(std::uint32_t selector, const std::uint8_t* buffer, std::int32_t length) = 0;
};

}  // namespace KYTSDK
