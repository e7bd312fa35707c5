/*
 * Serves the controller's EDID calls: reading, listing, writing and restoring display timings, the
 * splitter mode, and the transfer of a raw EDID. A public method hands route or routeVX92 a model
 * flag, a call for a separate controller channel and, apart from the two Force methods, a fallback
 * run on this object. For timings the fallback prefers m_hidEdid, then the VX29 extension unit,
 * and otherwise reports not supported; the splitter mode goes straight to the extension unit.
 * Extension unit setters read a block, change a few bytes and write it back, so bytes they don't
 * touch return to the device as read.
 */
#include "controller/KYTDeviceControllerImpl.h"

#include "core/EDIDBytes.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/PresetTimings.h"
#include "core/ResultCode.h"
#include "platform/PlatformBackends.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace KYTSDK {

using Device::Controller::KytEDIDDetailedTiming;
using Device::Controller::KytEDIDSplitterMode;

namespace {

constexpr const char* kTag = LogTags::kKYTDeviceControllerImpl;

// The splitter mode can sit behind either selector; the model's extension unit layout decides
// which one is used.
constexpr std::uint32_t kSettingsSelector = 11;
constexpr std::uint32_t kVX29EdidSelector = 19;

// Selector 19 of the VX29.
constexpr std::size_t kCommandByte = 0;
constexpr std::size_t kScreenWidthByte = 1;
constexpr std::size_t kScreenHeightByte = 2;
constexpr std::size_t kDescriptorByte = 3;
// Index of the last descriptor byte, not one past it. With the 18 bytes of an EDID detailed timing
// it is 3 + 18 - 1 = 20, right before the splitter byte at 21.
constexpr std::size_t kDescriptorLastByte = kDescriptorByte + kDetailedTimingSize - 1;
constexpr std::size_t kVX29SplitterByte = 21;
constexpr std::size_t kVX29EdidByte = 22;
// Also inclusive: a 128-byte EDID block that starts at 22 ends at 22 + 128 - 1 = 149, so a block
// needs 150 bytes to hold it.
constexpr std::size_t kVX29EdidLastByte = kVX29EdidByte + kEDIDBlockSize - 1;
// Covers bits 0 and 1. It is ORed into the command byte, so bit 2 and the higher bits keep the
// values that were read.
constexpr std::uint8_t kWriteTimingCommand = 0x03;
// Bit 2 of the command byte: the device refreshes its EDID copy and takes the splitter nibble.
constexpr unsigned kEdidRequestBit = 2;
constexpr std::uint8_t kLowNibble = 0x0F;
// The VX29 takes this long to place its current EDID into the block after the request.
constexpr std::chrono::milliseconds kEdidRefreshTime{5000};

// Selector 11 of the other extension-unit models.
constexpr std::size_t kSplitterCommandByte = 20;
constexpr std::size_t kSplitterByte = 22;
constexpr std::uint8_t kSplitterCommand = 0x04;

// The texts of the EDID paths that read their block directly.
constexpr const char* kReadFailed = "Failed to extension data";
constexpr const char* kWriteFailed = "Failed to set extension data";

// The devices' splitter coding: 0 merge, 1 internal, 2 copy.
KytEDIDSplitterMode splitterModeOf(std::uint8_t deviceValue)
{
    // A stored value above 2 gives the invalid mode, not an error, so a read can succeed and still
    // yield no usable mode.
    switch (deviceValue) {
    case 0:
        return Device::Controller::KYT_EDID_SPLITTER_MODE_MERGE;
    case 1:
        return Device::Controller::KYT_EDID_SPLITTER_MODE_INTERNAL;
    case 2:
        return Device::Controller::KYT_EDID_SPLITTER_MODE_COPY;
    default:
        return Device::Controller::KYT_EDID_SPLITTER_MODE_INVALID;
    }
}

// Any mode outside the three is written as merge.
std::uint8_t deviceValueOf(KytEDIDSplitterMode mode)
{
    // Not the exact reverse of splitterModeOf: a device value of 7 reads as invalid, and writing
    // invalid back stores 0, which is merge.
    switch (mode) {
    case Device::Controller::KYT_EDID_SPLITTER_MODE_COPY:
        return 2;
    case Device::Controller::KYT_EDID_SPLITTER_MODE_INTERNAL:
        return 1;
    default:
        return 0;
    }
}

// The caller's name is a parameter so that the log entry names the public method and not this
// helper.
KytResult notSupported(const char* function)
{
    KYT_LOG_AS(Log::DEBUG, kTag, function, "Not supported.");
    return ResultCode::kNotSupported;
}

// Used by the raw EDID calls when m_hidEdid is absent, so they answer kNotOpen where the timing
// calls answer kNotSupported.
KytResult noChannel(const char* function)
{
    KYT_LOG_AS(Log::WARNING, kTag, function, "Device is not opened.");
    return ResultCode::kNotOpen;
}

// The VX29 offers exactly its preset timings, whatever EDID it holds.
void listVX29Presets(KytList<KytEDIDDetailedTiming>& timings)
{
    // Emptied first so that entries the caller left in the list don't mix with the presets.
    timings.clear();
    for (const EdidPresetTiming& row : PresetTimings::vx29)
        timings.pushBack(row.key);
}

}  // namespace

