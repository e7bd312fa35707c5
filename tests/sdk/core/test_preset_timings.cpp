#include "core/PresetTimings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using KYTSDK::DisplayIdPresetTiming;
using KYTSDK::EdidPresetTiming;
using KYTSDK::KytFrameRate;
using KYTSDK::KytResolution;
using KYTSDK::Device::Controller::KytEDIDDetailedTiming;
namespace PresetTimings = KYTSDK::PresetTimings;

namespace {

// Each row's key and its pixel clock as published with the table; the clock is checked
// against the clock decoded from the bytes, so a mistyped byte shows.
struct ExpectedRow {
    std::int32_t width;
    std::int32_t height;
    std::uint32_t rate;
    double pixelClockMHz;
};

// vx29: width, height, rate over 1, pixel clock in MHz.
const std::vector<ExpectedRow> kVx29Expected = {
    {1920, 1080, 120, 285.50},
    {3840, 2160, 60, 535.68},
    {2560, 1440, 60, 241.50},
    {1280, 800, 60, 83.75},
};

// vx92: width, height, rate over 1, pixel clock in MHz.
const std::vector<ExpectedRow> kVx92Expected = {
    {1280, 800, 60, 71.00},
    {1920, 1080, 60, 148.50},
    {1920, 1080, 120, 297.00},
    {1920, 1080, 144, 325.08},
    {1920, 1080, 240, 541.79},
    {2560, 1080, 59, 197.80},
    {2560, 1080, 60, 198.00},
    {2560, 1080, 144, 453.00},
    {2560, 1440, 59, 247.86},
    {2560, 1440, 60, 241.50},
    {2560, 1440, 100, 410.50},
    {2560, 1440, 120, 497.75},
    {2560, 1440, 144, 595.50},
    {3440, 1440, 60, 319.75},
    {3440, 1440, 100, 543.50},
    {3840, 2160, 30, 296.98},
    {3840, 2160, 60, 594.00},
};

// vx18Extra: width, height, rate over 1, pixel clock in MHz.
const std::vector<ExpectedRow> kVx18ExtraExpected = {
    {1920, 1080, 120, 297.00},
};

// realtek: width, height, rate over 1, pixel clock in MHz.
const std::vector<ExpectedRow> kRealtekExpected = {
    {1920, 1080, 60, 148.50},
    {1920, 1080, 120, 297.00},
    {1920, 1080, 144, 325.08},
    {1920, 1080, 240, 541.79},
    {2560, 1080, 59, 197.80},
    {2560, 1080, 60, 198.00},
    {2560, 1080, 144, 453.00},
    {2560, 1440, 59, 247.86},
    {2560, 1440, 60, 241.50},
    {2560, 1440, 100, 410.50},
    {2560, 1440, 120, 497.75},
    {2560, 1440, 144, 595.50},
    {3440, 1440, 60, 319.75},
    {3440, 1440, 100, 543.50},
    {3840, 2160, 60, 594.00},
};

// realtekDisplayId: width, height, rate over 1, pixel clock in MHz.
const std::vector<ExpectedRow> kRealtekDisplayIdExpected = {
    {3840, 2160, 144, 1332.86},
    {2560, 1440, 144, 595.50},
    {2560, 1440, 240, 1056.75},
    {1920, 1080, 360, 969.50},
    {1920, 1080, 144, 325.08},
    {3440, 1440, 120, 658.75},
    {2560, 1440, 120, 497.75},
    {1920, 1080, 240, 541.79},
    {1920, 1080, 60, 148.50},
    {3440, 1440, 175, 987.00},
};
// vx29: the descriptor bytes of each row, byte 0 first, as published with the table.
const std::vector<const char*> kVx29Bytes = {
    "866F80A0 70384040 30203500 2E646300 001E",  // 1920x1080 at 120
    "40D10080 F0705A80 20188A00 40846300 001E",  // 3840x2160 at 60
    "565E00A0 A0A02950 30203500 0E526300 001E",  // 2560x1440 at 60
    "B7200090 51201F30 40203600 22120000 001C",  // 1280x800 at 60
};

// vx92: the descriptor bytes of each row, byte 0 first, as published with the table.
const std::vector<const char*> kVx92Bytes = {
    "BC1B00A0 50201730 30203600 20542100 001A",  // 1280x800 at 60
    "023A8018 71382D40 582C4500 40846300 001E",  // 1920x1080 at 60
    "04748018 71382D40 582C4500 20322100 001E",  // 1920x1080 at 120
    "FC7E8088 70381240 18203500 202F2100 001E",  // 1920x1080 at 144
    "A3D38088 70381240 18203500 202F2100 001C",  // 1920x1080 at 240
    "444D00B8 A1381440 F82C4500 1D503100 001E",  // 2560x1080 at 59
    "584D00B8 A1381440 F82C4500 1D503100 001E",  // 2560x1080 at 60
    "F4B000A0 A0384D40 30203A00 1D503100 001A",  // 2560x1080 at 144
    "D2600078 A0A06750 08209804 55502100 001E",  // 2560x1440 at 59
    "565E00A0 A0A02950 30203500 55502100 001A",  // 2560x1440 at 60
    "5AA000A0 A0A04650 30203500 55502100 001A",  // 2560x1440 at 100
    "6FC200A0 A0A05550 30203500 55502100 001A",  // 2560x1440 at 120
    "9EE80078 A0A06750 08209804 55502100 001E",  // 2560x1440 at 144
    "E77C70A0 D0A02950 30203A00 1D4E3100 001A",  // 3440x1440 at 60
    "4ED470A0 D0A04650 30203A00 1D4E3100 001A",  // 3440x1440 at 100
    "02740030 F2705A80 B0588A00 20C23100 001E",  // 3840x2160 at 30
    "08E80030 F2705A80 B0588A00 20C23100 001E",  // 3840x2160 at 60
};

// vx18Extra: the descriptor bytes of each row, byte 0 first, as published with the table.
const std::vector<const char*> kVx18ExtraBytes = {
    "04748018 71382D40 582C4500 00000000 001E",  // 1920x1080 at 120
};

// realtek: the descriptor bytes of each row, byte 0 first, as published with the table.
const std::vector<const char*> kRealtekBytes = {
    "023A8018 71382D40 582C4500 40846300 001E",  // 1920x1080 at 60
    "04748018 71382D40 582C4500 202F2100 001E",  // 1920x1080 at 120
    "FC7E8088 70381240 18203500 202F2100 001E",  // 1920x1080 at 144
    "A3D38088 70381240 18203500 202F2100 001C",  // 1920x1080 at 240
    "444D00B8 A1381440 F82C4500 1D503100 001E",  // 2560x1080 at 59
    "584D00B8 A1381440 F82C4500 1D503100 001E",  // 2560x1080 at 60
    "F4B000A0 A0384D40 30203A00 1D503100 001A",  // 2560x1080 at 144
    "D2600078 A0A06750 08209804 55502100 001E",  // 2560x1440 at 59
    "565E00A0 A0A02950 30203500 55502100 001A",  // 2560x1440 at 60
    "5AA000A0 A0A04650 30203500 55502100 001A",  // 2560x1440 at 100
    "6FC200A0 A0A05550 30203500 55502100 001A",  // 2560x1440 at 120
    "9EE80078 A0A06750 08209804 55502100 001E",  // 2560x1440 at 144
    "E77C70A0 D0A02950 30203A00 1D4E3100 001A",  // 3440x1440 at 60
    "4ED470A0 D0A04650 30203A00 1D4E3100 001A",  // 3440x1440 at 100
    "08E80030 F2705A80 B0588A00 20C23100 001E",  // 3840x2160 at 60
};

// realtekDisplayId: the descriptor bytes of each row, byte 0 first, as published with the table.
const std::vector<const char*> kRealtekDisplayIdBytes = {
    "A5080204 FF0E9F00 2F001F00 6F089900 02800400",  // 3840x2160 at 144
    "9DE80084 FF097700 07001F00 9F056600 18800700",  // 2560x1440 at 144
    "CA9C0104 FF099F00 2F801F00 9F05B200 02000400",  // 2560x1440 at 240
    "B57A0104 7F079F00 2F801F00 3704D600 02000400",  // 1920x1080 at 360
    "FB7E0004 7F078700 17001F00 37041100 02800400",  // 1920x1080 at 144
    "52010106 6F0D9F00 2F801F00 9F055400 02000900",  // 3440x1440 at 120
    "6EC20004 FF099F00 2F801F00 9F055400 02000400",  // 2560x1440 at 120
    "A2D30004 7F078700 17001F00 37041100 02800400",  // 1920x1080 at 240
    "013A0004 7F071701 57802B00 37042C00 03800400",  // 1920x1080 at 60
    "8B810106 6F0D9F00 2F801F00 9F057E00 02000900",  // 3440x1440 at 175
};
// The bytes of a hexadecimal text, spaces skipped.
std::vector<std::uint8_t> bytesOf(const std::string& hex)
{
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (const char c : hex) {
        if (c != ' ')
            digits += c;
    }
    for (std::size_t index = 0; index + 1 < digits.size(); index += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(index, 2), nullptr, 16)));
    return bytes;
}

