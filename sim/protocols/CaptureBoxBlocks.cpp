/*
 * Builds the factory-state blocks as JSON by pairing a selector with its bytes and placing them on
 * the default unit. Blocks with few non-zero bytes start from zeros and have single bytes set.
 */
#include "sim/protocols/CaptureBoxBlocks.h"

#include "sim/Bytes.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

namespace Sim {

namespace {

constexpr std::uint8_t kSettingsSelector = 11;
constexpr std::size_t kSettingsLength = 32;
constexpr std::uint8_t kVolumeSelector = 13;
constexpr std::uint8_t kColourRangeSelector = 16;
constexpr std::uint8_t kCodecSelector = 17;
constexpr std::size_t kCodecLength = 16;
constexpr std::uint8_t kHdrMetadataSelector = 19;
constexpr std::size_t kHdrMetadataLength = 32;
// Stays below 128, so the mute bit 7 is clear.
constexpr CaptureBoxBlocks::Field kHeadphoneVolume80{9, 80};

Bytes blockOf(std::size_t length, std::initializer_list<CaptureBoxBlocks::Field> fields)
{
    Bytes block(length, 0);
    // An index must be below the length, as it is not checked; if two fields share an index, the
    // later one wins. The field {2, 124} sets byte 2 to 124.
    for (const auto& [index, value] : fields)
        block[index] = value;
    return block;
}

}  // namespace

nlohmann::json CaptureBoxBlocks::settings(std::initializer_list<Field> fields)
{
    return UvcExtensionUnitProtocol::blockOnDefaultUnit(kSettingsSelector, blockOf(kSettingsLength, fields));
}

nlohmann::json CaptureBoxBlocks::volumes()
{
    return UvcExtensionUnitProtocol::blockOnDefaultUnit(kVolumeSelector, {0x00, 16, 12, 2, 0x00, 14, 0x00, 0x00});
}

nlohmann::json CaptureBoxBlocks::colourRange()
{
    return UvcExtensionUnitProtocol::blockOnDefaultUnit(kColourRangeSelector, {0, 0, 0, 0});
}

nlohmann::json CaptureBoxBlocks::vx29Codec()
{
    return UvcExtensionUnitProtocol::blockOnDefaultUnit(kCodecSelector, blockOf(kCodecLength, {kHeadphoneVolume80}));
}

nlohmann::json CaptureBoxBlocks::noHdrMetadata()
{
    // Parentheses make 32 zero bytes; braces would make two bytes, 32 and 0.
    return UvcExtensionUnitProtocol::blockOnDefaultUnit(kHdrMetadataSelector, Bytes(kHdrMetadataLength, 0));
}

}  // namespace Sim
