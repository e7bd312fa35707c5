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
