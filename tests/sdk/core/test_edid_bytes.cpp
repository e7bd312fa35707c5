#include "EdidDecode.h"
#include "EdidImageBuilder.h"
#include "GuardedBuffer.h"

#include "core/EDIDBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace KYTSDK;

constexpr KytResult kNoDescriptor = -1;
constexpr KytResult kBadArgument = -10;
constexpr KytResult kBadImage = -41;
constexpr std::size_t kUnset = 9999;

const Bytes k1080p60 = EdidImageBuilder::detailedTiming(14850, 1920, 280, 1080, 45);
// 1920x1080 at 60 Hz as a DisplayID Type I timing: every value stored minus one.
const Bytes kDisplayId1080p60 = EdidImageBuilder::hex("013A0004 7F071701 57802B00 37042C00 03800400");

Bytes imageWithChecksums(EdidImageBuilder builder)
{
    Bytes image = builder.build();
    if (image.size() > 256) {
        EXPECT_EQ(setDisplayIdChecksum(image.data(), image.size()), 0);
    }
    EXPECT_EQ(fixEDIDChecksums(image.data(), image.size()), 0);
    return image;
}

void expectEdidDecodeAccepts(const Bytes& image)
{
    const EdidDecode decoded = EdidDecode::check(image);
    EXPECT_TRUE(decoded.checksumsValid()) << decoded.output();
}

// --- checksums -------------------------------------------------------------------

TEST(EDIDChecksums, BlockChecksumMakesTheBytesSumToZero)
{
    const Bytes bytes = {1, 2, 3, 250, 0xFF};
    EXPECT_EQ(edidBlockChecksum(bytes.data(), 3), 250);
    EXPECT_EQ(edidBlockChecksum(bytes.data(), 4), 0);
    EXPECT_EQ(edidBlockChecksum(bytes.data(), 5), 1);
    EXPECT_EQ(edidBlockChecksum(bytes.data(), 0), 0);
}

TEST(EDIDChecksums, FixWritesOnlyTheLastByteOfEveryBlock)
{
    const Bytes twoBlocks = EdidImageBuilder().ctaDescriptor(k1080p60).build();
    Bytes oneBlock(twoBlocks.begin(), twoBlocks.begin() + 128);
    oneBlock[126] = 0;  // no extension
    const Bytes threeBlocks = EdidImageBuilder().ctaDescriptor(k1080p60).displayIdTiming(kDisplayId1080p60).build();
    for (Bytes original : {oneBlock, twoBlocks, threeBlocks}) {
        SCOPED_TRACE(original.size());
        if (original.size() > 256) {
            ASSERT_EQ(setDisplayIdChecksum(original.data(), original.size()), 0);
        }
        for (std::size_t block = 127; block < original.size(); block += 128) {
            original[block] = 0x5A;
        }
        GuardedBuffer image(original);
        EXPECT_EQ(verifyEDIDChecksums(image.data(), image.size()), kBadImage);
        EXPECT_EQ(fixEDIDChecksums(image.data(), image.size()), 0);
        EXPECT_EQ(verifyEDIDChecksums(image.data(), image.size()), 0);
        const Bytes fixed = image.contents();
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            if (i % 128 != 127) {
                ASSERT_EQ(fixed[i], original[i]) << "byte " << i;
            }
        }
        expectEdidDecodeAccepts(fixed);
    }
}

TEST(EDIDChecksums, AnyChangedByteOfTheExtensionBlockIsCaught)
{
    const Bytes good = imageWithChecksums(EdidImageBuilder().ctaDescriptor(k1080p60));
    for (std::size_t i = 128; i < 256; ++i) {
        Bytes image = good;
        image[i] = static_cast<std::uint8_t>(image[i] + 1);
        ASSERT_EQ(verifyEDIDChecksums(image.data(), image.size()), kBadImage) << "byte " << i;
    }
    Bytes broken = good;
    broken[200] ^= 0x01;
    EXPECT_FALSE(EdidDecode::check(broken).checksumsValid());
}

