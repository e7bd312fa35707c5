/*
 * Pins down KytList as a value container with checked access, stable order and copies that share
 * nothing with their source. The fixture fills a list with three different timings, so a lost,
 * repeated or reordered element shows up in expectUnchanged(). Later tests store records that
 * contain strings and further lists, where a shallow copy would let a change in one list reach
 * another. Calls beyond the end go through expectRangeError(), which fixes the exception type and
 * its text.
 */
#include "kytsdk/KytAudioSourceDevice.h"
#include "kytsdk/KytEDIDDetailedTiming.h"
#include "kytsdk/KytList.h"
#include "kytsdk/KytString.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using KYTSDK::KytFrameRate;
using KYTSDK::KytList;
using KYTSDK::KytString;
using KYTSDK::Device::KytAudioDeviceCapability;
using KYTSDK::Device::KytAudioSourceDevice;
using KYTSDK::Device::KytVideoDeviceCapability;
using KYTSDK::Device::KytVideoDeviceFrameRate;
using KYTSDK::Device::KytVideoSourceDevice;
using KYTSDK::Device::Controller::KytEDIDDetailedTiming;

namespace {

KytEDIDDetailedTiming timing(std::int32_t width, std::int32_t height, std::uint32_t rate)
{
    return KytEDIDDetailedTiming({width, height}, {rate, 1});
}

// Three timings in a known order.
class KytListOfTimings : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.pushBack(first);
        list.pushBack(second);
        list.pushBack(third);
    }

    // The size comes first and ends the helper on a mismatch, because at() would throw on a list
    // that has become shorter.
    void expectUnchanged() const
    {
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list.at(0), first);
        EXPECT_EQ(list.at(1), second);
        EXPECT_EQ(list.at(2), third);
    }

    // The fixture is built anew for each test, so erasing or clearing in one test does not affect
    // the next.
    const KytEDIDDetailedTiming first = timing(1920, 1080, 60);
    const KytEDIDDetailedTiming second = timing(2560, 1440, 144);
    const KytEDIDDetailedTiming third = timing(3840, 2160, 30);
    KytList<KytEDIDDetailedTiming> list;
};

// Accepts only std::out_of_range. Another exception type leaves the helper and is reported by the
// test framework as a failure, and a call that returns normally ends in FAIL().
template <typename Call>
void expectRangeError(Call call)
{
    try {
        call();
        FAIL() << "no error raised";
    } catch (const std::out_of_range& error) {
        // The exact text is part of the contract, so a different bounds check with its own message
        // would fail here.
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
}

// Three levels deep: a device with a string, a capability in its list and a frame rate range of
// 30/1 to 60/1 in that. Copy tests can then change each level separately.
KytVideoSourceDevice videoSource(const char* id)
{
    KytVideoSourceDevice device;
    device.id.setString(id);
    KytVideoDeviceCapability capability;
    capability.width = 1920;
    capability.height = 1080;
    capability.frameRates.pushBack({KytFrameRate(30, 1), KytFrameRate(60, 1)});
    device.capabilities.pushBack(capability);
    return device;
}

}  // namespace

TEST(KytList, NewListIsEmptyAndRefusesIndexZero)
{
    KytList<int> list;
    // The const reference selects the const overload of at(), which needs its own bounds check.
    const KytList<int>& constList = list;
    EXPECT_EQ(list.size(), 0u);
    expectRangeError([&] { list.at(0); });
    expectRangeError([&] { constList.at(0); });
    expectRangeError([&] { list.erase(0); });
}

TEST_F(KytListOfTimings, IndexAtSizeIsRefusedAndTheListStaysAsItWas)
{
    const KytList<KytEDIDDetailedTiming>& constList = list;
    // With three elements the last valid index is 2, so 3 is the first that must be refused.
    expectRangeError([&] { list.at(3); });
    expectRangeError([&] { constList.at(3); });
    expectRangeError([&] { list.erase(3); });
    // The largest index catches a check that adds one first: UINT64_MAX + 1 wraps to 0 and would
    // pass as being within the size.
    expectRangeError([&] { list.erase(UINT64_MAX); });
    expectUnchanged();
}

TEST_F(KytListOfTimings, EraseKeepsTheOrderOfTheRest)
{
    // The elements behind the gap move down, so third is now at index 1. That is why the second
    // erase uses 1 and removes the last element.
    list.erase(0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(0), second);
    EXPECT_EQ(list.at(1), third);

    list.erase(1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0), second);
}

TEST_F(KytListOfTimings, SelfAssignmentKeepsTheElements)
{
    // An assignment that emptied the target before copying would also empty its source here.
    const KytList<KytEDIDDetailedTiming>& alias = list;
    list = alias;
    expectUnchanged();
}

TEST_F(KytListOfTimings, ClearThenPushBack)
{
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    list.pushBack(third);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0), third);
}

TEST_F(KytListOfTimings, AtGivesAReferenceIntoTheList)
{
    // Writing through at() must change the stored element and not a temporary copy: the rate goes
    // from 144 to 120 while the neighbour stays as it was.
    list.at(1).frameRate = KytFrameRate(120, 1);
    EXPECT_EQ(list.at(1), timing(2560, 1440, 120));
    EXPECT_EQ(list.at(0), first);
}

