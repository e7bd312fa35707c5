/*
 * Checks comparisons, defaults and copies of the small value types, with tables for those whose
 * rules have several cases. Frame rates know two kinds of equality: == looks at the fields, while
 * compare() accepts rates that are close enough. Backgrounds compare only the part that their kind
 * uses. The copy tests change or reuse one object after copying and then read the other, which
 * exposes shared storage.
 */
#include "kytsdk/KytBackground.h"
#include "kytsdk/KytColor.h"
#include "kytsdk/KytEDIDDetailedTiming.h"
#include "kytsdk/KytFrameRate.h"
#include "kytsdk/KytImage.h"
#include "kytsdk/KytResolution.h"
#include "kytsdk/KytWindowInfo.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

using KYTSDK::KytBackground;
using KYTSDK::KytColor;
using KYTSDK::KytFrameRate;
using KYTSDK::KytImage;
using KYTSDK::KytImageFormat;
using KYTSDK::KytResolution;
using KYTSDK::Device::Controller::KytEDIDDetailedTiming;
using KYTSDK::Source::KytWindowInfo;

// A trivially copyable type may be copied as raw bytes.
static_assert(std::is_trivially_copyable_v<KytEDIDDetailedTiming>);
// Sixteen bytes leave four for each of the four numbers, so an added member or padding stops the
// build.
static_assert(sizeof(KytEDIDDetailedTiming) == 16);

namespace {

struct FrameRateCase {
    const char* name;
    KytFrameRate a;
    KytFrameRate b;
    bool equal;
    bool less;
    bool greater;
    // Cannot be derived by negating greater: 30/1 against 60/2 is neither less, greater nor equal
    // by fields, so both <= and >= are false. A zero denominator on one side makes all six results
    // false.
    bool lessOrEqual;
    bool greaterOrEqual;
    // 30000/1001 is about 29.97003 and counts as the same rate as 2997/100, whereas 59.94 against
    // 60 does not. Two 0/0 rates are equal by == but not by this measure.
    bool approximatelyEqual;
};

// Columns: ==, <, >, <=, >=, compare.
const std::vector<FrameRateCase> kFrameRateCases = {
    {"59.94 is not 60", {60000, 1001}, {60, 1}, false, true, false, true, false, false},
    {"29.97 two ways", {30000, 1001}, {2997, 100}, false, false, true, false, true, true},
    {"same rate, other fields", {30, 1}, {60, 2}, false, false, false, false, false, true},
    {"identical", {25, 1}, {25, 1}, true, false, false, true, true, true},
    {"64-bit products", {4000000000u, 3}, {4000000000u, 2}, false, true, false, true, false, false},
    {"zero denominator left", {30, 0}, {30, 1}, false, false, false, false, false, false},
    {"zero denominator right", {30, 1}, {60, 0}, false, false, false, false, false, false},
    {"both 0/0", {0, 0}, {0, 0}, true, false, false, true, true, false},
    {"zero rate", {0, 1}, {1, 1}, false, true, false, true, false, false},
};

// The kinds are plain numbers so that a row can also use 2, for which neither colour nor text
// counts.
struct BackgroundCase {
    const char* name;
    std::int32_t kindA;
    KytColor colorA;
    const wchar_t* textA;
    std::int32_t kindB;
    KytColor colorB;
    const wchar_t* textB;
    bool equal;
};

const KytColor kRed(255, 0, 0, 255);
const KytColor kBlue(0, 0, 255, 255);

// Rows that expect equality differ in what their kind ignores: the text for kind 0, the colour for
// kind 1 and both for kind 2.
const std::vector<BackgroundCase> kBackgroundCases = {
    {"colours equal, texts differ", 0, kRed, L"a", 0, kRed, L"b", true},
    {"colours differ", 0, kRed, L"a", 0, kBlue, L"a", false},
    {"alpha differs", 0, kRed, L"", 0, KytColor(255, 0, 0, 0), L"", false},
    {"texts equal, colours differ", 1, kRed, L"wall", 1, kBlue, L"wall", true},
    {"texts differ", 1, kRed, L"wall", 1, kRed, L"floor", false},
    {"kind 2 carries nothing", 2, kRed, L"a", 2, kBlue, L"b", true},
    {"kinds differ", 0, kRed, L"a", 1, kRed, L"a", false},
};

KytBackground background(std::int32_t kind, const KytColor& color, const wchar_t* text)
{
    KytBackground value;
    value.kind = kind;
    value.color = color;
    value.text.setString(text);
    return value;
}

}  // namespace

TEST(KytFrameRate, ComparisonTable)
{
    for (const FrameRateCase& c : kFrameRateCases) {
        // Adds the row's name to a failure message, as the line number alone is the same for all
        // rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        // The row with 4000000000/3 and 4000000000/2 needs wide arithmetic. Cross products are
        // 8000000000 and 12000000000, but cut to 32 bits they become 3705032704 and 3410065408,
        // which would reverse the order.
        EXPECT_EQ(c.a < c.b, c.less);
        EXPECT_EQ(c.a > c.b, c.greater);
        EXPECT_EQ(c.a <= c.b, c.lessOrEqual);
        EXPECT_EQ(c.a >= c.b, c.greaterOrEqual);
        EXPECT_EQ(c.a.compare(c.b), c.approximatelyEqual);
        // Approximate equality must not depend on which rate is asked, so the same result is
        // expected with the sides swapped.
        EXPECT_EQ(c.b.compare(c.a), c.approximatelyEqual);
    }
}