TEST(EDIDChecksums, OnlyWholeBlocksAreTouched)
{
    const Bytes good = imageWithChecksums(EdidImageBuilder());
    EXPECT_EQ(verifyEDIDChecksums(good.data(), 200), kBadImage);
    EXPECT_EQ(verifyEDIDChecksums(good.data(), 0), 0);
    EXPECT_EQ(verifyEDIDChecksums(nullptr, 128), kBadImage);

    Bytes partial(good.begin(), good.begin() + 200);
    partial[127] = 0;
    GuardedBuffer image(partial);
    EXPECT_EQ(fixEDIDChecksums(image.data(), image.size()), 0);
    EXPECT_EQ(image.contents()[127], good[127]);
    EXPECT_EQ(fixEDIDChecksums(nullptr, 256), 0);
}

// --- descriptor offsets ----------------------------------------------------------

TEST(DetailedTimingOffset, BaseBlockDescriptorsNeedABaseBlock)
{
    const Bytes built = imageWithChecksums(EdidImageBuilder());
    expectEdidDecodeAccepts(built);
    GuardedBuffer image(built);
    std::size_t offset = kUnset;
    EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), 0, offset), 0);
    EXPECT_EQ(offset, 54U);
    EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), 1, offset), 0);
    EXPECT_EQ(offset, 72U);
    offset = kUnset;
    EXPECT_EQ(getDetailedTimingOffset(image.data(), 127, 0, offset), kNoDescriptor);
    EXPECT_EQ(getDetailedTimingOffset(nullptr, 256, 1, offset), kNoDescriptor);
    EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), 5, offset), kNoDescriptor);
    EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), -1, offset), kNoDescriptor);
    EXPECT_EQ(offset, kUnset);
}

TEST(DetailedTimingOffset, CtaTimingsSkipEmptyDescriptors)
{
    // A clock of 0x2800 has a zero low byte and still is a timing.
    const Bytes lowByteZero = EdidImageBuilder::detailedTiming(0x2800, 1280, 160, 720, 30);
    const Bytes empty(18, 0);
    const Bytes built = imageWithChecksums(EdidImageBuilder()
                                               .ctaDataBlock({0x42, 0x10, 0x04})
                                               .ctaDescriptor(k1080p60)
                                               .ctaDescriptor(empty)
                                               .ctaDescriptor(lowByteZero)
                                               .ctaDescriptor(k1080p60)
                                               .ctaDescriptor(lowByteZero));
    expectEdidDecodeAccepts(built);
    GuardedBuffer image(built);
    const std::size_t first = 128 + 7;
    const std::size_t expected[] = {first, first + 36, first + 54};
    for (std::int32_t index = 2; index <= 4; ++index) {
        std::size_t offset = kUnset;
        EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), index, offset), 0) << index;
        EXPECT_EQ(offset, expected[index - 2]) << index;
    }
}

TEST(DetailedTimingOffset, TooFewCtaTimingsGiveNoDescriptor)
{
    const Bytes built = imageWithChecksums(EdidImageBuilder().ctaDescriptor(k1080p60));
    expectEdidDecodeAccepts(built);
    GuardedBuffer image(built);
    std::size_t offset = kUnset;
    EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), 2, offset), 0);
    offset = kUnset;
    EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), 3, offset), kNoDescriptor);
    EXPECT_EQ(offset, kUnset);
}

struct MalformedCta {
    const char* name;
    std::size_t size;
    std::size_t byte;
    std::uint8_t value;
};

// Each image is exactly `size` bytes and ends at a guard page.
const MalformedCta kMalformedCta[] = {
    {"image without a whole extension block", 255, 130, 4},
    {"base block only", 128, 0, 0},
    {"extension is not CTA", 256, 128, 0x70},
    {"no descriptors (offset 0)", 256, 130, 0},
    {"offset inside the CTA header", 256, 130, 3},
    {"offset at the checksum byte", 256, 130, 127},
    {"descriptor would run past byte 254", 256, 130, 112},
    {"offset beyond the block", 256, 130, 0xFF},
};

TEST(DetailedTimingOffset, MalformedCtaBlocksGiveNoDescriptorAndStayInside)
{
    Bytes full = EdidImageBuilder().ctaDescriptor(k1080p60).build();
    // A timing-like pattern everywhere a wrong scan might land.
    for (std::size_t i = 132; i < 256; ++i) {
        full[i] = 0x11;
    }
    for (const MalformedCta& entry : kMalformedCta) {
        SCOPED_TRACE(entry.name);
        Bytes bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(entry.size));
        if (entry.byte < bytes.size()) {
            bytes[entry.byte] = entry.value;
        }
        GuardedBuffer image(bytes);
        for (std::int32_t index = 2; index <= 4; ++index) {
            std::size_t offset = kUnset;
            EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), index, offset), kNoDescriptor) << index;
            EXPECT_EQ(offset, kUnset);
        }
    }
}

TEST(DetailedTimingOffset, ScanStaysInsideTheCtaBlockOfALargerImage)
{
    // No CTA timings; block 2 holds DisplayID timings that must not be taken for them.
    Bytes built = imageWithChecksums(EdidImageBuilder()
                                         .displayIdTiming(kDisplayId1080p60)
                                         .displayIdTiming(kDisplayId1080p60));
    expectEdidDecodeAccepts(built);
    GuardedBuffer image(built);
    std::size_t offset = kUnset;
    EXPECT_EQ(getDetailedTimingOffset(image.data(), image.size(), 2, offset), kNoDescriptor);

    // The last descriptor that fits before the checksum byte is still found.
    Bytes last = EdidImageBuilder().build();
    last[130] = 255 - 128 - 18;
    std::copy(k1080p60.begin(), k1080p60.end(), last.begin() + 255 - 18);
    ASSERT_EQ(fixEDIDChecksums(last.data(), last.size()), 0);
    expectEdidDecodeAccepts(last);
    EXPECT_EQ(getDetailedTimingOffset(last.data(), last.size(), 2, offset), 0);
    EXPECT_EQ(offset, 237U);
}

TEST(DisplayIdTimingOffset, IndexMustBeInsideTheTypeIDataBlock)
{
    const Bytes bytes = imageWithChecksums(
        EdidImageBuilder().displayIdTiming(kDisplayId1080p60).displayIdTiming(kDisplayId1080p60));
    ASSERT_EQ(bytes[263], 40);
    const EdidDecode decoded = EdidDecode::check(bytes);
    EXPECT_TRUE(decoded.checksumsValid()) << decoded.output();
    EXPECT_EQ(decoded.timings().size(), 3U);
    GuardedBuffer image(bytes);
    std::size_t offset = kUnset;
    EXPECT_EQ(getDisplayIdTimingOffset(image.data(), image.size(), 0, offset), 0);
    EXPECT_EQ(offset, 264U);
    EXPECT_EQ(getDisplayIdTimingOffset(image.data(), image.size(), 1, offset), 0);
    EXPECT_EQ(offset, 284U);
    offset = kUnset;
    EXPECT_EQ(getDisplayIdTimingOffset(image.data(), image.size(), 2, offset), kBadArgument);
    EXPECT_EQ(getDisplayIdTimingOffset(image.data(), image.size(), -1, offset), kBadArgument);
    EXPECT_EQ(getDisplayIdTimingOffset(image.data(), 383, 0, offset), kBadArgument);
    EXPECT_EQ(getDisplayIdTimingOffset(nullptr, 384, 0, offset), kBadArgument);
    EXPECT_EQ(offset, kUnset);
}

TEST(DisplayIdTimingOffset, WrongTagOrOverlongPayloadIsRefused)
{
    Bytes bytes = EdidImageBuilder().displayIdTiming(kDisplayId1080p60).build();
    std::size_t offset = kUnset;
    bytes[261] = 0x22;
    EXPECT_EQ(getDisplayIdTimingOffset(bytes.data(), bytes.size(), 0, offset), kBadArgument);
    bytes[261] = 3;
    // A payload length of 255 claims 12 timings; only those ending before the section
    // checksum at 382 exist.
    bytes[263] = 255;
    GuardedBuffer image(bytes);
    EXPECT_EQ(getDisplayIdTimingOffset(image.data(), image.size(), 4, offset), 0);
    EXPECT_EQ(offset, 344U);
    offset = kUnset;
    EXPECT_EQ(getDisplayIdTimingOffset(image.data(), image.size(), 5, offset), kBadArgument);
    EXPECT_EQ(getDisplayIdTimingOffset(image.data(), image.size(), 11, offset), kBadArgument);
    EXPECT_EQ(offset, kUnset);
}

// --- DisplayID section checksum ----------------------------------------------------

TEST(DisplayIdChecksum, CoversHeaderDataBlockAndPayload)
{
    Bytes bytes = EdidImageBuilder().displayIdTiming(kDisplayId1080p60).build();
    GuardedBuffer image(bytes);
    ASSERT_EQ(setDisplayIdChecksum(image.data(), image.size()), 0);
    Bytes written = image.contents();
    unsigned sum = 0;
    for (std::size_t i = 257; i < 257 + 7 + 20; ++i) {
        sum += written[i];
    }
    EXPECT_EQ((sum + written[382]) % 256, 0U);
    ASSERT_EQ(fixEDIDChecksums(written.data(), written.size()), 0);
    const EdidDecode decoded = EdidDecode::check(written);
    EXPECT_TRUE(decoded.checksumsValid()) << decoded.output();
}

// The payload's last byte counts and the byte after it does not: a timing ending in 0x5A,
// followed by a stray byte inside the section.
TEST(DisplayIdChecksum, EndsWithTheLastPayloadByte)
{
    Bytes timing = kDisplayId1080p60;
    timing.back() = 0x5A;
    Bytes bytes = EdidImageBuilder().displayIdTiming(timing).build();
    ASSERT_EQ(bytes[283], 0x5A);
    bytes[284] = 0x33;
    GuardedBuffer image(bytes);
    ASSERT_EQ(setDisplayIdChecksum(image.data(), image.size()), 0);
    const Bytes written = image.contents();
    unsigned sum = 0;
    for (std::size_t i = 257; i <= 283; ++i) {
        sum += written[i];
    }
    EXPECT_EQ((sum + written[382]) % 256, 0U);
}

TEST(DisplayIdChecksum, LongestPayloadEndsJustBeforeTheChecksum)
{
    Bytes bytes = EdidImageBuilder().displayIdTiming(kDisplayId1080p60).build();
    bytes[263] = 118;
    GuardedBuffer image(bytes);
    EXPECT_EQ(setDisplayIdChecksum(image.data(), image.size()), 0);
}

TEST(DisplayIdChecksum, RefusesImagesItCannotChecksum)
{
    Bytes bytes = EdidImageBuilder().displayIdTiming(kDisplayId1080p60).build();
    bytes[263] = 119;
    GuardedBuffer image(bytes);
    EXPECT_EQ(setDisplayIdChecksum(image.data(), image.size()), kBadArgument);
    EXPECT_EQ(image.contents(), bytes);
    bytes[263] = 20;
    EXPECT_EQ(setDisplayIdChecksum(bytes.data(), 383), kBadArgument);
    EXPECT_EQ(bytes[382], 0);
    EXPECT_EQ(setDisplayIdChecksum(nullptr, 384), kBadArgument);
}

// --- FreeSync ------------------------------------------------------------------------

const Bytes kFreeSync120 = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x78, 0x00};

