/*
 * Checks how decodeDeviceState turns a raw status block into a KytDeviceStateInfo and how the
 * model's table row steers it. Helpers build a block, look up the row by model id and run the
 * decoder over a state that a test may fill beforehand, so old values reveal whether a field is
 * overwritten, cleared or left alone. Two tables give the expected timing per index; the other
 * tests cover index limits, fields chosen by model, value codes, loss of signal and block length.
 */
#include "controller/DeviceStateDecoder.h"
#include "core/DeviceModelTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using KYTSDK::DeviceModelRecord;
using KYTSDK::decodeDeviceState;
using KYTSDK::KytResult;
using KYTSDK::Device::Controller::KytDeviceStateInfo;
using Block = std::vector<std::uint8_t>;

// Builds the model table on each call, so any test can run alone. Pass only ids that the table
// holds, because the result refers to the row found there.
const DeviceModelRecord& rowOf(std::uint32_t modelId)
{
    KYTSDK::buildDeviceModelTable();
    const auto& table = KYTSDK::deviceModelTable();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const DeviceModelRecord& record) { return record.modelId == modelId; });
    EXPECT_NE(row, table.end()) << modelId;
    return *row;
}

// A 15-byte block with the timing index in byte 0; every other byte zero.
Block blockWithIndex(std::uint8_t index)
{
    Block block(15, 0);
    block[0] = index;
    return block;
}

// The decoder updates the state in place, and the copy taken by value is handed back. Pass a
// prefilled state to see what happens to old values.
KytDeviceStateInfo decoded(std::uint32_t modelId, const Block& block, KytDeviceStateInfo state = {})
{
    EXPECT_EQ(decodeDeviceState(block.data(), block.size(), rowOf(modelId), state), 0);
    return state;
}

// Width doubles as the signal flag: with 0 the test also expects signalValid 0. Rates are in
// hundredths of a hertz, so 5994 is 59.94 Hz.
struct TimingCase {
    std::uint32_t modelId;
    std::uint8_t byte0;
    std::uint32_t width;  // 0: no signal
    std::uint32_t height;
    std::uint32_t frameRate;
    std::uint8_t progressive;
};

// Tries both sides of the table limits, 2 to 83 on model 7 and 2 to 30 on model 11, and shows that
// the index width depends on the model. Model 7 uses the full byte, so 0x50 is entry 80, while
// model 9 keeps six bits: 0x50 AND 0x3F = 16, which is 1080p60. Likewise 0xC1 on model 10 shrinks
// to 1, below the first entry. On model 11, 0x42 would become the valid index 2 if it were cut, so
// no signal there proves that the whole byte counts.
TEST(DeviceStateDecoderTest, TimingIndexEdges)
{
    const TimingCase cases[] = {
        {7, 0, 0, 0, 0, 0},
        {7, 1, 0, 0, 0, 0},
        {7, 2, 720, 480, 6000, 1},
        {7, 3, 720, 480, 6000, 0},
        {7, 16, 1920, 1080, 6000, 1},
        {7, 29, 1920, 1035, 5994, 0},
        {7, 0x50, 2560, 1080, 2997, 1},
        {7, 83, 2560, 1440, 10000, 1},
        {7, 84, 0, 0, 0, 0},
        {12, 100, 0, 0, 0, 0},
        {12, 0xD0, 0, 0, 0, 0},  // the whole byte is the index on this model
        {9, 0x50, 1920, 1080, 6000, 1},
        {10, 0xD0, 1920, 1080, 6000, 1},
        {10, 0xC1, 0, 0, 0, 0},
        {11, 1, 0, 0, 0, 0},
        {11, 2, 3840, 2160, 6000, 1},
        {11, 12, 1920, 1080, 24000, 1},
        {11, 30, 640, 480, 5994, 1},
        {11, 31, 0, 0, 0, 0},
        {11, 83, 0, 0, 0, 0},
        {11, 0x42, 0, 0, 0, 0},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.modelId) + ", byte 0 = " + std::to_string(c.byte0));
        const KytDeviceStateInfo state = decoded(c.modelId, blockWithIndex(c.byte0));
        EXPECT_EQ(state.signalValid, c.width != 0 ? 1 : 0);
        EXPECT_EQ(state.width, c.width);
        EXPECT_EQ(state.height, c.height);
        EXPECT_EQ(state.frameRate, c.frameRate);
        EXPECT_EQ(state.progressive, c.progressive);
    }
}

// One entry of a state timing table: its index and "WxH rate p|i".
struct TimingEntry {
    std::uint8_t index;
    const char* timing;
};

// The default timing table, index and timing (rate in hundredths of a hertz, p or i), as published.
const std::vector<TimingEntry> kDefaultTimings = {
    {2, "720x480 6000 p"},
    {3, "720x480 6000 i"},
    {4, "720x576 5000 p"},
    {5, "720x576 5000 i"},
    {6, "1280x720 5000 p"},
    {7, "1280x720 5994 p"},
    {8, "1280x720 6000 p"},
    {9, "1920x1080 2500 p"},
    {10, "1920x1080 5000 i"},
    {11, "1920x1080 3000 p"},
    {12, "1920x1080 5000 p"},
    {13, "1920x1080 5994 i"},
    {14, "1920x1080 6000 i"},
    {15, "1920x1080 5994 p"},
    {16, "1920x1080 6000 p"},
    {17, "640x480 6000 p"},
    {18, "720x480 5994 p"},
    {19, "720x480 5994 i"},
    {20, "1920x1080 2997 p"},
    {21, "640x480 5994 p"},
    {22, "1920x1080 2398 p"},
    {23, "1920x1080 2400 p"},
    {24, "1280x720 2398 p"},
    {25, "1280x720 2400 p"},
    {26, "1280x720 2500 p"},
    {27, "1280x720 2997 p"},
    {28, "1280x720 3000 p"},
    {29, "1920x1035 5994 i"},
    {30, "1920x1035 6000 i"},
    {31, "800x600 6000 p"},
    {32, "1024x768 6000 p"},
    {33, "1280x1024 6000 p"},
    {34, "1600x1200 6000 p"},
    {35, "1280x800 6000 p"},
    {36, "1280x960 6000 p"},
    {37, "1360x768 6000 p"},
    {38, "1366x768 6000 p"},
    {39, "1440x900 6000 p"},
    {40, "1600x900 6000 p"},
    {41, "1680x1050 6000 p"},
    {42, "1152x864 6000 p"},
    {43, "1400x1050 6000 p"},
    {44, "2560x1080 5994 p"},
    {45, "2560x1080 6000 p"},
    {46, "2560x1440 5994 p"},
    {47, "2560x1440 6000 p"},
    {48, "3840x2160 2400 p"},
    {49, "3840x2160 2500 p"},
    {50, "3840x2160 2997 p"},
    {51, "3840x2160 3000 p"},
    {52, "3840x2160 5000 p"},
    {53, "3840x2160 5994 p"},
    {54, "3840x2160 6000 p"},
    {55, "1920x1080 12000 p"},
    {56, "1920x1080 14400 p"},
    {57, "1920x1080 24000 p"},
    {58, "2560x1080 3000 p"},
    {59, "2560x1440 3000 p"},
    {60, "2560x1080 12000 p"},
    {61, "2560x1080 14400 p"},
    {62, "2560x1440 12000 p"},
    {63, "2560x1440 14400 p"},
    {64, "1920x1080 11988 p"},
    {65, "2560x1440 11988 p"},
    {66, "1920x1200 5000 p"},
    {67, "1920x1200 6000 p"},
    {68, "1920x1440 5000 p"},
    {69, "1920x1440 6000 p"},
    {70, "2048x1536 6000 p"},
    {71, "1440x240 6000 p"},
    {72, "1440x480 6000 p"},
    {73, "1440x960 6000 p"},
    {74, "1440x1152 5000 p"},
    {75, "1024x720 6000 p"},
    {76, "720x240 6000 p"},
    {77, "2560x1440 5000 p"},
    {78, "1280x800 5994 p"},
    {79, "1920x1080 10000 p"},
    {80, "2560x1080 2997 p"},
    {81, "2560x1080 5000 p"},
    {82, "2560x1080 10000 p"},
    {83, "2560x1440 10000 p"},
};

// The VX29's own table, all progressive.
const std::vector<TimingEntry> kVX29Timings = {
    {2, "3840x2160 6000 p"},
    {3, "3840x2160 5994 p"},
    {4, "3840x2160 5000 p"},
    {5, "3840x2160 3000 p"},
    {6, "3840x2160 2997 p"},
    {7, "3840x2160 2500 p"},
    {8, "3840x2160 2400 p"},
    {9, "2560x1440 12000 p"},
    {10, "2560x1440 6000 p"},
    {11, "2560x1440 5994 p"},
    {12, "1920x1080 24000 p"},
    {13, "1920x1080 12000 p"},
    {14, "1920x1080 6000 p"},
    {15, "1920x1080 5994 p"},
    {16, "1920x1080 5000 p"},
    {17, "1920x1080 3000 p"},
    {18, "1920x1080 2997 p"},
    {19, "1920x1080 2500 p"},
    {20, "1920x1080 2400 p"},
    {21, "1280x800 6000 p"},
    {22, "1280x800 5994 p"},
    {23, "1280x720 6000 p"},
    {24, "1280x720 5994 p"},
    {25, "1280x720 5000 p"},
    {26, "720x576 5000 p"},
    {27, "720x480 6000 p"},
    {28, "720x480 5994 p"},
    {29, "640x480 6000 p"},
    {30, "640x480 5994 p"},
};

// Folds four fields into one string in the tables' spelling, so a mismatch prints the whole
// timing. Width 1920, height 1080, rate 5994 and progressive 0 give 1920x1080 5994 i.
std::string timingText(const KytDeviceStateInfo& state)
{
    return std::to_string(state.width) + "x" + std::to_string(state.height) + " " + std::to_string(state.frameRate)
           + (state.progressive ? " p" : " i");
}

void expectEveryEntry(std::uint32_t modelId, const std::vector<TimingEntry>& table)
{
    for (const TimingEntry& entry : table) {
        SCOPED_TRACE("model " + std::to_string(modelId) + ", index " + std::to_string(entry.index));
        const KytDeviceStateInfo state = decoded(modelId, blockWithIndex(entry.index));
        EXPECT_EQ(state.signalValid, 1);
        EXPECT_EQ(timingText(state), entry.timing);
    }
}

// Needs a model with an unmasked index, as entries 64 to 83 do not fit in six bits.
TEST(DeviceStateDecoderTest, EveryDefaultTableEntryDecodesToItsTiming)
{
    expectEveryEntry(7, kDefaultTimings);
}

// Model 11 numbers its timings differently: index 16 is 1080p at 50 Hz here but at 60 Hz in the
// default table, so a mix-up of the tables shows.
TEST(DeviceStateDecoderTest, EveryVX29TableEntryDecodesToItsTiming)
{
    expectEveryEntry(11, kVX29Timings);
}

// What each model's flags let through of one block: 1080p60, colour space code 1, 10 bits,
// HDR, input code 0, 48 kHz, four-valued code 3, byte 1 bit 6 set.
struct MaskCase {
    // A 0 in a column means that the model does not report the field. The block holds a value with
    // a non-zero code for each column, so the 0 cannot come from the data.
    std::uint32_t modelId;
    std::uint32_t statusCode;
    std::uint32_t colorSpace;
    std::uint32_t bitDepth;
    std::uint32_t dynamicRange;
    std::uint32_t signalCodeA;
    std::uint32_t audioSampleRate;
    std::uint32_t signalCodeB;
};

TEST(DeviceStateDecoderTest, ModelFlagsChooseTheFields)
{
    // Raw values differ from the expected codes, which leave 0 free for unknown: input code 0
    // becomes 1 and byte 8 = 3 becomes 4. Model 12 lets all columns through and gives 1, 2, 3, 2,
    // 1, 3, 4.
    const Block block = {16, 0x40, 0, 1, 10, 1, 0, 2, 0x03, 0, 0, 0, 0, 0, 0};
    const MaskCase cases[] = {
        {1, 1, 0, 0, 0, 0, 0, 0},  {3, 1, 0, 3, 2, 1, 3, 0},  {7, 1, 2, 0, 0, 1, 3, 0},
        {9, 1, 2, 0, 0, 1, 3, 0},  {12, 1, 2, 3, 2, 1, 3, 4}, {15, 0, 0, 3, 2, 1, 3, 4},
        {16, 1, 2, 3, 2, 1, 3, 4}, {24, 0, 0, 3, 2, 1, 3, 0},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.modelId));
        const KytDeviceStateInfo state = decoded(c.modelId, block);
        EXPECT_EQ(state.signalValid, 1);
        EXPECT_EQ(state.statusCode, c.statusCode);
        EXPECT_EQ(state.colorSpace, c.colorSpace);
        EXPECT_EQ(state.bitDepth, c.bitDepth);
        EXPECT_EQ(state.dynamicRange, c.dynamicRange);
        EXPECT_EQ(state.signalCodeA, c.signalCodeA);
        EXPECT_EQ(state.audioSampleRate, c.audioSampleRate);
        EXPECT_EQ(state.signalCodeB, c.signalCodeB);
        EXPECT_EQ(state.audioCode, 0U);
    }
}

// One index walks values and codes together, so both need the same length. The pointer to member
// lets a single loop read a different result field per row.
struct CodeCase {
    std::size_t byte;
    std::vector<std::uint8_t> values;
    std::vector<std::uint32_t> codes;
    std::uint32_t KytDeviceStateInfo::*field;
};

TEST(DeviceStateDecoderTest, ValueMappings)
{
    // The codes are not plain offsets: audio values 0, 2 and 3 give 2, 3 and 1, and colour space
    // jumps from code 2 to 5 between raw 1 and 2. Unknown values give 0. In byte 8, 0xC2 gives the
    // same code as 2, so the top two bits are ignored, while 4 gives 0, so bit 2 is not.
    const CodeCase cases[] = {
        {3, {0, 1, 2, 3, 9, 10, 11, 255}, {1, 2, 5, 6, 12, 13, 0, 0}, &KytDeviceStateInfo::colorSpace},
        {4, {8, 10, 12, 6, 16}, {2, 3, 4, 0, 0}, &KytDeviceStateInfo::bitDepth},
        {5, {0, 1, 2}, {1, 2, 0}, &KytDeviceStateInfo::dynamicRange},
        {6, {0, 1, 2}, {1, 2, 0}, &KytDeviceStateInfo::signalCodeA},
        {7, {0, 1, 2, 3, 4}, {2, 0, 3, 1, 0}, &KytDeviceStateInfo::audioSampleRate},
        {8, {0, 1, 2, 3, 4, 0xC2}, {1, 2, 3, 4, 0, 3}, &KytDeviceStateInfo::signalCodeB},
    };
    for (const CodeCase& c : cases) {
        for (std::size_t index = 0; index < c.values.size(); ++index) {
            SCOPED_TRACE("byte " + std::to_string(c.byte) + " = " + std::to_string(c.values[index]));
            // Index 16 keeps the signal valid; without a signal the colour and audio codes would
            // be cleared whatever the tested byte holds.
            Block block = blockWithIndex(16);
            block[c.byte] = c.values[index];
            EXPECT_EQ(decoded(12, block).*c.field, c.codes[index]);
        }
    }
}

TEST(DeviceStateDecoderTest, NoSignalClearsTimingColourAndAudioButKeepsStatus)
{
    KytDeviceStateInfo before;
    before.signalValid = 1;
    before.width = 1;
    before.height = 1;
    before.progressive = 1;
    before.frameRate = 1;
    before.colorSpace = 1;
    before.signalCodeA = 1;
    before.dynamicRange = 1;
    before.bitDepth = 1;
    before.audioCode = 9;
    before.audioSampleRate = 1;
    before.audioFlag = 7;
    before.signalCodeB = 4;
    // Apart from index 1, which means no signal, the bytes are those of a fully filled block. The
    // clearing must therefore follow from byte 0 and not from empty data.
    const Block block = {1, 0x40, 0, 1, 10, 1, 0, 2, 0x03, 0, 0, 0, 0, 0, 0};
    const KytDeviceStateInfo state = decoded(12, block, before);
    EXPECT_EQ(state.signalValid, 0);
    EXPECT_EQ(state.width + state.height + state.frameRate + state.progressive, 0U);
    EXPECT_EQ(state.colorSpace + state.signalCodeA + state.dynamicRange + state.bitDepth, 0U);
    EXPECT_EQ(state.audioCode + state.audioSampleRate, 0U);
    // Falls back to 1, which is neither the old 4 nor the 4 that byte 8 = 3 gives while there is a
    // signal.
    EXPECT_EQ(state.signalCodeB, 1U);
    EXPECT_EQ(state.statusCode, 1U);
    EXPECT_EQ(state.audioFlag, 7);
}

