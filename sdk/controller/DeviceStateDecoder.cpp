/*
 * Turns a capture device's raw state block into a KytDeviceStateInfo. decodeDeviceState() checks
 * the length, takes a timing index from byte 0 and looks it up in the model's table. A known index
 * fills the signal fields, an unknown one clears them; status bits and the VX29's extra fields are
 * decoded either way. Flags in the model record decide which optional bytes are used. Nothing is
 * kept between calls, and each successful call writes the same set of fields whatever the block
 * holds.
 */
#include "controller/DeviceStateDecoder.h"

#include "core/DeviceStateCodes.h"
#include "core/ResultCode.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace KYTSDK {

namespace {

using Device::Controller::KytDeviceStateInfo;

struct StateTiming {
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t frameRate;  // hundredths of a hertz
    bool progressive;
};

// Indexes 0 and 1 mean "no timing"; the tables start at index 2.
constexpr std::size_t kFirstTimingIndex = 2;

// A row's place is its meaning: timingOf() uses index - 2 as the row, so index 16 is row 14, 1920
// x 1080 progressive at 60 Hz. Inserting or removing a row shifts the indexes after it. The 82
// rows cover indexes 2 to 83.
constexpr std::array<StateTiming, 82> kTimings = {{
    {720, 480, 6000, true},  // 2
    {720, 480, 6000, false},  // 3
    {720, 576, 5000, true},  // 4
    {720, 576, 5000, false},  // 5
    {1280, 720, 5000, true},  // 6
    {1280, 720, 5994, true},  // 7
    {1280, 720, 6000, true},  // 8
    {1920, 1080, 2500, true},  // 9
    {1920, 1080, 5000, false},  // 10
    {1920, 1080, 3000, true},  // 11
    {1920, 1080, 5000, true},  // 12
    {1920, 1080, 5994, false},  // 13
    {1920, 1080, 6000, false},  // 14
    {1920, 1080, 5994, true},  // 15
    {1920, 1080, 6000, true},  // 16
    {640, 480, 6000, true},  // 17
    {720, 480, 5994, true},  // 18
    {720, 480, 5994, false},  // 19
    {1920, 1080, 2997, true},  // 20
    {640, 480, 5994, true},  // 21
    {1920, 1080, 2398, true},  // 22
    {1920, 1080, 2400, true},  // 23
    {1280, 720, 2398, true},  // 24
    {1280, 720, 2400, true},  // 25
    {1280, 720, 2500, true},  // 26
    {1280, 720, 2997, true},  // 27
    {1280, 720, 3000, true},  // 28
    {1920, 1035, 5994, false},  // 29
    {1920, 1035, 6000, false},  // 30
    {800, 600, 6000, true},  // 31
    {1024, 768, 6000, true},  // 32
    {1280, 1024, 6000, true},  // 33
    {1600, 1200, 6000, true},  // 34
    {1280, 800, 6000, true},  // 35
    {1280, 960, 6000, true},  // 36
    {1360, 768, 6000, true},  // 37
    {1366, 768, 6000, true},  // 38
    {1440, 900, 6000, true},  // 39
    {1600, 900, 6000, true},  // 40
    {1680, 1050, 6000, true},  // 41
    {1152, 864, 6000, true},  // 42
    {1400, 1050, 6000, true},  // 43
    {2560, 1080, 5994, true},  // 44
    {2560, 1080, 6000, true},  // 45
    {2560, 1440, 5994, true},  // 46
    {2560, 1440, 6000, true},  // 47
    {3840, 2160, 2400, true},  // 48
    {3840, 2160, 2500, true},  // 49
    {3840, 2160, 2997, true},  // 50
    {3840, 2160, 3000, true},  // 51
    {3840, 2160, 5000, true},  // 52
    {3840, 2160, 5994, true},  // 53
    {3840, 2160, 6000, true},  // 54
    {1920, 1080, 12000, true},  // 55
    {1920, 1080, 14400, true},  // 56
    {1920, 1080, 24000, true},  // 57
    {2560, 1080, 3000, true},  // 58
    {2560, 1440, 3000, true},  // 59
    {2560, 1080, 12000, true},  // 60
    {2560, 1080, 14400, true},  // 61
    {2560, 1440, 12000, true},  // 62
    {2560, 1440, 14400, true},  // 63
    {1920, 1080, 11988, true},  // 64
    {2560, 1440, 11988, true},  // 65
    {1920, 1200, 5000, true},  // 66
    {1920, 1200, 6000, true},  // 67
    {1920, 1440, 5000, true},  // 68
    {1920, 1440, 6000, true},  // 69
    {2048, 1536, 6000, true},  // 70
    {1440, 240, 6000, true},  // 71
    {1440, 480, 6000, true},  // 72
    {1440, 960, 6000, true},  // 73
    {1440, 1152, 5000, true},  // 74
    {1024, 720, 6000, true},  // 75
    {720, 240, 6000, true},  // 76
    {2560, 1440, 5000, true},  // 77
    {1280, 800, 5994, true},  // 78
    {1920, 1080, 10000, true},  // 79
    {2560, 1080, 2997, true},  // 80
    {2560, 1080, 5000, true},  // 81
    {2560, 1080, 10000, true},  // 82
    {2560, 1440, 10000, true},  // 83
}};

// The VX29 numbers its timings from the fastest 4K rate down.
constexpr std::array<StateTiming, 29> kVX29Timings = {{
    {3840, 2160, 6000, true},  // 2
    {3840, 2160, 5994, true},  // 3
    {3840, 2160, 5000, true},  // 4
    {3840, 2160, 3000, true},  // 5
    {3840, 2160, 2997, true},  // 6
    {3840, 2160, 2500, true},  // 7
    {3840, 2160, 2400, true},  // 8
    {2560, 1440, 12000, true},  // 9
    {2560, 1440, 6000, true},  // 10
    {2560, 1440, 5994, true},  // 11
    {1920, 1080, 24000, true},  // 12
    {1920, 1080, 12000, true},  // 13
    {1920, 1080, 6000, true},  // 14
    {1920, 1080, 5994, true},  // 15
    {1920, 1080, 5000, true},  // 16
    {1920, 1080, 3000, true},  // 17
    {1920, 1080, 2997, true},  // 18
    {1920, 1080, 2500, true},  // 19
    {1920, 1080, 2400, true},  // 20
    {1280, 800, 6000, true},  // 21
    {1280, 800, 5994, true},  // 22
    {1280, 720, 6000, true},  // 23
    {1280, 720, 5994, true},  // 24
    {1280, 720, 5000, true},  // 25
    {720, 576, 5000, true},  // 26
    {720, 480, 6000, true},  // 27
    {720, 480, 5994, true},  // 28
    {640, 480, 6000, true},  // 29
    {640, 480, 5994, true},  // 30
}};

// The models of the status-bits flag keep two status bits in the top of the timing-index byte.
constexpr std::uint8_t kTimingIndexMask = 0x3F;

// The decoding shared by all models reads up to byte 8, so it needs 9 bytes; the VX29 fields reach
// byte 14 and need 15.
constexpr std::size_t kStateBlockLength = 9;
constexpr std::size_t kVX29StateBlockLength = 15;

bool isVX29(const DeviceModelRecord& model)
{
    return model.extensionUnitLayout == ExtensionUnitLayout::kVX29;
}

bool bitOf(std::uint8_t byte, unsigned bit)
{
    return (byte >> bit) & 1U;
}

// The timing of an index, or null when the model's table has none for it.
const StateTiming* timingOf(const DeviceModelRecord& model, std::uint8_t index)
{
    if (index < kFirstTimingIndex)
        return nullptr;
    const std::size_t row = index - kFirstTimingIndex;
    // Index 2 is 3840 x 2160 on the VX29 and 720 x 480 elsewhere, so the table must be chosen
    // before the row. The last valid index differs too: 30 on the VX29, 83 otherwise.
    if (isVX29(model))
        return row < kVX29Timings.size() ? &kVX29Timings[row] : nullptr;
    return row < kTimings.size() ? &kTimings[row] : nullptr;
}

std::uint32_t colorSpaceOf(std::uint8_t code)
{
    // 0 and 1 are the first two colour spaces; 3 and 4 are not used, so 2 to 10 map to 5 to 13.
    if (code <= 1)
        return code + 1U;
    // Code 2 gives 5 and 10 gives 13. From 11 up the result is 0, the value also stored when the
    // model has no colour-space flag.
    return code <= 10 ? code + 3U : 0;
}

// The two-valued codes: 0 gives 1, 1 gives 2, anything else is not reported.
std::uint32_t twoValuedOf(std::uint8_t code)
{
    return code <= 1 ? code + 1U : 0;
}

// The block reports 8, 10 or 12 bits; any other count is not reported.
std::uint32_t bitDepthOf(std::uint8_t bitsPerComponent)
{
    // Filtered first, so bitDepthCode() is called with one of these three depths or not at all.
    const bool reported = bitsPerComponent == 8 || bitsPerComponent == 10 || bitsPerComponent == 12;
    return reported ? DeviceStateCodes::bitDepthCode(bitsPerComponent) : 0;
}

// The sampling-frequency code of IEC 60958 channel status: 0 44.1 kHz, 2 48 kHz, 3 32 kHz.
std::uint32_t audioSampleRateOf(std::uint8_t code)
{
    switch (code) {
    case 0:
        return DeviceStateCodes::sampleRateCode(44100);
    case 2:
        return DeviceStateCodes::sampleRateCode(48000);
    case 3:
        return DeviceStateCodes::sampleRateCode(32000);
    default:
        return 0;
    }
}

std::uint32_t signalCodeBOf(std::uint8_t byte)
{
    // The low six bits count: 0x42 becomes 2 and gives 3, while a code of 4 or more gives 0. On
    // the VX29, decodeVX29Fields() reads bits 6 and 7 of the same byte.
    const std::uint8_t code = byte & kTimingIndexMask;
    return code <= 3 ? code + 1U : 0;
}

// Expects a timing already found and a block whose length has been checked. An optional byte is
// decoded when the model's flag for it is set; otherwise its field becomes 0, whatever the byte
// holds.
void decodeSignal(const std::uint8_t* block, const DeviceModelRecord& model, const StateTiming& timing,
                  KytDeviceStateInfo& state)
{
    state.signalValid = 1;
    state.width = timing.width;
    state.height = timing.height;
    state.frameRate = timing.frameRate;
    state.progressive = timing.progressive ? 1 : 0;
    state.colorSpace = model.colourSpaceFlag ? colorSpaceOf(block[3]) : 0;
    state.bitDepth = model.bitDepthFlag ? bitDepthOf(block[4]) : 0;
    state.dynamicRange = model.hdrStateFlag ? twoValuedOf(block[5]) : 0;
    state.signalCodeA = model.signalCodeAFlag ? twoValuedOf(block[6]) : 0;
    state.audioCode = 0;
    state.audioSampleRate = model.audioRateFlag ? audioSampleRateOf(block[7]) : 0;
    state.signalCodeB = model.hidEdidFlag ? signalCodeBOf(block[8]) : 0;
}

// Sets the same fields as decodeSignal(), so a state object used for an earlier block keeps no old
// signal values. A field added there must be added here too.
void clearSignal(KytDeviceStateInfo& state)
{
    state.signalValid = 0;
    state.width = 0;
    state.height = 0;
    state.progressive = 0;
    state.frameRate = 0;
    state.colorSpace = 0;
    state.signalCodeA = 0;
    state.dynamicRange = 0;
    state.bitDepth = 0;
    state.audioCode = 0;
    state.audioSampleRate = 0;
    // Not 0 like the rest: 1 is what signalCodeBOf() gives for code 0. It is set here even for
    // models without the flag that enables the field.
    state.signalCodeB = 1;
}

void decodeStatusBits(const std::uint8_t* block, const DeviceModelRecord& model, KytDeviceStateInfo& state)
{
    const bool reported = model.statusBitsFlag || isVX29(model);
    // The output order is not the bit order: entries 0 and 1 are bits 7 and 6 of byte 0, entries 2
    // to 5 are bits 4, 5, 2 and 3 of byte 1. So 0x10 in byte 1 sets entry 2.
    const bool bits[6] = {bitOf(block[0], 7), bitOf(block[0], 6), bitOf(block[1], 4),
                          bitOf(block[1], 5), bitOf(block[1], 2), bitOf(block[1], 3)};
    for (std::size_t index = 0; index < 6; ++index)
        state.statusBits[index] = reported && bits[index] ? 1 : 0;
}

// Bytes 9 to 14 exist only in the VX29's longer block.
void decodeVX29Fields(const std::uint8_t* block, const DeviceModelRecord& model, KytDeviceStateInfo& state)
{
    // Zeroed before the model test, so on other models these fields read 0 instead of keeping old
    // values.
    std::fill(std::begin(state.extBits), std::end(state.extBits), 0);
    state.extValue = 0;
    state.extByte = 0;
    // Must return before the reads below: the 9-byte block of another model ends at byte 8.
    if (!isVX29(model))
        return;
    // The order is bits 6, 5, 4 and then 7 of byte 8. The fifth entry needs byte 14 to be exactly
    // 1; any other value gives 0.
    const bool bits[5] = {bitOf(block[8], 6), bitOf(block[8], 5), bitOf(block[8], 4), bitOf(block[8], 7),
                          block[14] == 1};
    for (std::size_t index = 0; index < 5; ++index)
        state.extBits[index] = bits[index] ? 1 : 0;
    // The most significant byte comes first: 00 01 02 03 in bytes 9 to 12 gives 0x00010203, or
    // 66051. The casts keep a first byte of 0x80 or more from being shifted into the sign bit of
    // an int.
    state.extValue = static_cast<std::uint32_t>(block[9]) << 24 | static_cast<std::uint32_t>(block[10]) << 16
                     | static_cast<std::uint32_t>(block[11]) << 8 | block[12];
    state.extByte = block[13];
}

}  // namespace

std::size_t deviceStateBlockLength(const DeviceModelRecord& model)
{
    return isVX29(model) ? kVX29StateBlockLength : kStateBlockLength;
}

KytResult decodeDeviceState(const std::uint8_t* block, std::size_t length, const DeviceModelRecord& model,
                            KytDeviceStateInfo& state)
{
    // On this failure state has not been touched. A longer block passes, and its extra bytes are
    // ignored.
    if (block == nullptr || length < deviceStateBlockLength(model))
        return ResultCode::kTransferFailed;
    // On models with the flag, bits 6 and 7 are status bits: 0x50 gives index 16, where the
    // unmasked byte would be index 80. Other models use the whole byte, which lets the index go
    // beyond 63.
    const std::uint8_t index = model.statusBitsFlag ? block[0] & kTimingIndexMask : block[0];
    // Having no timing is not an error: index 0 or 1, or one past the table, still returns
    // success, with signalValid 0.
    if (const StateTiming* timing = timingOf(model, index))
        decodeSignal(block, model, *timing, state);
    else
        clearSignal(state);
    // 0 means the model does not report this; otherwise bit 6 of byte 1 gives 1 when set and 2
    // when clear.
    state.statusCode = model.statusCodeFlag ? (bitOf(block[1], 6) ? 1U : 2U) : 0;
    decodeStatusBits(block, model, state);
    decodeVX29Fields(block, model, state);
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK
