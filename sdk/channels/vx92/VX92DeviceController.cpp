/*
 * Drives the VX92's microcontroller with 65-byte reports, built by request() with the command in
 * byte 1 and its argument in byte 2. Setters send one feature report; getters send a request,
 * wait, and read the answer into the same buffer. Each transfer goes through ensureOpen(), which
 * reopens the device at the path openDevice() stored. An EDID edit reads the whole 256-byte image
 * in chunks, changes it in a VX92EdidImage and writes it back, waiting for each chunk's
 * acknowledgement. Source and engine mode are cached for the times when no input report arrives.
 */
#include "channels/vx92/VX92DeviceController.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/PresetTimings.h"
#include "core/ResultCode.h"

#include <algorithm>
#include <cstdio>

namespace KYTSDK {

using namespace Device::Controller;
using namespace std::chrono_literals;

namespace {

constexpr const char* kTag = LogTags::kVX92DeviceController;

// A write command is its read command with this bit set.
constexpr std::uint8_t CMD_SET_FLAG = 0x80;
constexpr std::uint8_t CMD_GET_VERSION = 0x02;
constexpr std::uint8_t CMD_SOURCE_MODE = 0x03;
constexpr std::uint8_t CMD_HDCP = 0x09;
constexpr std::uint8_t CMD_DEBUG_STATE = 0x0A;
constexpr std::uint8_t CMD_HDMI_VERSION = 0x10;
constexpr std::uint8_t CMD_EDID_SPLITTER = 0x11;
constexpr std::uint8_t CMD_EDID_READ = 0x12;
// Does not follow the set-flag rule: the read command 0x12 with that bit would be 0x92, so the
// write command is spelled out.
constexpr std::uint8_t CMD_EDID_WRITE = 0xA0;
constexpr std::uint8_t CMD_OPEN = 0xC2;

// The device answers a command's feature report only after it has worked on it.
constexpr auto kReplyDelay = 250ms;
constexpr auto kInputReportTimeout = 2000ms;
constexpr auto kAcknowledgementPoll = 100ms;
// An unplugged box never acknowledges; about 2 s of polls is ample for a 59-byte chunk.
constexpr int kAcknowledgementPolls = 20;

// With the payload at byte 5, 60 bytes fill the 65-byte report exactly. Five reads cover the
// image; the last starts at 240 and only 16 of its bytes belong to it.
constexpr std::uint8_t kReadChunkLength = 60;
constexpr std::uint8_t kReadChunkStarts[] = {0, 60, 120, 180, 240};
struct WriteChunk {
    std::uint8_t start;
    std::uint8_t length;
};
// The chunks must follow each other without gaps and add up to the image size: 4 x 59 + 20 = 256.
constexpr WriteChunk kWriteChunks[] = {{0, 59}, {59, 59}, {118, 59}, {177, 59}, {236, 20}};
constexpr std::size_t kPayloadByte = 5;

constexpr std::uint8_t kHdmi20Code = 0;
constexpr std::uint8_t kHdmi14Code = 1;

KytEDIDDetailedTiming timing(std::int32_t width, std::int32_t height, std::uint32_t rate)
{
    return KytEDIDDetailedTiming({width, height}, {rate, 1});
}

// The order matters: restoreEDIDDetailedTimings() writes the first four entries, so a timing
// inserted among them changes the restored defaults.
const std::array<KytEDIDDetailedTiming, 6> kHdmi14Timings{
    timing(1920, 1080, 60), timing(2560, 1440, 60), timing(2560, 1080, 60),
    timing(1280, 800, 60),  timing(1920, 1080, 120), timing(3840, 2160, 30)};
const std::array<KytEDIDDetailedTiming, 10> kHdmi20Timings{
    timing(3840, 2160, 60),  timing(2560, 1440, 60),  timing(1920, 1080, 240), timing(2560, 1440, 120),
    timing(2560, 1440, 144), timing(2560, 1440, 100), timing(2560, 1080, 144), timing(1920, 1080, 144),
    timing(1920, 1080, 120), timing(3840, 2160, 30)};
// The defaults a restore writes: the first four of the version's list.
constexpr std::size_t kRestoredTimings = 4;

template <std::size_t Size>
void appendFirst(KytList<KytEDIDDetailedTiming>& list, const std::array<KytEDIDDetailedTiming, Size>& timings,
                 std::size_t count)
{
    for (std::size_t index = 0; index < count && index < Size; ++index)
        list.pushBack(timings[index]);
}

// A version that is neither 1.4 nor 2.0, such as the -1 that callers start from, appends nothing.
void appendSupported(KytList<KytEDIDDetailedTiming>& list, KytHDMIVersion version, std::size_t count)
{
    if (version == KYT_HDMI_VERSION_1_4)
        appendFirst(list, kHdmi14Timings, count);
    else if (version == KYT_HDMI_VERSION_2_0)
        appendFirst(list, kHdmi20Timings, count);
}

std::uint8_t hdmiVersionCode(KytHDMIVersion version)
{
    return version == KYT_HDMI_VERSION_1_4 ? kHdmi14Code : kHdmi20Code;
}

// INTERNAL has no case of its own: it and any unlisted mode give 0, which splitterMode() turns
// back into INTERNAL.
std::uint8_t splitterCode(KytEDIDSplitterMode mode)
{
    switch (mode) {
    case KYT_EDID_SPLITTER_MODE_COPY:
        return 1;
    case KYT_EDID_SPLITTER_MODE_MERGE:
        return 2;
    default:
        return 0;
    }
}

KytEDIDSplitterMode splitterMode(std::uint8_t code)
{
    switch (code) {
    case 0:
        return KYT_EDID_SPLITTER_MODE_INTERNAL;
    case 1:
        return KYT_EDID_SPLITTER_MODE_COPY;
    case 2:
        return KYT_EDID_SPLITTER_MODE_MERGE;
    default:
        return KYT_EDID_SPLITTER_MODE_INVALID;
    }
}

bool isSourceMode(std::int32_t mode)
{
    return mode >= 0 && mode <= 2;
}

}  // namespace

// The services argument is moved from first, so the transport is taken from m_services. This
// relies on m_services being declared before m_transport in the class.
VX92DeviceController::VX92DeviceController(const DeviceModelRecord& model,
                                           std::shared_ptr<const Platform::PlatformBackends> services)
    : KYTDeviceControllerBase(model)
    , m_services(std::move(services))
    , m_transport(m_services->hid())
    , m_hidVendorId(static_cast<std::uint16_t>(model.usbVendorId))
    , m_hidProductId(model.sideChannelProductId)
{
}

// The report starts all zero, so bytes a command does not set, byte 0 among them, go out as 0.
// Commands with more parameters fill bytes 3 and up themselves.
VX92DeviceController::Report VX92DeviceController::request(std::uint8_t command, std::uint8_t argument)
{
    Report report{};
    report[1] = command;
    report[2] = argument;
    return report;
}

KytResult VX92DeviceController::openDevice(const Device::KytDevice& device)
{
    // The old handle is dropped before the path changes, so a failed open leaves no handle to the
    // previous box for later commands to use.
    m_hidDevice.reset();
    m_devicePath = device.path.getString();
    m_hidDevice = m_transport->openForDevice(m_devicePath, m_hidVendorId, m_hidProductId);
    if (!m_hidDevice)
        return ResultCode::kOpenFailed;
    sendHidCommand(request(CMD_OPEN));
    return ResultCode::kSuccess;
}

void VX92DeviceController::close()
{
    // The path is kept, so the next command opens the same box again through ensureOpen().
    m_hidDevice.reset();
}

KytResult VX92DeviceController::ensureOpen()
{
    if (!m_hidDevice)
        m_hidDevice = m_transport->openForDevice(m_devicePath, m_hidVendorId, m_hidProductId);
    if (m_hidDevice)
        return ResultCode::kSuccess;
    KYT_LOG(Log::WARNING, kTag, "Failed to open hid device");
    return ResultCode::kOpenFailed;
}

// Reads no answer, so success means that the transport took the report, not that the device acted
// on it.
KytResult VX92DeviceController::sendHidCommand(const Report& report)
{
    if (const KytResult opened = ensureOpen(); opened != ResultCode::kSuccess)
        return opened;
    if (m_hidDevice->sendFeatureReport(report.data(), report.size()) > 0)
        return ResultCode::kSuccess;
    KYT_LOG(Log::WARNING, kTag, "Failed to send feature report");
    return ResultCode::kFailed;
}

// One buffer serves both ways: the reply overwrites the request. Callers must check the result
// before decoding, as a failed read can leave the request in place.
KytResult VX92DeviceController::getHidCommand(Report& report)
{
    if (const KytResult opened = ensureOpen(); opened != ResultCode::kSuccess)
        return opened;
    const int sent = m_hidDevice->sendFeatureReport(report.data(), report.size());
    // The pause must sit between send and read, or the read could come before the device has
    // worked on the command. Each read command therefore takes at least 250 ms.
    m_services->clock().sleepFor(kReplyDelay);
    if (sent < 0) {
        KYT_LOG(Log::WARNING, kTag, "Failed to send feature report");
        return ResultCode::kFailed;
    }
    if (m_hidDevice->getFeatureReport(report.data(), report.size()) < 0) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get feature report");
        return ResultCode::kFailed;
    }
    return ResultCode::kSuccess;
}

// Sends no request first, which lets awaitAcknowledgement() poll for the answer to a write that
// has already gone out.
KytResult VX92DeviceController::getHidCommandOnly(Report& report)
{
    if (const KytResult opened = ensureOpen(); opened != ResultCode::kSuccess)
        return opened;
    if (m_hidDevice->getFeatureReport(report.data(), report.size()) < 0) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get feature report");
        return ResultCode::kFailed;
    }
    return ResultCode::kSuccess;
}

KytResult VX92DeviceController::readHidCommand(Report& report)
{
    if (const KytResult opened = ensureOpen(); opened != ResultCode::kSuccess)
        return opened;
    return m_hidDevice->read(report.data(), report.size(), kInputReportTimeout) > 0 ? ResultCode::kSuccess
                                                                                   : ResultCode::kFailed;
}

KytResult VX92DeviceController::readByte(std::uint8_t command, std::uint8_t& value)
{
    Report report = request(command);
    const KytResult result = getHidCommand(report);
    if (result == ResultCode::kSuccess)
        value = report[2];
    return result;
}

KytResult VX92DeviceController::getThirdVersion(KytString& version, std::int32_t, std::int32_t)
{
    Report report = request(CMD_GET_VERSION);
    const KytResult result = getHidCommand(report);
    if (result != ResultCode::kSuccess)
        return result;
    char text[20];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", report[2], report[3], report[4], report[5]);
    version.setString(text);
    return result;
}

KytResult VX92DeviceController::setHDCPMode(const bool& enabled)
{
    Report report = request(CMD_HDCP | CMD_SET_FLAG, enabled ? 1 : 0);
    // HDCP carries its value twice, in bytes 2 and 3, unlike setDebugState(), which sends it in
    // byte 2 alone.
    report[3] = report[2];
    return sendHidCommand(report);
}

KytResult VX92DeviceController::getHDCPMode(bool& enabled)
{
    std::uint8_t code = 0;
    const KytResult result = readByte(CMD_HDCP, code);
    // A code other than 0 or 1 still returns success but leaves enabled as the caller set it.
    if (result == ResultCode::kSuccess && code <= 1)
        enabled = code == 1;
    return result;
}

KytResult VX92DeviceController::setHDMIVersion(KytHDMIVersion version)
{
    return sendHidCommand(request(CMD_HDMI_VERSION | CMD_SET_FLAG, hdmiVersionCode(version)));
}

// An unknown code returns success and leaves version alone. Callers in this class therefore start
// from -1, which matches neither known version.
KytResult VX92DeviceController::getHDMIVersion(KytHDMIVersion& version)
{
    std::uint8_t code = 0;
    const KytResult result = readByte(CMD_HDMI_VERSION, code);
    if (result == ResultCode::kSuccess && code == kHdmi20Code)
        version = KYT_HDMI_VERSION_2_0;
    if (result == ResultCode::kSuccess && code == kHdmi14Code)
        version = KYT_HDMI_VERSION_1_4;
    return result;
}

KytResult VX92DeviceController::getEDIDSplitterMode(KytEDIDSplitterMode& mode)
{
    std::uint8_t code = 0;
    const KytResult result = readByte(CMD_EDID_SPLITTER, code);
    if (result == ResultCode::kSuccess)
        mode = splitterMode(code);
    return result;
}

KytResult VX92DeviceController::setEDIDSplitterMode(const KytEDIDSplitterMode& mode)
{
    return sendHidCommand(request(CMD_EDID_SPLITTER | CMD_SET_FLAG, splitterCode(mode)));
}

KytResult VX92DeviceController::setDebugState(const bool& enabled)
{
    return sendHidCommand(request(CMD_DEBUG_STATE | CMD_SET_FLAG, enabled ? 1 : 0));
}

KytResult VX92DeviceController::getVX92SourceMode(KytVX92SourceMode& mode)
{
    std::uint8_t code = 0;
    const KytResult result = readByte(CMD_SOURCE_MODE, code);
    if (result == ResultCode::kSuccess && isSourceMode(code))
        mode = static_cast<KytVX92SourceMode>(code);
    return result;
}

KytResult VX92DeviceController::setVX92SourceMode(const KytVX92SourceMode& mode)
{
    Report report = request(CMD_SOURCE_MODE | CMD_SET_FLAG);
    if (isSourceMode(mode)) {
        report[2] = static_cast<std::uint8_t>(mode);
        // getVX92SourceEngineMode() reports this mode until an input report brings another.
        m_sourceModeCache = mode;
    }
    return sendHidCommand(report);
}

KytResult VX92DeviceController::getVX92SourceEngineMode(KytVX92SourceMode& mode, bool& engineMode)
{
    // The box reports a source change unasked, as an input report.
    Report report{};
    // An input report has no command byte: the source mode is in byte 1 and the engine flag in
    // byte 2. Each is checked on its own, so a bad value in one does not keep the other from being
    // stored.
    if (readHidCommand(report) == ResultCode::kSuccess) {
        if (isSourceMode(report[1]))
            m_sourceModeCache = report[1];
        if (report[2] <= 1)
            m_sourceEngineCache = report[2];
    }
    // Without a usable report the cached values are returned, both 0 at first. The call can wait
    // for the full 2-second timeout and still succeed.
    mode = static_cast<KytVX92SourceMode>(m_sourceModeCache);
    engineMode = m_sourceEngineCache != 0;
    return ResultCode::kSuccess;
}

// Five requests with a 250 ms pause each make a full read take at least 1.25 s. A failed chunk
// does not end the loop; the later ones are still read.
bool VX92DeviceController::readEdidImage(VX92EdidImage& image)
{
    bool complete = true;
    for (std::uint8_t start : kReadChunkStarts) {
        Report report = request(CMD_EDID_READ);
        report[3] = start;
        report[4] = kReadChunkLength;
        if (getHidCommand(report) != ResultCode::kSuccess) {
            complete = false;
            continue;
        }
        // For the last chunk this is min(60, 256 - 240) = 16; copying 60 bytes would run past the
        // end of the image.
        const std::size_t count = std::min<std::size_t>(kReadChunkLength, VX92EdidImage::kSize - start);
        std::copy_n(report.begin() + kPayloadByte, count, image.bytes().begin() + start);
    }
    return complete;
}

KytResult VX92DeviceController::getEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                                       int& screenHeightCm, bool& vrrSupported,
                                                       KytList<KytEDIDDetailedTiming>&)
{
    // Chunks that fail stay zero: the list keeps one entry per position whatever came back.
    VX92EdidImage image;
    readEdidImage(image);
    image.appendTimings(timings);
    screenWidthCm = image.bytes()[21];
    screenHeightCm = image.bytes()[22];
    vrrSupported = false;
    return ResultCode::kSuccess;
}

KytResult VX92DeviceController::getSupportedEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings,
                                                                KytList<KytEDIDDetailedTiming>& displayIdTimings)
{
    auto version = static_cast<KytHDMIVersion>(-1);
    if (getHDMIVersion(version) != ResultCode::kSuccess)
        return ResultCode::kFailed;
    timings.clear();
    displayIdTimings.clear();
    // The size of the longer list, 10, serves both versions: appendFirst() stops at the 6 entries
    // of the 1.4 list.
    appendSupported(timings, version, kHdmi20Timings.size());
    return ResultCode::kSuccess;
}

KytResult VX92DeviceController::restoreEDIDDetailedTimings()
{
    auto version = static_cast<KytHDMIVersion>(-1);
    if (const KytResult result = getHDMIVersion(version); result != ResultCode::kSuccess)
        return result;
    KytList<KytEDIDDetailedTiming> defaults;
    appendSupported(defaults, version, kRestoredTimings);
    return setEDIDDetailedTimings(defaults, 160, 90, KytList<KytEDIDDetailedTiming>());
}

KytResult VX92DeviceController::setEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                                       int screenHeightCm, KytList<KytEDIDDetailedTiming>)
{
    // Checked before any transfer. The descriptor array below has four slots and is indexed by
    // position in this list.
    if (timings.size() > VX92EdidImage::kPositions)
        return ResultCode::kBadArgument;
    auto version = static_cast<KytHDMIVersion>(-1);
    if (getHDMIVersion(version) != ResultCode::kSuccess)
        return ResultCode::kFailed;
    // The bank is the device's HDMI-version code.
    const std::uint8_t bank = version == KYT_HDMI_VERSION_2_0 ? kHdmi20Code : kHdmi14Code;

    // Written back whole, so it must be the device's own image, read completely just now.
    VX92EdidImage image;
    if (!readEdidImage(image))
        return ResultCode::kTransferFailed;
    // Must come before place(), which relies on byte 130 to find the two extension descriptors.
    if (const KytResult shape = image.checkEditable(); shape != ResultCode::kSuccess)
        return shape;

    // Starts zeroed: a position without a timing, or whose timing has no row in the preset table,
    // is written as an empty descriptor and reads back as 0 x 0.
    VX92EdidImage::Descriptors descriptors{};
    for (std::uint64_t index = 0; index < timings.size(); ++index) {
        if (const EdidPresetTiming* row = PresetTimings::find(PresetTimings::vx92, timings.at(index)))
            descriptors[index] = row->bytes;
    }
    image.place(descriptors, screenWidthCm, screenHeightCm);
    return writeEdidImage(image, bank);
}

KytResult VX92DeviceController::writeEdidImage(const VX92EdidImage& image, std::uint8_t bank)
{
    // Each chunk must be acknowledged before the next is sent. A failure ends the write at once,
    // with the earlier chunks already delivered.
    for (const WriteChunk& chunk : kWriteChunks) {
        Report report = request(CMD_EDID_WRITE, bank);
        report[3] = chunk.start;
        report[4] = chunk.length;
        std::copy_n(image.bytes().begin() + chunk.start, chunk.length, report.begin() + kPayloadByte);
        if (sendHidCommand(report) != ResultCode::kSuccess)
            return ResultCode::kTransferFailed;
        if (const KytResult acknowledged = awaitAcknowledgement(chunk.start, chunk.length);
            acknowledged != ResultCode::kSuccess)
            return acknowledged;
    }
    return ResultCode::kSuccess;
}

KytResult VX92DeviceController::awaitAcknowledgement(std::uint8_t start, std::uint8_t length)
{
    for (int poll = 0; poll < kAcknowledgementPolls; ++poll) {
        m_services->clock().sleepFor(kAcknowledgementPoll);
        // A fresh buffer each time: a failed read must not leave the request to be taken for
        // the answer.
        Report reply{};
        // The answer repeats start and length one byte later than the request had them. For the
        // second chunk, byte 2 must be 0 and bytes 4 and 5 both 59. The length also rules out a
        // blank report: zeros would match the first chunk's start, but not its length of 59.
        if (getHidCommandOnly(reply) == ResultCode::kSuccess && reply[2] == 0 && reply[4] == start &&
            reply[5] == length)
            return ResultCode::kSuccess;
    }
    KYT_LOG(Log::WARNING, kTag, "EDID chunk not acknowledged");
    return ResultCode::kTransferFailed;
}

}  // namespace KYTSDK
