/*
 * Reads and rewrites the 256-byte EDID image a capture box presents on its HDMI input, and edits
 * the detailed timings inside it. Work passes down in layers: an EDID operation makes register or
 * memory accesses, these build a six-byte header, and the page functions send it as a report and
 * fetch the answer. openDevice has to succeed first, because it sets the handle that all device
 * traffic goes through. Replacing timings also relies on a cached list of descriptors that the
 * device reports as supported. A written image is checked by reading selected bytes back before it
 * is committed.
 */
#include "controller/EDIDController.h"

#include "core/EDIDBytes.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/ResultCode.h"

#include <algorithm>

namespace KYTSDK {

using Device::Controller::KytEDIDDetailedTiming;
using namespace std::chrono_literals;

namespace {

constexpr const char* kTag = LogTags::kEDIDController;

// One report id byte, the 6-byte header and the 256-byte page: 1 + 6 + 256 = 263.
constexpr std::size_t kReportSize = 263;
// Larger than a full answer needs (7 + 256 = 263), so copying a whole page from kPageStart stays
// inside the buffer even when the report was shorter.
constexpr std::size_t kInputBufferSize = 512;
// Report id, then the 6-byte header: the answer page starts at byte 7 of an input report.
constexpr std::size_t kPageStart = 7;

// The bridge's control registers: I2C address 0x2A (0x2B to read) on bus 9.
constexpr std::uint8_t kControlAddress = 0x2A;
constexpr std::uint8_t kControlBus = 9;
// The EDID memory: I2C address 0xA0 (0xA1 to read) on bus 6.
constexpr std::uint8_t kEdidWriteAddress = 0xA0;
constexpr std::uint8_t kEdidReadAddress = 0xA1;
constexpr std::uint8_t kEdidBus = 6;
// First header byte of both I2C reads and writes; the direction is carried by the low bit of the
// address byte that follows the bus number.
constexpr std::uint8_t kI2CRequest = 0xAA;
// Replaces the first header byte when the answer to an earlier request is fetched; the other five
// bytes are sent again unchanged.
constexpr std::uint8_t kReadBack = 0xA6;
// First header byte of requests to the device itself rather than to an I2C bus; the query number
// then takes the place of the bus.
constexpr std::uint8_t kDeviceQuery = 0xC0;
constexpr std::uint8_t kSupportedCountQuery = 0x20;
constexpr std::uint8_t kSupportedEntryQuery = 0x21;

constexpr std::uint8_t kRegEdidAccess = 0x0E;
constexpr std::uint8_t kRegReadbackAddress = 0x11;
constexpr std::uint8_t kRegReadbackData = 0x12;
constexpr std::uint8_t kRegFinish = 0x15;
// Written with 0x01 and polled by waitReady, and written with 0x00 after a command to end that
// step.
constexpr std::uint8_t kRegHandshake = 0x17;
constexpr std::uint8_t kRegCommand = 0x1F;
constexpr std::uint8_t kRegRestore = 0x20;
// Bit 2 of the handshake register: the bridge has taken the last command.
constexpr std::uint8_t kReadyBit = 0x04;
constexpr int kReadyPolls = 1000;

// Serves both as the transfer length and as the offset of the second transfer. The length travels
// in a single header byte, which cannot hold 256, so an image moves as two halves of 128 bytes.
constexpr std::uint8_t kHalfImage = 0x80;
// The image bytes a write check reads back: both ends of each block and its checksum.
constexpr std::uint8_t kVerifiedOffsets[] = {0, 1, 127, 128, 129, 255};
constexpr int kWriteAttempts = 5;
constexpr std::int32_t kTimingSlots = 5;

// The fixed eight bytes that open every EDID base block.
const std::uint8_t kEdidHeader[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

// Logs under the name of the operation whose buffer it checks.
KytResult checkBuffer(const char* function, const std::uint8_t* buffer, std::uint64_t size)
{
    // The size must be exactly 256: a larger buffer is refused just like a smaller one.
    if (buffer == nullptr) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Buffer is nullptr");
        return ResultCode::kBadArgument;
    }
    if (size != 256) {
        KYT_LOG_AS(Log::WARNING, kTag, function, "Buffer size is not enough");
        return ResultCode::kBadArgument;
    }
    return ResultCode::kSuccess;
}

// Turns an 18-byte descriptor into a timing. Returns false and leaves `timing` untouched when the
// descriptor cannot be parsed as one, which is how callers skip slots that hold something else.
// The refresh rate is a whole number here, so 60 is passed on as the pair 60 and 1.
bool parseTiming(const std::uint8_t* descriptor, KytEDIDDetailedTiming& timing)
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refresh = 0;
    if (parseDetailedTiming(descriptor, width, height, refresh) != 0)
        return false;
    timing = KytEDIDDetailedTiming({static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)}, {refresh, 1});
    return true;
}

}  // namespace

