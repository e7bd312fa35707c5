/*
 * Reads, edits and writes back the EDID table that the chip keeps in flash and presents to video
 * sources. The image is 256 bytes, or 384 for the 2.1 144 Hz HDMI version, where DisplayID timings
 * are handled as well. An edit reads the whole image into memory, checks it, replaces descriptor
 * bytes with ready-made presets, renews the checksums and writes the whole image back. importEDID
 * skips the editing and writes the caller's image once its header and checksums hold. The table
 * steps lock the chip and select the port themselves, so their callers need not.
 */
#include "channels/realtek/RTKDeviceController.h"

#include "channels/realtek/RTKCommon.h"
#include "core/EDIDBytes.h"
#include "core/PresetTimings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace KYTSDK {

using namespace RTK;
using Device::Controller::KytEDIDDetailedTiming;
using Device::Controller::KytEDIDSplitterMode;
using Device::Controller::KytHDMIVersion;
using TimingList = KytList<KytEDIDDetailedTiming>;

namespace {

// Two EDID blocks of 128 bytes. Searches for detailed timing descriptors stop here, even in the
// longer image.
constexpr std::uint64_t kBaseImageSize = 256;
// One further block of 128 bytes after the first two.
constexpr std::uint64_t kDisplayIdImageSize = 384;
// Number of slots tried, both for the descriptors in the first 256 bytes and for the DisplayID
// entries. A slot may be absent or hold no timing.
constexpr std::int32_t kDescriptorCount = 5;
// Width and height are whole centimetres in one byte each, within the first EDID block.
constexpr std::size_t kScreenWidthByte = 21;
constexpr std::size_t kScreenHeightByte = 22;
// selectPort failing inside the table steps; the callers only test for nonzero.
constexpr int kTableStepNotSelected = 5;

// The rate is in whole hertz and becomes a fraction over 1, so 144 is stored as 144/1.
constexpr KytEDIDDetailedTiming timing(std::int32_t width, std::int32_t height, std::uint32_t rate)
{
    return KytEDIDDetailedTiming(KytResolution(width, height), KytFrameRate(rate, 1));
}

// Adds to the end without clearing, which lets a list be built in pieces with optional entries in
// between.
void append(TimingList& list, std::initializer_list<KytEDIDDetailedTiming> timings)
{
    for (const KytEDIDDetailedTiming& entry : timings)
        list.pushBack(entry);
}

// A descriptor of the first 256 bytes that is there and decodes.
bool parsedDescriptor(const std::vector<std::uint8_t>& image, std::int32_t index, KytEDIDDetailedTiming& parsed)
{
    std::size_t offset = 0;
    // The offset may be used only after this succeeds.
    if (getDetailedTimingOffset(image.data(), kBaseImageSize, index, offset) != 0)
        return false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refresh = 0;
    // A slot can exist and still not decode as a timing; it then counts as absent.
    if (parseDetailedTiming(image.data() + offset, width, height, refresh) != 0)
        return false;
    parsed = timing(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), refresh);
    return true;
}

// Counts the slots that decode, wherever they are: if only slots 0 and 2 hold timings, the result
// is 2.
std::int32_t countDescriptors(const std::vector<std::uint8_t>& image)
{
    std::int32_t count = 0;
    KytEDIDDetailedTiming parsed;
    for (std::int32_t index = 0; index < kDescriptorCount; ++index)
        count += parsedDescriptor(image, index, parsed) ? 1 : 0;
    return count;
}

// The source must provide kDetailedTimingSize bytes. If the slot cannot be located the image stays
// unchanged. The checksum of the block no longer fits after a copy, so callers renew it before
// writing.
bool copyDescriptor(std::vector<std::uint8_t>& image, std::int32_t index, const std::uint8_t* bytes)
{
    std::size_t offset = 0;
    if (getDetailedTimingOffset(image.data(), kBaseImageSize, index, offset) != 0)
        return false;
    std::copy_n(bytes, kDetailedTimingSize, image.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

}  // namespace

// Reads the table the chip names as its default. The result may be a raw chip code or
// kTableStepNotSelected, so callers test it against kSuccess and report an error of their own.
KytResult RTKDeviceController::readEDIDTable(std::uint8_t* buffer, std::uint16_t length)
{
    // Covers both commands, so the index is still the one just asked for when the table is read.
    const ChipLock lock = lockChip();
    if (selectPort() != ResultCode::kSuccess)
        return kTableStepNotSelected;
    std::uint8_t index = 0;
    // Fetched only after selectPort has succeeded.
    Platform::ChipLibrary& chip = *m_session->library();
    if (const int read = chip.AT_EDID_Flash_Get_Default_table(&index); read != 0)
        return read;
    paceCommand(kReadGap);
    if (const int read = chip.AT_EDID_Flash_Get_table(index, buffer, length); read != 0)
        return read;
    // The gap after the last command is also kept while the lock is held.
    paceCommand(kReadGap);
    return ResultCode::kSuccess;
}

// Asks for the default index again instead of remembering one, then writes the table under that
// index. Results are coded as in readEDIDTable.
KytResult RTKDeviceController::writeEDIDTable(const std::uint8_t* buffer, std::uint16_t length)
{
    const ChipLock lock = lockChip();
    if (selectPort() != ResultCode::kSuccess)
        return kTableStepNotSelected;
    std::uint8_t index = 0;
    Platform::ChipLibrary& chip = *m_session->library();
    if (const int read = chip.AT_EDID_Flash_Get_Default_table(&index); read != 0)
        return read;
    paceCommand(kReadGap);
    if (const int written = chip.AT_EDID_Flash_Set_table(index, buffer, length); written != 0)
        return written;
    // The longer step is the flash write, so it is followed by the write gap instead of the read
    // gap.
    paceCommand(kWriteGap);
    return ResultCode::kSuccess;
}

// The size follows from the HDMI version alone: 384 bytes for 2.1 at 144 Hz and 256 for the
// others. It is not written if the version cannot be read.
KytResult RTKDeviceController::getEDIDSize(std::uint64_t& size)
{
    KytHDMIVersion version = Device::Controller::KYT_HDMI_VERSION_1_4;
    if (const KytResult read = getHDMIVersion(version); read != ResultCode::kSuccess)
        return read;
    size = version == Device::Controller::KYT_HDMI_VERSION_2_1_144HZ ? kDisplayIdImageSize : kBaseImageSize;
    return ResultCode::kSuccess;
}

// On success the image has exactly the device's EDID size. Later code relies on this: bytes up to
// 255 can be indexed freely, and a size above 256 tells that DisplayID timings are to be handled.
KytResult RTKDeviceController::readEDIDImage(const char* function, std::vector<std::uint8_t>& image)
{
    std::uint64_t size = 0;
    if (const KytResult sized = getEDIDSize(size); sized != ResultCode::kSuccess)
        return sized;
    image.assign(size, 0);
    if (readEDIDTable(image.data(), static_cast<std::uint16_t>(size)) != ResultCode::kSuccess) {
        warn(function, "Failed to get EDID");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// Does not look at the content. Callers have verified or renewed the checksums before they come
// here.
KytResult RTKDeviceController::writeEDIDImage(const char* function, const std::vector<std::uint8_t>& image)
{
    if (writeEDIDTable(image.data(), static_cast<std::uint16_t>(image.size())) != ResultCode::kSuccess) {
        warn(function, "Failed to set EDID");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

// Export and import take exactly the device's EDID size, 256 or 384 bytes.
KytResult RTKDeviceController::checkEDIDBuffer(const char* function, const std::uint8_t* buffer,
                                               std::uint64_t length, std::uint64_t& size)
{
    // Null is refused before the HDMI version is asked for.
    if (buffer == nullptr) {
        warn(function, "Buffer is nullptr");
        return ResultCode::kBadArgument;
    }
    if (const KytResult sized = getEDIDSize(size); sized != ResultCode::kSuccess)
        return sized;
    if (length != size) {
        warn(function, "Buffer size is not enough");
        return ResultCode::kBadArgument;
    }
    return ResultCode::kSuccess;
}

// Fills the caller's buffer directly and checks neither header nor checksums, so the table is
// handed out just as the chip returned it.
KytResult RTKDeviceController::exportEDID(std::uint8_t* buffer, std::uint64_t length)
{
    std::uint64_t size = 0;
    if (const KytResult checked = checkEDIDBuffer(__func__, buffer, length, size); checked != ResultCode::kSuccess)
        return checked;
    if (readEDIDTable(buffer, static_cast<std::uint16_t>(size)) != ResultCode::kSuccess) {
        warn(__func__, "Failed to get EDID");
        return ResultCode::kTransferFailed;
    }
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::importEDID(std::uint8_t* image, std::uint64_t length)
{
    std::uint64_t size = 0;
    if (const KytResult checked = checkEDIDBuffer(__func__, image, length, size); checked != ResultCode::kSuccess)
        return checked;
    // The image comes from a user's file and the device presents it to every source: a
    // damaged one never reaches the flash.
    const std::vector<std::uint8_t> checked(image, image + size);
    // The header alone would let through a file with changed bytes, and the checksums alone would
    // let through data that is no EDID, so both must hold.
    if (!hasEDIDHeader(checked.data(), checked.size()) || verifyEDIDChecksums(checked.data(), checked.size()) != 0) {
        warn(__func__, "EDID is wrong");
        return ResultCode::kBadEDID;
    }
    // Writes the copy that was checked, so a later change to the caller's buffer has no effect on
    // what reaches the flash.
    return writeEDIDImage(__func__, checked);
}

// Translates the chip's modes 0, 1 and 4; setEDIDSplitterMode holds the reverse mapping, and the
// two must be changed together.
KytResult RTKDeviceController::getEDIDSplitterMode(KytEDIDSplitterMode& mode)
{
    std::uint8_t deviceMode = 0;
    const KytResult result =
        chipCall(__func__, "Failed to get EDID mode", ResultCode::kTransferFailed, kReadGap,
                 [&](Platform::ChipLibrary& chip) { return chip.AT_EDID_Get_EDID_mode(&deviceMode); });
    if (result != ResultCode::kSuccess)
        return result;
    switch (deviceMode) {
    case 0:
        mode = Device::Controller::KYT_EDID_SPLITTER_MODE_INTERNAL;
        break;
    case 1:
        mode = Device::Controller::KYT_EDID_SPLITTER_MODE_COPY;
        break;
    case 4:
        mode = Device::Controller::KYT_EDID_SPLITTER_MODE_MERGE;
        break;
    // An unknown chip mode is not an error: the call succeeds and the caller has to look for the
    // invalid mode.
    default:
        mode = Device::Controller::KYT_EDID_SPLITTER_MODE_INVALID;
        break;
    }
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::setEDIDSplitterMode(const KytEDIDSplitterMode& mode)
{
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    std::uint8_t deviceMode = 0;
    switch (mode) {
    case Device::Controller::KYT_EDID_SPLITTER_MODE_INTERNAL:
        deviceMode = 0;
        break;
    case Device::Controller::KYT_EDID_SPLITTER_MODE_COPY:
        deviceMode = 1;
        break;
    case Device::Controller::KYT_EDID_SPLITTER_MODE_MERGE:
        deviceMode = 4;
        break;
    // This also refuses the invalid mode that getEDIDSplitterMode can report, so such a value
    // cannot be written back.
    default:
        return ResultCode::kBadArgument;
    }
    return pacedCall(__func__, "Failed to set EDID mode", ResultCode::kTransferFailed, kWriteGap,
                     [&](Platform::ChipLibrary& chip) { return chip.AT_EDID_Set_EDID_mode(deviceMode); });
}

// Lists what may be offered for the current HDMI version, from fixed tables and without reading
// the EDID. Any failure to get the version is reported as kFailed.
KytResult RTKDeviceController::getSupportedEDIDDetailedTimings(TimingList& timings, TimingList& displayIdTimings)
{
    KytHDMIVersion version = Device::Controller::KYT_HDMI_VERSION_1_4;
    if (getHDMIVersion(version) != ResultCode::kSuccess)
        return ResultCode::kFailed;
    timings.clear();
    // False only for HDMI 2.0 on a model that carries the flag. That list then has 9 entries
    // instead of 11, without 2560x1440 and 3440x1440 at 100 Hz.
    const bool with100Hz = version != Device::Controller::KYT_HDMI_VERSION_2_0 || !model().hdmi20Without100HzFlag;
    switch (version) {
    case Device::Controller::KYT_HDMI_VERSION_1_4:
        append(timings, {timing(1920, 1080, 60), timing(1920, 1080, 120), timing(1920, 1080, 144),
                         timing(2560, 1080, 59), timing(2560, 1080, 60), timing(2560, 1440, 60),
                         timing(3440, 1440, 60)});
        break;
    case Device::Controller::KYT_HDMI_VERSION_2_0:
    case Device::Controller::KYT_HDMI_VERSION_2_1_120HZ:
        append(timings, {timing(1920, 1080, 120), timing(1920, 1080, 144), timing(1920, 1080, 240),
                         timing(2560, 1080, 144), timing(2560, 1440, 60)});
        // Added between the other appends so that the 100 Hz entry keeps its place before 120 Hz.
        if (with100Hz)
            append(timings, {timing(2560, 1440, 100)});
        append(timings, {timing(2560, 1440, 120), timing(2560, 1440, 144), timing(3440, 1440, 60)});
        if (with100Hz)
            append(timings, {timing(3440, 1440, 100)});
        append(timings, {timing(3840, 2160, 60)});
        break;
    // The choice is split in two here: 1920x1080 at 144 Hz, for example, is an ordinary timing for
    // HDMI 2.0 but a DisplayID timing for this version.
    case Device::Controller::KYT_HDMI_VERSION_2_1_144HZ:
        append(timings, {timing(1920, 1080, 120), timing(1920, 1080, 240), timing(2560, 1080, 144),
                         timing(2560, 1440, 60), timing(2560, 1440, 100), timing(3440, 1440, 60),
                         timing(3440, 1440, 100), timing(2560, 1440, 120), timing(3840, 2160, 60)});
        append(displayIdTimings, {timing(1920, 1080, 144), timing(1920, 1080, 360), timing(2560, 1440, 144),
                                  timing(2560, 1440, 240), timing(3440, 1440, 120), timing(3840, 2160, 144)});
        break;
    }
    return ResultCode::kSuccess;
}

// Decodes one image read from the device, so the timings, screen size and VRR flag belong
// together. Slots that do not decode are left out, so a position in the list need not be the slot
// number.
KytResult RTKDeviceController::getEDIDDetailedTimings(TimingList& timings, int& screenWidthCm, int& screenHeightCm,
                                                      bool& vrrSupported, TimingList& displayIdTimings)
{
    std::vector<std::uint8_t> image;
    if (const KytResult read = readEDIDImage(__func__, image); read != ResultCode::kSuccess)
        return read;
    vrrSupported = hasFreeSyncDataBlock(image.data(), kBaseImageSize);
    timings.clear();
    KytEDIDDetailedTiming parsed;
    for (std::int32_t index = 0; index < kDescriptorCount; ++index) {
        if (parsedDescriptor(image, index, parsed))
            timings.pushBack(parsed);
    }
    // Both bytes are in range, since the image is at least 256 bytes long.
    screenWidthCm = image[kScreenWidthByte];
    screenHeightCm = image[kScreenHeightByte];
    // The short image has no DisplayID timings, and the list for them is left alone.
    if (image.size() <= kBaseImageSize)
        return ResultCode::kSuccess;
    for (std::int32_t index = 0; index < kDescriptorCount; ++index) {
        std::size_t offset = 0;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t refresh = 0;
        bool preferred = false;
        // The order of the tests matters: the offset is used only if it was found, and the flag
        // only if the entry decoded. Entries without the preferred flag are passed over, so the
        // list shows the chosen timing and not all that are stored.
        if (getDisplayIdTimingOffset(image.data(), image.size(), index, offset) == 0
            && parseDisplayIdTiming(image.data() + offset, width, height, refresh, preferred) == 0 && preferred)
            displayIdTimings.pushBack(timing(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), refresh));
    }
    return ResultCode::kSuccess;
}

// Reads back what setEDIDDetailedTimingForce stores, taking slot 0 as the forced timing.
KytResult RTKDeviceController::getEDIDDetailedTimingForce(KytEDIDDetailedTiming& forced)
{
    std::vector<std::uint8_t> image;
    if (const KytResult read = readEDIDImage(__func__, image); read != ResultCode::kSuccess)
        return read;
    // A forced timing is accepted only in a table with exactly two decodable descriptors, the same
    // condition the setter demands.
    if (countDescriptors(image) != 2) {
        warn(__func__, "EDID is wrong");
        return ResultCode::kBadEDID;
    }
    std::size_t offset = 0;
    if (const KytResult found = getDetailedTimingOffset(image.data(), kBaseImageSize, 0, offset); found != 0)
        return found;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refresh = 0;
    if (const KytResult parsed = parseDetailedTiming(image.data() + offset, width, height, refresh); parsed != 0)
        return parsed;
    forced = timing(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), refresh);
    return ResultCode::kSuccess;
}

// Puts one timing into two descriptor slots, so a source finds the same choice in both. The table
// must already have the two-descriptor form; this call does not create it.
KytResult RTKDeviceController::setEDIDDetailedTimingForce(KytEDIDDetailedTiming& forced)
{
    // Descriptor bytes are taken from the preset table and not calculated, so a timing without a
    // preset is refused before the device is read.
    const EdidPresetTiming* preset = PresetTimings::find(PresetTimings::realtek, forced);
    if (preset == nullptr) {
        warn(__func__, "Unspported detailed timing");
        return ResultCode::kBadArgument;
    }
    std::vector<std::uint8_t> image;
    if (const KytResult read = readEDIDImage(__func__, image); read != ResultCode::kSuccess)
        return read;
    if (!hasEDIDHeader(image.data(), image.size()) || countDescriptors(image) != 2) {
        warn(__func__, "EDID is wrong");
        return ResultCode::kBadEDID;
    }
    // A slot that cannot be located ends the call while the change exists only in memory, so the
    // flash keeps its old table.
    for (std::int32_t index : {0, 2}) {
        if (!copyDescriptor(image, index, preset->bytes.data()))
            return ResultCode::kFailed;
    }
    // Must follow the last change to the image, because the checksums cover the replaced bytes.
    fixEDIDChecksums(image.data(), image.size());
    return writeEDIDImage(__func__, image);
}

// Replaces descriptors, screen size and the preferred DisplayID timing in one write. An empty
// timing list keeps the descriptors, and a negative width or height keeps that byte.
KytResult RTKDeviceController::setEDIDDetailedTimings(TimingList& timings, int screenWidthCm, int screenHeightCm,
                                                      TimingList displayIdTimings)
{
    // One entry at most, as it names the single timing to be preferred.
    if (displayIdTimings.size() > 1)
        return ResultCode::kBadArgument;
    // All presets are looked up before the device is read, so one unsupported timing refuses the
    // whole call with nothing changed. The pointers keep the order of the list.
    std::vector<const EdidPresetTiming*> presets;
    for (std::uint64_t i = 0; i < timings.size(); ++i) {
        presets.push_back(PresetTimings::find(PresetTimings::realtek, timings.at(i)));
        if (presets.back() == nullptr) {
            warn(__func__, "Unspported detailed timing");
            return ResultCode::kBadArgument;
        }
    }
    const DisplayIdPresetTiming* displayIdPreset = nullptr;
    if (displayIdTimings.size() == 1) {
        displayIdPreset = PresetTimings::find(PresetTimings::realtekDisplayId, displayIdTimings.at(0));
        if (displayIdPreset == nullptr) {
            warn(__func__, "Unspported DID timing detailed");
            return ResultCode::kBadArgument;
        }
    }
    std::vector<std::uint8_t> image;
    if (const KytResult read = readEDIDImage(__func__, image); read != ResultCode::kSuccess)
        return read;
    // The checksums are written anew below, so only the header tells a table that is no EDID.
    if (!hasEDIDHeader(image.data(), image.size())) {
        warn(__func__, "EDID is wrong");
        return ResultCode::kBadEDID;
    }
    // The call replaces descriptors and does not add or remove any: a table with four decodable
    // ones takes four timings or none.
    if (!presets.empty() && static_cast<std::int32_t>(presets.size()) != countDescriptors(image)) {
        warn(__func__, "EDID count is wrong");
        return ResultCode::kBadArgument;
    }
    // The position in the list is the slot number, so the first timing goes to slot 0.
    for (std::size_t i = 0; i < presets.size(); ++i)
        copyDescriptor(image, static_cast<std::int32_t>(i), presets[i]->bytes.data());
    // Zero is written like any other size; only negative values mean keep.
    if (screenWidthCm >= 0)
        image[kScreenWidthByte] = static_cast<std::uint8_t>(screenWidthCm);
    if (screenHeightCm >= 0)
        image[kScreenHeightByte] = static_cast<std::uint8_t>(screenHeightCm);
    if (image.size() > kBaseImageSize) {
        bool matched = false;
        // Goes over all slots even after a match, so that flags left from an earlier choice are
        // cleared too. Slots that are missing or do not decode are passed over with a warning.
        for (std::int32_t index = 0; index < kDescriptorCount; ++index) {
            std::size_t offset = 0;
            if (getDisplayIdTimingOffset(image.data(), image.size(), index, offset) != 0) {
                warn(__func__, "Failed to get type 1 timing detailed offset");
                continue;
            }
            std::uint32_t width = 0;
            std::uint32_t height = 0;
            std::uint32_t refresh = 0;
            bool preferred = false;
            std::uint8_t* entry = image.data() + offset;
            if (parseDisplayIdTiming(entry, width, height, refresh, preferred) != 0) {
                warn(__func__, "Failed to parse type 1 timing detailed descriptior");
                continue;
            }
            // Cleared first and set again only on a match. Without a requested DisplayID timing,
            // every entry that decodes ends up not preferred.
            clearDisplayIdPreferredFlag(entry);
            const KytEDIDDetailedTiming found =
                timing(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), refresh);
            if (displayIdPreset != nullptr && found == displayIdTimings.at(0)) {
                setDisplayIdPreferredFlag(entry);
                matched = true;
            }
        }
        // No stored entry has the requested timing, so the preset takes the place of entry 0. If
        // 2560x1440 at 144 Hz is asked for and already stored, only its flag changes and this step
        // is skipped.
        if (displayIdPreset != nullptr && !matched) {
            std::size_t offset = 0;
            if (getDisplayIdTimingOffset(image.data(), image.size(), 0, offset) != 0) {
                warn(__func__, "Failed to get type 1 timing detailed offset");
                return ResultCode::kBadEDID;
            }
            std::copy(displayIdPreset->bytes.begin(), displayIdPreset->bytes.end(),
                      image.begin() + static_cast<std::ptrdiff_t>(offset));
            // Set after the copy, which would otherwise overwrite the flag with the preset's own
            // bytes.
            setDisplayIdPreferredFlag(image.data() + offset);
        }
        // Comes before fixEDIDChecksums, because the DisplayID checksum is itself a byte that the
        // checksum of the surrounding EDID block covers.
        setDisplayIdChecksum(image.data(), image.size());
    }
    fixEDIDChecksums(image.data(), image.size());
    return writeEDIDImage(__func__, image);
}

// Writes a fixed default choice for the current HDMI version through setEDIDDetailedTimings. Four
// timings are passed, so the table must hold four decodable descriptors; one with two, as the
// forced form has, gives kBadArgument.
KytResult RTKDeviceController::restoreEDIDDetailedTimings()
{
    KytHDMIVersion version = Device::Controller::KYT_HDMI_VERSION_1_4;
    if (const KytResult read = getHDMIVersion(version); read != ResultCode::kSuccess)
        return read;
    TimingList timings;
    TimingList displayIdTimings;
    // The HDMI 1.4 set stays at 2560 pixels wide or less, while the other versions start with
    // 3840x2160 at 60 Hz.
    if (version == Device::Controller::KYT_HDMI_VERSION_1_4) {
        append(timings, {timing(1920, 1080, 60), timing(2560, 1440, 60), timing(2560, 1080, 60), timing(1920, 1080, 144)});
    } else {
        append(timings, {timing(3840, 2160, 60), timing(2560, 1440, 60), timing(1920, 1080, 240), timing(2560, 1440, 120)});
    }
    // Added only for the version whose image is 384 bytes long.
    if (version == Device::Controller::KYT_HDMI_VERSION_2_1_144HZ)
        append(displayIdTimings, {timing(2560, 1440, 144)});
    // The two -1 values leave the stored screen size as it is.
    return setEDIDDetailedTimings(timings, -1, -1, displayIdTimings);
}

}  // namespace KYTSDK
