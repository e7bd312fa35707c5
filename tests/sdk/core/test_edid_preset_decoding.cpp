#include "EdidDecode.h"
#include "EdidImageBuilder.h"

#include "core/EDIDBytes.h"
#include "core/PresetTimings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace KYTSDK;

// The 59/1 keys name the 59.94 Hz timings.
double keyRateHz(const Device::Controller::KytEDIDDetailedTiming& key)
{
    const double rate = static_cast<double>(key.frameRate.numerator) / key.frameRate.denominator;
    return rate == 59.0 ? 60000.0 / 1001.0 : rate;
}

// 1280x800 "60" of the VX92 table runs at 59.91 Hz, which the whole-number rule reports as 59.
std::uint32_t expectedWholeRefresh(const char* table, std::size_t row, const Device::Controller::KytEDIDDetailedTiming& key)
{
    return std::string(table) == "vx92" && row == 0 ? 59U : key.frameRate.numerator;
}

template <std::size_t Rows>
void expectEdidRowsDecodeToTheirKeys(const char* name, const std::array<EdidPresetTiming, Rows>& table)
{
    for (std::size_t row = 0; row < Rows; ++row) {
        SCOPED_TRACE(std::string(name) + " row " + std::to_string(row));
        const auto& key = table[row].key;
        const Bytes descriptor(table[row].bytes.begin(), table[row].bytes.end());
        Bytes image = EdidImageBuilder().baseDescriptor(0, descriptor).ctaDescriptor(descriptor).build();
        ASSERT_EQ(fixEDIDChecksums(image.data(), image.size()), 0);

        std::size_t offset = 0;
        ASSERT_EQ(getDetailedTimingOffset(image.data(), image.size(), 2, offset), 0);
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t refresh = 0;
        ASSERT_EQ(parseDetailedTiming(image.data() + offset, width, height, refresh), 0);
        EXPECT_EQ(width, static_cast<std::uint32_t>(key.resolution.width));
        EXPECT_EQ(height, static_cast<std::uint32_t>(key.resolution.height));
        EXPECT_EQ(refresh, expectedWholeRefresh(name, row, key));

        const EdidDecode decoded = EdidDecode::check(image);
        EXPECT_TRUE(decoded.checksumsValid()) << decoded.output();
        const auto timings = decoded.timings();
        ASSERT_EQ(timings.size(), 2U) << decoded.output();
        for (const EdidDecode::Timing& timing : timings) {
            EXPECT_EQ(timing.width, width);
            EXPECT_EQ(timing.height, height);
            EXPECT_LT(std::abs(timing.refreshHz - keyRateHz(key)), 0.1) << timing.refreshHz;
        }
    }
}

TEST(EdidPresetDecoding, EveryDetailedTimingRowDecodesToItsKey)
{
    expectEdidRowsDecodeToTheirKeys("vx29", PresetTimings::vx29);
    expectEdidRowsDecodeToTheirKeys("vx92", PresetTimings::vx92);
    expectEdidRowsDecodeToTheirKeys("vx18Extra", PresetTimings::vx18Extra);
    expectEdidRowsDecodeToTheirKeys("realtek", PresetTimings::realtek);
}

TEST(EdidPresetDecoding, EveryDisplayIdRowDecodesToItsKey)
{
    const auto& table = PresetTimings::realtekDisplayId;
    for (std::size_t row = 0; row < table.size(); ++row) {
        SCOPED_TRACE("realtekDisplayId row " + std::to_string(row));
        const auto& key = table[row].key;
        Bytes image = EdidImageBuilder().displayIdTiming(Bytes(table[row].bytes.begin(), table[row].bytes.end())).build();
        ASSERT_EQ(setDisplayIdChecksum(image.data(), image.size()), 0);
        ASSERT_EQ(fixEDIDChecksums(image.data(), image.size()), 0);

        std::size_t offset = 0;
        ASSERT_EQ(getDisplayIdTimingOffset(image.data(), image.size(), 0, offset), 0);
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t refresh = 0;
        bool preferred = false;
        ASSERT_EQ(parseDisplayIdTiming(image.data() + offset, width, height, refresh, preferred), 0);
        EXPECT_EQ(width, static_cast<std::uint32_t>(key.resolution.width));
        EXPECT_EQ(height, static_cast<std::uint32_t>(key.resolution.height));
        EXPECT_EQ(refresh, key.frameRate.numerator);

        const EdidDecode decoded = EdidDecode::check(image);
        EXPECT_TRUE(decoded.checksumsValid()) << decoded.output();
        const auto timings = decoded.timings();
        ASSERT_EQ(timings.size(), 2U) << decoded.output();  // base preferred timing, then DisplayID
        EXPECT_EQ(timings[1].width, width);
        EXPECT_EQ(timings[1].height, height);
        EXPECT_LT(std::abs(timings[1].refreshHz - keyRateHz(key)), 0.1) << timings[1].refreshHz;
    }
}

}  // namespace