// Every byte of every row, the image size and flags included, which no decode above reads.
template <typename Row>
void checkBytes(const std::string& name, const Row* rows, std::size_t rowCount,
                const std::vector<ExpectedRow>& keys, const std::vector<const char*>& expected)
{
    ASSERT_EQ(rowCount, expected.size()) << name;
    for (std::size_t index = 0; index < rowCount; ++index) {
        SCOPED_TRACE(name + " row " + std::to_string(index) + " (" + std::to_string(keys[index].width) + "x"
                     + std::to_string(keys[index].height) + " at " + std::to_string(keys[index].rate) + ")");
        EXPECT_EQ(std::vector<std::uint8_t>(rows[index].bytes.begin(), rows[index].bytes.end()),
                  bytesOf(expected[index]));
    }
}

struct DecodedTiming {
    std::uint32_t pixelClock10kHz;
    std::uint32_t hActive;
    std::uint32_t hBlank;
    std::uint32_t vActive;
    std::uint32_t vBlank;

    double refreshHz() const
    {
        return pixelClock10kHz * 10000.0 / ((hActive + hBlank) * (vActive + vBlank));
    }
};

// VESA E-EDID detailed timing descriptor: sizes split into a low byte and a high nibble.
DecodedTiming decodeEdid(const EdidPresetTiming& row)
{
    const auto& b = row.bytes;
    return {std::uint32_t(b[0] | b[1] << 8), std::uint32_t(b[2] | (b[4] & 0xF0) << 4),
            std::uint32_t(b[3] | (b[4] & 0x0F) << 8), std::uint32_t(b[5] | (b[7] & 0xF0) << 4),
            std::uint32_t(b[6] | (b[7] & 0x0F) << 8)};
}

// DisplayID 1.3 type I timing: every value is stored minus one.
DecodedTiming decodeDisplayId(const DisplayIdPresetTiming& row)
{
    const auto& b = row.bytes;
    auto word = [&b](std::size_t offset) { return std::uint32_t(b[offset] | b[offset + 1] << 8) + 1; };
    return {std::uint32_t(b[0] | b[1] << 8 | b[2] << 16) + 1, word(4), word(6), word(12), word(14)};
}

// The 59/1 keys name the 59.94 Hz (60000/1001) timings.
double expectedRefresh(std::uint32_t rate)
{
    return rate == 59 ? 60000.0 / 1001.0 : rate;
}

template <typename Row, typename Decode>
void checkTable(const std::string& name, const Row* rows, std::size_t rowCount,
                const std::vector<ExpectedRow>& expected, Decode decode)
{
    ASSERT_EQ(rowCount, expected.size()) << name;
    for (std::size_t index = 0; index < rowCount; ++index) {
        SCOPED_TRACE(name + " row " + std::to_string(index));
        const Row& row = rows[index];
        const ExpectedRow& want = expected[index];
        EXPECT_EQ(row.key, KytEDIDDetailedTiming({want.width, want.height}, {want.rate, 1}));
        const DecodedTiming decoded = decode(row);
        EXPECT_NEAR(decoded.pixelClock10kHz / 100.0, want.pixelClockMHz, 0.001);
        EXPECT_EQ(decoded.hActive, std::uint32_t(want.width));
        EXPECT_EQ(decoded.vActive, std::uint32_t(want.height));
        EXPECT_NEAR(decoded.refreshHz(), expectedRefresh(want.rate), 0.1);
    }
}

// E-EDID descriptors of these tables have no borders.
void expectNoBorders(const std::string& name, const EdidPresetTiming* rows, std::size_t rowCount)
{
    for (std::size_t index = 0; index < rowCount; ++index) {
        SCOPED_TRACE(name + " row " + std::to_string(index));
        EXPECT_EQ(rows[index].bytes[15], 0);
        EXPECT_EQ(rows[index].bytes[16], 0);
    }
}

}  // namespace

TEST(PresetTimings, EveryEdidRowDecodesToItsKeyAndPixelClock)
{
    checkTable("vx29", PresetTimings::vx29.data(), PresetTimings::vx29.size(), kVx29Expected, decodeEdid);
    checkTable("vx92", PresetTimings::vx92.data(), PresetTimings::vx92.size(), kVx92Expected, decodeEdid);
    checkTable("vx18Extra", PresetTimings::vx18Extra.data(), PresetTimings::vx18Extra.size(),
               kVx18ExtraExpected, decodeEdid);
    checkTable("realtek", PresetTimings::realtek.data(), PresetTimings::realtek.size(), kRealtekExpected,
               decodeEdid);
    expectNoBorders("vx29", PresetTimings::vx29.data(), PresetTimings::vx29.size());
    expectNoBorders("vx92", PresetTimings::vx92.data(), PresetTimings::vx92.size());
    expectNoBorders("vx18Extra", PresetTimings::vx18Extra.data(), PresetTimings::vx18Extra.size());
    expectNoBorders("realtek", PresetTimings::realtek.data(), PresetTimings::realtek.size());
}

TEST(PresetTimings, EveryRowCarriesItsPublishedBytes)
{
    checkBytes("vx29", PresetTimings::vx29.data(), PresetTimings::vx29.size(), kVx29Expected, kVx29Bytes);
    checkBytes("vx92", PresetTimings::vx92.data(), PresetTimings::vx92.size(), kVx92Expected, kVx92Bytes);
    checkBytes("vx18Extra", PresetTimings::vx18Extra.data(), PresetTimings::vx18Extra.size(), kVx18ExtraExpected,
               kVx18ExtraBytes);
    checkBytes("realtek", PresetTimings::realtek.data(), PresetTimings::realtek.size(), kRealtekExpected,
               kRealtekBytes);
    checkBytes("realtekDisplayId", PresetTimings::realtekDisplayId.data(), PresetTimings::realtekDisplayId.size(),
               kRealtekDisplayIdExpected, kRealtekDisplayIdBytes);
}

TEST(PresetTimings, EveryDisplayIdRowDecodesToItsKeyAndPixelClock)
{
    checkTable("realtekDisplayId", PresetTimings::realtekDisplayId.data(),
               PresetTimings::realtekDisplayId.size(), kRealtekDisplayIdExpected, decodeDisplayId);
}

TEST(PresetTimings, OneKeyCarriesDifferentBytesInDifferentTables)
{
    const KytEDIDDetailedTiming key({1920, 1080}, {120, 1});
    const auto* vx29 = PresetTimings::find(PresetTimings::vx29, key);
    const auto* vx92 = PresetTimings::find(PresetTimings::vx92, key);
    const auto* realtek = PresetTimings::find(PresetTimings::realtek, key);
    ASSERT_NE(vx29, nullptr);
    ASSERT_NE(vx92, nullptr);
    ASSERT_NE(realtek, nullptr);
    const std::vector<std::uint8_t> vx29Start(vx29->bytes.begin(), vx29->bytes.begin() + 4);
    const std::vector<std::uint8_t> vx92Start(vx92->bytes.begin(), vx92->bytes.begin() + 4);
    const std::vector<std::uint8_t> realtekStart(realtek->bytes.begin(), realtek->bytes.begin() + 4);
    EXPECT_EQ(vx29Start, (std::vector<std::uint8_t>{0x86, 0x6F, 0x80, 0xA0}));
    EXPECT_EQ(vx92Start, (std::vector<std::uint8_t>{0x04, 0x74, 0x80, 0x18}));
    EXPECT_EQ(realtekStart, (std::vector<std::uint8_t>{0x04, 0x74, 0x80, 0x18}));
}

TEST(PresetTimings, LookupNeedsTheExactIntegerRate)
{
    const KytEDIDDetailedTiming integerRate({2560, 1440}, {59, 1});
    const KytEDIDDetailedTiming exactRate({2560, 1440}, {60000, 1001});
    EXPECT_NE(PresetTimings::find(PresetTimings::vx92, integerRate), nullptr);
    EXPECT_NE(PresetTimings::find(PresetTimings::realtek, integerRate), nullptr);
    EXPECT_EQ(PresetTimings::find(PresetTimings::vx92, exactRate), nullptr);
    EXPECT_EQ(PresetTimings::find(PresetTimings::realtek, exactRate), nullptr);
    EXPECT_EQ(PresetTimings::find(PresetTimings::vx29, exactRate), nullptr);
}

TEST(PresetTimings, LookupTakesTheRowOfTheKeyInOrder)
{
    const auto* row = PresetTimings::find(PresetTimings::realtekDisplayId,
                                          KytEDIDDetailedTiming({1920, 1080}, {60, 1}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, &PresetTimings::realtekDisplayId[8]);
    EXPECT_EQ(PresetTimings::find(PresetTimings::vx18Extra, KytEDIDDetailedTiming({1920, 1080}, {60, 1})),
              nullptr);
}