TEST(DeviceStateDecoderTest, StatusBitsOnlyWhereTheModelHasThem)
{
    // Byte 0 bit 6; byte 1 bits 4 and 2: status bits 2, 3 and 5.
    Block block = blockWithIndex(0x40 | 16);
    block[1] = 0x14;
    const std::array<std::uint8_t, 6> reported = {0, 1, 1, 0, 1, 0};
    struct Case {
        std::uint32_t modelId;
        bool hasBits;
    };
    // On model 11 the first byte, 0x50 = 80, lies past the table, so status bits are reported even
    // without a signal. Models 7 and 12 read the same bit 6 as part of the index.
    for (const Case c : {Case{9, true}, Case{10, true}, Case{11, true}, Case{7, false}, Case{12, false}}) {
        SCOPED_TRACE("model " + std::to_string(c.modelId));
        KytDeviceStateInfo before;
        // Starts from ones, so a 0 must have been written by the decoder, also on models without
        // status bits.
        std::fill(std::begin(before.statusBits), std::end(before.statusBits), 1);
        const KytDeviceStateInfo state = decoded(c.modelId, block, before);
        for (std::size_t bit = 0; bit < reported.size(); ++bit)
            EXPECT_EQ(state.statusBits[bit], c.hasBits ? reported[bit] : 0) << "bit " << bit;
    }
}

TEST(DeviceStateDecoderTest, VX29ExtraFields)
{
    // The two bits set in byte 8 show up as extBits 0 and 2. Bytes 10 to 12 join with the most
    // significant first: 1 * 65536 + 2 * 256 + 3 = 66051.
    const Block block = {14, 0, 0, 0, 0, 0, 0, 0, 0x50, 0x00, 0x01, 0x02, 0x03, 0x7F, 1};
    const KytDeviceStateInfo vx29 = decoded(11, block);
    EXPECT_EQ(std::vector<std::uint8_t>(std::begin(vx29.extBits), std::end(vx29.extBits)),
              (std::vector<std::uint8_t>{1, 0, 1, 0, 1}));
    EXPECT_EQ(vx29.extValue, 66051U);
    EXPECT_EQ(vx29.extByte, 0x7F);

    // The last flag needs byte 14 to be exactly 1; 2 is non-zero and still gives 0.
    Block notOne = block;
    notOne[14] = 2;
    EXPECT_EQ(decoded(11, notOne).extBits[4], 0);

    // A model without these fields must reset them, or old values would linger in a reused state.
    KytDeviceStateInfo before;
    before.extValue = 5;
    before.extByte = 5;
    std::fill(std::begin(before.extBits), std::end(before.extBits), 1);
    const KytDeviceStateInfo other = decoded(7, block, before);
    EXPECT_EQ(other.extValue, 0U);
    EXPECT_EQ(other.extByte, 0);
    EXPECT_EQ(std::count(std::begin(other.extBits), std::end(other.extBits), 0), 5);
}

// Model 7 needs 9 bytes, up to byte 8, and model 11 needs all 15 for its extra fields. One byte
// less gives -13.
TEST(DeviceStateDecoderTest, ShortBlockIsATransferFailureAndWritesNothing)
{
    struct Case {
        std::uint32_t modelId;
        std::size_t length;
        KytResult expected;
    };
    for (const Case c : {Case{7, 8, -13}, Case{7, 9, 0}, Case{11, 14, -13}, Case{11, 15, 0}}) {
        SCOPED_TRACE("model " + std::to_string(c.modelId) + ", " + std::to_string(c.length) + " bytes");
        // 16 is a valid index on both models, so a block of full length yields a real width in
        // place of the marker 77.
        const Block block(c.length, 16);
        KytDeviceStateInfo state;
        state.width = 77;
        EXPECT_EQ(decodeDeviceState(block.data(), block.size(), rowOf(c.modelId), state), c.expected);
        EXPECT_EQ(state.width == 77, c.expected != 0);
    }
}

}  // namespace
