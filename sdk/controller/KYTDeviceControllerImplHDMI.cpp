/*
 * Reads and sets the HDMI-side states of a capture device: content protection, HDR, colour range,
 * HDMI version, 4K144, Dolby and VRR follow. Each method hands a router the model record's flag
 * for the feature, a call to make on a chip channel and, for some reads, a second path that
 * decodes an extension unit block; nullptr marks a path the method does not offer. Answers go
 * straight into the caller's variable through references the lambdas capture, so the lambdas must
 * run before the method returns. The setters here work through a channel call only.
 */
#include "controller/KYTDeviceControllerImpl.h"

#include "core/HDRMetadataParser.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

namespace KYTSDK {

using Device::Controller::KytColorRange;
using Device::Controller::KytHDMIVersion;

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;


// Selectors pick an extension unit block and the byte constants are zero-based indexes into it.
// HDCP at byte 9 and HDR to SDR at byte 17 come from the same block, selector 11.
constexpr std::uint32_t kSettingsSelector = 11;
constexpr std::size_t kHDCPByte = 9;
constexpr std::size_t kHDRToSDRByte = 17;
constexpr std::uint32_t kColorRangeSelector = 16;
constexpr std::size_t kColorRangeByte = 0;
constexpr std::uint32_t kHDRMetadataSelector = 19;
constexpr std::uint32_t kCameraFeatureSelector = 21;
constexpr std::size_t kHDRModeByte = 0;
constexpr unsigned kHDRModeBit = 5;

// A channel call whose failure the operation reports with a text of its own.
template <typename Call>
auto reportingFailure(const char* function, const char* failureText, Call call)
{
    // Captured by value so that the returned callable can outlive this function's parameters. A
    // copied lambda keeps its references and still writes to the caller's variable. The two
    // strings are copied as pointers only, which holds for literals and __func__ because both last
    // for the whole program.
    return [=](KYTDeviceControllerBase& channel) {
        const KytResult result = call(channel);
        // The warning is the only addition; the channel's own result code is passed on unchanged.
        if (result != ResultCode::kSuccess)
            KYT_LOG_AS(Log::WARNING, kTag, function, "%s", failureText);
        return result;
    };
}

// A switch byte is on only at exactly 1; the devices use other values for states of their own.
bool isOn(std::uint8_t value)
{
    // A value of 2 or 255 therefore reads as off, where a plain conversion to bool would make it
    // on.
    return value == 1;
}

// Device codes above 1 all mean the third range.
KytColorRange colorRangeOf(std::uint8_t value)
{
    // 0 and 1 map to themselves, while 2 and 7 both give 2, so the cast yields no value above 2.
    return static_cast<KytColorRange>(value <= 1 ? value : 2);
}

}  // namespace

KytResult KYTDeviceControllerImpl::getHDCPMode(bool& enabled)
{
    // Taken here because __func__ inside a lambda names the lambda's operator(), not this method.
    const char* const function = __func__;
    // Held until return, so the open state and model tested below and the route chosen from them
    // fall under one lock.
    const ControllerLock lock = lockController();
    const auto read = [&](KYTDeviceControllerBase& channel) { return channel.getHDCPMode(enabled); };
    // isOpen() is tested first, so model() is not asked here on a closed controller. This branch
    // has neither the failure text nor the block read that the route below offers.
    if (isOpen() && model().vx92ChannelFlag)
        return routeVX92(function, &DeviceModelRecord::hdcpFlag, read, nullptr);
    return route(function, &DeviceModelRecord::hdcpFlag, reportingFailure(function, "Failed to get HDCP mode", read),
                 [&] {
                     // The index argument and the index used in the decoder must name the same
                     // byte and change together.
                     return readDecoded(function, &DeviceModelRecord::hdcpFlag, kSettingsSelector, kHDCPByte,
                                        [&](const ExtensionBlock& block) { enabled = isOn(block[kHDCPByte]); });
                 });
}

// Works like the last route of getHDCPMode, but without a VX92 branch or a lock of its own. Both
// take their byte from the same settings block.
KytResult KYTDeviceControllerImpl::getHDRToSDR(bool& enabled)
{
    const char* const function = __func__;
    const auto read = [&](KYTDeviceControllerBase& channel) { return channel.getHDRToSDR(enabled); };
    return route(function, &DeviceModelRecord::hdrToSdrFlag,
                 reportingFailure(function, "Failed to get HDR to SDR state.", read), [&] {
                     return readDecoded(function, &DeviceModelRecord::hdrToSdrFlag, kSettingsSelector, kHDRToSDRByte,
                                        [&](const ExtensionBlock& block) { enabled = isOn(block[kHDRToSDRByte]); });
                 });
}

