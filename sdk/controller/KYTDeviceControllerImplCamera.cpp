/*
 * Reads and changes single-bit camera features, the KM87 noise-reduction code and the TZ74 status
 * through extension-unit blocks. Feature methods choose a FeatureBit row and pass it to
 * getFeatureBit or setFeatureBit; these, like the KM87 and TZ74 methods, fetch their block through
 * readCameraBlock, which checks that the device is open and applies the model gate. Setters are
 * read-modify-write: they alter the block just read and send it back, holding the controller lock
 * from the read to the write.
 */
#include "controller/KYTDeviceControllerImpl.h"

#include "controller/VideoInfoCodes.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

namespace KYTSDK {

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;

constexpr std::uint32_t kFeatureSelector = 21;
constexpr std::uint32_t kKM87NoiseReductionSelector = 14;
constexpr std::uint32_t kTZ74Selector = 30;

// A row holds the model flag, the selector, the byte and the bit, so this one is mask 0x10 of byte
// 0. All the rows share one selector, so writing one feature also sends back the bits of the
// others.
constexpr FeatureBit k3DNR{&DeviceModelRecord::threeDNRFlag, kFeatureSelector, 0, 4};
constexpr FeatureBit kFaceAutoFocus{&DeviceModelRecord::faceAutoFocusFlag, kFeatureSelector, 0, 3};
constexpr FeatureBit kHDR{&DeviceModelRecord::hdrFlag, kFeatureSelector, 0, 5};
// getActiveNoiseReductionMode does not use this row; it has its own constants for the same
// selector, byte and bit. Change both together, or the getter and setter will address different
// bits.
constexpr FeatureBit kActiveNoiseReduction{&DeviceModelRecord::activeNoiseReductionFlag, kFeatureSelector, 4, 1};
constexpr FeatureBit kHorizontalMirror{&DeviceModelRecord::horizontalMirrorFlag, kFeatureSelector, 4, 4};
constexpr FeatureBit kVerticalMirror{&DeviceModelRecord::verticalMirrorFlag, kFeatureSelector, 4, 5};
constexpr FeatureBit kBeamforming{&DeviceModelRecord::beamformingFlag, kFeatureSelector, 4, 7};

// TZ74 status block: four packed pairs, then the state byte and the video codes.
constexpr std::size_t kTZ74PairCount = 4;
// Each pair of 12-bit values takes three bytes, so four pairs fill bytes 0 to 11 and the state
// byte follows at 12.
constexpr std::size_t kTZ74StateByte = 12;
constexpr std::size_t kTZ74VideoByte = 13;
constexpr unsigned kTZ74VideoValidBit = 3;
constexpr unsigned kTZ74FirstFlagBit = 4;
constexpr unsigned kTZ74SecondFlagBit = 5;

// The mode codes are 0 to 3; the device's "high" is every code above 2.
std::uint8_t km87ModeOf(std::int32_t value)
{
    // Used for codes from the device and from the caller alike: 2 stays 2, while 7 and -1 both
    // become 3.
    return value >= 0 && value <= 2 ? static_cast<std::uint8_t>(value) : 3;
}

// A video code the decoder does not know leaves the field as it was.
void decodeTZ74Video(const ExtensionBlock& block, Device::Controller::KytTZ74Status& status)
{
    // All three fields are overwritten here, so a status object that is used again does not keep
    // video details from an earlier call.
    if (!status.videoValid) {
        status.videoFormat = KYT_VIDEO_FORMAT_UNKNOWN;
        status.resolution = KytResolution(0, 0);
        status.frameRate = KytFrameRate(0, 1);
        return;
    }
    // Bits 0 to 2 hold the format; the mask removes the valid bit and the two flags above them. A
    // state byte of 0x2A gives format code 2, valid video, stateBit4 clear and stateBit5 set.
    VideoInfoCodes::decodeFormat(block[kTZ74StateByte] & 0x07, status.videoFormat);
    // One byte carries two codes: 0x53 means resolution code 5 and frame-rate code 3.
    VideoInfoCodes::decodeResolution(block[kTZ74VideoByte] >> 4, status.resolution);
    VideoInfoCodes::decodeFrameRate(block[kTZ74VideoByte] & 0x0F, status.frameRate);
}

void decodeTZ74(const ExtensionBlock& block, Device::Controller::KytTZ74Status& status)
{
    // Pair p starts at byte 3p and fills values 2p and 2p + 1. The last pair, 3, starts at byte 9
    // and fills values 6 and 7.
    for (std::size_t pair = 0; pair < kTZ74PairCount; ++pair)
        block.twelveBitPair(3 * pair, status.values[2 * pair], status.values[2 * pair + 1]);
    status.stateBit4 = block.bit(kTZ74StateByte, kTZ74FirstFlagBit);
    status.stateBit5 = block.bit(kTZ74StateByte, kTZ74SecondFlagBit) ? 1 : 0;
    // Must be set before decodeTZ74Video runs, because that function reads the flag from status
    // and not from the block.
    status.videoValid = block.bit(kTZ74StateByte, kTZ74VideoValidBit);
    decodeTZ74Video(block, status);
}

}  // namespace

KytResult KYTDeviceControllerImpl::readCameraBlock(const char* function, std::uint8_t gate, std::uint32_t selector,
                                                   std::size_t lastByte, ExtensionBlock& block)
{
    const ControllerLock lock = lockController();
    // This check comes ahead of the gated read, so a closed device is reported as kNotOpen
    // whatever gate value the caller worked out.
    if (!isOpen()) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    const KytResult result = readGatedBlock(function, gate, selector, lastByte, block);
    if (result == ResultCode::kNotSupported)
        KYT_LOG_AS(Log::WARNING, kTag, function, "Failed to get extension.");
    return result;
}

KytResult KYTDeviceControllerImpl::getFeatureBit(const char* function, const FeatureBit& feature, bool& value)
{
    // readCameraBlock takes the lock again while it is held here, so the lock has to allow
    // re-entry by the thread that owns it.
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result = readCameraBlock(function, gateOf(feature.flag), feature.selector, feature.byte, block);
    if (result == ResultCode::kSuccess)
        value = block.bit(feature.byte, feature.bit);
    return result;
}

KytResult KYTDeviceControllerImpl::setFeatureBit(const char* function, const FeatureBit& feature, bool value,
                                                 const char* failureText)
{
    // readCameraBlock releases its own hold when it returns. This outer one spans the write as
    // well; without it, another thread could change a neighbouring bit in between and have that
    // change overwritten by the older block.
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result = readCameraBlock(function, gateOf(feature.flag), feature.selector, feature.byte, block);
    if (result != ResultCode::kSuccess)
        return result;
    // Only the requested bit changes. Turning on the vertical mirror when byte 4 is 0x10 gives
    // 0x30, so the horizontal mirror stays on.
    block.setBit(feature.byte, feature.bit, value);
    return writeBlock(function, block, failureText);
}

KytResult KYTDeviceControllerImpl::get3DNRMode(bool& enabled)
{
    return getFeatureBit(__func__, k3DNR, enabled);
}

KytResult KYTDeviceControllerImpl::set3DNRMode(const bool& enabled)
{
    return setFeatureBit(__func__, k3DNR, enabled, "Failed to set 3d noise reduction mode.");
}

KytResult KYTDeviceControllerImpl::getFaceAutoFocusMode(bool& enabled)
{
    return getFeatureBit(__func__, kFaceAutoFocus, enabled);
}

KytResult KYTDeviceControllerImpl::setFaceAutoFocusMode(const bool& enabled)
{
    return setFeatureBit(__func__, kFaceAutoFocus, enabled, "Failed to set face auto focus mode.");
}

KytResult KYTDeviceControllerImpl::setHDRMode(const bool& enabled)
{
    return setFeatureBit(__func__, kHDR, enabled, "Failed to set hdr mode.");
}

KytResult KYTDeviceControllerImpl::setActiveNoiseReductionMode(const bool& enabled)
{
    return setFeatureBit(__func__, kActiveNoiseReduction, enabled, "Failed to set active noise reduction mode.");
}

KytResult KYTDeviceControllerImpl::getHorizontalMirrorMode(bool& enabled)
{
    return getFeatureBit(__func__, kHorizontalMirror, enabled);
}

KytResult KYTDeviceControllerImpl::setHorizontalMirrorMode(const bool& enabled)
{
    return setFeatureBit(__func__, kHorizontalMirror, enabled, "Failed to set horizontal mirror mode.");
}

KytResult KYTDeviceControllerImpl::getVerticalMirrorMode(bool& enabled)
{
    return getFeatureBit(__func__, kVerticalMirror, enabled);
}

KytResult KYTDeviceControllerImpl::setVerticalMirrorMode(const bool& enabled)
{
    return setFeatureBit(__func__, kVerticalMirror, enabled, "Failed to set vertical mirror mode.");
}

KytResult KYTDeviceControllerImpl::getBeamformingMode(bool& enabled)
{
    return getFeatureBit(__func__, kBeamforming, enabled);
}

KytResult KYTDeviceControllerImpl::setBeamformingMode(const bool& enabled)
{
    return setFeatureBit(__func__, kBeamforming, enabled, "Failed to set beamforming mode.");
}

// The KM87 keeps its noise-reduction mode in a selector of its own.
KytResult KYTDeviceControllerImpl::readKM87Block(const char* function, ExtensionBlock& block)
{
    // isOpen() comes first so that model() is not consulted for a closed device. The gate is then
    // 0, but readCameraBlock still answers kNotOpen because it tests for that before using the
    // gate.
    const std::uint8_t gate = isOpen() && model().km87NoiseReductionFlag ? 1 : 0;
    return readCameraBlock(function, gate, kKM87NoiseReductionSelector, 0, block);
}

KytResult KYTDeviceControllerImpl::getKM87NoiseReductionMode(Device::Controller::KytKM87NR& mode)
{
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result = readKM87Block(__func__, block);
    // The code is reduced to 0 to 3 before the cast, so a device byte of 9 is reported as mode 3.
    if (result == ResultCode::kSuccess)
        mode = static_cast<Device::Controller::KytKM87NR>(km87ModeOf(block[0]));
    return result;
}

KytResult KYTDeviceControllerImpl::setKM87NoiseReductionMode(const Device::Controller::KytKM87NR& mode)
{
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result = readKM87Block(__func__, block);
    if (result != ResultCode::kSuccess)
        return result;
    const std::uint8_t code = km87ModeOf(mode);
    // Skips the write when the device already holds this code. The comparison uses the raw byte,
    // so a stored 7 is still replaced by 3, although the getter reports both as the same mode.
    if (block[0] == code)
        return ResultCode::kSuccess;
    block[0] = code;
    return writeBlock(__func__, block, "Failed to set noise reduction mode.");
}

KytResult KYTDeviceControllerImpl::getTZ74Status(Device::Controller::KytTZ74Status& status)
{
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    // Byte 13 is passed as the last byte because it is the highest one that decodeTZ74 reads.
    const KytResult result =
        readCameraBlock(__func__, gateOf(&DeviceModelRecord::tz74Flag), kTZ74Selector, kTZ74VideoByte, block);
    // A failed read leaves status untouched. Even after a good read, an unknown video code keeps
    // the field's previous value, so callers should pass an initialised object.
    if (result == ResultCode::kSuccess)
        decodeTZ74(block, status);
    return result;
}

}  // namespace KYTSDK
