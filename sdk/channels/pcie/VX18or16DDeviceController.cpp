/*
 * Drives a PCIe capture card through its kernel-streaming property sets: EDID, input state,
 * versions, HDCP, HDR and lighting. openDevice obtains the property set that the other calls work
 * on and close drops it; the property helpers report failure while none is held. Most operations
 * fill a zeroed request, send it and decode the answer from the same memory. Changes to EDID
 * timings read the whole image, patch it, repair the checksums, write it back and pulse hot-plug.
 * Lighting caches colour and speed, because the card takes both in one value and a setter for one
 * must resend the other.
 */
#include "channels/pcie/VX18or16DDeviceController.h"

#include "channels/pcie/CardPropertyRequest.h"
#include "channels/pcie/CardPropertySets.h"
#include "core/ColorConversion.h"
#include "core/DeviceStateCodes.h"
#include "core/EDIDBytes.h"
#include "core/HDRMetadataParser.h"
#include "core/LogSite.h"
#include "core/LogTags.h"
#include "core/PresetTimings.h"
#include "core/ResultCode.h"

#include <algorithm>
#include <array>

namespace KYTSDK {

using namespace Device::Controller;
using namespace CardPropertySets;

namespace {

constexpr const char* kTag = LogTags::kVX18or16DDeviceController;

// Only VX18 lists pattern 32 and the extra 1920 x 1080 at 120 Hz timing.

constexpr std::size_t kEdidSize = 256;
// Bytes 21 and 22 of the EDID base block hold the maximum image width and height in centimetres.
constexpr std::size_t kEdidScreenWidthByte = 21;
constexpr std::size_t kEdidScreenHeightByte = 22;
// Detailed timings are looked up by index 0 to 4; an index the image has no place for is skipped.
constexpr std::int32_t kDescriptorCount = 5;

// Request sizes, the 24 bytes of header room included.
constexpr std::size_t kEdidRequestSize = 160;
// Leaves 8 payload bytes: one 32-bit value, or two for the PAIR lighting properties.
constexpr std::size_t kValueRequestSize = 32;
// Leaves 24 payload bytes, of which the index takes 1 and the timing descriptor the following 18.
constexpr std::size_t kSupportedDTDRequestSize = 48;
// Leaves 32 payload bytes for the InfoFrame type, its version and the data after them.
constexpr std::size_t kInfoFrameRequestSize = 56;
// Leaves 528 payload bytes; the two version fields with their lengths need 2 x 262 = 524.
constexpr std::size_t kVersionRequestSize = 552;

// First payload byte of an EDID request. The page command serves both reading and writing, and the
// second byte then selects the 128-byte page.
constexpr std::uint8_t kEdidPageCommand = 3;
constexpr std::uint8_t kEdidRestoreCommand = 4;
// The page's bytes follow the command byte and the page number.
constexpr std::size_t kEdidPageOffset = 2;

// The 1-byte index field of a supported-timing request reaches no further.
constexpr std::uint32_t kMaxSupportedDTDs = 256;

// Input timing: a 20-byte value; the instance data repeats it and adds 24 zero bytes.
constexpr std::size_t kSignalValueSize = 20;
constexpr std::size_t kSignalInstanceSize = 44;
// Any other lock value is reported as no valid signal.
constexpr std::uint16_t kSignalLocked = 2;
constexpr std::uint16_t kProgressiveScan = 1;
// Stands in when the card gives a divisor of 0, so that the rate division is always defined.
constexpr std::uint32_t kDefaultRateDivisor = 100;

// Input audio: one buffer passed as instance data and as value.
constexpr std::size_t kAudioBufferSize = 40;
// The audio code and the sample rate are 32-bit little-endian values at bytes 28 and 32 of the
// 40-byte buffer.
constexpr std::size_t kAudioCodeOffset = 28;
constexpr std::size_t kAudioRateOffset = 32;

// HDCP: separate 8-byte instance and value buffers, a 32-bit switch then 4 zero bytes.
constexpr std::size_t kHdcpBufferSize = 8;

// Hot-plug pulse: a Set with no instance data and a zero header-sized value.
constexpr std::size_t kHotplugValueSize = 24;

// CTA-861 InfoFrame type codes and the AVI data bytes as the card places them.
constexpr std::uint8_t kAviInfoFrame = 0x82;
constexpr std::uint8_t kHdrInfoFrame = 0x87;
// The card puts the type at byte 0 and the version at byte 1. A version of 0 marks an InfoFrame
// that the source does not send.
constexpr std::size_t kInfoFrameVersionOffset = 1;
constexpr std::size_t kAviPB1Offset = 5;
constexpr std::size_t kAviPB3Offset = 7;
constexpr std::size_t kAviPB4Offset = 8;
// The colour format sits in the top three bits of PB1 and is 0 for RGB, so a byte of 0x20 or more
// means a YCbCr format.
constexpr std::uint8_t kYCbCrFormatStart = 0x20;

// Version fields: 260 characters then a 16-bit length, driver first, then firmware.
constexpr std::size_t kVersionFieldSize = 260;
constexpr std::size_t kDriverVersionOffset = 0;
// The driver field takes 260 characters and a 2-byte length, so the firmware field starts at 262.
constexpr std::size_t kFirmwareVersionOffset = 262;

// Highest speed in both the public range and the card's own count; setLEDPatternSpeed mirrors one
// onto the other with it.
constexpr int kMaxCardSpeed = 9;

// One row of the two-way mapping between the public pattern and the code the card stores.
struct PatternCode {
    KytLEDPattern pattern;
    std::uint32_t cardCode;
};

// The order matters in two ways. getSupportedLEDPattern reports the patterns in this order, and
// the first entry, off, is the fallback of both lookups below, so it has to stay first. The code
// 0x0C is also compared literally in getSupportedLEDPattern, so changing it here means changing it
// there.
constexpr std::array<PatternCode, 8> kPatternCodes = {{
    {KYT_LED_PATTERN_OFF, 0xF0},
    {KYT_LED_PATTERN_STATIC, 0xF1},
    {KYT_LED_PATTERN_BREATH, 0xF2},
    {KYT_LED_PATTERN_RAINBOW_BREATH, 0xF3},
    {KYT_LED_PATTERN_WAVE, 0xF6},
    {KYT_LED_PATTERN_BLINK, 0xF4},
    {KYT_LED_PATTERN_RAINBOW_BLINK, 0xF5},
    {static_cast<KytLEDPattern>(32), 0x0C},
}};

// A pattern outside the table gets the code of the first entry, 0xF0, which switches the lighting
// off.
std::uint32_t cardCodeOf(KytLEDPattern pattern)
{
    for (const PatternCode& entry : kPatternCodes) {
        if (entry.pattern == pattern)
            return entry.cardCode;
    }
    return kPatternCodes.front().cardCode;
}

// Reverse lookup of cardCodeOf: 0xF6 gives the wave pattern, and a code outside the table is
// reported as off.
KytLEDPattern patternOf(std::uint32_t cardCode)
{
    for (const PatternCode& entry : kPatternCodes) {
        if (entry.cardCode == cardCode)
            return entry.pattern;
    }
    return kPatternCodes.front().pattern;
}

// Tells which settings have an effect on a pattern; direction is left out because it is false for
// all of them.
struct PatternCapability {
    KytLEDPattern pattern;
    bool color;
    bool speed;
    bool brightness;
};

// The static pattern has no speed, and the rainbow and wave patterns take nothing but a speed. Off
// and pattern 32 have no row, which getLEDPatternCapability turns into false for every setting.
constexpr std::array<PatternCapability, 6> kPatternCapabilities = {{
    {KYT_LED_PATTERN_STATIC, true, false, true},
    {KYT_LED_PATTERN_BREATH, true, true, true},
    {KYT_LED_PATTERN_BLINK, true, true, true},
    {KYT_LED_PATTERN_RAINBOW_BREATH, false, true, false},
    {KYT_LED_PATTERN_WAVE, false, true, false},
    {KYT_LED_PATTERN_RAINBOW_BLINK, false, true, false},
}};

// Needs four readable bytes. Each byte is widened before its shift, because a top byte of 0x80 or
// more shifted by 24 as a signed int would not fit.
std::uint32_t littleEndian32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
        | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Needs two readable bytes: 80 07 gives 0x0780, a width of 1920.
std::uint16_t littleEndian16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Takes the caller's name as an argument, so that a check shared by several methods logs under the
// method that was called.
void logWarning(const char* function, const char* message)
{
    if (logEnabled(Log::WARNING))
        logMessage(Log::WARNING, kTag, function, __LINE__, "%s", message);
}

// The card's length field is its own value: never read past the field, and stop at a zero byte.
std::string versionText(const CardPropertyRequest& request, std::size_t fieldOffset)
{
    // The length stands right behind the characters, at field offset 260. A length of 12 reads at
    // most 12 characters, and one of 65535 is cut to 260.
    const std::size_t length = std::min<std::size_t>(request.payloadValue16(fieldOffset + kVersionFieldSize),
                                                     kVersionFieldSize);
    const auto* begin = reinterpret_cast<const char*>(request.payload() + fieldOffset);
    return std::string(begin, std::find(begin, begin + length, '\0'));
}

// The RGB quantisation range the AVI InfoFrame gives (1 limited, 2 full); when it gives none,
// the CTA-861 default of the video identification code: limited for the CE formats.
std::uint32_t quantisationOf(std::uint8_t pb3, std::uint8_t videoCode)
{
    // Bits 2 and 3 of PB3: 0x04 gives 1 and 0x08 gives 2. The remaining values, 0 and 3, fall
    // through to the default.
    const std::uint32_t stated = (pb3 >> 2) & 0x3;
    if (stated == 1 || stated == 2)
        return stated;
    // Code 16 lies in the first range and gives limited. Code 1 (640 x 480) and code 0 (no code)
    // lie outside both ranges and give full.
    const bool ceFormat = (videoCode >= 2 && videoCode <= 127) || (videoCode >= 193 && videoCode <= 219);
    return ceFormat ? 1 : 2;
}

// Decodes one 18-byte descriptor into a resolution and a whole-hertz rate over 1. The output is
// assigned only on success, so a failed decode leaves the caller's timing as it was.
bool parseDescriptor(const std::uint8_t* descriptor, KytEDIDDetailedTiming& timing)
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refresh = 0;
    if (parseDetailedTiming(descriptor, width, height, refresh) != ResultCode::kSuccess)
        return false;
    timing = KytEDIDDetailedTiming(KytResolution(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)),
                                   KytFrameRate(refresh, 1));
    return true;
}

// The image's detailed timings, indexes 0 to 4, that exist and decode.
std::vector<KytEDIDDetailedTiming> imageTimings(const std::vector<std::uint8_t>& image)
{
    std::vector<KytEDIDDetailedTiming> timings;
    for (std::int32_t index = 0; index < kDescriptorCount; ++index) {
        std::size_t offset = 0;
        KytEDIDDetailedTiming timing;
        // The offset is valid only if the lookup succeeded, so the decode has to stay on the right
        // of the &&.
        if (getDetailedTimingOffset(image.data(), image.size(), index, offset) == ResultCode::kSuccess
            && parseDescriptor(image.data() + offset, timing))
            timings.push_back(timing);
    }
    return timings;
}

}  // namespace

// Only stores the source; no card is touched before openDevice.
VX18or16DDeviceController::VX18or16DDeviceController(const DeviceModelRecord& model,
                                                     std::shared_ptr<Platform::CardPropertySource> source)
    : KYTDeviceControllerBase(model)
    , m_source(std::move(source))
{
}

VX18or16DDeviceController::~VX18or16DDeviceController() = default;

// ---- open and close ----

KytResult VX18or16DDeviceController::openDevice(const Device::KytDevice& device)
{
    // The previous property set is released before the new one is opened, so a failed open leaves
    // the controller closed rather than bound to the earlier card.
    m_propertySet.reset();
    const char* path = device.path.getString();
    // A null path is passed on as an empty string.
    m_propertySet = m_source->open(path == nullptr ? "" : path);
    if (!m_propertySet) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get video capture filter.");
        return ResultCode::kOpenFailed;
    }
    // The versions are read once here and kept; getAPVersion and getDriverVersion later answer
    // from the stored texts without asking the card.
    if (const KytResult versions = getVersion(); versions != ResultCode::kSuccess)
        return versions;
    // Passing the members by reference fills the lighting cache from the card. The setters depend
    // on it, since changing the colour resends the cached speed and changing the speed resends the
    // cached colour. A card that cannot report them makes the open fail.
    return getLEDColorSpeed(m_ledRed, m_ledGreen, m_ledBlue, m_ledSpeed);
}

// After this the property helpers return false until openDevice succeeds again.
void VX18or16DDeviceController::close()
{
    m_propertySet.reset();
}

// ---- property transport ----

bool VX18or16DDeviceController::supports(const Guid& set, std::uint32_t id, std::uint32_t supportBit)
{
    std::uint32_t support = 0;
    return m_propertySet && m_propertySet->querySupported(set, id, support) && (support & supportBit) != 0;
}

// The payload goes out as instance data and the whole buffer as the value, both in the same
// memory. The answer therefore lands where the question was, and callers read it back through the
// request's payload accessors.
bool VX18or16DDeviceController::getProperty(const Guid& set, std::uint32_t id, CardPropertyRequest& request)
{
    std::size_t returned = 0;
    return m_propertySet
        && m_propertySet->get(set, id, request.payload(), request.payloadSize(), request.buffer(), request.size(),
                              returned);
}

// Uses the same overlapping layout as getProperty, so the payload must be complete before the
// call.
bool VX18or16DDeviceController::setProperty(const Guid& set, std::uint32_t id, CardPropertyRequest& request)
{
    return m_propertySet
        && m_propertySet->set(set, id, request.payload(), request.payloadSize(), request.buffer(), request.size());
}

// Asks for read support first. The EDID and splitter methods call getProperty directly and skip
// this query.
bool VX18or16DDeviceController::readSupported(const Guid& set, std::uint32_t id, CardPropertyRequest& request)
{
    return supports(set, id, Platform::kCardPropertyGetSupport) && getProperty(set, id, request);
}

// ---- EDID ----

KytResult VX18or16DDeviceController::checkEDIDBuffer(const std::uint8_t* buffer, std::uint64_t size,
                                                     const char* function)
{
    if (buffer == nullptr) {
        logWarning(function, "Buffer pointer is null.");
        return ResultCode::kBadArgument;
    }
    if (size < kEdidSize) {
        logWarning(function, "Buffer size is too smalls.");
        return ResultCode::kBadArgument;
    }
    return ResultCode::kSuccess;
}

// Assembles the 256-byte image from two page requests. Each request names its page in the payload,
// and the answer carries that page's 128 bytes from payload byte 2 on.
KytResult VX18or16DDeviceController::getEDID(std::uint8_t* buffer, std::uint64_t size)
{
    if (const KytResult checked = checkEDIDBuffer(buffer, size, __func__); checked != ResultCode::kSuccess)
        return checked;
    // Both pages are read before any byte reaches the caller, so a failure leaves the buffer as it was.
    std::array<std::uint8_t, kEdidSize> image{};
    for (std::uint8_t page = 0; page < 2; ++page) {
        CardPropertyRequest request(kEdidRequestSize);
        request.setPayloadByte(0, kEdidPageCommand);
        request.setPayloadByte(1, page);
        if (!getProperty(KSPROPSETID_CardEdid, CARD_PROP_EDID, request)) {
            KYT_LOG(Log::WARNING, kTag, "Failed to get edid data.");
            return ResultCode::kTransferFailed;
        }
        // Page 0 fills bytes 0 to 127 of the image and page 1 bytes 128 to 255.
        std::copy_n(request.payload() + kEdidPageOffset, kEDIDBlockSize, image.begin() + page * kEDIDBlockSize);
    }
    std::copy(image.begin(), image.end(), buffer);
    return ResultCode::kSuccess;
}

// Refuses an image whose checksums are wrong before anything is sent, and hands the checker's own
// result code to the caller. Code that edits an image must therefore repair the checksums first,
// as setEDIDDetailedTimings does. No hot-plug pulse is sent from here.
KytResult VX18or16DDeviceController::setEDID(const std::uint8_t* buffer, std::uint64_t size)
{
    if (const KytResult checked = checkEDIDBuffer(buffer, size, __func__); checked != ResultCode::kSuccess)
        return checked;
    if (const KytResult verified = verifyEDIDChecksums(buffer, size); verified != ResultCode::kSuccess) {
        KYT_LOG(Log::WARNING, kTag, "EDID invalid.");
        return verified;
    }
    for (std::uint8_t page = 0; page < 2; ++page) {
        // A fresh request per page, since the driver call gets writable memory and the payload is
        // laid out anew each time.
        CardPropertyRequest request(kEdidRequestSize);
        request.setPayloadByte(0, kEdidPageCommand);
        request.setPayloadByte(1, page);
        std::copy_n(buffer + page * kEDIDBlockSize, kEDIDBlockSize, request.payload() + kEdidPageOffset);
        if (!setProperty(KSPROPSETID_CardEdid, CARD_PROP_EDID, request)) {
            KYT_LOG(Log::WARNING, kTag, "Failed to set edid data.");
            return ResultCode::kTransferFailed;
        }
    }
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::exportEDID(std::uint8_t* buffer, std::uint64_t length)
{
    return getEDID(buffer, length);
}

KytResult VX18or16DDeviceController::importEDID(std::uint8_t* image, std::uint64_t length)
{
    // The image comes from a user's file: one that is no EDID at all never reaches the card.
    // A missing or short buffer is setEDID's to refuse.
    if (image != nullptr && length >= kEdidSize && !hasEDIDHeader(image, length)) {
        KYT_LOG(Log::WARNING, kTag, "EDID invalid.");
        return ResultCode::kBadEDID;
    }
    return setEDID(image, length);
}

KytResult VX18or16DDeviceController::getEDIDSize(std::uint64_t& size)
{
    size = kEdidSize;
    return ResultCode::kSuccess;
}

// Sends the restore command through the same property and request size as the EDID pages, but with
// no page data.
KytResult VX18or16DDeviceController::restoreEDIDDetailedTimings()
{
    CardPropertyRequest request(kEdidRequestSize);
    // The command is read as a 16-bit value here: 4, then 0.
    request.setPayloadByte(0, kEdidRestoreCommand);
    if (!setProperty(KSPROPSETID_CardEdid, CARD_PROP_EDID, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to restore edid detailed timings.");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// Pulses hot-plug, which makes an HDMI source read the EDID again. Called after changes that alter
// what the source should see: new detailed timings and a new splitter mode.
KytResult VX18or16DDeviceController::setHotplug()
{
    const std::array<std::uint8_t, kHotplugValueSize> value{};
    // Calls the property set directly, because this property takes no instance data and
    // setProperty would send the payload as such. Hence the null check of its own.
    if (!m_propertySet
        || !m_propertySet->set(KSPROPSETID_CardEdid, CARD_PROP_HOTPLUG, nullptr, 0, value.data(), value.size())) {
        KYT_LOG(Log::WARNING, kTag, "Failed to hotplug.");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// Sends the index in payload byte 0 and expects the descriptor in bytes 1 to 18. The timing is
// filled only if the read and the decode both succeed.
bool VX18or16DDeviceController::readSupportedDTD(std::uint32_t index, SupportedDTD& timing)
{
    CardPropertyRequest request(kSupportedDTDRequestSize);
    request.setPayloadByte(0, static_cast<std::uint8_t>(index));
    KytEDIDDetailedTiming key;
    if (!getProperty(KSPROPSETID_CardEdid, CARD_PROP_SUPPORTED_DTD, request) || !parseDescriptor(request.payload() + 1, key))
        return false;
    // The decoded values serve as the key to match against. The raw descriptor is kept beside them
    // because it is what replaceDescriptors writes into the EDID, so blanking and sync details
    // survive that the key does not hold.
    timing.resolution = key.resolution;
    timing.frameRate = key.frameRate;
    std::copy_n(request.payload() + 1, kDetailedTimingSize, timing.descriptor.begin());
    return true;
}

// Asks the card for its count, then for each index. A timing that cannot be read or decoded is
// left out without failing the call, so the list can be shorter than the count. Only a failed
// count query is an error.
KytResult VX18or16DDeviceController::getSupportedDTDs(std::vector<SupportedDTD>& timings)
{
    CardPropertyRequest countRequest(kValueRequestSize);
    if (!getProperty(KSPROPSETID_CardEdid, CARD_PROP_SUPPORTED_DTD_COUNT, countRequest)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get supported edid detailed timings.");
        return ResultCode::kTransferFailed;
    }
    // A reported count of 300 becomes 256, which keeps the indexes at 0 to 255 and so within the
    // one-byte field.
    const std::uint32_t count = std::min(countRequest.payloadValue32(0), kMaxSupportedDTDs);
    for (std::uint32_t index = 0; index < count; ++index) {
        SupportedDTD timing;
        if (readSupportedDTD(index, timing))
            timings.push_back(timing);
    }
    // The extra timing comes from a preset table and not from the card, but it carries a full
    // descriptor and can be matched like the others.
    if (model().cardExtrasFlag) {
        for (const EdidPresetTiming& preset : PresetTimings::vx18Extra)
            timings.push_back({preset.key.resolution, preset.key.frameRate, preset.bytes});
    }
    return ResultCode::kSuccess;
}

// Reduces the supported timings to their resolution and rate. The second list is left untouched.
KytResult VX18or16DDeviceController::getSupportedEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings,
                                                                    KytList<KytEDIDDetailedTiming>&)
{
    std::vector<SupportedDTD> supported;
    const KytResult result = getSupportedDTDs(supported);
    if (result != ResultCode::kSuccess)
        return result;
    for (const SupportedDTD& timing : supported)
        timings.pushBack(KytEDIDDetailedTiming(timing.resolution, timing.frameRate));
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::getEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings,
                                                           int& screenWidthCm, int& screenHeightCm,
                                                           bool& vrrSupported, KytList<KytEDIDDetailedTiming>&)
{
    EdidImage image(kEdidSize, 0);
    if (const KytResult read = getEDID(image.data(), image.size()); read != ResultCode::kSuccess)
        return read;
    // Support for variable refresh is derived from a FreeSync data block being present in the
    // image.
    vrrSupported = hasFreeSyncDataBlock(image.data(), image.size());
    // The caller's list is cleared only once the EDID has been read, so a failed read leaves it as
    // it was.
    timings.clear();
    for (const KytEDIDDetailedTiming& timing : imageTimings(image))
        timings.pushBack(timing);
    screenWidthCm = image[kEdidScreenWidthByte];
    screenHeightCm = image[kEdidScreenHeightByte];
    return ResultCode::kSuccess;
}

// Overwrites descriptors in place. The position in the list is used as the descriptor index. A
// position without a descriptor, or a timing that the card does not support, leaves the image
// bytes there unchanged.
void VX18or16DDeviceController::replaceDescriptors(EdidImage& image, KytList<KytEDIDDetailedTiming>& timings,
                                                   const std::vector<SupportedDTD>& supported)
{
    for (std::uint64_t index = 0; index < timings.size(); ++index) {
        std::size_t offset = 0;
        if (getDetailedTimingOffset(image.data(), image.size(), static_cast<std::int32_t>(index), offset)
            != ResultCode::kSuccess)
            continue;
        const KytEDIDDetailedTiming wanted = timings.at(index);
        // Compared by resolution and whole-hertz rate; if several supported timings share both,
        // the first one wins, so the card's own entries go before the preset ones.
        const auto match = std::find_if(supported.begin(), supported.end(), [&](const SupportedDTD& timing) {
            return KytEDIDDetailedTiming(timing.resolution, timing.frameRate) == wanted;
        });
        if (match != supported.end())
            std::copy(match->descriptor.begin(), match->descriptor.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
    }
}

// Works as read, patch and write back: the supported list supplies the raw descriptors and the
// current EDID supplies the bytes that stay. Nothing reaches the card until the whole image is
// ready.
KytResult VX18or16DDeviceController::setEDIDDetailedTimings(KytList<KytEDIDDetailedTiming>& timings,
                                                           int screenWidthCm, int screenHeightCm,
                                                           KytList<KytEDIDDetailedTiming>)
{
    std::vector<SupportedDTD> supported;
    if (const KytResult listed = getSupportedDTDs(supported); listed != ResultCode::kSuccess)
        return listed;
    EdidImage image(kEdidSize, 0);
    if (const KytResult read = getEDID(image.data(), image.size()); read != ResultCode::kSuccess)
        return read;
    // When the card lists no timings there is nothing to match against. The requested timings are
    // then ignored, and only the screen size is applied.
    if (!supported.empty()) {
        // Timings can be exchanged but not added or removed: an image with three decodable timings
        // accepts a list of exactly three.
        if (timings.size() != imageTimings(image).size()) {
            KYT_LOG(Log::WARNING, kTag, "EDID count is wrong");
            return ResultCode::kBadArgument;
        }
        replaceDescriptors(image, timings, supported);
    }
    // A negative size means keep the byte that is in the EDID; the two sizes are independent.
    if (screenWidthCm >= 0)
        image[kEdidScreenWidthByte] = static_cast<std::uint8_t>(screenWidthCm & 0xFF);
    if (screenHeightCm >= 0)
        image[kEdidScreenHeightByte] = static_cast<std::uint8_t>(screenHeightCm & 0xFF);
    // Must follow the last edit of the image, as setEDID refuses one whose checksums do not match.
    fixEDIDChecksums(image.data(), image.size());
    if (const KytResult written = setEDID(image.data(), image.size()); written != ResultCode::kSuccess)
        return written;
    // Sent only after both pages were written, so the source does not read a half-updated EDID.
    return setHotplug();
}

KytResult VX18or16DDeviceController::getEDIDSplitterMode(KytEDIDSplitterMode& mode)
{
    CardPropertyRequest request(kValueRequestSize);
    if (!getProperty(KSPROPSETID_CardSplitter, CARD_PROP_SPLITTER_MODE, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get edid splitter mode.");
        return ResultCode::kTransferFailed;
    }
    // The codes mirror the table in setEDIDSplitterMode and have to change together with it. An
    // unknown code yields the invalid mode, yet the call still succeeds because the read itself
    // worked.
    switch (request.payloadValue32(0)) {
    case 0:
        mode = KYT_EDID_SPLITTER_MODE_MERGE;
        break;
    case 1:
        mode = KYT_EDID_SPLITTER_MODE_COPY;
        break;
    case 5:
        mode = KYT_EDID_SPLITTER_MODE_INTERNAL;
        break;
    default:
        mode = KYT_EDID_SPLITTER_MODE_INVALID;
        break;
    }
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::setEDIDSplitterMode(const KytEDIDSplitterMode& mode)
{
    // Only the three modes have a card code; anything else is refused like the invalid mode.
    static constexpr std::uint32_t kCardCodes[] = {0, 1, 5};
    // The mode is used as an index into the code table below, so this range check must come first.
    if (mode < KYT_EDID_SPLITTER_MODE_MERGE || mode > KYT_EDID_SPLITTER_MODE_INTERNAL) {
        KYT_LOG(Log::WARNING, kTag, "Unknown splitter mode.");
        return ResultCode::kBadArgument;
    }
    CardPropertyRequest request(kValueRequestSize);
    // The enum value picks the code, which requires the modes to be numbered 0, 1, 2 in table
    // order: internal, the last one, is sent as 5.
    request.setPayloadValue32(0, kCardCodes[mode]);
    if (!setProperty(KSPROPSETID_CardSplitter, CARD_PROP_SPLITTER_MODE, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set edid splitter mode.");
        return ResultCode::kTransferFailed;
    }
    return setHotplug();
}

// ---- device state ----

KytResult VX18or16DDeviceController::getDeviceState(KytDeviceStateInfo& state)
{
    // Each block is filled only from a property read that succeeded; the others keep their values.
    readInputTiming(state);
    if (model().bitDepthFlag)
        readBitDepth(state);
    if (model().colourSpaceFlag)
        readColourSpace(state);
    if (model().hdrStateFlag)
        readDynamicRange(state);
    if (model().audioRateFlag)
        readAudio(state);
    state.statusCode = 0;
    return ResultCode::kSuccess;
}

// Decodes a fixed little-endian layout: lock state at byte 0, rate numerator at 2, width at 4,
// height at 6, scan type at 8 and a 32-bit rate divisor at 16.
void VX18or16DDeviceController::readInputTiming(KytDeviceStateInfo& state)
{
    if (!supports(KSPROPSETID_CardSignal, CARD_PROP_SIGNAL, Platform::kCardPropertyGetSupport))
        return;
    std::array<std::uint8_t, kSignalValueSize> value{};
    const std::array<std::uint8_t, kSignalInstanceSize> instance{};
    std::size_t returned = 0;
    if (!m_propertySet->get(KSPROPSETID_CardSignal, CARD_PROP_SIGNAL, instance.data(), instance.size(), value.data(),
                            value.size(), returned))
        return;
    const std::uint32_t numerator = littleEndian16(&value[2]);
    const std::uint32_t divisor = littleEndian32(&value[16]);
    state.signalValid = littleEndian16(&value[0]) == kSignalLocked;
    state.width = littleEndian16(&value[4]);
    state.height = littleEndian16(&value[6]);
    state.progressive = littleEndian16(&value[8]) == kProgressiveScan;
    // Whole hertz: the card's own information page shows it so.
    state.frameRate = numerator / (divisor == 0 ? kDefaultRateDivisor : divisor);
}

// The raw value goes through DeviceStateCodes, so the state holds the SDK's code and not the
// card's number.
void VX18or16DDeviceController::readBitDepth(KytDeviceStateInfo& state)
{
    CardPropertyRequest request(kValueRequestSize);
    if (readSupported(KSPROPSETID_CardSystem, CARD_PROP_BIT_DEPTH, request))
        state.bitDepth = DeviceStateCodes::bitDepthCode(request.payloadValue32(0));
}

// Byte 0 of the payload selects the InfoFrame type. The request has to be made with
// kInfoFrameRequestSize, because callers read the InfoFrame's data bytes from it afterwards.
bool VX18or16DDeviceController::readInfoFrame(std::uint8_t type, CardPropertyRequest& request)
{
    request.setPayloadByte(0, type);
    return readSupported(KSPROPSETID_CardInfoFrame, CARD_PROP_INFOFRAME, request);
}

// Builds one code from two properties of the signal: 0 for no AVI InfoFrame, 1 and 2 for limited
// and full RGB, 3 and 4 for limited and full YCbCr.
void VX18or16DDeviceController::readColourSpace(KytDeviceStateInfo& state)
{
    CardPropertyRequest request(kInfoFrameRequestSize);
    if (!readInfoFrame(kAviInfoFrame, request))
        return;
    if (request.payloadByte(kInfoFrameVersionOffset) == 0) {
        state.colorSpace = 0;
        return;
    }
    const std::uint32_t quantisation = quantisationOf(request.payloadByte(kAviPB3Offset), request.payloadByte(kAviPB4Offset));
    const bool ycbcr = request.payloadByte(kAviPB1Offset) >= kYCbCrFormatStart;
    // With PB1 at 0x20 and PB3 at 0x04 the quantisation is 1 and the result 3; with PB1 at 0 and
    // PB3 at 0x08 it is 2.
    state.colorSpace = ycbcr ? quantisation + 2 : quantisation;
}

void VX18or16DDeviceController::readDynamicRange(KytDeviceStateInfo& state)
{
    CardPropertyRequest request(kValueRequestSize);
    // Any nonzero state counts as HDR and gives 2, zero gives 1.
    if (readSupported(KSPROPSETID_CardInfoFrame, CARD_PROP_HDR_STATE, request))
        state.dynamicRange = request.payloadValue32(0) != 0 ? 2 : 1;
}

void VX18or16DDeviceController::readAudio(KytDeviceStateInfo& state)
{
    if (!supports(KSPROPSETID_CardSystem, CARD_PROP_AUDIO, Platform::kCardPropertyGetSupport))
        return;
    std::array<std::uint8_t, kAudioBufferSize> buffer{};
    std::size_t returned = 0;
    // One buffer serves as instance data and as value, so the answer overwrites the zeros that
    // were sent.
    if (!m_propertySet->get(KSPROPSETID_CardSystem, CARD_PROP_AUDIO, buffer.data(), buffer.size(), buffer.data(),
                            buffer.size(), returned))
        return;
    // The audio code is stored as the card gives it, while the sample rate is translated into a
    // state code.
    state.audioCode = littleEndian32(&buffer[kAudioCodeOffset]);
    state.audioSampleRate = DeviceStateCodes::sampleRateCode(littleEndian32(&buffer[kAudioRateOffset]));
}

// ---- versions ----

KytResult VX18or16DDeviceController::getVersion()
{
    CardPropertyRequest request(kVersionRequestSize);
    if (!readSupported(KSPROPSETID_CardSystem, CARD_PROP_VERSION, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get version.");
        return ResultCode::kNoVersion;
    }
    m_driverVersionText = versionText(request, kDriverVersionOffset);
    m_apVersionText = versionText(request, kFirmwareVersionOffset);
    return ResultCode::kSuccess;
}

// Returns the firmware text that getVersion stored.
KytResult VX18or16DDeviceController::getAPVersion(KytString& version)
{
    version.setString(m_apVersionText.c_str());
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::getDriverVersion(KytString& version)
{
    version.setString(m_driverVersionText.c_str());
    return ResultCode::kSuccess;
}

// ---- HDCP and HDR ----

KytResult VX18or16DDeviceController::getHDCPMode(bool& enabled)
{
    std::array<std::uint8_t, kHdcpBufferSize> value{};
    const std::array<std::uint8_t, kHdcpBufferSize> instance{};
    std::size_t returned = 0;
    // The support check comes first because it also covers a closed card, which makes the direct
    // use of m_propertySet after it valid.
    if (!supports(KSPROPSETID_CardSystem, CARD_PROP_HDCP, Platform::kCardPropertyGetSupport)
        || !m_propertySet->get(KSPROPSETID_CardSystem, CARD_PROP_HDCP, instance.data(), instance.size(), value.data(),
                               value.size(), returned)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get hdcp mode.");
        return ResultCode::kTransferFailed;
    }
    // Only the exact value 1 counts as on.
    enabled = littleEndian32(value.data()) == 1;
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::setHDCPMode(const bool& enabled)
{
    // Setting the first byte and leaving the rest zero yields the little-endian 32-bit switch
    // followed by its four zero bytes.
    const std::array<std::uint8_t, kHdcpBufferSize> value{static_cast<std::uint8_t>(enabled ? 1 : 0)};
    const std::array<std::uint8_t, kHdcpBufferSize> instance = value;
    if (!supports(KSPROPSETID_CardSystem, CARD_PROP_HDCP, Platform::kCardPropertySetSupport)
        || !m_propertySet->set(KSPROPSETID_CardSystem, CARD_PROP_HDCP, instance.data(), instance.size(), value.data(),
                               value.size())) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set hdcp mode.");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata)
{
    CardPropertyRequest request(kInfoFrameRequestSize);
    if (!readInfoFrame(kHdrInfoFrame, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get hdr metadata.");
        return ResultCode::kFailed;
    }
    // The block starts at the version byte, which is 0 when the source sends no HDR InfoFrame.
    parseHDRMetadata(request.payload() + kInfoFrameVersionOffset, metadata);
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::getHDRToSDR(bool& enabled)
{
    CardPropertyRequest request(kValueRequestSize);
    if (!readSupported(KSPROPSETID_CardInfoFrame, CARD_PROP_HDR_TO_SDR, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get hdr to sdr.");
        return ResultCode::kFailed;
    }
    enabled = request.payloadValue32(0) == 1;
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::setHDRToSDR(const bool& enabled)
{
    // The payload is prepared before the support query, but nothing is sent unless the driver
    // reports that the property can be set.
    CardPropertyRequest request(kValueRequestSize);
    request.setPayloadValue32(0, enabled ? 1 : 0);
    if (!supports(KSPROPSETID_CardInfoFrame, CARD_PROP_HDR_TO_SDR, Platform::kCardPropertySetSupport)
        || !setProperty(KSPROPSETID_CardInfoFrame, CARD_PROP_HDR_TO_SDR, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set hdr to sdr.");
        return ResultCode::kFailed;
    }
    return ResultCode::kSuccess;
}

// ---- lighting ----

KytResult VX18or16DDeviceController::getSupportedLEDPattern(KytList<KytLEDPattern>& patterns)
{
    for (const PatternCode& entry : kPatternCodes) {
        // Pattern 32, the entry with code 0x0C, is listed only for models with the extras flag.
        if (entry.cardCode != 0x0C || model().cardExtrasFlag)
            patterns.pushBack(entry.pattern);
    }
    return ResultCode::kSuccess;
}

// A pattern without a row in the table is not an error: the call succeeds and all settings come
// back false.
KytResult VX18or16DDeviceController::getLEDPatternCapability(const KytLEDPattern& pattern, bool& color, bool& speed,
                                                            bool& brightness, bool& direction)
{
    const auto found = std::find_if(kPatternCapabilities.begin(), kPatternCapabilities.end(),
                                    [&](const PatternCapability& entry) { return entry.pattern == pattern; });
    const bool known = found != kPatternCapabilities.end();
    color = known && found->color;
    speed = known && found->speed;
    brightness = known && found->brightness;
    // The card has no direction: its direction setter does nothing.
    direction = false;
    return ResultCode::kSuccess;
}

// This is the public scale from 0 to 9; setLEDPatternSpeed converts it to the card's reversed
// count.
KytResult VX18or16DDeviceController::getLEDPatternSpeedRange(int& min, int& max, int& step)
{
    min = 0;
    max = kMaxCardSpeed;
    step = 1;
    return ResultCode::kSuccess;
}

// The brightness becomes the value component of the colour in setLEDPatternBrightness. The minimum
// is 1, so the range excludes a fully dark colour.
KytResult VX18or16DDeviceController::getLEDPatternBrightnessRange(int& min, int& max, int& step)
{
    min = 1;
    max = 255;
    step = 1;
    return ResultCode::kSuccess;
}

// Returns the card's raw bytes. The speed is in the card's own count and not in the public scale,
// which is why the cached m_ledSpeed can be sent back without conversion.
KytResult VX18or16DDeviceController::getLEDColorSpeed(int& red, int& green, int& blue, int& speed)
{
    CardPropertyRequest request(kValueRequestSize);
    if (!readSupported(KSPROPSETID_CardLighting, CARD_PROP_LED_COLOR_SPEED, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get led color and speed.");
        return ResultCode::kTransferFailed;
    }
    red = request.payloadByte(0);
    green = request.payloadByte(1);
    blue = request.payloadByte(2);
    speed = request.payloadByte(3);
    return ResultCode::kSuccess;
}

// Takes the speed in the card's count. The four values are written twice, first as a single group
// and then through the PAIR property as two equal groups; both writes must succeed.
KytResult VX18or16DDeviceController::setLEDColorSpeed(int red, int green, int blue, int speed)
{
    if (!supports(KSPROPSETID_CardLighting, CARD_PROP_LED_COLOR_SPEED, Platform::kCardPropertySetSupport)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set led color and speed.");
        return ResultCode::kTransferFailed;
    }
    const std::uint8_t values[] = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                   static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(speed)};
    CardPropertyRequest single(kValueRequestSize);
    CardPropertyRequest pair(kValueRequestSize);
    // For red 10, green 20, blue 30 and speed 4 the single payload starts 10 20 30 4, and the pair
    // payload is 10 20 30 4 10 20 30 4.
    for (std::size_t index = 0; index < 4; ++index) {
        single.setPayloadByte(index, values[index]);
        pair.setPayloadByte(index, values[index]);
        pair.setPayloadByte(index + 4, values[index]);
    }
    if (!setProperty(KSPROPSETID_CardLighting, CARD_PROP_LED_COLOR_SPEED, single)
        || !setProperty(KSPROPSETID_CardLighting, CARD_PROP_LED_COLOR_SPEED_PAIR, pair)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set led color and speed.");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::getLEDPattern(KytLEDPattern& pattern)
{
    CardPropertyRequest request(kValueRequestSize);
    if (!readSupported(KSPROPSETID_CardLighting, CARD_PROP_LED_PATTERN, request)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to get led pattern.");
        return ResultCode::kTransferFailed;
    }
    // The code is translated through the pattern table, where an unlisted code reads as off.
    pattern = patternOf(request.payloadValue32(0));
    return ResultCode::kSuccess;
}

// Writes the code to the single property and then twice to the PAIR property, the same scheme as
// for colour and speed.
KytResult VX18or16DDeviceController::setLEDPattern(const KytLEDPattern& pattern)
{
    const std::uint32_t code = cardCodeOf(pattern);
    CardPropertyRequest single(kValueRequestSize);
    single.setPayloadValue32(0, code);
    CardPropertyRequest pair(kValueRequestSize);
    pair.setPayloadValue32(0, code);
    pair.setPayloadValue32(4, code);
    if (!supports(KSPROPSETID_CardLighting, CARD_PROP_LED_PATTERN, Platform::kCardPropertySetSupport)
        || !setProperty(KSPROPSETID_CardLighting, CARD_PROP_LED_PATTERN, single)
        || !setProperty(KSPROPSETID_CardLighting, CARD_PROP_LED_PATTERN_PAIR, pair)) {
        KYT_LOG(Log::WARNING, kTag, "Failed to set led pattern.");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// Common path of the colour, speed and brightness setters: writes colour and speed, then reads the
// current pattern and writes that same pattern again. It leaves the cache alone, so each caller
// decides what to remember.
KytResult VX18or16DDeviceController::showLEDColorSpeed(int red, int green, int blue, int speed)
{
    if (const KytResult written = setLEDColorSpeed(red, green, blue, speed); written != ResultCode::kSuccess)
        return written;
    KytLEDPattern pattern = KYT_LED_PATTERN_OFF;
    if (const KytResult read = getLEDPattern(pattern); read != ResultCode::kSuccess)
        return read;
    return setLEDPattern(pattern);
}

KytResult VX18or16DDeviceController::setLEDPatternColor(int& red, int& green, int& blue)
{
    if (const KytResult shown = showLEDColorSpeed(red, green, blue, m_ledSpeed); shown != ResultCode::kSuccess)
        return shown;
    // The cache follows only after the card took the colour, so a failed write does not alter what
    // later speed or brightness changes send.
    m_ledRed = red;
    m_ledGreen = green;
    m_ledBlue = blue;
    return ResultCode::kSuccess;
}

KytResult VX18or16DDeviceController::setLEDPatternSpeed(const int& speed)
{
    // The card counts its speed the other way round; computed wide so that no speed overflows.
    const long long reversed = static_cast<long long>(kMaxCardSpeed) - speed;
    // Public speed 3 becomes card speed 6 and 0 becomes 9. Values outside the range end at its
    // limits: 12 gives -3 and is raised to 0, while -5 gives 14 and is cut to 9.
    const int cardSpeed = static_cast<int>(std::clamp<long long>(reversed, 0, kMaxCardSpeed));
    if (const KytResult shown = showLEDColorSpeed(m_ledRed, m_ledGreen, m_ledBlue, cardSpeed);
        shown != ResultCode::kSuccess)
        return shown;
    // The cache holds the reversed value, in the same count that getLEDColorSpeed delivers.
    m_ledSpeed = cardSpeed;
    return ResultCode::kSuccess;
}

// Starts from the cached colour each time, so repeated brightness changes do not add up and a
// later increase gets the original colour back.
KytResult VX18or16DDeviceController::setLEDPatternBrightness(const int& brightness)
{
    // The cache keeps the full colour; only the card shows it dimmed.
    std::int32_t hue = 0;
    std::int32_t saturation = 0;
    std::int32_t value = 0;
    rgbToHsv(m_ledRed, m_ledGreen, m_ledBlue, hue, saturation, value);
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    // Hue and saturation come from the cached colour, while the requested brightness replaces its
    // value component.
    hsvToRgb(hue, saturation, brightness, red, green, blue);
    return showLEDColorSpeed(red, green, blue, m_ledSpeed);
}

// Reports success without a write to the card, in line with getLEDPatternCapability, which answers
// false for direction.
KytResult VX18or16DDeviceController::setLEDPatternDirection(const bool&)
{
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK
