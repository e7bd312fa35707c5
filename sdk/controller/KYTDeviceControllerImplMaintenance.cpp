/*
 * Carries out the upkeep of a capture device: debug state, level and connection, AP control,
 * clock, link mode, USB options and factory reset. Some methods offer a chip call and an extension
 * unit path to a router, others go straight to a block. Block setters pass rewriteBlock a callback
 * that edits the block just read; std::nullopt lets the write go ahead, while a result ends the
 * call without one. Settings fields are stored together with a command byte naming the change, and
 * since debug fields share bytes, the order and width of each edit matter.
 */
#include "controller/CaptureSettingsBlock.h"
#include "controller/KYTDeviceControllerImpl.h"

#include "core/ResultCode.h"

namespace KYTSDK {

namespace {

using namespace CaptureSettingsBlock;
using Nibble = ExtensionBlock::Nibble;

// The camera block; writing 1 to its first byte starts a factory reset.
constexpr std::uint32_t kCameraSelector = 21;
// An index into the camera block, not into the settings block that the other setters here change.
constexpr std::size_t kFactoryReset = 0;
constexpr std::uint8_t kStartFactoryReset = 1;

// Debug level codes of the settings block for KytDebugLevel 0 and 1; any other code means no
// level the SDK knows.
constexpr std::uint8_t kDebugLevelCode0 = 1;
// Each code is the level plus one, which leaves 0 free to mean no level.
constexpr std::uint8_t kDebugLevelCode1 = 2;
constexpr std::uint8_t kNoDebugLevelCode = 0;

// Compared with a whole byte in some fields and with the low nibble in the debug state.
constexpr std::uint8_t kOn = 1;

std::uint8_t debugLevelCodeOf(Device::Controller::KytDebugLevel level)
{
    // The cast to int lets the switch deal with numbers that have no enumerator; a level of 2, for
    // example, gives code 0.
    switch (static_cast<int>(level)) {
    case 0:
        return kDebugLevelCode0;
    case 1:
        return kDebugLevelCode1;
    default:
        return kNoDebugLevelCode;
    }
}

std::uint8_t lowByteOf(std::int32_t field)
{
    // 300 (0x12C) becomes 44 (0x2C) and -1 becomes 255, so a value outside 0 to 255 does not read
    // back as it was set.
    return static_cast<std::uint8_t>(field & 0xFF);
}

}  // namespace

KytResult KYTDeviceControllerImpl::getDebugState(bool& enabled)
{
    // Kept for the lambdas, where __func__ would name operator() instead of this method.
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::debugStateFlag,
        [&](KYTDeviceControllerBase& chip) {
            return logIfFailed(function, chip.getDebugState(enabled), "Failed to get debug state.");
        },
        [&] {
            // The VX92 keeps its debug state in the debug-connection byte.
            const std::size_t index = m_vx92 ? kDebugConnect : kDebug;
            ExtensionBlock block;
            const KytResult result = readBlock(function, &DeviceModelRecord::debugStateFlag, kSelector, index, block);
            // Only the low nibble counts, because the high nibble of the kDebug byte is the debug
            // level: 0x21 is on at level 1, 0x20 is off at the same level.
            if (result == ResultCode::kSuccess)
                enabled = block.nibble(index, Nibble::Low) == kOn;
            return result;
        });
}

KytResult KYTDeviceControllerImpl::setDebugState(const bool& enabled)
{
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::debugStateFlag,
        [&](KYTDeviceControllerBase& chip) {
            return logIfFailed(function, chip.setDebugState(enabled), "Failed to set debug state.");
        },
        [&] {
            // The VX92 keeps its debug state in the debug-connection byte, and its microcontroller
            // is switched first; a failure there leaves the extension unit alone.
            const bool vx92 = m_vx92 != nullptr;
            if (vx92) {
                // Runs before the block is read or written. If the extension unit then fails, the
                // microcontroller is already in its new state and is not switched back here.
                const KytResult mcu =
                    logIfFailed(function, m_vx92->setDebugState(enabled), "Failed to set mcu debug state.");
                if (mcu != ResultCode::kSuccess)
                    return mcu;
            }
            return rewriteBlock(
                function, &DeviceModelRecord::debugStateFlag, kSelector, vx92 ? kDebugConnect : kDebug,
                kReportsUnsupported,
                [&](ExtensionBlock& block) -> std::optional<KytResult> {
                    // The command has to match the byte that changes, so both are chosen by the
                    // same vx92 value.
                    block[kLinkCommand] = vx92 ? kSetDebugConnect : kSetDebug;
                    // On the VX92 the whole byte is replaced, the same byte setDebugConnect
                    // writes, so the later of the two calls decides its value. On other models
                    // only one bit is changed, because the byte also carries the debug level.
                    if (vx92)
                        block[kDebugConnect] = enabled ? kOn : 0;
                    else
                        block.setBit(kDebug, kDebugStateBit, enabled);
                    return std::nullopt;
                },
                "Failed to set debug state.");
        });
}

// A level code the SDK does not know leaves the caller's value as it was and still answers 0.
KytResult KYTDeviceControllerImpl::getDebugLevel(Device::Controller::KytDebugLevel& level)
{
    std::uint8_t byte = 0;
    const KytResult result = readBlockByte(__func__, &DeviceModelRecord::debugLevelFlag, kSelector, kDebug, byte,
                                           kReportsUnsupportedAtDebug);
    if (result != ResultCode::kSuccess)
        return result;
    // The shift drops the state in the low nibble and leaves the level code: 0x11 gives code 1 and
    // level 0, 0x21 gives code 2 and level 1.
    const auto code = static_cast<std::uint8_t>(byte >> 4);
    if (code == kDebugLevelCode0)
        level = static_cast<Device::Controller::KytDebugLevel>(0);
    else if (code == kDebugLevelCode1)
        level = static_cast<Device::Controller::KytDebugLevel>(1);
    return ResultCode::kSuccess;
}

// Reads the block, replaces one nibble and writes it back, with no chip call as an alternative.
KytResult KYTDeviceControllerImpl::setDebugLevel(const Device::Controller::KytDebugLevel& level)
{
    return rewriteBlock(
        __func__, &DeviceModelRecord::debugLevelFlag, kSelector, kDebug, kReportsUnsupportedAtDebug,
        [&](ExtensionBlock& block) -> std::optional<KytResult> {
            block[kLinkCommand] = kSetDebug;
            // Only the high nibble is replaced, so setting level 1 on a byte of 0x01 gives 0x21
            // and the debug state stays on. A level other than 0 or 1 stores code 0, after which
            // getDebugLevel leaves its argument unchanged.
            block.setNibble(kDebug, Nibble::High, debugLevelCodeOf(level));
            return std::nullopt;
        },
        "Failed to set debug level.");
}

// Only a whole byte of 1 is a connection; the VX92's debug state shares the byte's low bits.
KytResult KYTDeviceControllerImpl::getDebugConnect(bool& connected)
{
    std::uint8_t byte = 0;
    const KytResult result = readBlockByte(__func__, &DeviceModelRecord::debugConnectFlag, kSelector, kDebugConnect,
                                           byte, kReportsUnsupportedAtDebug);
    // A byte of 0x11 is no connection here, although getDebugState on a VX92 reads the same byte
    // as on, since it looks at the low nibble alone.
    if (result == ResultCode::kSuccess)
        connected = byte == kOn;
    return result;
}

KytResult KYTDeviceControllerImpl::setDebugConnect(const bool& connected)
{
    return rewriteBlock(
        __func__, &DeviceModelRecord::debugConnectFlag, kSelector, kDebugConnect, kReportsUnsupportedAtDebug,
        [&](ExtensionBlock& block) -> std::optional<KytResult> {
            block[kLinkCommand] = kSetDebugConnect;
            // Replaces the whole byte, which is what getDebugConnect compares; on a VX92 this also
            // changes what getDebugState reports.
            block[kDebugConnect] = connected ? kOn : 0;
            return std::nullopt;
        },
        "Failed to set debug connect.");
}

KytResult KYTDeviceControllerImpl::getAPControl(bool& enabled)
{
    std::uint8_t byte = 0;
    const KytResult result = readBlockByte(__func__, &DeviceModelRecord::apControlFlag, kSelector, kAPControl, byte,
                                           kReportsUnsupportedAtDebug);
    // Exactly 1 is on, any other byte is off, and a failed read leaves the caller's value alone.
    if (result == ResultCode::kSuccess)
        enabled = byte == kOn;
    return result;
}

KytResult KYTDeviceControllerImpl::setAPControl(const bool& enabled)
{
    return rewriteBlock(
        __func__, &DeviceModelRecord::apControlFlag, kSelector, kAPControl, kReportsUnsupportedAtDebug,
        [&](ExtensionBlock& block) -> std::optional<KytResult> {
            // The command for this field goes into kStateCommand, while the debug and link mode
            // setters use kLinkCommand.
            block[kStateCommand] = kSetAPControl;
            block[kAPControl] = enabled ? kOn : 0;
            return std::nullopt;
        },
        "Failed to AP control.");
}

KytResult KYTDeviceControllerImpl::getRTCDateTime(Device::Controller::KytRTCDateTime& dateTime)
{
    ExtensionBlock block;
    // The index given is that of the last clock byte, the highest one the loop below reads.
    const KytResult result =
        readBlock(__func__, &DeviceModelRecord::rtcFlag, kSelector, kClockLast, block, kReportsUnsupported);
    if (result != ResultCode::kSuccess)
        return result;
    std::size_t index = kClockFirst;
    // The order of this list is the order of the bytes in the block and must match the one in
    // setRTCDateTime. Each field comes from a single byte, so the year too lies between 0 and 255,
    // with no base year added.
    for (std::int32_t* field : {&dateTime.year, &dateTime.month, &dateTime.day, &dateTime.hour, &dateTime.minute,
                                &dateTime.second})
        *field = block[index++];
    return ResultCode::kSuccess;
}

// No field is checked against a range: each goes to the device as its low byte.
KytResult KYTDeviceControllerImpl::setRTCDateTime(const Device::Controller::KytRTCDateTime& dateTime)
{
    return rewriteBlock(
        __func__, &DeviceModelRecord::rtcFlag, kSelector, kClockLast, kReportsUnsupported,
        [&](ExtensionBlock& block) -> std::optional<KytResult> {
            // The clock has its own command position, kCommand, apart from those of the debug,
            // link and AP control fields.
            block[kCommand] = kSetClock;
            std::size_t index = kClockFirst;
            // Fills six bytes in a row from kClockFirst; a field added here needs its counterpart
            // in getRTCDateTime and a matching kClockLast.
            for (const std::int32_t field : {dateTime.year, dateTime.month, dateTime.day, dateTime.hour,
                                             dateTime.minute, dateTime.second})
                block[index++] = lowByteOf(field);
            return std::nullopt;
        },
        "Failed to set RTC.");
}

KytResult KYTDeviceControllerImpl::getLinkMode(Device::Controller::KytLinkMode& mode)
{
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::linkModeFlag,
        [&](KYTDeviceControllerBase& chip) {
            return logIfFailed(function, chip.getLinkMode(mode), "Failed to get link mode.");
        },
        [&] {
            std::uint8_t byte = 0;
            const KytResult result =
                readBlockByte(function, &DeviceModelRecord::linkModeFlag, kSelector, kLinkMode, byte);
            // Any non-zero byte counts as scaler mode, so 1 and 2 give the same answer; only 0 is
            // relink.
            if (result == ResultCode::kSuccess)
                mode = byte != 0 ? Device::Controller::KYT_LINK_MODE_SCALER : Device::Controller::KYT_LINK_MODE_RELINK;
            return result;
        });
}

// A mode the device already has is not written again.
KytResult KYTDeviceControllerImpl::setLinkMode(const Device::Controller::KytLinkMode& mode)
{
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::linkModeFlag,
        [&](KYTDeviceControllerBase& chip) {
            return logIfFailed(function, chip.setLinkMode(mode), "Failed to set link mode.");
        },
        [&] {
            // Every mode other than relink is stored as 1.
            const std::uint8_t wanted = mode != Device::Controller::KYT_LINK_MODE_RELINK ? kOn : 0;
            return rewriteBlock(
                function, &DeviceModelRecord::linkModeFlag, kSelector, kLinkMode, kReportsUnsupported,
                [&](ExtensionBlock& block) -> std::optional<KytResult> {
                    // The comparison is exact: a device holding 2, which getLinkMode reports as
                    // scaler, is still rewritten to 1. Returning a result instead of std::nullopt
                    // skips the write and makes success the answer.
                    if (block[kLinkMode] == wanted)
                        return ResultCode::kSuccess;
                    block[kLinkCommand] = kSetLinkMode;
                    block[kLinkMode] = wanted;
                    return std::nullopt;
                },
                "Failed to set link mode.");
        });
}

// Offers a chip call only; the nullptr stands for the extension unit path, as in the speed and
// suffix name methods that follow.
KytResult KYTDeviceControllerImpl::getForceSpeed(Device::Controller::KytUSBForceSpeed& speed)
{
    return route(__func__, &DeviceModelRecord::forceSpeedFlag,
                 [&](KYTDeviceControllerBase& chip) { return chip.getForceSpeed(speed); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setForceSpeed(const Device::Controller::KytUSBForceSpeed& speed)
{
    return route(__func__, &DeviceModelRecord::forceSpeedFlag,
                 [&](KYTDeviceControllerBase& chip) { return chip.setForceSpeed(speed); }, nullptr);
}

KytResult KYTDeviceControllerImpl::getSuffixName(KytU16String& name)
{
    return route(__func__, &DeviceModelRecord::suffixNameFlag,
                 [&](KYTDeviceControllerBase& chip) { return chip.getSuffixName(name); }, nullptr);
}

// The name is passed on as given, with no check of its length or content here.
KytResult KYTDeviceControllerImpl::setSuffixName(const KytU16String& name)
{
    return route(__func__, &DeviceModelRecord::suffixNameFlag,
                 [&](KYTDeviceControllerBase& chip) { return chip.setSuffixName(name); }, nullptr);
}

// The file, kind and index reach the chip unchanged and unchecked, so a caller has to make sure of
// them beforehand. A failure is logged with its own text and returned.
KytResult KYTDeviceControllerImpl::burnUsbDescription(const KytString& file,
                                                      const Device::Controller::KytUSBDescription& kind, int index)
{
    const char* const function = __func__;
    return route(
        function, &DeviceModelRecord::usbDescriptionFlag,
        [&](KYTDeviceControllerBase& chip) {
            return logIfFailed(function, chip.burnUsbDescription(file, kind, index), "Failed to burn usb description.");
        },
        nullptr);
}

KytResult KYTDeviceControllerImpl::factoryReset()
{
    return rewriteBlock(
        __func__, &DeviceModelRecord::factoryResetFlag, kCameraSelector, kFactoryReset, kReportsUnsupported,
        [](ExtensionBlock& block) -> std::optional<KytResult> {
            // The whole byte becomes 1, whatever it held, and no separate command byte is set
            // because this byte is itself the trigger. The rest of the block goes back as it was
            // read.
            block[kFactoryReset] = kStartFactoryReset;
            return std::nullopt;
        },
        "Failed to do factory reset.");
}

}  // namespace KYTSDK
