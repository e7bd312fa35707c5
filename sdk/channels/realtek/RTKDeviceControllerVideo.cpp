/*
 * Reads the incoming video and audio state and controls the HDMI settings of a Realtek device.
 * getDeviceState runs a fixed sequence of chip reads under one lock and decodes a raw timing block
 * with the helpers at the top. The HDMI version is not stored as such: it is implied by the
 * default EDID table, which also depends on the Dolby state. Changing either one therefore goes
 * through setHDMIVersion, which picks the table, writes it and reboots the device. Model flags
 * decide which reads and table columns apply.
 */
#include "channels/realtek/RTKDeviceController.h"

#include "channels/realtek/RTKCommon.h"
#include "core/HDRMetadataParser.h"

#include <array>
#include <cmath>
#include <optional>

namespace KYTSDK {

using namespace RTK;
using Device::Controller::KytHDMIVersion;

namespace {

constexpr std::int32_t kGpioGroup = 1;
constexpr std::int32_t kLineInJackPin = 2;
constexpr std::int32_t kHeadphoneJackPin = 0;
// The chip needs six idle read gaps between the jack reads and the signal reads.
constexpr int kIdleGapsBeforeSignal = 6;
// The decoding reads up to byte 29 of this block.
constexpr std::size_t kTimingBlockSize = 40;
constexpr std::size_t kMetadataBlockSize = 32;
constexpr std::size_t kMetadataValuesOffset = 5;
// Stops the build if the decoder's values would run past the end of the metadata block.
static_assert(kMetadataValuesOffset + kHDRMetadataValuesSize <= kMetadataBlockSize);
constexpr std::uint8_t kMultiChannelAudio = 0x14;
constexpr std::uint8_t kDynamicRangeSdr = 0x00;
constexpr std::uint8_t kDynamicRangeHdr = 0x10;

// Default EDID table per HDMI version and Dolby-device state (-1: the version is not offered).
struct TableRow {
    // The first pair of columns serves models with hdmi21Flag set, the second pair all others.
    int hdmi21DolbyOn;
    int hdmi21DolbyOff;
    int dolbyOn;
    int dolbyOff;
};
// The row number is the numeric KytHDMIVersion. versionForTable holds the reverse mapping, so the
// two must be changed together: version 1 on an HDMI 2.1 model uses table 2 or 6, and both map
// back to 1.
constexpr std::array<TableRow, 4> kDefaultTables = {{{3, 3, 1, 3}, {2, 6, 0, 2}, {1, 5, -1, -1}, {0, 4, -1, -1}}};

// Gives no table for a version outside the rows or one marked -1. Version 2 with Dolby on is table
// 1 on an HDMI 2.1 model and has no table on others.
std::optional<std::uint8_t> defaultTableFor(int version, bool hdmi21, bool dolbyOn)
{
    if (version < 0 || version >= static_cast<int>(kDefaultTables.size()))
        return std::nullopt;
    const TableRow& row = kDefaultTables[static_cast<std::size_t>(version)];
    const int index = hdmi21 ? (dolbyOn ? row.hdmi21DolbyOn : row.hdmi21DolbyOff) : (dolbyOn ? row.dolbyOn : row.dolbyOff);
    if (index < 0)
        return std::nullopt;
    return static_cast<std::uint8_t>(index);
}

// Needs no Dolby state, since each table index belongs to one version. Index 5 means version 2 on
// an HDMI 2.1 model and nothing on others, whose indexes end at 3.
std::optional<int> versionForTable(std::uint8_t index, bool hdmi21)
{
    constexpr std::array<int, 7> kHdmi21Versions = {3, 2, 1, 0, 3, 2, 1};
    constexpr std::array<int, 4> kVersions = {1, 0, 1, 0};
    if (hdmi21 && index < kHdmi21Versions.size())
        return kHdmi21Versions[index];
    if (!hdmi21 && index < kVersions.size())
        return kVersions[index];
    return std::nullopt;
}

// Low byte first: 0x80, 0x07 gives 0x0780, which is 1920.
std::uint32_t little16(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8);
}

// Takes and returns hundredths of a hertz. Readings near 29.97, 59.94 and 23.98 snap to those
// rates; the rest round to whole hertz. So 5990 gives 5994, 5998 gives 6000, and 11988 gives
// 12000. Zero stays 0.
std::uint32_t frameRateOf(std::uint32_t hundredths)
{
    if (hundredths >= 2901 && hundredths <= 2998)
        return 2997;
    if (hundredths >= 5901 && hundredths <= 5997)
        return 5994;
    if (hundredths >= 2301 && hundredths <= 2399)
        return 2398;
    return 100 * static_cast<std::uint32_t>(std::floor(hundredths / 100.0 + 0.5));
}

// By colorimetry byte 27; byte 26 equal to 2 and byte 25 choose within a colorimetry.
std::optional<std::uint32_t> colourSpaceOf(const std::uint8_t* block)
{
    const bool second = block[26] == 2;
    switch (block[27]) {
    case 0:
        // Yields 1 to 4: byte 25 at 0 with byte 26 at 2 gives 2, while a nonzero byte 25 with the
        // same byte 26 gives 4.
        return (block[25] == 0 ? 1U : 3U) + (second ? 1U : 0U);
    case 1:
        return second ? 9U : 5U;
    case 2:
        return second ? 10U : 6U;
    // From here on byte 26 no longer matters.
    case 3:
        return 7U;
    case 4:
        return 8U;
    case 5:
        return 11U;
    case 6:
        return 12U;
    case 7:
        return 13U;
    default:
        return std::nullopt;
    }
}

// Returns the record's own code, not a number of bits: chip codes 0 to 3 become 2 to 5, code 4
// becomes 1, and higher codes have no answer.
std::optional<std::uint32_t> bitDepthOf(std::uint8_t code)
{
    constexpr std::array<std::uint32_t, 5> kDepths = {2, 3, 4, 5, 1};
    if (code < kDepths.size())
        return kDepths[code];
    return std::nullopt;
}

// Unknown codes give 0, the same value getDeviceState reports when the model has no audio rate.
std::uint32_t sampleRateOf(std::uint8_t code)
{
    switch (code) {
    case 1:
        return 1;
    case 4:
        return 2;
    case 7:
        return 3;
    default:
        return 0;
    }
}

}  // namespace

// The caller must hold the chip lock and have selected the port.
KytResult RTKDeviceController::readStateGpio(const char* function, std::int32_t pin, std::uint8_t& value)
{
    return pacedCall(function, "Failed to get GPIO", ResultCode::kFailed, kReadGap,
                     [&](Platform::ChipLibrary& chip) { return chip.AT_GPIO_Get_Param(kGpioGroup, pin, &value); });
}

// Fills the record step by step, so a failure midway leaves it partly updated. If the port cannot
// be selected, nothing in it is changed.
KytResult RTKDeviceController::getDeviceState(Device::Controller::KytDeviceStateInfo& state)
{
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    Platform::ChipLibrary& chip = *m_session->library();
    const DeviceModelRecord& row = model();
    // Stays at 2 until the video and audio rate reads are done, so a return before that point
    // leaves 2 in the record.
    state.statusCode = 2;
    std::uint8_t lineInJack = 0;
    std::uint8_t headphoneJack = 0;
    if (row.lineInVolumeFlag != 0) {
        if (const KytResult read = readStateGpio(__func__, kLineInJackPin, lineInJack); read != ResultCode::kSuccess)
            return read;
    }
    // Headphone and microphone share one jack pin, so either flag requires the read. A jack that
    // is not read stays 0 and is reported as unplugged.
    if (row.headphoneVolumeFlag != 0 || row.microphoneVolumeFlag != 0) {
        if (const KytResult read = readStateGpio(__func__, kHeadphoneJackPin, headphoneJack); read != ResultCode::kSuccess)
            return read;
    }
    state.statusBits[4] = lineInJack == 1 ? 1 : 0;
    state.statusBits[5] = headphoneJack == 1 ? 1 : 0;
    // The headphone jack is reported twice, here and in statusBits[5].
    state.extBits[0] = headphoneJack == 1 ? 1 : 0;
    for (int idle = 0; idle < kIdleGapsBeforeSignal; ++idle)
        paceCommand(kReadGap);

    std::int32_t stable = 0;
    const int stableResult = chip.AT_HdmiRX_Get_VideoStable(&stable);
    // The gap is kept before the result is checked, so it follows a failed command as well.
    paceCommand(kReadGap);
    if (stableResult != 0) {
        warn(__func__, "Failed to get video stable");
        return ResultCode::kFailed;
    }
    std::array<std::uint8_t, kTimingBlockSize> block{};
    // An unstable input is not an error. The block stays zero, so width, height and frame rate
    // become 0 and signalValid becomes 0, while the remaining fields are decoded from zeros: bit
    // depth code 0, for example, still gives 2 if the model reports depth.
    if (stable == 1) {
        const int timingResult = chip.AT_HdmiRX_GetRawTimingInfo(block.data());
        paceCommand(kReadGap);
        if (timingResult != 0) {
            warn(__func__, "Failed to get raw timing info");
            return ResultCode::kFailed;
        }
    }
    state.width = little16(&block[8]);
    state.height = little16(&block[6]);
    state.signalValid = state.width != 0 && state.height != 0 ? 1 : 0;
    const bool interlaced = (block[0] & 0x01) != 0;
    state.progressive = interlaced ? 0 : 1;
    // An interlaced height is doubled to cover both fields, so 540 becomes 1080. Validity was
    // decided above and is unaffected, since doubling 0 gives 0.
    if (interlaced)
        state.height *= 2;
    state.frameRate = frameRateOf(little16(&block[14]));
    // Three outcomes: 0 if the model does not report it, the decoded code if known, and otherwise
    // the value the caller passed in. Bit depth below behaves the same way.
    if (row.colourSpaceFlag == 0)
        state.colorSpace = 0;
    else if (const std::optional<std::uint32_t> colourSpace = colourSpaceOf(block.data()))
        state.colorSpace = *colourSpace;
    // Byte 1 values 1 and 2 become codes 2 and 3; everything else, and any model without
    // hidEdidFlag, gives 1.
    state.signalCodeB = row.hidEdidFlag == 0 ? 1 : (block[1] == 1 ? 2 : (block[1] == 2 ? 3 : 1));
    state.signalCodeA = row.signalCodeAFlag != 0 && (block[29] == 1 || block[29] == 2) ? 2 : 1;
    if (row.bitDepthFlag == 0)
        state.bitDepth = 0;
    else if (const std::optional<std::uint32_t> depth = bitDepthOf(block[24]))
        state.bitDepth = *depth;
    // 0 means not reported or not recognised, 1 is SDR and 2 is HDR.
    state.dynamicRange = 0;
    if (row.hdrStateFlag != 0) {
        if (block[18] == kDynamicRangeSdr)
            state.dynamicRange = 1;
        else if (block[18] == kDynamicRangeHdr)
            state.dynamicRange = 2;
        else
            KYT_LOG(Log::WARNING, kTag, "Only support HDR 10. [Dynamic Range: %d]", block[18]);
    }
    state.audioCode = 0;
    state.audioSampleRate = 0;
    if (row.audioRateFlag != 0) {
        std::uint8_t rate = 0;
        const KytResult read = pacedCall(__func__, "Failed to get audio sampling rate", ResultCode::kFailed, kReadGap,
                                         [&](Platform::ChipLibrary& library) {
                                             return library.AT_Audio_Get_HdmiRX_AudioSamplingRate(&rate);
                                         });
        if (read != ResultCode::kSuccess)
            return read;
        state.audioSampleRate = sampleRateOf(rate);
    }
    // Set ahead of the audio format read, so if that last read fails the error is returned with
    // statusCode already 0.
    state.statusCode = 0;
    state.audioFlag = 0;
    if (row.audioFormatFlag != 0) {
        std::uint8_t format = 0;
        const KytResult read = pacedCall(__func__, "Failed to get audio format", ResultCode::kFailed, kReadGap,
                                         [&](Platform::ChipLibrary& library) {
                                             return library.AT_Audio_Get_HdmiRX_AudioFormat(&format);
                                         });
        if (read != ResultCode::kSuccess)
            return read;
        // Only the multi-channel code sets the flag; other formats give 0.
        state.audioFlag = format == kMultiChannelAudio ? 1 : 0;
    }
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getHDCPMode(bool& enabled)
{
    std::uint8_t on = 0;
    const KytResult result = chipCall(__func__, "Failed to get HDCP mode", ResultCode::kFailed, kReadGap,
                                      [&](Platform::ChipLibrary& chip) { return chip.AT_Hdmi_Get_HDCP_Mode(&on); });
    // Any nonzero value counts as on, and a failed call leaves enabled unchanged.
    if (result == ResultCode::kSuccess)
        enabled = on != 0;
    return result;
}

KytResult RTKDeviceController::setHDCPMode(const bool& enabled)
{
    return chipCall(__func__, "Failed to set HDCP mode", ResultCode::kFailed, kWriteGap,
                    [&](Platform::ChipLibrary& chip) { return chip.AT_SetHDMI_HDCP_OnOff(enabled ? 1 : 0); });
}

// Appends to the caller's list without clearing it. The two 2.1 entries depend on the same flag
// that selects the table columns, so versions offered here should be ones defaultTableFor can
// resolve.
KytResult RTKDeviceController::getSupportedHDMIVersion(KytList<KytHDMIVersion>& versions)
{
    if (model().hdmi21Flag != 0) {
        versions.pushBack(Device::Controller::KYT_HDMI_VERSION_2_1_144HZ);
        versions.pushBack(Device::Controller::KYT_HDMI_VERSION_2_1_120HZ);
    }
    versions.pushBack(Device::Controller::KYT_HDMI_VERSION_2_0);
    versions.pushBack(Device::Controller::KYT_HDMI_VERSION_1_4);
    return ResultCode::kSuccess;
}

// Runs under the caller's chip lock with the port already selected.
KytResult RTKDeviceController::readDefaultTable(const char* function, std::uint8_t& index)
{
    return pacedCall(function, "Failed to get default EDID table", ResultCode::kFailed, kReadGap,
                     [&](Platform::ChipLibrary& chip) { return chip.AT_EDID_Flash_Get_Default_table(&index); });
}

// Success does not prove that version was written: an unmapped table index leaves it alone.
// setDolbyDevice relies on this to detect that case.
KytResult RTKDeviceController::getHDMIVersion(KytHDMIVersion& version)
{
    std::uint8_t index = 0;
    {
        // The inner scope frees the lock once the index is read; the mapping needs only the model
        // row.
        const ChipLock lock = lockChip();
        if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
            return selected;
        if (const KytResult read = readDefaultTable(__func__, index); read != ResultCode::kSuccess)
            return read;
    }
    // An index outside the table is no version: the caller's value stays.
    if (const std::optional<int> mapped = versionForTable(index, model().hdmi21Flag != 0))
        version = static_cast<KytHDMIVersion>(*mapped);
    return ResultCode::kSuccess;
}

// Reads the Dolby state, picks the matching table, writes it and reboots the device. A version
// without a table on this model is refused before the device is changed.
KytResult RTKDeviceController::setHDMIVersion(KytHDMIVersion version)
{
    bool dolbyOn = true;
    // Called on every model, but its failure matters only where dolbyDeviceFlag is set. Elsewhere
    // a failed read leaves dolbyOn at true and the Dolby-on column is used.
    const KytResult dolby = getDolbyDevice(dolbyOn);
    // Without the Dolby state the table would be guessed, and the device reboots with it.
    if (model().dolbyDeviceFlag != 0 && dolby != ResultCode::kSuccess)
        return ResultCode::kTransferFailed;
    const std::optional<std::uint8_t> index = defaultTableFor(version, model().hdmi21Flag != 0, dolbyOn);
    if (!index)
        return ResultCode::kBadArgument;
    // getDolbyDevice takes the lock for itself and has released it by now.
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    const KytResult written =
        pacedCall(__func__, "Failed to set default EDID table", ResultCode::kFailed, kWriteGap,
                  [&](Platform::ChipLibrary& chip) { return chip.AT_EDID_Flash_Set_Default_table(*index); });
    // A failed table write must return before the reboot, leaving the device running.
    if (written != ResultCode::kSuccess)
        return written;
    m_session->library()->AT_Set_System_Reboot();
    forgetRebootedDevice();
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getDolbyDevice(bool& enabled)
{
    constexpr std::int32_t kGetDolbyDevice = 9;
    std::array<std::uint8_t, 512> reply{};
    const ChipLock lock = lockChip();
    // The serial commands go to whichever device holds the port: it must be this one.
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    const KytResult result = serialCommand(__func__, "Failed to get dolby device.", kGetDolbyDevice, nullptr, 0,
                                           reply.data(), kReadGap);
    // The chip's value is inverted: 0 means enabled. setDolbyDevice sends it the same way round.
    if (result == ResultCode::kSuccess)
        enabled = reply[0] == 0;
    return result;
}

// The table depends on the Dolby state, so the version is read first, the state is changed, and
// the same version is then set again to move to the other column. On an HDMI 2.1 model at version
// 2, switching Dolby off moves from table 1 to table 5. Success includes a reboot.
KytResult RTKDeviceController::setDolbyDevice(const bool& enabled)
{
    constexpr std::int32_t kSetDolbyDevice = 8;
    // A marker outside the valid versions; if it survives getHDMIVersion, no version was decoded.
    constexpr auto kUnread = static_cast<KytHDMIVersion>(-1);
    KytHDMIVersion version = kUnread;
    if (const KytResult read = getHDMIVersion(version); read != ResultCode::kSuccess)
        return read;
    // The table index named no version: there is no table to go back to.
    if (version == kUnread)
        return ResultCode::kUndecodable;
    paceCommand(kReadGap);
    {
        // The inner scope must end before setHDMIVersion, which takes the chip lock itself.
        const std::uint8_t input = enabled ? 0 : 1;
        std::array<std::uint8_t, 512> reply{};
        const ChipLock lock = lockChip();
        if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
            return selected;
        const KytResult sent = serialCommand(__func__, "Failed to set dolby device.", kSetDolbyDevice, &input, 1,
                                             reply.data(), kWriteGap);
        if (sent != ResultCode::kSuccess)
            return sent;
    }
    // Must come after the serial command, because it reads the Dolby state back from the device to
    // choose the column. If it fails, the new Dolby state has already been sent.
    if (const KytResult reselected = setHDMIVersion(version); reselected != ResultCode::kSuccess)
        return reselected;
    paceCommand(kWriteGap);
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::getHDRToSDR(bool& enabled)
{
    std::int32_t on = 0;
    const KytResult result = chipCall(__func__, "Failed to get HDR to SDR", ResultCode::kFailed, kReadGap,
                                      [&](Platform::ChipLibrary& chip) { return chip.AT_HDR2SDR_Status(&on); });
    if (result == ResultCode::kSuccess)
        enabled = on != 0;
    return result;
}

KytResult RTKDeviceController::setHDRToSDR(const bool& enabled)
{
    return chipCall(__func__, "Failed to set HDR to SDR", ResultCode::kFailed, kWriteGap,
                    [&](Platform::ChipLibrary& chip) { return chip.AT_HDR2SDR_OnOff(enabled ? 1 : 0); });
}

// The metadata is decoded only after a successful read, so on failure the caller's record is
// untouched.
KytResult RTKDeviceController::getHDRMetadata(Graph::HDR::KytHDRMetadata& metadata)
{
    std::array<std::uint8_t, kMetadataBlockSize> block{};
    const KytResult result =
        chipCall(__func__, "Failed to get HDR metadata", ResultCode::kFailed, kReadGap,
                 [&](Platform::ChipLibrary& chip) { return chip.AT_System_Get_HDRmetadata_cmd(block.data()); });
    if (result != ResultCode::kSuccess)
        return result;
    // Decoded like the InfoFrame the other channels deliver, so the record means the same on
    // every model; the chip has no type byte and starts the values one byte earlier.
    decodeHDRMetadataValues(&block[kMetadataValuesOffset], metadata);
    return ResultCode::kSuccess;
}

// Checks the cable, then for a connected input the signal, and then reads the mode. Without a
// cable the mode is still read; with a cable but no stable signal the method returns success with
// enabled false.
KytResult RTKDeviceController::getVRRFollowMode(bool& enabled)
{
    const ChipLock lock = lockChip();
    if (const KytResult selected = selectPort(); selected != ResultCode::kSuccess)
        return selected;
    Platform::ChipLibrary& chip = *m_session->library();
    std::int32_t cable = 0;
    const int cableResult = chip.AT_HdmiRX_Get_Cable_Connect(&cable);
    paceCommand(kReadGap);
    if (cableResult != 0) {
        warn(__func__, "Failed to get cable connect");
        return ResultCode::kFailed;
    }
    std::uint8_t mode = 0;
    // Remains true when no cable is connected, so the stability check applies only to a connected
    // input.
    bool readMode = true;
    if (cable == 1) {
        std::int32_t stable = 0;
        const KytResult read = pacedCall(__func__, "Failed to get video stable", ResultCode::kFailed, kReadGap,
                                         [&](Platform::ChipLibrary& library) {
                                             return library.AT_HdmiRX_Get_VideoStable(&stable);
                                         });
        if (read != ResultCode::kSuccess)
            return read;
        // A connected input that is not stable yet has no VRR mode to report.
        readMode = stable == 1;
    }
    if (readMode) {
        const KytResult read = pacedCall(__func__, "Failed to get VRR follow mode", ResultCode::kFailed, kReadGap,
                                         [&](Platform::ChipLibrary& library) {
                                             return library.AT_Get_VRR_follow_mode(&mode);
                                         });
        if (read != ResultCode::kSuccess)
            return read;
    } else {
        // Keeps the same gap as the branch that reads the mode, so the next command is spaced
        // equally either way.
        paceCommand(kReadGap);
    }
    // Only mode 1 counts as enabled; the initial 0 stands for a mode that was not read.
    enabled = mode == 1;
    return ResultCode::kSuccess;
}

KytResult RTKDeviceController::setVRRFollowMode(const bool& enabled)
{
    return chipCall(__func__, "Failed to set VRR follow mode", ResultCode::kFailed, kWriteGap,
                    [&](Platform::ChipLibrary& chip) { return chip.AT_Set_VRR_follow_mode(enabled ? 1 : 0); });
}

}  // namespace KYTSDK