// m_transport is taken from m_services, not from the parameter, which has been moved from by then.
// This depends on m_services being declared before m_transport in the class.
EDIDController::EDIDController(std::shared_ptr<const Platform::PlatformBackends> services)
    : m_services(std::move(services))
    , m_transport(m_services->hid())
{
}

EDIDController::~EDIDController() = default;

KytResult EDIDController::openDevice(std::uint16_t vendorId, std::uint16_t productId, const std::string& serialNumber,
                                     bool registerRestore)
{
    // The result replaces any handle held before, even on failure. A failed open therefore leaves
    // no device, and later operations stop at their own null check.
    m_hidDevice = m_transport->openForInstance(vendorId, productId, serialNumber);
    if (!m_hidDevice) {
        KYT_LOG(Log::WARNING, kTag, "Failed to open hid device");
        return ResultCode::kOpenFailed;
    }
    m_registerRestore = registerRestore;
    return ResultCode::kSuccess;
}

// Uses m_hidDevice without testing it, so every path from a public method must check the handle
// before it gets here. The report id in byte 0 stays zero from the initialisation.
bool EDIDController::writePage256Bytes(const Header& header, const Page& page)
{
    std::array<std::uint8_t, kReportSize> report{};
    std::copy(header.begin(), header.end(), report.begin() + 1);
    std::copy(page.begin(), page.end(), report.begin() + 1 + header.size());
    if (m_hidDevice->write(report.data(), report.size()) == -1) {
        KYT_LOG(Log::WARNING, kTag, "Write page failed");
        return false;
    }
    return true;
}

// Fetches the answer to a request that has already been sent. `header` is taken by value so that
// its first byte can be changed to the read-back code while the caller's copy stays as it was. A
// one-byte register read needs a report of at least 8 bytes, a half image at least 7 + 128 = 135.
// Beyond the received length the page holds zeros.
bool EDIDController::readPage256Bytes(Header header, Page& page, std::size_t bytesUsed)
{
    header[0] = kReadBack;
    writePage256Bytes(header, Page{});
    m_services->clock().sleepFor(10ms);
    std::array<std::uint8_t, kInputBufferSize> buffer{};
    const int received = m_hidDevice->getInputReport(buffer.data(), buffer.size());
    // A short report carries less of the page than the caller reads: not a page of zeros.
    if (received == -1 || received < static_cast<int>(kPageStart + bytesUsed)) {
        KYT_LOG(Log::WARNING, kTag, "Read page failed");
        return false;
    }
    std::copy_n(buffer.begin() + kPageStart, kPageSize, page.begin());
    return true;
}

// `address` is the write address; adding 1 sets the I2C read bit, so 0x2A goes out as 0x2B. The
// request is sent first, the bridge gets 10 ms to carry it out, and then the answer is collected.
// `value` changes only on success.
bool EDIDController::readI2CData(std::uint8_t address, std::uint8_t registerNumber, std::uint8_t& value,
                                 std::uint8_t bus)
{
    const Header header{kI2CRequest, bus, static_cast<std::uint8_t>(address + 1), registerNumber, 0x00, 0x01};
    if (!writePage256Bytes(header, Page{})) {
        KYT_LOG(Log::WARNING, kTag, "Failed to write page");
        return false;
    }
    m_services->clock().sleepFor(10ms);
    Page answer{};
    if (!readPage256Bytes(header, answer, 1)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to read page");
        return false;
    }
    value = answer[0];
    return true;
}

bool EDIDController::writeI2CData(std::uint8_t address, std::uint8_t registerNumber, std::uint8_t value,
                                  std::uint8_t bus)
{
    // The single data byte travels at the start of the page, and the last header byte gives its
    // length as 1. True means the report was sent; no answer is fetched.
    Page page{};
    page[0] = value;
    return writePage256Bytes({kI2CRequest, bus, address, registerNumber, 0x00, 0x01}, page);
}

bool EDIDController::readRegister(std::uint8_t registerNumber, std::uint8_t& value)
{
    return readI2CData(kControlAddress, registerNumber, value, kControlBus);
}

bool EDIDController::writeRegister(std::uint8_t registerNumber, std::uint8_t value)
{
    return writeI2CData(kControlAddress, registerNumber, value, kControlBus);
}

// Unlike readI2CData, this takes an address that already has the read bit set and a length of more
// than one byte. The same header serves the request and the read-back, and `length` also sets how
// short a report may be before it counts as failed.
bool EDIDController::readITEEDID(std::uint8_t offset, std::uint8_t length, Page& page)
{
    const Header header{kI2CRequest, kEdidBus, kEdidReadAddress, offset, 0x00, length};
    if (!writePage256Bytes(header, Page{})) {
        KYT_LOG(Log::WARNING, kTag, "Failed to write page");
        return false;
    }
    m_services->clock().sleepFor(10ms);
    if (!readPage256Bytes(header, page, length)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to read page");
        return false;
    }
    return true;
}

// Each poll writes 0x01 to the handshake register again and then looks for the ready bit. With
// successful transfers a poll sleeps 3 + 10 + 10 + 3 = 26 ms, the middle two inside readRegister,
// so 1000 polls can hold the caller for about 26 seconds. The return does not tell whether the bit
// was seen.
void EDIDController::waitReady()
{
    // Kept across polls: a failed read leaves the previous value, which lacks the ready bit, so it
    // simply leads to another poll.
    std::uint8_t value = 0;
    for (int poll = 0; poll < kReadyPolls; ++poll) {
        writeRegister(kRegHandshake, 0x01);
        m_services->clock().sleepFor(3ms);
        readRegister(kRegHandshake, value);
        m_services->clock().sleepFor(3ms);
        if ((value & kReadyBit) != 0)
            return;
    }
}

// Compares a sample of the bridge's memory with `image` through a register pair: the offset goes
// into one register and the byte at that offset is read from the other. Only six of the 256 bytes
// are compared, which keeps the check short, as each register read alone sleeps 20 ms.
bool EDIDController::verifyEdidWrite(const Image& image)
{
    waitReady();
    writeRegister(kRegEdidAccess, 0x01);
    m_services->clock().sleepFor(1ms);
    bool matched = true;
    for (std::uint8_t offset : kVerifiedOffsets) {
        writeRegister(kRegReadbackAddress, offset);
        m_services->clock().sleepFor(1ms);
        std::uint8_t value = 0;
        if (!readRegister(kRegReadbackData, value))
            value = 0;
        m_services->clock().sleepFor(1ms);
        // A mismatch is remembered but does not leave the loop, so the handshake write after it
        // runs in either case.
        matched = matched && value == image[offset];
    }
    writeRegister(kRegHandshake, 0x00);
    return matched;
}

