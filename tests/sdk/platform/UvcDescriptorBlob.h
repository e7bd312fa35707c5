#pragma once

#include "platform/XuTransport.h"

#include <cstdint>
#include <vector>

// Builds the raw descriptors of a USB video device the way sysfs "descriptors" holds them.
class UvcDescriptorBlob {
public:
    UvcDescriptorBlob();

    UvcDescriptorBlob& videoControlInterface(std::uint8_t interfaceNumber);
    UvcDescriptorBlob& videoStreamingInterface(std::uint8_t interfaceNumber);
    UvcDescriptorBlob& otherInterface(std::uint8_t interfaceNumber);
    // bmControls gets one bit per selector (selector 1 is bit 0), in a bitmap of bitmapSize bytes.
    UvcDescriptorBlob& extensionUnit(std::uint8_t unitId, const KYTSDK::Platform::ExtensionUnitGuid& guid,
                                     const std::vector<std::uint8_t>& selectors, std::uint8_t bitmapSize = 2);
    // bmControls exactly as given, for bitmaps that name more bits than a selector can.
    UvcDescriptorBlob& extensionUnitWithBitmap(std::uint8_t unitId, const KYTSDK::Platform::ExtensionUnitGuid& guid,
                                               std::uint8_t numControls, const std::vector<std::uint8_t>& bitmap);
    UvcDescriptorBlob& raw(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& bytes() const;

private:
    UvcDescriptorBlob& interface(std::uint8_t number, std::uint8_t interfaceClass, std::uint8_t subclass);

    std::vector<std::uint8_t> m_bytes;
};

// The GUID {63610682-5070-49AB-B8CC-B3855E8D221D} in descriptor byte order.
KYTSDK::Platform::ExtensionUnitGuid captureBoxGuid();
KYTSDK::Platform::ExtensionUnitGuid otherVendorGuid();