TEST(KytList, GrowsPastManyAppendsInOrder)
{
    KytList<int> list;
    // Enough appends to expose a growth step that drops or reorders elements already stored.
    for (int value = 0; value < 1000; ++value) {
        list.pushBack(value);
    }
    ASSERT_EQ(list.size(), 1000u);
    for (int value = 0; value < 1000; ++value) {
        // ASSERT ends the test at the first wrong value instead of reporting up to a thousand of
        // them.
        ASSERT_EQ(list.at(static_cast<std::uint64_t>(value)), value);
    }
}

TEST(KytList, StringElementsAreCopiedDeeply)
{
    KytList<KytString> list;
    KytString text;
    text.setString("first");
    list.pushBack(text);
    // The list must have taken its own copy in pushBack(), so this change may not reach the
    // element.
    text.setString("changed");

    KytList<KytString> copy(list);
    copy.at(0).setString("copy");
    KytList<KytString> assigned;
    assigned = list;
    // By now copy and list each have their own edit, while assigned was never touched. It must
    // still read "first", which fails if it shares text with either of the others.
    list.at(0).setString("source");

    EXPECT_STREQ(copy.at(0).getString(), "copy");
    EXPECT_STREQ(assigned.at(0).getString(), "first");
    EXPECT_STREQ(list.at(0).getString(), "source");
}

TEST(KytList, AssignmentReplacesTheContents)
{
    KytList<int> target;
    // The target starts longer than the source, two elements against one, so an assignment that
    // only overwrote the front would leave the 8 behind.
    target.pushBack(7);
    target.pushBack(8);
    KytList<int> source;
    source.pushBack(1);
    target = source;
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target.at(0), 1);
}

TEST(KytList, CopiedVideoSourcesOwnTheirCapabilities)
{
    KytList<KytVideoSourceDevice> devices;
    devices.pushBack(videoSource("video-1"));
    devices.pushBack(videoSource("video-2"));

    KytList<KytVideoSourceDevice> copy(devices);
    // The edits go into the copy at several depths: a number in the capability, a value in an
    // existing range and an extra range. The reference stays valid because the lists it passes
    // through are not resized afterwards; only the other device's list is cleared.
    KytVideoDeviceCapability& copiedCapability = copy.at(1).capabilities.at(0);
    copiedCapability.width = 640;
    copiedCapability.frameRates.at(0).maxFrameRate = KytFrameRate(5, 1);
    copiedCapability.frameRates.pushBack({KytFrameRate(1, 1), KytFrameRate(1, 1)});
    copy.at(0).id.setString("changed");
    copy.at(0).capabilities.clear();

    // From here on only the originals are read, and they must show none of the edits.
    const KytVideoSourceDevice& original = devices.at(1);
    ASSERT_EQ(original.capabilities.size(), 1u);
    const KytVideoDeviceCapability& capability = original.capabilities.at(0);
    EXPECT_EQ(capability.width, 1920);
    ASSERT_EQ(capability.frameRates.size(), 1u);
    EXPECT_EQ(capability.frameRates.at(0).maxFrameRate, KytFrameRate(60, 1));
    EXPECT_STREQ(devices.at(0).id.getString(), "video-1");
    EXPECT_EQ(devices.at(0).capabilities.size(), 1u);
}

TEST(KytList, ErasedRecordsLeaveTheFollowingOnesIntact)
{
    KytList<KytVideoSourceDevice> devices;
    devices.pushBack(videoSource("video-1"));
    devices.pushBack(videoSource("video-2"));
    devices.pushBack(videoSource("video-3"));

    // The two remaining records move down one place, and their strings and nested lists have to
    // move with them.
    devices.erase(0);

    ASSERT_EQ(devices.size(), 2u);
    EXPECT_STREQ(devices.at(0).id.getString(), "video-2");
    EXPECT_STREQ(devices.at(1).id.getString(), "video-3");
    EXPECT_EQ(devices.at(1).capabilities.at(0).frameRates.size(), 1u);
}

TEST(KytList, CopiedAudioSourceKeepsTheOriginalChannelLists)
{
    KytAudioSourceDevice source;
    for (int sampleRate : {44100, 48000}) {
        KytAudioDeviceCapability capability;
        capability.sampleRate = sampleRate;
        capability.channels.pushBack(1);
        capability.channels.pushBack(2);
        source.capabilities.pushBack(capability);
    }

    KytAudioSourceDevice copy(source);
    // Clears the inner list first and then the outer one, so the copy's data is given up at both
    // levels. The source must keep two capabilities with the channels 1 and 2.
    copy.capabilities.at(1).channels.clear();
    copy.capabilities.clear();

    ASSERT_EQ(source.capabilities.size(), 2u);
    for (std::uint64_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const KytAudioDeviceCapability capability = source.capabilities.at(index);
        ASSERT_EQ(capability.channels.size(), 2u);
        EXPECT_EQ(capability.channels.at(0), 1);
        EXPECT_EQ(capability.channels.at(1), 2);
    }
    EXPECT_EQ(source.capabilities.at(1).sampleRate, 48000);
}