KytResult KYTDeviceControllerImpl::getEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                                          int& screenHeightCm, bool& vrrSupported,
                                                          KytList<KytEDIDDetailedTiming>& displayIdTimings)
{
    // Taken outside the lambdas because __func__ inside one names the lambda's call operator, and
    // the log would lose the method's name.
    const char* const function = __func__;
    return routeVX92(
        function, &DeviceModelRecord::edidTimingsFlag,
        [&](KYTDeviceControllerBase& channel) {
            return channel.getEDIDDetailedTimings(timings, screenWidthCm, screenHeightCm, vrrSupported,
                                                  displayIdTimings);
        },
        [&] {
            // Neither path below receives displayIdTimings, so after a fallback that list is as
            // the caller passed it; the channel above is the one that can fill it.
            if (m_hidEdid)
                return m_hidEdid->getEDIDDetailedTimings(timings, screenWidthCm, screenHeightCm, vrrSupported);
            if (model().extensionUnitLayout == ExtensionUnitLayout::kVX29)
                return readVX29Timings(timings, screenWidthCm, screenHeightCm, vrrSupported);
            return notSupported(function);
        });
}

KytResult KYTDeviceControllerImpl::getSupportedEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings,
                                                                   KytList<KytEDIDDetailedTiming>& displayIdTimings)
{
    const char* const function = __func__;
    return routeVX92(
        function, &DeviceModelRecord::edidTimingsFlag,
        [&](KYTDeviceControllerBase& channel) {
            return channel.getSupportedEDIDDetailedTimings(timings, displayIdTimings);
        },
        [&] {
            if (m_hidEdid)
                return m_hidEdid->getSupportedEDIDDetailedTimings(timings);
            if (model().extensionUnitLayout != ExtensionUnitLayout::kVX29)
                return notSupported(function);
            // Answered from the preset table, with no device transfer on this path. As above,
            // displayIdTimings stays untouched.
            listVX29Presets(timings);
            return ResultCode::kSuccess;
        });
}

KytResult KYTDeviceControllerImpl::restoreEDIDDetailedTimings()
{
    const char* const function = __func__;
    return routeVX92(
        function, &DeviceModelRecord::edidTimingsFlag,
        [](KYTDeviceControllerBase& channel) { return channel.restoreEDIDDetailedTimings(); },
        [&] {
            if (m_hidEdid)
                return m_hidEdid->restoreEDIDDetailedTimings();
            if (model().extensionUnitLayout == ExtensionUnitLayout::kVX29)
                return restoreVX29Timings();
            return notSupported(function);
        });
}

KytResult KYTDeviceControllerImpl::setEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                                          int screenHeightCm,
                                                          KytList<KytEDIDDetailedTiming> displayIdTimings)
{
    const char* const function = __func__;
    return routeVX92(
        function, &DeviceModelRecord::edidTimingsFlag,
        [&](KYTDeviceControllerBase& channel) {
            return channel.setEDIDDetailedTimings(timings, screenWidthCm, screenHeightCm, displayIdTimings);
        },
        [&] {
            // The fallbacks don't take displayIdTimings, so its entries can have an effect only
            // through the channel above.
            if (m_hidEdid)
                return m_hidEdid->setEDIDDetailedTimings(timings, screenWidthCm, screenHeightCm);
            if (model().extensionUnitLayout == ExtensionUnitLayout::kVX29)
                return writeVX29Timings(timings, screenWidthCm, screenHeightCm);
            return notSupported(function);
        });
}

KytResult KYTDeviceControllerImpl::getEDIDDetailedTimingForce(KytEDIDDetailedTiming& timing)
{
    // There is no HID or VX29 way to do this: nullptr stands where the sibling methods pass their
    // fallback. The same holds for the setter below.
    return route(
        __func__, &DeviceModelRecord::edidTimingsFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.getEDIDDetailedTimingForce(timing); }, nullptr);
}

KytResult KYTDeviceControllerImpl::setEDIDDetailedTimingForce(KytEDIDDetailedTiming& timing)
{
    return route(
        __func__, &DeviceModelRecord::edidTimingsFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.setEDIDDetailedTimingForce(timing); }, nullptr);
}

KytResult KYTDeviceControllerImpl::getEDIDSplitterMode(KytEDIDSplitterMode& mode)
{
    // No lambda here logs anything, so __func__ can be passed directly. The extension unit helpers
    // carry this method's name as a constant of their own.
    return routeVX92(
        __func__, &DeviceModelRecord::edidSplitterFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.getEDIDSplitterMode(mode); },
        [&] { return readExtensionSplitterMode(mode); });
}

KytResult KYTDeviceControllerImpl::setEDIDSplitterMode(const KytEDIDSplitterMode& mode)
{
    return routeVX92(
        __func__, &DeviceModelRecord::edidSplitterFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.setEDIDSplitterMode(mode); },
        [&] { return writeExtensionSplitterMode(mode); });
}

KytResult KYTDeviceControllerImpl::getEDIDSize(std::uint64_t& size)
{
    const char* const function = __func__;
    // Without m_hidEdid the fallback reports a device that is not open, not a missing feature; the
    // model flag is what stands for the feature.
    return route(
        function, &DeviceModelRecord::edidExportFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.getEDIDSize(size); },
        [&] { return m_hidEdid ? m_hidEdid->getEDIDSize(size) : noChannel(function); });
}

KytResult KYTDeviceControllerImpl::exportEDID(std::uint8_t* buffer, std::uint64_t length)
{
    const char* const function = __func__;
    // Neither buffer nor length is examined here; whichever implementation answers receives both
    // unchanged.
    return route(
        function, &DeviceModelRecord::edidExportFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.exportEDID(buffer, length); },
        [&] { return m_hidEdid ? m_hidEdid->exportEDID(buffer, length) : noChannel(function); });
}

KytResult KYTDeviceControllerImpl::importEDID(std::uint8_t* image, std::uint64_t length)
{
    const char* const function = __func__;
    // Import hangs on a model flag of its own, so a model can offer export without import.
    return route(
        function, &DeviceModelRecord::edidImportFlag,
        [&](KYTDeviceControllerBase& channel) { return channel.importEDID(image, length); },
        [&] { return m_hidEdid ? m_hidEdid->importEDID(image, length) : noChannel(function); });
}