TEST(KytBackground, EqualityTable)
{
    for (const BackgroundCase& c : kBackgroundCases) {
        SCOPED_TRACE(c.name);
        const KytBackground a = background(c.kindA, c.colorA, c.textA);
        const KytBackground b = background(c.kindB, c.colorB, c.textB);
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(b == a, c.equal);
    }
}

TEST(KytBackground, DefaultIsOpaqueBlackColour)
{
    const KytBackground value;
    EXPECT_EQ(value.kind, KytBackground::COLOR);
    // The alpha of 255 matters: a colour with all four parts zero would be transparent and unequal
    // to this one.
    EXPECT_EQ(value.color, KytColor(0, 0, 0, 255));
    EXPECT_TRUE(value.text.isEmpty());
}

TEST(KytBackground, MovingCopiesAndLeavesTheSourceIntact)
{
    KytBackground source = background(KytBackground::TEXT, kRed, L"wall");
    // The type copies even when asked to move, so source and moved both stay usable after the two
    // steps.
    KytBackground moved(std::move(source));
    KytBackground assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned, background(KytBackground::TEXT, kRed, L"wall"));
    // Moving copies, so the source keeps its text.
    EXPECT_STREQ(source.text.getString(), L"wall");
    EXPECT_EQ(source.color, kRed);
}

TEST(KytEDIDDetailedTiming, EqualOnlyWhenAllFourNumbersAre)
{
    const KytEDIDDetailedTiming base({1920, 1080}, {60, 1});
    EXPECT_EQ(base, KytEDIDDetailedTiming({1920, 1080}, {60, 1}));
    EXPECT_NE(base, KytEDIDDetailedTiming({1920, 1081}, {60, 1}));
    EXPECT_NE(base, KytEDIDDetailedTiming({1921, 1080}, {60, 1}));
    // 120/2 is the same rate as 60/1 but still makes the timings unequal, since the fields are
    // compared and not the quotient.
    EXPECT_NE(base, KytEDIDDetailedTiming({1920, 1080}, {120, 2}));
    EXPECT_NE(base, KytEDIDDetailedTiming({1920, 1080}, {60, 2}));
    EXPECT_NE(KytResolution(1920, 1080), KytResolution(1080, 1920));
}

TEST(KytImage, DefaultHasNoBytes)
{
    const KytImage image;
    // Both outputs start with values that an empty image must not report, so the call has to write
    // them.
    KytImageFormat format = KYTSDK::KYT_IMAGE_FORMAT_RGBA;
    std::uint64_t byteCount = 99;
    image.getData(format, byteCount);
    EXPECT_EQ(format, KYTSDK::KYT_IMAGE_FORMAT_UNKNOWN);
    EXPECT_EQ(byteCount, 0u);
    EXPECT_EQ(image.getSize(), KytResolution(0, 0));
}

TEST(KytImage, CopiesAreDeep)
{
    const std::vector<std::uint8_t> pixels = {1, 2, 3, 4, 5, 6};
    KytImage image;
    // 2 x 1 pixels of three bytes need exactly the six bytes in pixels.
    image.setImage(KYTSDK::KYT_IMAGE_FORMAT_RGB, {2, 1}, pixels.data(), pixels.size());
    KytImage copy(image);
    KytImage assigned;
    assigned = image;
    const std::uint8_t other[] = {9};
    // Replaces format, size and bytes of the original after both copies were made. A copy that
    // shared the data would now show a single byte.
    image.setImage(KYTSDK::KYT_IMAGE_FORMAT_GRAY8, {1, 1}, other, 1);

    for (const KytImage* kept : {&copy, &assigned}) {
        KytImageFormat format{};
        std::uint64_t byteCount = 0;
        const std::uint8_t* data = kept->getData(format, byteCount);
        EXPECT_EQ(format, KYTSDK::KYT_IMAGE_FORMAT_RGB);
        EXPECT_EQ(kept->getSize(), KytResolution(2, 1));
        // Must hold before the next line, which reads byteCount bytes from data.
        ASSERT_EQ(byteCount, pixels.size());
        EXPECT_EQ(std::vector<std::uint8_t>(data, data + byteCount), pixels);
    }
}

TEST(KytWindowInfo, CopiesAndMovesCopyAllFields)
{
    KytWindowInfo source;
    source.handle = 0x1234;
    source.title.setString(L"Preview");
    source.className.setString(L"Qt6Window");
    source.processId = 42;

    KytWindowInfo moved(std::move(source));
    // Copies from the object that was itself created by a move, then changes only the new title.
    // The title in moved must stay "Preview", which shows that the two do not share text.
    KytWindowInfo copy(moved);
    copy.title.setString(L"Changed");

    EXPECT_EQ(moved.handle, 0x1234u);
    EXPECT_STREQ(moved.title.getString(), L"Preview");
    EXPECT_STREQ(moved.className.getString(), L"Qt6Window");
    EXPECT_EQ(moved.processId, 42u);
    // Moving copies, so the source keeps its texts.
    EXPECT_STREQ(source.title.getString(), L"Preview");
}

TEST(KytWindowInfo, DefaultIsZeroWithEmptyTexts)
{
    const KytWindowInfo info;
    EXPECT_EQ(info.handle, 0u);
    EXPECT_EQ(info.processId, 0u);
    EXPECT_TRUE(info.title.isEmpty());
    EXPECT_TRUE(info.className.isEmpty());
}