// Gated by the same flag as getHDRToSDR; hdrFlag gates getHDRMode instead.
KytResult KYTDeviceControllerImpl::getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata)
{
    const char* const function = __func__;
    const auto read = [&](KYTDeviceControllerBase& channel) { return channel.getHDRMetadata(metadata); };
    return route(function, &DeviceModelRecord::hdrToSdrFlag,
                 reportingFailure(function, "Failed to get HDR metadata.", read), [&] {
                     // The parser receives the start of the whole block rather than one byte, so
                     // the index given is that of the last byte, the block size less one.
                     return readDecoded(function, &DeviceModelRecord::hdrToSdrFlag, kHDRMetadataSelector,
                                        kHDRMetadataBlockSize - 1,
                                        [&](const ExtensionBlock& block) { parseHDRMetadata(block.data(), metadata); });
                 });
}

KytResult KYTDeviceControllerImpl::getHDRMode(bool& enabled)
{
    const char* const function = __func__;
    return route(function, &DeviceModelRecord::hdrFlag, nullptr, [&] {
        // Only bit 5 of byte 0 decides the answer; the other bits of that byte are ignored.
        return readDecoded(function, &DeviceModelRecord::hdrFlag, kCameraFeatureSelector, kHDRModeByte,
                           [&](const ExtensionBlock& block) { enabled = block.bit(kHDRModeByte, kHDRModeBit); });
    });
}

KytResult KYTDeviceControllerImpl::getColorRange(KytColorRange& range)
{
    const char* const function = __func__;
    return route(function, &DeviceModelRecord::colourRangeFlag, nullptr, [&] {
        // Codes outside the known ones still give a range: a byte of 9 is stored as 2.
        return readDecoded(function, &DeviceModelRecord::colourRangeFlag, kColorRangeSelector, kColorRangeByte,
                           [&](const ExtensionBlock& block) { range = colorRangeOf(block[kColorRangeByte]); });
    });
}

KytResult KYTDeviceControllerImpl::getHDMIVersion(KytHDMIVersion& version)
{
    // __func__ can be used directly here, since a plain argument is evaluated in the method's own
    // scope and not in the lambda's.
    return routeVX92(
        __func__, &DeviceModelRecord::hdmiVersionFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.getHDMIVersion(version); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setHDMIVersion(KytHDMIVersion version)
{
    return routeVX92(
        __func__, &DeviceModelRecord::hdmiVersionFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.setHDMIVersion(version); }, nullptr);
}

// The VX92 has no list of its own: it answers through the chip route like every other model.
KytResult KYTDeviceControllerImpl::getSupportedHDMIVersion(KytList<KytHDMIVersion>& versions)
{
    return route(
        __func__, &DeviceModelRecord::hdmiVersionFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.getSupportedHDMIVersion(versions); }, nullptr);
}

KytResult KYTDeviceControllerImpl::get4K144(bool& enabled)
{
    return route(__func__, &DeviceModelRecord::fourK144Flag,
                 reportingFailure(__func__, "Failed to get 4K144.",
                                  [&](KYTDeviceControllerBase& channel) { return channel.get4K144(enabled); }),
                 nullptr);
}

KytResult KYTDeviceControllerImpl::getDolbyOutput(bool& enabled)
{
    return route(__func__, &DeviceModelRecord::dolbyOutputFlag,
                 reportingFailure(__func__, "Failed to get dolby output.",
                                  [&](KYTDeviceControllerBase& channel) { return channel.getDolbyOutput(enabled); }),
                 nullptr);
}

// Names the same flag as getDolbyOutput, so the model record cannot allow one without the other.
KytResult KYTDeviceControllerImpl::setDolbyOutput(const bool& enabled)
{
    return route(__func__, &DeviceModelRecord::dolbyOutputFlag,
                 reportingFailure(__func__, "Failed to set dolby output.",
                                  [&](KYTDeviceControllerBase& channel) { return channel.setDolbyOutput(enabled); }),
                 nullptr);
}

KytResult KYTDeviceControllerImpl::getDolbyDevice(bool& enabled)
{
    return route(__func__, &DeviceModelRecord::dolbyDeviceFlag,
                 reportingFailure(__func__, "Failed to get dolby device.",
                                  [&](KYTDeviceControllerBase& channel) { return channel.getDolbyDevice(enabled); }),
                 nullptr);
}

KytResult KYTDeviceControllerImpl::setDolbyDevice(const bool& enabled)
{
    return route(__func__, &DeviceModelRecord::dolbyDeviceFlag,
                 reportingFailure(__func__, "Failed to set dolby device.",
                                  [&](KYTDeviceControllerBase& channel) { return channel.setDolbyDevice(enabled); }),
                 nullptr);
}

// The channel call is not wrapped in reportingFailure, so unlike the Dolby methods this one adds
// no warning text of its own.
KytResult KYTDeviceControllerImpl::getVRRFollowMode(bool& enabled)
{
    return route(
        __func__, &DeviceModelRecord::vrrFollowFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.getVRRFollowMode(enabled); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setVRRFollowMode(const bool& enabled)
{
    return route(
        __func__, &DeviceModelRecord::vrrFollowFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.setVRRFollowMode(enabled); }, nullptr);
}

}  // namespace KYTSDK
