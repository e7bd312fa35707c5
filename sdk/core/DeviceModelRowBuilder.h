#pragma once

#include "core/DeviceModelRecord.h"
#include "kytsdk/KytTransportType.h"

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace KYTSDK {

// Fills a row of the supported-model table by name. It starts from a preset (a family's or a
// model's record) or from an empty record, and each call sets only what it names, so a model
// states where it differs from its family and a row adds only its bus ids.
class DeviceModelRowBuilder {
public:
    using Flag = std::uint8_t DeviceModelRecord::*;

    constexpr DeviceModelRowBuilder() = default;
    constexpr explicit DeviceModelRowBuilder(const DeviceModelRecord& preset) : m_row(preset) {}

    constexpr DeviceModelRowBuilder& model(std::uint32_t modelId)
    {
        m_row.modelId = modelId;
        return *this;
    }

    // Sets each named flag to 1; the flags the preset set stay set.
    constexpr DeviceModelRowBuilder& with(std::initializer_list<Flag> flags)
    {
        for (const Flag flag : flags) {
            m_row.*flag = 1;
        }
        return *this;
    }

    template <typename Value>
    constexpr DeviceModelRowBuilder& set(Value DeviceModelRecord::*field, std::type_identity_t<Value> value)
    {
        m_row.*field = value;
        return *this;
    }

    constexpr DeviceModelRowBuilder& extensionUnit(const Guid& guid)
    {
        m_row.hasExtensionUnit = 1;
        m_row.extensionUnitGuid = guid;
        return *this;
    }

    constexpr DeviceModelRowBuilder& thirdVersion(std::int32_t offset, std::int32_t length)
    {
        m_row.thirdVersionOffset = offset;
        m_row.thirdVersionLength = length;
        return *this;
    }

    constexpr DeviceModelRowBuilder& usb(std::uint32_t productId)
    {
        m_row.busType = static_cast<std::uint32_t>(Device::KYT_TRANSPORT_TYPE_USB);
        m_row.usbVendorId = kUsbVendorId;
        m_row.usbProductId = productId;
        return *this;
    }

    // `subsystemId`: subsystem device id in the high half, subsystem vendor id in the low half.
    constexpr DeviceModelRowBuilder& pci(std::uint32_t deviceId, std::uint32_t subsystemId)
    {
        m_row.busType = static_cast<std::uint32_t>(Device::KYT_TRANSPORT_TYPE_PCI);
        m_row.pciVendorId = kPciVendorId;
        m_row.pciDeviceId = deviceId;
        m_row.pciSubsystemId = subsystemId;
        return *this;
    }

    constexpr operator DeviceModelRecord() const { return m_row; }

private:
    static constexpr std::uint32_t kUsbVendorId = 0xD7E3;
    static constexpr std::uint32_t kPciVendorId = 0xE4B2;

    DeviceModelRecord m_row;
};

}  // namespace KYTSDK
