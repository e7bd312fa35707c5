/*
 * Switches or sets device features along one of two paths: a call to the chip controller, or a
 * read-modify-write of an extension-unit block. Except for the colour range, which goes straight
 * to rewriteBlock(), the setters give route() the model flag that gates the feature and a callable
 * for each path, with nullptr where a path has none. On the block path the current bytes are read
 * first, an edit changes the field and, in the capture settings block, a command byte naming the
 * change, and the block goes back. Headphone level and mute share rewriteHeadphoneByte(), because
 * on the kVX29 layout both live in one byte.
 */
#include "controller/CaptureSettingsBlock.h"
#include "controller/KYTDeviceControllerImpl.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

// The capture-box switches whose getters live with their features: HDCP, HDR to SDR, 4K144,
// colour range, LED, VX92 freeze screen, and the headphone level and mute.
namespace KYTSDK {

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;


constexpr std::size_t kLEDByte = 1;
constexpr std::uint8_t kSetLED = 1;
constexpr std::size_t kHDCPByte = 9;
constexpr std::uint8_t kSetHDCP = 16;
constexpr std::uint8_t kSetHDRToSDR = 2;
constexpr std::size_t kHDRToSDRByte = 17;
constexpr std::uint8_t kSetFreezeScreen = 64;
constexpr std::size_t kFreezeScreenByte = 27;
// LED values run from 0 to 23; setLED() turns away the rest before they are narrowed to a byte.
constexpr int kLargestLED = 23;

constexpr std::uint32_t kColourRangeSelector = 16;
constexpr std::size_t kColourRangeByte = 0;
// Index into the codec block, not the capture settings block, where byte 9 is HDCP. Bit 7 of this
// byte is the mute and the low seven bits are the level.
constexpr std::size_t kHeadphoneByte = 9;
constexpr std::uint8_t kHeadphoneMuteBit = 0x80;
constexpr std::size_t kHeadphoneVolumeIndex = 5;

// An edit that sets one byte with its command, and writes nothing when the byte holds it already.
std::function<std::optional<KytResult>(ExtensionBlock&)> setUnlessEqual(std::size_t commandByte, std::uint8_t command, std::size_t field,
                                                                       std::uint8_t value)
{
    // The captures are copies, so the returned edit stays valid after this function's arguments
    // are gone. An engaged result ends the rewrite with that code and no write; nullopt lets the
    // changed block be sent.
    return [=](ExtensionBlock& block) -> std::optional<KytResult> {
        if (block[field] == value)
            return ResultCode::kSuccess;
        block[commandByte] = command;
        block[field] = value;
        return std::nullopt;
    };
}

}  // namespace

KytResult KYTDeviceControllerImpl::setHDCPMode(const bool& enabled)
{
    // Taken here because __func__ inside a lambda would name the lambda's operator(), not this
    // method, in the log.
    const char* const function = __func__;
    // Held to the end of the method, so the open state, the model and m_vx92 tested below are
    // still the ones in force when the call is routed.
    const ControllerLock lock = lockController();
    // A model with a VX92 channel takes HDCP through that controller, but only once m_vx92 exists;
    // otherwise the call falls through to the ordinary two paths.
    if (isOpen() && model().vx92ChannelFlag && m_vx92) {
        return routeVX92(function, &DeviceModelRecord::hdcpFlag,
                         [&](KYTDeviceControllerBase& vx92) { return vx92.setHDCPMode(enabled); }, nullptr);
    }
    return route(
        function, &DeviceModelRecord::hdcpFlag,
        [&](KYTDeviceControllerBase& chip) {
            return logIfFailed(function, chip.setHDCPMode(enabled), "Failed to set HDCP mode.");
        },
        [&] {
            return rewriteBlock(function, &DeviceModelRecord::hdcpFlag, CaptureSettingsBlock::kSelector, kHDCPByte,
                                kReportsUnsupported,
                                setUnlessEqual(CaptureSettingsBlock::kCommand, kSetHDCP, kHDCPByte, enabled ? 1 : 0),
                                "Failed to set hdcp mode.");
        });
}

KytResult KYTDeviceControllerImpl::setHDRToSDR(const bool& enabled)
{
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::hdrToSdrFlag,
        [&](KYTDeviceControllerBase& chip) {
            return logIfFailed(function, chip.setHDRToSDR(enabled), "Failed to set HDR to SDR state.");
        },
        [&] {
            return rewriteBlock(
                function, &DeviceModelRecord::hdrToSdrFlag, CaptureSettingsBlock::kSelector, kHDRToSDRByte,
                kReportsUnsupported,
                setUnlessEqual(CaptureSettingsBlock::kStateCommand, kSetHDRToSDR, kHDRToSDRByte, enabled ? 1 : 0),
                "Failed to set hdr to sdr conversion.");
        });
}

KytResult KYTDeviceControllerImpl::set4K144(const bool& enabled)
{
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::fourK144Flag,
        [&](KYTDeviceControllerBase& chip) {
            return logIfFailed(function, chip.set4K144(enabled), "Failed to set 4K144.");
        },
        nullptr);
}

