/*
 * Reads and sets the volume and mute of the HDMI, line-in, microphone and headphone channels,
 * reports their ranges, and reads the active noise reduction bit. The channel methods give route()
 * a model flag, a lambda that calls the method of the same name on a chip controller, and a second
 * callable for extension-unit models, or nullptr where there is none. On the extension-unit path,
 * levels are single bytes of one volume block, reached through readVolume and storeVolume. The
 * VX29 headphone is the exception, with volume and mute packed in one byte of its own selector.
 * Output arguments on that path are written only when the read succeeds.
 */
#include "controller/KYTDeviceControllerImpl.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

namespace KYTSDK {

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;


// Bytes of the cached selector-13 volume block.
constexpr std::size_t kHdmiVolumeByte = 1;
constexpr std::size_t kLineInVolumeByte = 2;
constexpr std::size_t kMicVolumeByte = 3;
// The indexes are not consecutive: byte 4 is skipped, so the headphone position cannot be derived
// from the microphone's.
constexpr std::size_t kHeadphoneVolumeByte = 5;

// VX29 keeps its headphone level in byte 9 of selector 17: bits 0 to 6 the volume, bit 7 the mute.
constexpr std::uint32_t kHeadphoneSelector = 17;
constexpr std::size_t kHeadphoneByte = 9;
constexpr std::uint8_t kHeadphoneVolumeMask = 0x7F;
// Together with the volume mask this covers the byte without overlap: 0x94 splits into volume
// 0x14, which is 20, and a set mute bit.
constexpr std::uint8_t kHeadphoneMuteBit = 0x80;

// Active noise reduction: bit 1 of byte 4 of the camera feature block.
constexpr std::uint32_t kCameraFeatureSelector = 21;
constexpr std::size_t kNoiseReductionByte = 4;
constexpr unsigned kNoiseReductionBit = 1;

// The extension-unit models mix in fixed steps; they report no range of their own.
constexpr int kLevelMaximum = 20;
constexpr int kMicLevelMaximum = 4;

// Builds the range callable for the extension-unit path; nothing is written until it is called.
// The three outputs are captured by reference, so the caller's variables must still exist at that
// point. The maximum is captured by copy because the parameter is gone once this function returns.
std::function<KytResult()> fixedRange(int& min, int& max, int& step, int maximum)
{
    return [&min, &max, &step, maximum] {
        min = 0;
        max = maximum;
        step = 1;
        return ResultCode::kSuccess;
    };
}

// Logs the unsupported case only; other failures pass through without a message from here. The
// function argument makes the log line carry the public method's name instead of this helper's.
void logNoVolumeBlock(const char* function, KytResult result)
{
    if (result == ResultCode::kNotSupported)
        KYT_LOG_AS(Log::DEBUG, kTag, function, "Not supported.");
}

}  // namespace

KytResult KYTDeviceControllerImpl::readVolume(const char* function, std::size_t index, int& volume)
{
    // The byte goes into a local first, so a failed read leaves the caller's volume as it was. On
    // success it widens to an int from 0 to 255, with no scaling.
    std::uint8_t value = 0;
    const KytResult result = readVolumeBlockByte(function, index, value);
    logNoVolumeBlock(function, result);
    if (result == ResultCode::kSuccess)
        volume = value;
    return result;
}

// The device takes one byte per level; larger values wrap as the device would store them.
KytResult KYTDeviceControllerImpl::storeVolume(const char* function, std::size_t index, int volume)
{
    // Only the low eight bits are kept: 300 is stored as 44 and -1 as 255.
    const KytResult result = setVolumeBlockByte(index, static_cast<std::uint8_t>(volume & 0xFF));
    logNoVolumeBlock(function, result);
    return result;
}

// Returns the raw byte with volume and mute still packed together, so each caller has to mask out
// its own part. The byte argument is left alone when the read fails.
KytResult KYTDeviceControllerImpl::readHeadphoneByte(const char* function, std::uint8_t& byte)
{
    ExtensionBlock block;
    const KytResult result =
        readBlockDirect(function, kHeadphoneSelector, kHeadphoneByte, "Failed to get headphone data", block);
    if (result == ResultCode::kSuccess)
        byte = block[kHeadphoneByte];
    return result;
}

KytResult KYTDeviceControllerImpl::getHDMIVolume(int& volume)
{
    // The method name is captured as a pointer because __func__ inside the lambda body would name
    // the lambda's call operator, and the log would lose the public method.
    return route(
        __func__, &DeviceModelRecord::hdmiVolumeFlag,
        [&volume](KYTDeviceControllerBase& chip) { return chip.getHDMIVolume(volume); },
        [this, &volume, function = __func__] { return readVolume(function, kHdmiVolumeByte, volume); });
}

