#include "controller/KYTDeviceControllerImpl.h"

#include "controller/DeviceStateDecoder.h"
#include "controller/VideoInfoCodes.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

namespace KYTSDK {

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;

constexpr std::uint32_t kStateSelector = 10;
// Byte 0 the stream state, byte 1 the pixel format, byte 2 resolution and frame-rate codes.
constexpr std::uint32_t kVideoInfoSelector = 18;
constexpr std::size_t kVideoInfoLastByte = 2;

KytResult parseVideoInfo(std::uint8_t code, KytVideoFormat& format)
{
    if (VideoInfoCodes::decodeFormat(code, format))
        return ResultCode::kSuccess;
    KYT_LOG(Log::WARNING, kTag, "Failed to get video format. [Value: %d]", code);
    return ResultCode::kUndecodable;
}

KytResult parseVideoInfo(std::uint8_t code, KytResolution& resolution)
{
    if (VideoInfoCodes::decodeResolution(code, resolution))
        return ResultCode::kSuccess;
    KYT_LOG(Log::WARNING, kTag, "Failed to get video resolution. [Value: %d]", code);
    return ResultCode::kUndecodable;
}

KytResult parseVideoInfo(std::uint8_t code, KytFrameRate& frameRate)
{
    if (VideoInfoCodes::decodeFrameRate(code, frameRate))
        return ResultCode::kSuccess;
    KYT_LOG(Log::WARNING, kTag, "Failed to get video frame rate. [Value: %d]", code);
    return ResultCode::kUndecodable;
}

// Decodes one code into its output; the output of an invalid code stays as it was.
template <typename Value>
KytResult decodeVideoInfo(std::uint8_t code, Value& value, const char* failureText)
{
    const KytResult result = parseVideoInfo(code, value);
    if (result != ResultCode::kSuccess)
        KYT_LOG_AS(Log::WARNING, kTag, "getVideoInfo", "%s", failureText);
    return result;
}

}  // namespace

// A chip controller's models are gated here; on the extension unit the read gates, quietly.
KytResult KYTDeviceControllerImpl::getDeviceState(Device::Controller::KytDeviceStateInfo& state)
{
    const ControllerLock lock = lockController();
    if (isOpen() && !m_chip) {
        ExtensionBlock block;
        const KytResult result = readBlock(__func__, &DeviceModelRecord::deviceStateFlag, kStateSelector,
                                           deviceStateBlockLength(model()) - 1, block);
        if (result != ResultCode::kSuccess)
            return result;
        return decodeDeviceState(block.data(), block.size(), model(), state);
    }
    const char* const function = __func__;
    return route(function, &DeviceModelRecord::deviceStateFlag, [&](KYTDeviceControllerBase& chip) {
        return logIfFailed(function, chip.getDeviceState(state), "Failed to get device state");
    }, nullptr);
}

// Gated through the read: a model without the feature also logs the failed read.
KytResult KYTDeviceControllerImpl::getPreviewState(bool& previewing)
{
    ExtensionBlock block;
    const KytResult result =
        readBlock(__func__, &DeviceModelRecord::previewFlag, kVideoInfoSelector, 0, block, kReportsUnsupported);
    if (result == ResultCode::kSuccess)
        previewing = block[0] != 0;
    return result;
}

// Each output is written as soon as its code is decoded, so a bad frame-rate code still leaves
// the format and resolution written.
KytResult KYTDeviceControllerImpl::getVideoInfo(KytVideoFormat& format, KytResolution& resolution,
                                                KytFrameRate& frameRate)
{
    ExtensionBlock block;
    KytResult result = readBlock(__func__, &DeviceModelRecord::videoInfoFlag, kVideoInfoSelector, kVideoInfoLastByte,
                                 block, kReportsUnsupported);
    if (result != ResultCode::kSuccess)
        return result;
    if (block[0] == 0)
        return ResultCode::kNoSignal;
    result = decodeVideoInfo(static_cast<std::uint8_t>(block[1] & 0x07), format, "Failed to get video format.");
    if (result == ResultCode::kSuccess)
        result = decodeVideoInfo(static_cast<std::uint8_t>(block[2] >> 4), resolution, "Failed to get video resolution.");
    if (result == ResultCode::kSuccess)
        result = decodeVideoInfo(static_cast<std::uint8_t>(block[2] & 0x0F), frameRate, "Failed to get video frame rate.");
    return result;
}

}  // namespace KYTSDK
