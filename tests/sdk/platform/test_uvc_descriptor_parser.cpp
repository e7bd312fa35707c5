/*
 * Feeds hand-built USB descriptor blobs to the parser and checks which UVC extension units it
 * reports. A blob is a chain of descriptors in order, and a unit belongs to the interface
 * descriptor that precedes it, so the order of the builder calls matters. The tests cover normal
 * and composite devices, interfaces of other kinds, damaged lengths and oversized selector
 * bitmaps.
 */
#include "platform/linux/UvcDescriptorParser.h"

#include "UvcDescriptorBlob.h"

#include <gtest/gtest.h>

using KYTSDK::Platform::UvcDescriptorParser;
using KYTSDK::Platform::UvcExtensionUnit;

TEST(UvcDescriptorParser, FindsEveryExtensionUnitOfTheVideoControlInterface)
{
    UvcDescriptorBlob blob;
    blob.videoControlInterface(0)
        .extensionUnit(4, otherVendorGuid(), {1, 2})
        .extensionUnit(6, captureBoxGuid(), {10, 11, 12, 13})
        .videoStreamingInterface(1);

    const std::vector<UvcExtensionUnit> units = UvcDescriptorParser::extensionUnits(blob.bytes());

    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].unitId, 4);
    EXPECT_EQ(units[0].guid, otherVendorGuid());
    EXPECT_EQ(units[1].unitId, 6);
    EXPECT_EQ(units[1].guid, captureBoxGuid());
    EXPECT_EQ(units[1].numControls, 4);
    // Selectors come out of a bitmap whose lowest bit stands for selector 1, so 10 to 13 are bits
    // 9 to 12, all in the second byte.
    EXPECT_EQ(units[1].selectors, (std::vector<std::uint8_t>{10, 11, 12, 13}));
    EXPECT_EQ(units[1].interfaceNumber, 0);
}

TEST(UvcDescriptorParser, KeepsEachUnitsInterfaceOnACompositeDevice)
{
    UvcDescriptorBlob blob;
    blob.videoControlInterface(0)
        .extensionUnit(3, captureBoxGuid(), {1})
        .videoStreamingInterface(1)
        .videoControlInterface(2)
        .extensionUnit(3, captureBoxGuid(), {1});

    const auto units = UvcDescriptorParser::extensionUnits(blob.bytes());

    // Unit id and GUID are the same on both interfaces, so neither may be used to drop duplicates;
    // the interface number is what tells the two apart.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].interfaceNumber, 0);
    EXPECT_EQ(units[1].interfaceNumber, 2);
}

TEST(UvcDescriptorParser, IgnoresClassDescriptorsOutsideVideoControl)
{
    UvcDescriptorBlob blob;
    // The unit's bytes are well formed, but they follow an interface that is not video control,
    // where the same descriptor type can mean something else.
    blob.otherInterface(0).extensionUnit(5, captureBoxGuid(), {1}).videoStreamingInterface(1);

    EXPECT_TRUE(UvcDescriptorParser::extensionUnits(blob.bytes()).empty());
}

TEST(UvcDescriptorParser, StopsAtACorruptDescriptorWithoutReadingPastTheBlob)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> tail;
    };
    // The first byte of each tail is the descriptor's stated length. A length of 0 would never
    // move the parser on, and 60 reaches past the 4 bytes present. A length of 10 has no room for
    // a 16-byte GUID. The last row really has 24 bytes, but its pin count of 200 would place the
    // fields after the pins far beyond them.
    const Case cases[] = {
        {"zero length", {0, 0x24, 0x06}},
        {"length beyond the blob", {60, 0x24, 0x06, 9}},
        {"extension unit too short for its GUID", {10, 0x24, 0x06, 9, 1, 2, 3, 4, 5, 6}},
        {"pin count beyond the descriptor", {24, 0x24, 0x06, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             1, 200, 0, 0}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        UvcDescriptorBlob blob;
        blob.videoControlInterface(0).extensionUnit(4, captureBoxGuid(), {1}).raw(testCase.tail);

        const auto units = UvcDescriptorParser::extensionUnits(blob.bytes());

        // The intact unit before the damage is kept, and nothing from the tail is added.
        ASSERT_EQ(units.size(), 1u);
        EXPECT_EQ(units[0].unitId, 4);
    }
}

TEST(UvcDescriptorParser, TakesNoBitPastSelector255ForASelector)
{
    // A selector travels in one byte of UVCIOC_CTRL_QUERY: 255 is the last one a bitmap can name.
    std::vector<std::uint8_t> everySelector(255);
    for (std::size_t index = 0; index < everySelector.size(); ++index)
        everySelector[index] = static_cast<std::uint8_t>(index + 1);
    // 32 bytes hold 256 bits, one more than there are selectors; 65 bytes hold 520. With all bits
    // set, bit 255 would name selector 256, which cut to one byte becomes 0, and the bits after it
    // would repeat earlier selectors.
    for (const std::size_t bitmapSize : {32u, 65u}) {
        SCOPED_TRACE(bitmapSize);
        UvcDescriptorBlob blob;
        blob.videoControlInterface(0).extensionUnitWithBitmap(6, captureBoxGuid(), 255,
                                                              std::vector<std::uint8_t>(bitmapSize, 0xFF));

        const auto units = UvcDescriptorParser::extensionUnits(blob.bytes());

        ASSERT_EQ(units.size(), 1u);
        // The exact list 1 to 255 rules out a 0 at the end and any repeats.
        EXPECT_EQ(units[0].selectors, everySelector);
    }
}