KytResult KYTDeviceControllerImpl::setHDMIVolume(const int& volume)
{
    // The getter, the setter and the range query of a channel pass the same volume flag, so one
    // model flag governs all three. The mute methods use a flag of their own.
    return route(
        __func__, &DeviceModelRecord::hdmiVolumeFlag,
        [&volume](KYTDeviceControllerBase& chip) { return chip.setHDMIVolume(volume); },
        [this, &volume, function = __func__] { return storeVolume(function, kHdmiVolumeByte, volume); });
}

KytResult KYTDeviceControllerImpl::getLineInVolume(int& volume)
{
    return route(
        __func__, &DeviceModelRecord::lineInVolumeFlag,
        [&volume](KYTDeviceControllerBase& chip) { return chip.getLineInVolume(volume); },
        [this, &volume, function = __func__] { return readVolume(function, kLineInVolumeByte, volume); });
}

KytResult KYTDeviceControllerImpl::setLineInVolume(const int& volume)
{
    return route(
        __func__, &DeviceModelRecord::lineInVolumeFlag,
        [&volume](KYTDeviceControllerBase& chip) { return chip.setLineInVolume(volume); },
        [this, &volume, function = __func__] { return storeVolume(function, kLineInVolumeByte, volume); });
}

KytResult KYTDeviceControllerImpl::getMicVolume(int& volume)
{
    // The level is handed out as stored, without conversion to the 0 to 4 scale that
    // getMicVolumeRange reports for extension-unit models.
    return route(
        __func__, &DeviceModelRecord::microphoneVolumeFlag,
        [&volume](KYTDeviceControllerBase& chip) { return chip.getMicVolume(volume); },
        [this, &volume, function = __func__] { return readVolume(function, kMicVolumeByte, volume); });
}

KytResult KYTDeviceControllerImpl::setMicVolume(const int& volume)
{
    return route(
        __func__, &DeviceModelRecord::microphoneVolumeFlag,
        [&volume](KYTDeviceControllerBase& chip) { return chip.setMicVolume(volume); },
        [this, &volume, function = __func__] { return storeVolume(function, kMicVolumeByte, volume); });
}

// VX29 reports 0 to 127 here although its range says 0 to 20; the value goes out as the device
// gives it.
KytResult KYTDeviceControllerImpl::getHeadphoneVolume(int& volume)
{
    return route(__func__, &DeviceModelRecord::headphoneVolumeFlag,
                 [&volume](KYTDeviceControllerBase& chip) { return chip.getHeadphoneVolume(volume); },
                 [this, &volume, function = __func__] {
                     // The layout decides where the level lives. Other layouts take byte 5 of the
                     // shared volume block and are done here; the VX29 goes on to its packed byte.
                     if (model().extensionUnitLayout != ExtensionUnitLayout::kVX29)
                         return readVolume(function, kHeadphoneVolumeByte, volume);
                     std::uint8_t byte = 0;
                     const KytResult result = readHeadphoneByte(function, byte);
                     // The mask drops the mute bit. A muted byte of 0x94 gives 20; without the
                     // mask it would come out as 148.
                     if (result == ResultCode::kSuccess)
                         volume = byte & kHeadphoneVolumeMask;
                     return result;
                 });
}

KytResult KYTDeviceControllerImpl::getHDMIVolumeMute(bool& mute)
{
    // There is no extension-unit callable to offer for this mute, so nullptr is passed in its
    // place. The line-in and microphone mutes do the same; only the headphone mute has a second
    // path.
    return route(__func__, &DeviceModelRecord::hdmiMuteFlag,
                 [&mute](KYTDeviceControllerBase& chip) { return chip.getHDMIVolumeMute(mute); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setHDMIVolumeMute(const bool& mute)
{
    return route(__func__, &DeviceModelRecord::hdmiMuteFlag,
                 [&mute](KYTDeviceControllerBase& chip) { return chip.setHDMIVolumeMute(mute); }, nullptr);
}

KytResult KYTDeviceControllerImpl::getLineInVolumeMute(bool& mute)
{
    return route(__func__, &DeviceModelRecord::lineInMuteFlag,
                 [&mute](KYTDeviceControllerBase& chip) { return chip.getLineInVolumeMute(mute); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setLineInVolumeMute(const bool& mute, const bool& keepOutOfUsbAudio)
{
    // Both arguments go to the chip controller unchanged, and this layer attaches no meaning of
    // its own to the USB audio option.
    return route(
        __func__, &DeviceModelRecord::lineInMuteFlag,
        [&](KYTDeviceControllerBase& chip) { return chip.setLineInVolumeMute(mute, keepOutOfUsbAudio); }, nullptr);
}

KytResult KYTDeviceControllerImpl::getMicVolumeMute(bool& mute)
{
    return route(__func__, &DeviceModelRecord::microphoneMuteFlag,
                 [&mute](KYTDeviceControllerBase& chip) { return chip.getMicVolumeMute(mute); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setMicVolumeMute(const bool& mute)
{
    return route(__func__, &DeviceModelRecord::microphoneMuteFlag,
                 [&mute](KYTDeviceControllerBase& chip) { return chip.setMicVolumeMute(mute); }, nullptr);
}

KytResult KYTDeviceControllerImpl::getHeadphoneVolumeMute(bool& mute)
{
    // Unlike getHeadphoneVolume, the second path takes the packed byte of selector 17 without
    // looking at the layout.
    return route(__func__, &DeviceModelRecord::headphoneMuteFlag,
                 [&mute](KYTDeviceControllerBase& chip) { return chip.getHeadphoneVolumeMute(mute); },
                 [this, &mute, function = __func__] {
                     std::uint8_t byte = 0;
                     const KytResult result = readHeadphoneByte(function, byte);
                     // Only the top bit counts: 0x94 reads as muted and 0x14 as not muted,
                     // although both carry volume 20.
                     if (result == ResultCode::kSuccess)
                         mute = (byte & kHeadphoneMuteBit) != 0;
                     return result;
                 });
}

KytResult KYTDeviceControllerImpl::getHDMIVolumeRange(int& min, int& max, int& step)
{
    // fixedRange runs before route() is entered, but it only builds the callable. The outputs
    // change when that callable is invoked, and then become 0, 20 and step 1.
    return route(
        __func__, &DeviceModelRecord::hdmiVolumeFlag,
        [&](KYTDeviceControllerBase& chip) { return chip.getHDMIVolumeRange(min, max, step); },
        fixedRange(min, max, step, kLevelMaximum));
}

KytResult KYTDeviceControllerImpl::getLineInVolumeRange(int& min, int& max, int& step)
{
    return route(
        __func__, &DeviceModelRecord::lineInVolumeFlag,
        [&](KYTDeviceControllerBase& chip) { return chip.getLineInVolumeRange(min, max, step); },
        fixedRange(min, max, step, kLevelMaximum));
}

KytResult KYTDeviceControllerImpl::getMicVolumeRange(int& min, int& max, int& step)
{
    // The microphone has its own, shorter scale: 0 to 4 in steps of 1, five levels against
    // twenty-one for the other channels.
    return route(
        __func__, &DeviceModelRecord::microphoneVolumeFlag,
        [&](KYTDeviceControllerBase& chip) { return chip.getMicVolumeRange(min, max, step); },
        fixedRange(min, max, step, kMicLevelMaximum));
}

KytResult KYTDeviceControllerImpl::getHeadphoneVolumeRange(int& min, int& max, int& step)
{
    return route(
        __func__, &DeviceModelRecord::headphoneVolumeFlag,
        [&](KYTDeviceControllerBase& chip) { return chip.getHeadphoneVolumeRange(min, max, step); },
        fixedRange(min, max, step, kLevelMaximum));
}

// Unlike the level getters, the unsupported case is logged as a failed read too.
KytResult KYTDeviceControllerImpl::getActiveNoiseReductionMode(bool& enabled)
{
    // Taken before the open check so that the check and the read happen under one hold of the
    // lock. This method does not go through route(), so it does both itself.
    const ControllerLock lock = lockController();
    if (!isOpen()) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    ExtensionBlock block;
    const KytResult result = readBlock(__func__, &DeviceModelRecord::activeNoiseReductionFlag,
                                       kCameraFeatureSelector, kNoiseReductionByte, block);
    // This only adds a log entry; the next check returns the code to the caller like any other
    // failure.
    if (result == ResultCode::kNotSupported)
        KYT_LOG(Log::WARNING, kTag, "Failed to get extension.");
    if (result != ResultCode::kSuccess)
        return result;
    // Reached only after a successful read, so enabled keeps its old value on every earlier
    // return.
    enabled = block.bit(kNoiseReductionByte, kNoiseReductionBit);
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK
