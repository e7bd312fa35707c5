/*
 * Assembles USB descriptors as one growing byte vector. The constructor lays down the device and
 * configuration descriptors, and later calls append interfaces and extension units through raw,
 * returning the object so that calls can be chained. Call order is descriptor order, so an
 * extension unit belongs to the interface added before it.
 */
#include "UvcDescriptorBlob.h"

UvcDescriptorBlob::UvcDescriptorBlob()
{
    // Device descriptor (18 bytes) and one configuration descriptor; totals are not checked.
    m_bytes = {18, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40, 0xE3, 0xD7, 0x21, 0xB1, 0x00, 0x01, 1, 2, 3, 1};
    raw({9, 0x02, 0x00, 0x00, 2, 1, 0, 0x80, 250});
}

UvcDescriptorBlob& UvcDescriptorBlob::videoControlInterface(std::uint8_t interfaceNumber)
{
    // Class 0x0E is video and subclass 0x01 VideoControl; the streaming interface below uses
    // subclass 0x02.
    interface(interfaceNumber, 0x0E, 0x01);
    // VC_HEADER (class-specific, subtype 1), UVC 1.10, one streaming interface.
    return raw({13, 0x24, 0x01, 0x10, 0x01, 0x00, 0x00, 0x00, 0x6C, 0xDC, 0x02, 1, 1});
}

UvcDescriptorBlob& UvcDescriptorBlob::videoStreamingInterface(std::uint8_t interfaceNumber)
{
    interface(interfaceNumber, 0x0E, 0x02);
    // A VS class-specific descriptor whose subtype 6 must not be taken for an extension unit.
    return raw({27, 0x24, 0x06, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

UvcDescriptorBlob& UvcDescriptorBlob::otherInterface(std::uint8_t interfaceNumber)
{
    // Class 0x03 is HID, an interface that is not video.
    return interface(interfaceNumber, 0x03, 0x00);
}

UvcDescriptorBlob& UvcDescriptorBlob::extensionUnit(std::uint8_t unitId,
                                                    const KYTSDK::Platform::ExtensionUnitGuid& guid,
                                                    const std::vector<std::uint8_t>& selectors,
                                                    std::uint8_t bitmapSize)
{
    std::vector<std::uint8_t> bitmap(bitmapSize, 0);
    // Selectors must lie between 1 and bitmapSize times 8, as the index is not checked. Selectors
    // 10 to 13 set bits 1 to 4 of the second byte, giving 0x00, 0x1E.
    for (const std::uint8_t selector : selectors)
        bitmap[(selector - 1) / 8] |= static_cast<std::uint8_t>(1u << ((selector - 1) % 8));
    // The control count is the length of the list, so a repeated selector counts twice but sets
    // one bit.
    return extensionUnitWithBitmap(unitId, guid, static_cast<std::uint8_t>(selectors.size()), bitmap);
}

UvcDescriptorBlob& UvcDescriptorBlob::extensionUnitWithBitmap(std::uint8_t unitId,
                                                              const KYTSDK::Platform::ExtensionUnitGuid& guid,
                                                              std::uint8_t numControls,
                                                              const std::vector<std::uint8_t>& bitmap)
{
    // The leading 0 holds the place of the length, known only once the bitmap is in. With a
    // 16-byte GUID it is 25 plus the bitmap size, 27 for two bytes. It has to fit one byte.
    std::vector<std::uint8_t> unit = {0, 0x24, 0x06, unitId};
    unit.insert(unit.end(), guid.begin(), guid.end());
    unit.push_back(numControls);
    unit.insert(unit.end(), {1, 2});  // one input pin, fed by unit 2
    unit.push_back(static_cast<std::uint8_t>(bitmap.size()));
    unit.insert(unit.end(), bitmap.begin(), bitmap.end());
    unit.push_back(0);  // iExtension
    unit[0] = static_cast<std::uint8_t>(unit.size());
    return raw(unit);
}

UvcDescriptorBlob& UvcDescriptorBlob::raw(const std::vector<std::uint8_t>& bytes)
{
    // Bytes are appended unchecked, so a test can also add malformed descriptors.
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

const std::vector<std::uint8_t>& UvcDescriptorBlob::bytes() const
{
    return m_bytes;
}

UvcDescriptorBlob& UvcDescriptorBlob::interface(std::uint8_t number, std::uint8_t interfaceClass,
                                                std::uint8_t subclass)
{
    return raw({9, 0x04, number, 0, 1, interfaceClass, subclass, 0, 0});
}

KYTSDK::Platform::ExtensionUnitGuid captureBoxGuid()
{
    // The first three GUID fields are stored low byte first, so 63610682 becomes 82 06 61 63; the
    // last eight bytes keep their written order.
    return {0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49, 0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D};
}

KYTSDK::Platform::ExtensionUnitGuid otherVendorGuid()
{
    return {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
}