KytResult KYTDeviceControllerImpl::setColorRange(const Device::Controller::KytColorRange& range)
{
    // Only 0 and 1 pass as they are; whatever else comes in is sent as 2, so a range of 7 also
    // becomes 2 and no value is refused.
    const std::uint8_t code = range == 0 || range == 1 ? static_cast<std::uint8_t>(range) : 2;
    return rewriteBlock(__func__, &DeviceModelRecord::colourRangeFlag, kColourRangeSelector, kColourRangeByte,
                        kReportsUnsupported,
                        [code](ExtensionBlock& block) -> std::optional<KytResult> {
                            if (block[kColourRangeByte] == code)
                                return ResultCode::kSuccess;
                            // This block takes the value alone, with no command byte beside it,
                            // which is why setUnlessEqual() does not fit.
                            block[kColourRangeByte] = code;
                            return std::nullopt;
                        },
                        "Failed to set color range.");
}

KytResult KYTDeviceControllerImpl::setLED(const Device::Controller::KytLED& led)
{
    const char* const function = __func__;
    const ControllerLock lock = lockController();
    // The range is checked only on an open device whose model has the LED; in the other cases
    // route() decides the answer, so its result takes precedence over kBadArgument.
    if (isOpen() && model().ledFlag && (led < 0 || led > kLargestLED)) {
        KYT_LOG(Log::WARNING, kTag, "Unknown LED value.");
        return ResultCode::kBadArgument;
    }
    return route(
        function, &DeviceModelRecord::ledFlag,
        [&](KYTDeviceControllerBase& chip) {
            const auto value = static_cast<std::uint8_t>(led);
            return chip.setLED(value);
        },
        [&] {
            return rewriteBlock(function, &DeviceModelRecord::ledFlag, CaptureSettingsBlock::kSelector, kLEDByte,
                                kReportsUnsupported,
                                setUnlessEqual(CaptureSettingsBlock::kCommand, kSetLED, kLEDByte,
                                               static_cast<std::uint8_t>(led)),
                                "Failed to set LED.");
        });
}

KytResult KYTDeviceControllerImpl::setVX92FreezeScreenMode(const Device::Controller::KytVX92FreezeScreenMode& mode)
{
    const char* const function = __func__;
    return route(function, &DeviceModelRecord::vx92FreezeFlag, nullptr, [&] {
        return rewriteBlock(function, &DeviceModelRecord::vx92FreezeFlag, CaptureSettingsBlock::kSelector,
                            kFreezeScreenByte, kReportsUnsupported,
                            [&](ExtensionBlock& block) -> std::optional<KytResult> {
                                // No comparison with the current byte comes first, so setting the
                                // same mode again still sends the command. The stored value is 1
                                // for KYT_VX92_LAST_FRAME_NO and 0 for other modes, matching what
                                // getVX92FreezeScreenMode() decodes.
                                block[CaptureSettingsBlock::kLinkCommand] = kSetFreezeScreen;
                                block[kFreezeScreenByte] = mode == Device::Controller::KYT_VX92_LAST_FRAME_NO ? 1 : 0;
                                return std::nullopt;
                            },
                            "Failed to set freeze screen mode.");
    });
}

KytResult KYTDeviceControllerImpl::setHeadphoneVolume(const int& volume)
{
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::headphoneVolumeFlag,
        [&](KYTDeviceControllerBase& chip) { return chip.setHeadphoneVolume(volume); },
        [&] {
            // Other layouts keep the level as a byte of its own in the volume block, so there is
            // no mute bit to preserve.
            if (model().extensionUnitLayout != ExtensionUnitLayout::kVX29)
                return setVolumeBlockByte(kHeadphoneVolumeIndex, static_cast<std::uint8_t>(volume));
            return rewriteHeadphoneByte(function, [volume](std::uint8_t byte) {
                // Keeps the mute bit and replaces the level: a muted byte 0x85 with volume 40
                // (0x28) becomes 0xA8. The 0x7F mask stops the volume from reaching the mute bit.
                return static_cast<std::uint8_t>((byte & kHeadphoneMuteBit) | (volume & 0x7F));
            });
        });
}

KytResult KYTDeviceControllerImpl::setHeadphoneVolumeMute(const bool& mute)
{
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::headphoneMuteFlag,
        [&](KYTDeviceControllerBase& chip) { return chip.setHeadphoneVolumeMute(mute); },
        [&] {
            return rewriteHeadphoneByte(function, [mute](std::uint8_t byte) {
                // Touches bit 7 only, so the level survives a mute: 0x28 becomes 0xA8, and
                // unmuting gives 0x28 back.
                return static_cast<std::uint8_t>(mute ? byte | kHeadphoneMuteBit : byte & ~kHeadphoneMuteBit);
            });
        });
}

// The direct read-modify-write of the headphone byte of the codec block, with its own texts.
KytResult KYTDeviceControllerImpl::rewriteHeadphoneByte(const char* function,
                                                        const std::function<std::uint8_t(std::uint8_t)>& change)
{
    // Covers both the read and the write; without it, a volume and a mute change could read the
    // same old byte and the later write would undo the earlier one.
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result =
        readBlockDirect(function, CodecBlock::kSelector, kHeadphoneByte, "Failed to get headphone data", block);
    if (result != ResultCode::kSuccess)
        return result;
    // The rest of the block goes back as it was read, so a failed read must return before this
    // point.
    block[kHeadphoneByte] = change(block[kHeadphoneByte]);
    return writeBlock(function, block, "Failed to set headphone data");
}

}  // namespace KYTSDK