bool EDIDController::getEdidBinary(Image& image)
{
    if (!m_hidDevice) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened");
        return false;
    }
    std::uint8_t access = 0;
    if (!readRegister(kRegEdidAccess, access)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to read I2C data");
        return false;
    }
    m_services->clock().sleepFor(10ms);
    // Keeps bits 2 to 6, clears bits 7 and 1, and sets bit 0. For example 0xB6 becomes 0x34 and
    // then 0x35.
    if (!writeRegister(kRegEdidAccess, static_cast<std::uint8_t>((access & 0x7C) | 0x01))) {
        KYT_LOG(Log::WARNING, kTag, "Failed to write I2C data");
        return false;
    }
    m_services->clock().sleepFor(10ms);
    // Reads bytes 0 to 127, then 128 to 255. If the second half fails, `image` already holds the
    // first, so callers must use it only when the result is true.
    for (std::uint8_t offset : {std::uint8_t{0x00}, kHalfImage}) {
        Page page{};
        if (!readITEEDID(offset, kHalfImage, page)) {
            KYT_LOG(Log::WARNING, kTag, "Failed to read EDID data");
            return false;
        }
        std::copy_n(page.begin(), kHalfImage, image.begin() + offset);
    }
    return true;
}

// Opens the EDID memory for access, writes both halves, checks them and commits. The commit is
// reached only after a successful check. The image is sent as given: callers are responsible for
// its header and checksums.
bool EDIDController::setEdidBinary(const Image& image)
{
    if (!m_hidDevice) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened");
        return false;
    }
    std::uint8_t access = 0;
    if (!readRegister(kRegEdidAccess, access)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to read I2C data");
        return false;
    }
    m_services->clock().sleepFor(1ms);
    waitReady();
    // Sets bits 7 and 0 and keeps the rest, so 0x34 becomes 0xB5. The read path clears bit 7
    // instead.
    bool opened = writeRegister(kRegEdidAccess, static_cast<std::uint8_t>(access | 0x81));
    waitReady();
    // The write stands before `&& opened` so that it is carried out even when the previous one
    // failed; the other order would skip it.
    opened = writeRegister(kRegHandshake, 0x00) && opened;
    if (!opened) {
        KYT_LOG(Log::WARNING, kTag, "Failed to write I2C data");
        return false;
    }
    bool verified = false;
    // Writes the whole image again after a failed check, up to five times, and stops at the first
    // attempt that verifies. The page writes need no test of their own here because the read-back
    // decides.
    for (int attempt = 0; attempt < kWriteAttempts && !verified; ++attempt) {
        for (std::uint8_t offset : {std::uint8_t{0x00}, kHalfImage}) {
            Page page{};
            std::copy_n(image.begin() + offset, kHalfImage, page.begin());
            writePage256Bytes({kI2CRequest, kEdidBus, kEdidWriteAddress, offset, 0x00, kHalfImage}, page);
        }
        verified = verifyEdidWrite(image);
    }
    if (!verified) {
        KYT_LOG(Log::WARNING, kTag, "Failed to write EDID");
        return false;
    }
    return commitEdidWrite();
}

bool EDIDController::commitEdidWrite()
{
    // The order matters: every command value is followed by 0x00 in the handshake register before
    // the next command. waitReady runs before each write and itself puts 0x01 into that register,
    // so the 0x00 steps are not redundant.
    const std::pair<std::uint8_t, std::uint8_t> steps[] = {
        {kRegCommand, 0x08}, {kRegHandshake, 0x00}, {kRegCommand, 0x20},
        {kRegHandshake, 0x00}, {kRegFinish, 0x04}, {kRegHandshake, 0x00}};
    for (const auto& [registerNumber, value] : steps) {
        waitReady();
        if (!writeRegister(registerNumber, value)) {
            KYT_LOG(Log::WARNING, kTag, "Failed to write I2C data");
            return false;
        }
    }
    return true;
}

KytResult EDIDController::exportEDID(std::uint8_t* buffer, std::uint64_t size)
{
    if (const KytResult checked = checkBuffer(__func__, buffer, size); checked != ResultCode::kSuccess)
        return checked;
    // Reading into a local image keeps the caller's buffer untouched when the transfer fails
    // halfway.
    Image image{};
    if (!getEdidBinary(image)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get EDID binary");
        return ResultCode::kTransferFailed;
    }
    std::copy(image.begin(), image.end(), buffer);
    return ResultCode::kSuccess;
}