TEST(FreeSyncDataBlock, FoundInACtaBlock)
{
    for (const std::uint8_t maximum : {std::uint8_t{0x78}, std::uint8_t{0xF0}}) {
        Bytes block = kFreeSync120;
        block[7] = maximum;
        const Bytes image = imageWithChecksums(EdidImageBuilder().ctaDataBlock(block).ctaDescriptor(k1080p60));
        EXPECT_TRUE(hasFreeSyncDataBlock(image.data(), image.size())) << int(maximum);
        const EdidDecode decoded = EdidDecode::check(image);
        EXPECT_TRUE(decoded.checksumsValid());
        EXPECT_NE(decoded.output().find("Vendor-Specific Data Block (AMD)"), std::string::npos) << decoded.output();
    }
    const Bytes plain = imageWithChecksums(EdidImageBuilder().ctaDescriptor(k1080p60));
    EXPECT_FALSE(hasFreeSyncDataBlock(plain.data(), plain.size()));
}

TEST(FreeSyncDataBlock, MustBeWholeAndExact)
{
    GuardedBuffer exact(kFreeSync120);
    EXPECT_TRUE(hasFreeSyncDataBlock(exact.data(), exact.size()));

    Bytes atEnd(20, 0xEE);
    std::copy(kFreeSync120.begin(), kFreeSync120.end(), atEnd.end() - 9);
    GuardedBuffer last(atEnd);
    EXPECT_TRUE(hasFreeSyncDataBlock(last.data(), last.size()));

    GuardedBuffer truncated(Bytes(kFreeSync120.begin(), kFreeSync120.end() - 1));
    EXPECT_FALSE(hasFreeSyncDataBlock(truncated.data(), truncated.size()));

    Bytes otherMaximum = kFreeSync120;
    otherMaximum[7] = 0x90;
    EXPECT_FALSE(hasFreeSyncDataBlock(otherMaximum.data(), otherMaximum.size()));
    Bytes nonZeroTail = kFreeSync120;
    nonZeroTail[8] = 0x01;
    EXPECT_FALSE(hasFreeSyncDataBlock(nonZeroTail.data(), nonZeroTail.size()));
    EXPECT_FALSE(hasFreeSyncDataBlock(nullptr, 256));
}

// --- detailed timing decoding ----------------------------------------------------------

struct TimingCase {
    const char* name;
    std::uint32_t pixelClock;  // 10 kHz
    std::uint32_t width;
    std::uint32_t horizontalBlanking;
    std::uint32_t height;
    std::uint32_t verticalBlanking;
    std::uint32_t refresh;
};

const TimingCase kTimingCases[] = {
    {"1080p 148.5 MHz is 60 Hz", 14850, 1920, 280, 1080, 45, 60},
    {"1080p 148.35 MHz (59.94 Hz) is 59", 14835, 1920, 280, 1080, 45, 59},
    {"1080p at 59.96 Hz is 59", 14840, 1920, 280, 1080, 45, 59},
    {"1440p at 59.96 Hz is 60", 24154, 2560, 160, 1440, 41, 60},
    {"1440p at 59.94 Hz is 59", 24146, 2560, 160, 1440, 41, 59},
    {"1080p at 120 Hz", 29700, 1920, 280, 1080, 45, 120},
    {"4095 wide, 12-bit sizes", 59400, 4095, 300, 2160, 90, 60},
};

TEST(DetailedTiming, DecodesSizeAndWholeRefresh)
{
    for (const TimingCase& entry : kTimingCases) {
        SCOPED_TRACE(entry.name);
        const Bytes descriptor = EdidImageBuilder::detailedTiming(entry.pixelClock, entry.width,
                                                                  entry.horizontalBlanking, entry.height,
                                                                  entry.verticalBlanking);
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t refresh = 0;
        ASSERT_EQ(parseDetailedTiming(descriptor.data(), width, height, refresh), 0);
        EXPECT_EQ(width, entry.width);
        EXPECT_EQ(height, entry.height);
        EXPECT_EQ(refresh, entry.refresh);

        const EdidDecode decoded = EdidDecode::check(imageWithChecksums(EdidImageBuilder().ctaDescriptor(descriptor)));
        ASSERT_EQ(decoded.timings().size(), 2U) << decoded.output();
        const EdidDecode::Timing timing = decoded.timings()[1];
        EXPECT_EQ(timing.width, entry.width);
        EXPECT_EQ(timing.height, entry.height);
        EXPECT_LT(std::abs(timing.refreshHz - entry.refresh), 1.0);
    }
}

TEST(DetailedTiming, RefusesNullEmptyAndZeroTotals)
{
    const Bytes noHorizontalTotal = EdidImageBuilder::detailedTiming(14850, 0, 0, 1080, 45);
    const Bytes noVerticalTotal = EdidImageBuilder::detailedTiming(14850, 1920, 280, 0, 0);
    const Bytes empty = EdidImageBuilder::detailedTiming(0, 1920, 280, 1080, 45);
    for (const Bytes* descriptor : {&noHorizontalTotal, &noVerticalTotal, &empty}) {
        std::uint32_t width = 7;
        std::uint32_t height = 7;
        std::uint32_t refresh = 7;
        EXPECT_EQ(parseDetailedTiming(descriptor->data(), width, height, refresh), kBadArgument);
        EXPECT_EQ(width + height + refresh, 21U);
    }
    std::uint32_t unused = 0;
    EXPECT_EQ(parseDetailedTiming(nullptr, unused, unused, unused), kBadArgument);
}

// --- DisplayID timings ------------------------------------------------------------------

TEST(DisplayIdTiming, DecodesSizeRefreshAndPreferredBit)
{
    GuardedBuffer timing(kDisplayId1080p60);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refresh = 0;
    bool preferred = true;
    ASSERT_EQ(parseDisplayIdTiming(timing.data(), width, height, refresh, preferred), 0);
    EXPECT_EQ(width, 1920U);
    EXPECT_EQ(height, 1080U);
    EXPECT_EQ(refresh, 60U);
    EXPECT_FALSE(preferred);

    ASSERT_EQ(setDisplayIdPreferredFlag(timing.data()), 0);
    EXPECT_EQ(timing.data()[3], 0x84);
    ASSERT_EQ(parseDisplayIdTiming(timing.data(), width, height, refresh, preferred), 0);
    EXPECT_TRUE(preferred);
    ASSERT_EQ(clearDisplayIdPreferredFlag(timing.data()), 0);
    EXPECT_EQ(timing.contents(), kDisplayId1080p60);
}

TEST(DisplayIdTiming, RefusesNullEmptyZeroTotalsAndImpossibleRates)
{
    Bytes empty = kDisplayId1080p60;
    empty[0] = empty[1] = empty[2] = 0;
    Bytes zeroHorizontal = kDisplayId1080p60;
    zeroHorizontal[4] = zeroHorizontal[5] = zeroHorizontal[6] = zeroHorizontal[7] = 0;
    Bytes zeroVertical = kDisplayId1080p60;
    zeroVertical[12] = zeroVertical[13] = zeroVertical[14] = zeroVertical[15] = 0;
    // The largest clock over stored totals of 1 x 1 is far beyond any 32-bit rate.
    Bytes impossible(20, 0);
    impossible[0] = impossible[1] = impossible[2] = 0xFF;
    impossible[4] = 1;
    impossible[12] = 1;
    for (const Bytes* bytes : {&empty, &zeroHorizontal, &zeroVertical, &impossible}) {
        std::uint32_t width = 7;
        std::uint32_t height = 7;
        std::uint32_t refresh = 7;
        bool preferred = true;
        EXPECT_EQ(parseDisplayIdTiming(bytes->data(), width, height, refresh, preferred), kBadArgument);
        EXPECT_EQ(width + height + refresh, 21U);
        EXPECT_TRUE(preferred);
    }
    std::uint32_t unused = 0;
    bool flag = false;
    EXPECT_EQ(parseDisplayIdTiming(nullptr, unused, unused, unused, flag), kBadArgument);
    EXPECT_EQ(setDisplayIdPreferredFlag(empty.data()), kBadArgument);
    EXPECT_EQ(clearDisplayIdPreferredFlag(nullptr), kBadArgument);
    EXPECT_EQ(empty[3], kDisplayId1080p60[3]);
}

}  // namespace
