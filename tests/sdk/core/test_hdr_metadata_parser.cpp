/*
 * Builds raw metadata blocks byte by byte and checks which record fields the parser fills from
 * them. metadataBlock() writes three primaries in the order a test passes, with a fixed white
 * point and light levels, so a test varies only the primaries or the type byte. The expectations
 * cover primaries recognised by their coordinates instead of their slot, the luminance scaling,
 * and input that must leave the record alone.
 */
#include "core/HDRMetadataParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using KYTSDK::parseHDRMetadata;
using KYTSDK::Graph::HDR::KytHDRMetadata;

struct Primary {
    std::uint16_t x;
    std::uint16_t y;
};

// BT.2020 primaries and D65 in 0.00002 units.
constexpr Primary kRed = {35400, 14600};
constexpr Primary kGreen = {8500, 39850};
constexpr Primary kBlue = {6550, 2300};
constexpr Primary kWhite = {15635, 16450};

// Writes the low byte first: 35400 is 0x8A48, so offset gets 0x48 and offset + 1 gets 0x8A. The
// block must reach at least offset + 1, as nothing checks the range.
void put16(std::vector<std::uint8_t>& block, std::size_t offset, std::uint16_t value)
{
    block[offset] = static_cast<std::uint8_t>(value & 0xFF);
    block[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::vector<std::uint8_t> metadataBlock(const std::array<Primary, 3>& primaries)
{
    std::vector<std::uint8_t> block(KYTSDK::kHDRMetadataBlockSize, 0);
    block[0] = 0x87;  // HDR InfoFrame type
    // A primary takes four bytes: x lands at 6, 10 and 14, y at 8, 12 and 16. The last one ends at
    // byte 17, right before the white point.
    for (std::size_t i = 0; i < primaries.size(); ++i) {
        put16(block, 6 + 4 * i, primaries[i].x);
        put16(block, 8 + 4 * i, primaries[i].y);
    }
    put16(block, 18, kWhite.x);
    put16(block, 20, kWhite.y);
    put16(block, 22, 1000);  // cd/m2
    put16(block, 24, 50);    // 0.0001 cd/m2
    put16(block, 26, 1200);
    put16(block, 28, 400);
    return block;
}

TEST(HDRMetadataParser, SortsThePrimariesWhateverTheirOrder)
{
    std::array<Primary, 3> order = {kBlue, kGreen, kRed};
    // next_permutation() reaches all six orders only when it starts from the sorted one, and both
    // calls must use the same comparison. The x values 6550, 8500 and 35400 differ, so no order is
    // skipped as a duplicate.
    std::sort(order.begin(), order.end(), [](const Primary& a, const Primary& b) { return a.x < b.x; });
    do {
        SCOPED_TRACE(std::to_string(order[0].x) + "," + std::to_string(order[1].x) + "," + std::to_string(order[2].x));
        KytHDRMetadata metadata;
        parseHDRMetadata(metadataBlock(order).data(), metadata);
        EXPECT_EQ(metadata.greenPrimaryX, kGreen.x);
        EXPECT_EQ(metadata.greenPrimaryY, kGreen.y);
        EXPECT_EQ(metadata.bluePrimaryX, kBlue.x);
        EXPECT_EQ(metadata.bluePrimaryY, kBlue.y);
        EXPECT_EQ(metadata.redPrimaryX, kRed.x);
        EXPECT_EQ(metadata.redPrimaryY, kRed.y);
        EXPECT_EQ(metadata.whitePointX, kWhite.x);
        EXPECT_EQ(metadata.whitePointY, kWhite.y);
        // The maximum arrives in whole cd/m2 and is stored in units of 0.0001, so 1000 becomes
        // 10000000. The minimum is already in that unit and stays 50.
        EXPECT_EQ(metadata.maxMasteringLuminance, 10000000U);
        EXPECT_EQ(metadata.minMasteringLuminance, 50U);
        EXPECT_EQ(metadata.maxContentLightLevel, 1200U);
        EXPECT_EQ(metadata.maxFrameLightLevel, 400U);
    } while (std::next_permutation(order.begin(), order.end(),
                                   [](const Primary& a, const Primary& b) { return a.x < b.x; }));
}

TEST(HDRMetadataParser, TiesKeepTheLowerIndex)
{
    const Primary first = {20000, 20000};
    const Primary second = {20000, 20000};
    const Primary low = {1000, 3000};
    KytHDRMetadata metadata;
    // Equal x: red is primary 0. Between primary 1 and 2 the larger y is green.
    parseHDRMetadata(metadataBlock({first, low, second}).data(), metadata);
    EXPECT_EQ(metadata.redPrimaryX, 20000U);
    EXPECT_EQ(metadata.greenPrimaryX, 20000U);
    EXPECT_EQ(metadata.bluePrimaryY, 3000U);
}

TEST(HDRMetadataParser, ABlockWithoutMetadataLeavesTheRecordAsItWas)
{
    std::vector<std::uint8_t> block = metadataBlock({kRed, kGreen, kBlue});
    // Only the type byte is spoiled. The rest still holds valid values, so a parser that ignored
    // the type would overwrite the fields below.
    block[0] = 0;
    KytHDRMetadata metadata;
    // Non-zero marks tell a record left alone from one that was reset to zero.
    metadata.redPrimaryX = 7;
    metadata.maxFrameLightLevel = 9;
    parseHDRMetadata(block.data(), metadata);
    parseHDRMetadata(nullptr, metadata);
    EXPECT_EQ(metadata.redPrimaryX, 7U);
    EXPECT_EQ(metadata.greenPrimaryX, 0U);
    EXPECT_EQ(metadata.maxFrameLightLevel, 9U);
}

}  // namespace