// Asks the VX29 to place its current EDID into the block, gives it the time it needs and reads
// the first descriptor and the screen size of that EDID.
KytResult KYTDeviceControllerImpl::readVX29Timings(KytList<KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                                   int& screenHeightCm, bool& vrrSupported)
{
    // The public method's name, for the log; __func__ would give the name of this helper.
    constexpr const char* function = "getEDIDDetailedTimings";
    // Held until the method returns, the five-second wait included, because the request and the
    // second read belong together. Other methods that take this lock wait as long.
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    // Asks for the range up to the end of the EDID, not just to the splitter byte, because the
    // copy further down needs all of it.
    KytResult result = readBlockDirect(function, kVX29EdidSelector, kVX29EdidLastByte, kReadFailed, block);
    if (result != ResultCode::kSuccess)
        return result;
    block.setBit(kCommandByte, kEdidRequestBit, true);
    // Keeps the high nibble, which holds the splitter mode, and clears the low one. The request
    // also makes the device take the splitter nibble, so dropping the high one would change the
    // mode: 0x25 has to go out as 0x20, not as 0x00.
    block[kVX29SplitterByte] = static_cast<std::uint8_t>(block[kVX29SplitterByte] & ~kLowNibble);
    result = writeBlock(function, block, kWriteFailed);
    if (result != ResultCode::kSuccess)
        return result;
    // The second read must stay behind this wait; before the time is up the block need not hold
    // the current EDID yet.
    Platform::PlatformBackends::current()->clock().sleepFor(kEdidRefreshTime);
    // Reads into the same buffer at the size of the first read, replacing the request that was
    // just sent.
    result = m_extensionUnit->getXU(kVX29EdidSelector, block.data(), static_cast<std::int32_t>(block.size()));
    if (result != ResultCode::kSuccess) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Failed to get extension data");
        return result;
    }
    std::array<std::uint8_t, kEDIDBlockSize> edid{};
    // The end pointer is one past the inclusive last index, so the copy fills the array exactly.
    std::copy(block.data() + kVX29EdidByte, block.data() + kVX29EdidLastByte + 1, edid.begin());
    vrrSupported = hasFreeSyncDataBlock(edid.data(), edid.size());
    // Outputs change from here on. If the descriptor can't be parsed, the caller gets an empty
    // list and a vrrSupported that is already set, while both screen sizes keep their old values.
    timings.clear();
    std::size_t offset = 0;
    getDetailedTimingOffset(edid.data(), edid.size(), 0, offset);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refresh = 0;
    result = parseDetailedTiming(edid.data() + offset, width, height, refresh);
    if (result != ResultCode::kSuccess) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Failed to parse detailed timing");
        return result;
    }
    // The refresh rate goes in as a ratio over 1, so a parsed 60 becomes {60, 1}.
    timings.pushBack(KytEDIDDetailedTiming({static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)},
                                           {refresh, 1}));
    // These are offsets in the copied EDID, where the standard keeps the image width and height in
    // centimetres. They are not the block's bytes 21 and 22: in the block the same values lie at
    // 22 + 21 = 43 and 44.
    screenWidthCm = edid[21];
    screenHeightCm = edid[22];
    return ResultCode::kSuccess;
}

// The write command with size FF x FF and an empty descriptor makes the VX29 take back its own
// timings.
KytResult KYTDeviceControllerImpl::restoreVX29Timings()
{
    constexpr const char* function = "restoreEDIDDetailedTimings";
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    // The descriptor's end is the highest byte changed here, so the range asked for stops there
    // and is shorter than in readVX29Timings.
    const KytResult result = readBlockDirect(function, kVX29EdidSelector, kDescriptorLastByte, kReadFailed, block);
    if (result != ResultCode::kSuccess)
        return result;
    block[kCommandByte] = static_cast<std::uint8_t>(block[kCommandByte] | kWriteTimingCommand);
    block[kScreenWidthByte] = 0xFF;
    block[kScreenHeightByte] = 0xFF;
    std::fill(block.data() + kDescriptorByte, block.data() + kDescriptorLastByte + 1, 0);
    return writeBlock(function, block, kWriteFailed);
}

// The VX29 takes one timing: the first of the list, as the descriptor of its preset row. A
// timing without a preset row leaves the descriptor as read; the sizes and command still go.
KytResult KYTDeviceControllerImpl::writeVX29Timings(const KytList<KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                                    int screenHeightCm)
{
    constexpr const char* function = "setEDIDDetailedTimings";
    // Comes before the lock and the read: at(0) below needs an entry, and an empty list costs no
    // transfer.
    if (timings.size() == 0) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "No timing to set.");
        return ResultCode::kBadArgument;
    }
    const ControllerLock lock = lockController();
    ExtensionBlock block;
    const KytResult result = readBlockDirect(function, kVX29EdidSelector, kDescriptorLastByte, kReadFailed, block);
    if (result != ResultCode::kSuccess)
        return result;
    block[kCommandByte] = static_cast<std::uint8_t>(block[kCommandByte] | kWriteTimingCommand);
    // A negative size leaves the byte as read. Otherwise the low eight bits go out: 60 is sent as
    // 60, but 300 as 300 - 256 = 44.
    if (screenWidthCm >= 0)
        block[kScreenWidthByte] = static_cast<std::uint8_t>(screenWidthCm & 0xFF);
    if (screenHeightCm >= 0)
        block[kScreenHeightByte] = static_cast<std::uint8_t>(screenHeightCm & 0xFF);
    if (const EdidPresetTiming* row = PresetTimings::find(PresetTimings::vx29, timings.at(0)))
        std::copy(row->bytes.begin(), row->bytes.end(), block.data() + kDescriptorByte);
    // The result is that of the write; it doesn't tell the caller whether the timing had a preset
    // row.
    return writeBlock(function, block, kWriteFailed);
}

// The VX29 keeps the mode in the high nibble of byte 21 of selector 19, the other models in
// byte 22 of selector 11.
KytResult KYTDeviceControllerImpl::readExtensionSplitterMode(KytEDIDSplitterMode& mode)
{
    constexpr const char* function = "getEDIDSplitterMode";
    const bool vx29 = model().extensionUnitLayout == ExtensionUnitLayout::kVX29;
    const std::uint32_t selector = vx29 ? kVX29EdidSelector : kSettingsSelector;
    const std::size_t index = vx29 ? kVX29SplitterByte : kSplitterByte;
    ExtensionBlock block;
    // On failure mode keeps the caller's value.
    const KytResult result = readBlockDirect(function, selector, index, kReadFailed, block);
    if (result != ResultCode::kSuccess)
        return result;
    // The VX29 byte is shifted down to its high nibble, so 0x2A gives 2, which is copy. On the
    // other models the whole byte is the value, and 0x2A would be invalid.
    mode = splitterModeOf(vx29 ? static_cast<std::uint8_t>(block[index] >> 4) : block[index]);
    return ResultCode::kSuccess;
}

KytResult KYTDeviceControllerImpl::writeExtensionSplitterMode(const KytEDIDSplitterMode& mode)
{
    constexpr const char* function = "setEDIDSplitterMode";
    const ControllerLock lock = lockController();
    const bool vx29 = model().extensionUnitLayout == ExtensionUnitLayout::kVX29;
    const std::uint32_t selector = vx29 ? kVX29EdidSelector : kSettingsSelector;
    const std::size_t index = vx29 ? kVX29SplitterByte : kSplitterByte;
    ExtensionBlock block;
    const KytResult result = readBlockDirect(function, selector, index, kReadFailed, block);
    if (result != ResultCode::kSuccess)
        return result;
    const std::uint8_t value = deviceValueOf(mode);
    if (vx29) {
        // Without this bit the VX29 doesn't take the nibble written below.
        block.setBit(kCommandByte, kEdidRequestBit, true);
        // The low nibble goes back as read: with 0x15 in the byte and copy requested, 0x05 | 0x20
        // gives 0x25.
        block[index] = static_cast<std::uint8_t>((block[index] & kLowNibble) | value << 4);
    } else {
        // Byte 20 lies below the index 22 given to the read, so that one range covers both writes.
        block[kSplitterCommandByte] = kSplitterCommand;
        block[index] = value;
    }
    return writeBlock(function, block, kWriteFailed);
}

}  // namespace KYTSDK
