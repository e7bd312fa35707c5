/*
 * Reads and writes the encoding quality of the H.264, H.265 and MJPEG encoders, the codec used for
 * recording, and the recording state. The quality methods differ in model flag, byte and nibble,
 * and share readEncodingQuality and writeEncodingQuality. The setters go through rewriteBlock,
 * handing it a lambda that edits the block read from the device. Such a lambda returns nullopt to
 * let the write go ahead, or a result that ends the call instead.
 */
#include "controller/CaptureSettingsBlock.h"
#include "controller/KYTDeviceControllerImpl.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

namespace KYTSDK {

namespace {

using Device::Controller::KytEncodeQuality;
using Nibble = ExtensionBlock::Nibble;

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;

// The encoders' 4-bit quality codes: 0 best, 1 good, anything else normal.
constexpr std::uint8_t kBestQualityCode = 0;
constexpr std::uint8_t kGoodQualityCode = 1;
constexpr std::uint8_t kNormalQualityCode = 2;

constexpr std::uint8_t kH264Code = 0;
constexpr std::uint8_t kH265Code = 1;

// Accepts whatever a nibble can hold: a code of 7 has no meaning of its own here and is reported
// as normal.
KytEncodeQuality qualityOf(std::uint8_t code)
{
    switch (code) {
    case kBestQualityCode:
        return Device::Controller::KYT_ENCODE_QUALITY_BEST;
    case kGoodQualityCode:
        return Device::Controller::KYT_ENCODE_QUALITY_GOOD;
    default:
        return Device::Controller::KYT_ENCODE_QUALITY_NORMAL;
    }
}

// Any quality but normal and good asks for the best.
std::uint8_t codeOf(KytEncodeQuality quality)
{
    // The two directions treat unknown input differently: an unknown code reads as normal, while
    // an unknown quality is written as best.
    switch (quality) {
    case Device::Controller::KYT_ENCODE_QUALITY_NORMAL:
        return kNormalQualityCode;
    case Device::Controller::KYT_ENCODE_QUALITY_GOOD:
        return kGoodQualityCode;
    default:
        return kBestQualityCode;
    }
}

}  // namespace

// The index serves twice, as the byte the block has to reach and as the byte the nibble is taken
// from. The caller's quality is assigned on success only.
KytResult KYTDeviceControllerImpl::readEncodingQuality(const char* function, Flag flag, std::size_t index,
                                                       Nibble which, KytEncodeQuality& quality)
{
    ExtensionBlock block;
    const KytResult result = readBlock(function, flag, CaptureSettingsBlock::kSelector, index, block);
    if (result == ResultCode::kSuccess)
        quality = qualityOf(block.nibble(index, which));
    return result;
}

KytResult KYTDeviceControllerImpl::writeEncodingQuality(const char* function, Flag flag, std::size_t index,
                                                        Nibble which, KytEncodeQuality quality,
                                                        const char* failureText)
{
    return rewriteBlock(
        function, flag, CaptureSettingsBlock::kSelector, index, kReportsUnsupported,
        [&](ExtensionBlock& block) -> std::optional<KytResult> {
            // The same command goes out for the three encoders, and the full block goes with it,
            // so the values of the other encoders must still be in place when it is written.
            block[CaptureSettingsBlock::kCommand] = CaptureSettingsBlock::kSetEncodingQuality;
            // Changes one half of the byte. H.264 and MJPEG share a byte: with 0x21, H.264 is
            // normal and MJPEG good, and setting MJPEG to best gives 0x20 with H.264 unchanged.
            block.setNibble(index, which, codeOf(quality));
            return std::nullopt;
        },
        failureText);
}

KytResult KYTDeviceControllerImpl::getH264EncodingQuality(KytEncodeQuality& quality)
{
    return readEncodingQuality(__func__, &DeviceModelRecord::h264QualityFlag,
                               CaptureSettingsBlock::kH264AndMJPEGQuality, Nibble::High, quality);
}

KytResult KYTDeviceControllerImpl::setH264EncodingQuality(const KytEncodeQuality& quality)
{
    return writeEncodingQuality(__func__, &DeviceModelRecord::h264QualityFlag,
                                CaptureSettingsBlock::kH264AndMJPEGQuality, Nibble::High, quality,
                                "Failed to set h264 encode quality.");
}

KytResult KYTDeviceControllerImpl::getH265EncodingQuality(KytEncodeQuality& quality)
{
    // H.265 has a byte to itself but still uses the high nibble; the low one is carried along
    // unread.
    return readEncodingQuality(__func__, &DeviceModelRecord::h265QualityFlag, CaptureSettingsBlock::kH265Quality,
                               Nibble::High, quality);
}

KytResult KYTDeviceControllerImpl::setH265EncodingQuality(const KytEncodeQuality& quality)
{
    return writeEncodingQuality(__func__, &DeviceModelRecord::h265QualityFlag, CaptureSettingsBlock::kH265Quality,
                                Nibble::High, quality, "Failed to set h265 encode quality.");
}

KytResult KYTDeviceControllerImpl::getMJPEGEncodingQuality(KytEncodeQuality& quality)
{
    return readEncodingQuality(__func__, &DeviceModelRecord::mjpegQualityFlag,
                               CaptureSettingsBlock::kH264AndMJPEGQuality, Nibble::Low, quality);
}

KytResult KYTDeviceControllerImpl::setMJPEGEncodingQuality(const KytEncodeQuality& quality)
{
    return writeEncodingQuality(__func__, &DeviceModelRecord::mjpegQualityFlag,
                                CaptureSettingsBlock::kH264AndMJPEGQuality, Nibble::Low, quality,
                                "Failed to set mjpeg encode quality.");
}

KytResult KYTDeviceControllerImpl::getRecordCodec(KytMediaCodec& codec)
{
    std::uint8_t byte = 0;
    const KytResult result = readBlockByte(__func__, &DeviceModelRecord::recordingCodecFlag, CodecBlock::kSelector,
                                           CodecBlock::kRecordCodec, byte);
    // Just the value 1 means H.265; a byte of 0, 2 or higher is reported as H.264.
    if (result == ResultCode::kSuccess)
        codec = byte == kH265Code ? KYT_MEDIA_CODEC_H265 : KYT_MEDIA_CODEC_H264;
    return result;
}

// The codec is checked after the block is read, so a refused codec still costs one read.
KytResult KYTDeviceControllerImpl::setRecordCodec(const KytMediaCodec& codec)
{
    // Needed by the log call inside the lambda, where __func__ would name the call operator.
    const char* const function = __func__;
    return rewriteBlock(
        function, &DeviceModelRecord::recordingCodecFlag, CodecBlock::kSelector, CodecBlock::kRecordCodec,
        kReportsUnsupported,
        [&](ExtensionBlock& block) -> std::optional<KytResult> {
            if (codec != KYT_MEDIA_CODEC_H264 && codec != KYT_MEDIA_CODEC_H265) {
                KYT_LOG_AS(Log::WARNING, kTag, function, "Invalid record codec.");
                return ResultCode::kBadArgument;
            }
            // The check above leaves two codecs, so the else branch can only be H.264. No command
            // byte is set here, unlike in the quality and recording setters.
            block[CodecBlock::kRecordCodec] = codec == KYT_MEDIA_CODEC_H265 ? kH265Code : kH264Code;
            return std::nullopt;
        },
        "Failed to set record codec.");
}

KytResult KYTDeviceControllerImpl::startRecording(const bool& start)
{
    using namespace CaptureSettingsBlock;
    // Serves both directions: false sends the stop value through the same command, and a failed
    // stop is logged with the same text as a failed start.
    return rewriteBlock(
        __func__, &DeviceModelRecord::recordingFlag, kSelector, kRecording, kReportsUnsupported,
        [&](ExtensionBlock& block) -> std::optional<KytResult> {
            block[kStateCommand] = kSetRecording;
            block[kRecording] = start ? kStartRecording : kStopRecording;
            return std::nullopt;
        },
        "Failed to start recording.");
}

}  // namespace KYTSDK
