/*
 * Extracts the extension units from a USB device's raw descriptors. extensionUnits() steps from
 * descriptor to descriptor by their length bytes and remembers which VideoControl interface it is
 * in; parseExtensionUnit() checks and decodes one unit, and selectorsOf() expands its control
 * bitmap. A malformed unit is skipped, whereas a broken length ends the walk and keeps the units
 * found so far.
 */
#include "platform/linux/UvcDescriptorParser.h"

#include <algorithm>
#include <optional>

namespace KYTSDK::Platform {

namespace {

constexpr std::uint8_t kInterfaceDescriptor = 0x04;
constexpr std::uint8_t kClassSpecificInterface = 0x24;
constexpr std::uint8_t kVideoClass = 0x0E;
constexpr std::uint8_t kVideoControlSubclass = 0x01;
constexpr std::uint8_t kExtensionUnitSubtype = 0x06;

// Standard interface descriptor: bInterfaceNumber at 2, bInterfaceClass at 5, bInterfaceSubClass at 6.
constexpr std::size_t kInterfaceDescriptorLength = 9;
// Extension unit: bLength, bDescriptorType, bDescriptorSubtype, bUnitID, guidExtensionCode[16],
// bNumControls, bNrInPins, baSourceID[p], bControlSize, bmControls[n], iExtension.
constexpr std::size_t kGuidOffset = 4;
constexpr std::size_t kNumControlsOffset = 20;
constexpr std::size_t kNrInPinsOffset = 21;
constexpr std::size_t kExtensionUnitFixedLength = 24;

using Bytes = std::vector<std::uint8_t>;

// A selector travels in one byte (UVCIOC_CTRL_QUERY): bits past selector 255 name no selector.
constexpr std::size_t kLastSelector = 255;

// Bits count from the lowest of the first byte: 0x05, 0x01 has bits 0, 2 and 8 set and gives
// selectors 1, 3 and 9.
std::vector<std::uint8_t> selectorsOf(const std::uint8_t* bitmap, std::size_t size)
{
    std::vector<std::uint8_t> selectors;
    for (std::size_t bit = 0; bit < std::min(size * 8, kLastSelector); ++bit) {
        if (bitmap[bit / 8] & (1u << (bit % 8)))
            selectors.push_back(static_cast<std::uint8_t>(bit + 1));
    }
    return selectors;
}

std::optional<UvcExtensionUnit> parseExtensionUnit(const std::uint8_t* descriptor, std::uint8_t interfaceNumber)
{
    const std::size_t length = descriptor[0];
    if (length < kExtensionUnitFixedLength)
        return std::nullopt;
    // The source list varies in length and shifts what follows. With one input pin the control
    // size is at 21 + 1 + 1 = 23; a size of 2 puts the bitmap at 24 and 25 and iExtension at 26,
    // so the descriptor needs 27 bytes.
    const std::size_t controlSizeOffset = kNrInPinsOffset + 1 + descriptor[kNrInPinsOffset];
    if (controlSizeOffset >= length)
        return std::nullopt;
    const std::size_t controlSize = descriptor[controlSizeOffset];
    // Equality is refused too, because iExtension must still fit after the bitmap.
    if (controlSizeOffset + 1 + controlSize >= length)
        return std::nullopt;

    UvcExtensionUnit unit;
    unit.interfaceNumber = interfaceNumber;
    unit.unitId = descriptor[3];
    std::copy_n(descriptor + kGuidOffset, unit.guid.size(), unit.guid.begin());
    unit.numControls = descriptor[kNumControlsOffset];
    unit.selectors = selectorsOf(descriptor + controlSizeOffset + 1, controlSize);
    return unit;
}

}  // namespace

std::vector<UvcExtensionUnit> UvcDescriptorParser::extensionUnits(const Bytes& descriptors)
{
    std::vector<UvcExtensionUnit> units;
    // Interface number of the VideoControl interface being walked; -1 outside one.
    int videoControlInterface = -1;
    std::size_t offset = 0;
    // Both the length and the type byte must be there before they are read.
    while (offset + 2 <= descriptors.size()) {
        const std::uint8_t* descriptor = descriptors.data() + offset;
        const std::size_t length = descriptor[0];
        // A zero or overlong length means the blob is cut or corrupt: stop rather than misread.
        if (length < 2 || offset + length > descriptors.size())
            break;
        const std::uint8_t type = descriptor[1];
        if (type == kInterfaceDescriptor && length >= kInterfaceDescriptorLength) {
            const bool videoControl = descriptor[5] == kVideoClass && descriptor[6] == kVideoControlSubclass;
            // Any other interface resets this, since subtype 0x06 has another meaning outside
            // VideoControl: under VideoStreaming it is an MJPEG format.
            videoControlInterface = videoControl ? descriptor[2] : -1;
        } else if (type == kClassSpecificInterface && videoControlInterface >= 0 && length >= 3
                   && descriptor[2] == kExtensionUnitSubtype) {
            if (auto unit = parseExtensionUnit(descriptor, static_cast<std::uint8_t>(videoControlInterface)))
                units.push_back(std::move(*unit));
        }
        offset += length;
    }
    return units;
}

}  // namespace KYTSDK::Platform