// The buffer check has to come first because the header comparison and the checksum test read
// through the pointer. Both tests finish before any traffic to the device.
KytResult EDIDController::importEDID(const std::uint8_t* image, std::uint64_t size)
{
    if (const KytResult checked = checkBuffer(__func__, image, size); checked != ResultCode::kSuccess)
        return checked;
    // The source would be shown whatever lands in the bridge's memory.
    if (!std::equal(std::begin(kEdidHeader), std::end(kEdidHeader), image) ||
        verifyEDIDChecksums(image, kImageSize) != 0) {
        KYT_LOG(Log::WARNING, kTag, "EDID image is not valid");
        return ResultCode::kBadEDID;
    }
    Image bytes{};
    std::copy_n(image, kImageSize, bytes.begin());
    if (!setEdidBinary(bytes)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set EDID binary");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// The size is fixed, so this works without an open device.
KytResult EDIDController::getEDIDSize(std::uint64_t& size)
{
    size = kImageSize;
    return ResultCode::kSuccess;
}

// The outputs are changed only after the image has been read; the list is then cleared and
// refilled. Slots without a timing are left out, so a list position is not a slot number: if only
// slots 0 and 2 hold timings, position 1 is slot 2.
KytResult EDIDController::getEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings, int& screenWidthCm,
                                                 int& screenHeightCm, bool& freeSync)
{
    Image image{};
    if (!getEdidBinary(image)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get EDID binary");
        return ResultCode::kTransferFailed;
    }
    freeSync = hasFreeSyncDataBlock(image.data(), image.size());
    timings.clear();
    for (std::int32_t slot = 0; slot < kTimingSlots; ++slot) {
        std::size_t offset = 0;
        KytEDIDDetailedTiming timing;
        if (getDetailedTimingOffset(image.data(), image.size(), slot, offset) == 0 &&
            parseTiming(image.data() + offset, timing))
            timings.pushBack(timing);
    }
    // Bytes 21 and 22 of an EDID base block give the screen's width and height in centimetres.
    screenWidthCm = image[21];
    screenHeightCm = image[22];
    return ResultCode::kSuccess;
}

// Returns the first equal entry, or null when there is none. The pointer refers into
// m_supportedTimings and is valid only until that vector is changed.
const EDIDController::SupportedTiming* EDIDController::findSupported(const KytEDIDDetailedTiming& timing) const
{
    const auto found = std::find_if(m_supportedTimings.begin(), m_supportedTimings.end(),
                                    [&](const SupportedTiming& entry) { return entry.timing == timing; });
    return found == m_supportedTimings.end() ? nullptr : &*found;
}

// Replaces timings in place and never adds or removes one: the list must have exactly as many
// entries as the current image has timings. All requested timings are matched against the
// supported list before the image is read, so an unsupported one is refused without a write.
KytResult EDIDController::setEDIDDetailedTimings(const KytList<KytEDIDDetailedTiming>& timings, int screenWidthCm,
                                                 int screenHeightCm)
{
    // The device is queried only while the cache is empty; later calls reuse the stored
    // descriptors.
    if (m_supportedTimings.empty()) {
        if (const KytResult filled = getSupportedDTDs(); filled != ResultCode::kSuccess)
            return filled;
    }
    for (std::uint64_t index = 0; index < timings.size(); ++index) {
        if (findSupported(timings.at(index)) == nullptr) {
            KYT_LOG(Log::WARNING, kTag, "Unspported detailed timing");
            return ResultCode::kBadArgument;
        }
    }
    Image image{};
    if (!getEdidBinary(image)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get EDID binary");
        return ResultCode::kTransferFailed;
    }
    // The slots that hold a timing, in the order the getter lists them.
    std::vector<std::size_t> timingOffsets;
    for (std::int32_t slot = 0; slot < kTimingSlots; ++slot) {
        std::size_t offset = 0;
        KytEDIDDetailedTiming timing;
        if (getDetailedTimingOffset(image.data(), image.size(), slot, offset) == 0 &&
            parseTiming(image.data() + offset, timing))
            timingOffsets.push_back(offset);
    }
    // Equal counts are what allow the loop below to use one index for both lists.
    if (timingOffsets.size() != timings.size()) {
        KYT_LOG(Log::WARNING, kTag, "EDID count is wrong");
        return ResultCode::kBadArgument;
    }
    for (std::size_t position = 0; position < timingOffsets.size(); ++position) {
        // Cannot be null, as the first loop found every timing and the cache has not changed
        // since. The device's own 18 bytes are copied because a descriptor also holds blanking and
        // sync details that width, height and refresh rate cannot supply.
        const auto& descriptor = findSupported(timings.at(position))->descriptor;
        std::copy(descriptor.begin(), descriptor.end(), image.begin() + static_cast<long>(timingOffsets[position]));
    }
    // A negative size keeps the byte already in the image. Otherwise the low eight bits are
    // stored, so 52 is stored as 52 and 300 as 44.
    if (screenWidthCm >= 0)
        image[21] = static_cast<std::uint8_t>(screenWidthCm & 0xFF);
    if (screenHeightCm >= 0)
        image[22] = static_cast<std::uint8_t>(screenHeightCm & 0xFF);
    // Must follow the last edit. The bytes of each 128-byte EDID block add up to 0 modulo 256, so
    // raising byte 21 by 10 means lowering that block's checksum by 10.
    fixEDIDChecksums(image.data(), image.size());
    if (!setEdidBinary(image)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set EDID binary");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// The answer is one byte, so at most 255 entries can be reported. `count` is left as it was on
// failure.
KytResult EDIDController::getSupportedEDIDCount(std::uint8_t& count)
{
    if (!m_hidDevice) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    const Header header{kDeviceQuery, kSupportedCountQuery, 0x00, 0x00, 0x00, 0x00};
    if (!writePage256Bytes(header, Page{})) {
        KYT_LOG(Log::WARNING, kTag, "Failed to write page");
        return ResultCode::kTransferFailed;
    }
    m_services->clock().sleepFor(10ms);
    Page page{};
    if (!readPage256Bytes(header, page, 1)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to read page");
        return ResultCode::kTransferFailed;
    }
    count = page[0];
    return ResultCode::kSuccess;
}

// Asks for one entry by its zero-based index, sent in the third header byte. The descriptor lies
// at the start of `page`, and a report too short to hold all of it is a failure.
KytResult EDIDController::getSupportEdidData(std::uint8_t index, Page& page)
{
    if (!m_hidDevice) {
        KYT_LOG(Log::WARNING, kTag, "Device is not opened");
        return ResultCode::kNotOpen;
    }
    const Header header{kDeviceQuery, kSupportedEntryQuery, index, 0x00, 0x00, 0x00};
    if (!writePage256Bytes(header, Page{})) {
        KYT_LOG(Log::WARNING, kTag, "Failed to write page");
        return ResultCode::kTransferFailed;
    }
    m_services->clock().sleepFor(10ms);
    if (!readPage256Bytes(header, page, kDetailedTimingSize)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to read page");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// Appends to m_supportedTimings without clearing it, so it must be called with an empty cache or
// entries would appear twice. Only a failed count query is an error. An entry that cannot be
// fetched or parsed is logged and skipped, so the cache may end up shorter than the reported
// count, or empty, with a success result.
KytResult EDIDController::getSupportedDTDs()
{
    std::uint8_t count = 0;
    if (const KytResult counted = getSupportedEDIDCount(count); counted != ResultCode::kSuccess) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get EDID count");
        return counted;
    }
    for (int index = 0; index < count; ++index) {
        Page page{};
        if (getSupportEdidData(static_cast<std::uint8_t>(index), page) != ResultCode::kSuccess) {
            KYT_LOG(Log::WARNING, kTag, "Failed to get EDID data. [Index: %d]", index);
            continue;
        }
        SupportedTiming entry{};
        if (!parseTiming(page.data(), entry.timing)) {
            KYT_LOG(Log::WARNING, kTag, "Failed to parse EDID data. [Index: %d]", index);
            continue;
        }
        // The raw bytes are kept beside the parsed timing so that setEDIDDetailedTimings can copy
        // them into an image later.
        std::copy_n(page.begin(), entry.descriptor.size(), entry.descriptor.begin());
        m_supportedTimings.push_back(entry);
    }
    return ResultCode::kSuccess;
}

KytResult EDIDController::getSupportedEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings)
{
    // Clearing first forces a fresh query and meets the empty-cache condition of getSupportedDTDs.
    // If the query then fails the cache stays empty, and the next attempt to set timings asks
    // again. Results are added to the end of the caller's list.
    m_supportedTimings.clear();
    if (const KytResult filled = getSupportedDTDs(); filled != ResultCode::kSuccess)
        return filled;
    for (const SupportedTiming& entry : m_supportedTimings)
        timings.pushBack(entry.timing);
    return ResultCode::kSuccess;
}

KytResult EDIDController::restoreEDIDDetailedTimings()
{
    // The number itself is not used. The query serves as a gate: it fails when no device is open
    // or none answers, before a restore method touches a register.
    std::uint8_t count = 0;
    if (const KytResult counted = getSupportedEDIDCount(count); counted != ResultCode::kSuccess) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get EDID count");
        return counted;
    }
    return m_registerRestore ? registerRestoreSequence() : simpleRestore();
}

KytResult EDIDController::simpleRestore()
{
    // Two passes switch bit 5 once and back: the bridge reloads its default EDID on the edge.
    for (int pass = 0; pass < 2; ++pass) {
        // Read again in each pass, so the second pass flips the value left by the first: 0x04
        // becomes 0x24, then 0x04 again. The other bits are preserved.
        std::uint8_t value = 0;
        if (!readRegister(kRegRestore, value)) {
            KYT_LOG(Log::WARNING, kTag, "Failed to read I2C data");
            return ResultCode::kTransferFailed;
        }
        m_services->clock().sleepFor(10ms);
        if (!writeRegister(kRegRestore, static_cast<std::uint8_t>(value ^ 0x20))) {
            KYT_LOG(Log::WARNING, kTag, "Failed to write I2C data");
            return ResultCode::kTransferFailed;
        }
    }
    return ResultCode::kSuccess;
}

KytResult EDIDController::registerRestoreSequence()
{
    std::uint8_t value = 0;
    if (!readRegister(kRegRestore, value)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to read I2C data");
        return ResultCode::kTransferFailed;
    }
    // Clears bits 5 and 2, the same two that the third step sets again with 0x24. For example 0x35
    // becomes 0x11 and then 0x35, while 0x01 stays 0x01 and then becomes 0x25.
    const auto cleared = static_cast<std::uint8_t>(value & 0xDB);
    struct Step {
        std::uint8_t registerNumber;
        std::uint8_t value;
        std::chrono::milliseconds pauseAfter;
    };
    // The bits are held low for at least 200 ms, then set and given a full second before the
    // command register is written. Each value is followed by 0x00 in the handshake register, as in
    // commitEdidWrite, and the long pauses come after that write.
    const Step steps[] = {{kRegRestore, cleared, 0ms},
                          {kRegHandshake, 0x00, 200ms},
                          {kRegRestore, static_cast<std::uint8_t>(cleared | 0x24), 0ms},
                          {kRegHandshake, 0x00, 1000ms},
                          {kRegCommand, 0x20, 0ms},
                          {kRegHandshake, 0x00, 0ms}};
    for (const Step& step : steps) {
        waitReady();
        if (!writeRegister(step.registerNumber, step.value)) {
            KYT_LOG(Log::WARNING, kTag, "Failed to write I2C data");
            return ResultCode::kTransferFailed;
        }
        m_services->clock().sleepFor(step.pauseAfter);
    }
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK
