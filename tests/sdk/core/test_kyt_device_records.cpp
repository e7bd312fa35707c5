/*
 * Checks that the device records behave as plain values: known defaults, deep copies, harmless
 * self-assignment and moves that leave the source intact. fill() and expectFilled() are a matched
 * pair working on the KytDevice base, which lets one typed suite cover all the record types in
 * RecordTypes. Capability lists exist only in some of those types and have tests of their own. The
 * last test concerns a state record that has to zero itself.
 */
#include "kytsdk/KytAudioSinkDevice.h"
#include "kytsdk/KytAudioSourceDevice.h"
#include "kytsdk/KytDeviceStateInfo.h"
#include "kytsdk/KytEmptyVideoSourceDevice.h"
#include "kytsdk/KytSerialDevice.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <utility>

using namespace KYTSDK::Device;
using KYTSDK::KytFrameRate;
using KYTSDK::Device::Controller::KytDeviceStateInfo;

namespace {

// Gives the fields values that differ from the defaults in expectDefault(), so a field that a copy
// forgets is noticed. A field added here needs a matching line in expectFilled() and
// expectDefault().
void fill(KytDevice& device, const char* id)
{
    device.type = KYT_DEVICE_TYPE_VIDEO_SOURCE;
    device.containerId.setString("{container}");
    device.id.setString(id);
    device.displayName.setString("VX48G2");
    device.path.setString("\\\\?\\usb#vid_d7e3&pid_b10c#1#{guid}\\global");
    device.transport = KYT_TRANSPORT_TYPE_USB;
    device.builtIn = true;
    device.isDefault = true;
}

// Must mirror fill() value for value. Only the id is a parameter, since the tests use it to tell
// records apart.
void expectFilled(const KytDevice& device, const char* id)
{
    EXPECT_EQ(device.type, KYT_DEVICE_TYPE_VIDEO_SOURCE);
    EXPECT_STREQ(device.containerId.getString(), "{container}");
    EXPECT_STREQ(device.id.getString(), id);
    EXPECT_STREQ(device.displayName.getString(), "VX48G2");
    EXPECT_STREQ(device.path.getString(), "\\\\?\\usb#vid_d7e3&pid_b10c#1#{guid}\\global");
    EXPECT_EQ(device.transport, KYT_TRANSPORT_TYPE_USB);
    EXPECT_TRUE(device.builtIn);
    EXPECT_TRUE(device.isDefault);
}

void expectDefault(const KytDevice& device)
{
    EXPECT_EQ(device.type, KYT_DEVICE_TYPE_UNKNOWN);
    EXPECT_TRUE(device.containerId.isEmpty());
    EXPECT_TRUE(device.id.isEmpty());
    EXPECT_TRUE(device.displayName.isEmpty());
    EXPECT_TRUE(device.path.isEmpty());
    EXPECT_EQ(device.transport, KYT_TRANSPORT_TYPE_UNKNOWN);
    EXPECT_FALSE(device.builtIn);
    EXPECT_FALSE(device.isDefault);
}

// Nests a list within a list: one capability holding one frame rate range, whose ends are both
// 60/1. An assignment that loses either level can be seen from the sizes.
KytVideoSourceDevice videoSource(const char* id)
{
    KytVideoSourceDevice device;
    fill(device, id);
    KytVideoDeviceCapability capability;
    capability.format = KYTSDK::KYT_VIDEO_FORMAT_NV12;
    capability.frameRates.pushBack({KytFrameRate(60, 1), KytFrameRate(60, 1)});
    device.capabilities.pushBack(capability);
    return device;
}

// Every record kind that discovery hands out, with the same checks.
template <typename Record>
class DeviceRecords : public ::testing::Test {
};

using RecordTypes = ::testing::Types<KytDevice, KytVideoSourceDevice, KytEmptyVideoSourceDevice,
                                     KytAudioSourceDevice, KytAudioSinkDevice, KytSerialDevice>;
// The trailing comma supplies the macro's optional last argument as empty, which keeps pedantic
// compilers from warning about a missing variadic argument.
TYPED_TEST_SUITE(DeviceRecords, RecordTypes, );

}  // namespace

TYPED_TEST(DeviceRecords, DefaultIsEmpty)
{
    // A const object without an initializer compiles only when the type provides its own defaults,
    // so this line is a check in itself.
    const TypeParam record;
    expectDefault(record);
}

TYPED_TEST(DeviceRecords, CopiesEveryFieldDeeply)
{
    TypeParam source;
    fill(source, "id-1");
    TypeParam constructed(source);
    TypeParam assigned;
    assigned = source;
    // The source changes only after both copies exist. A copy that shared its text with the source
    // would now read "changed" instead of "id-1".
    source.id.setString("changed");
    source.isDefault = false;

    expectFilled(constructed, "id-1");
    expectFilled(assigned, "id-1");
}

TYPED_TEST(DeviceRecords, SelfAssignmentKeepsEveryField)
{
    TypeParam record;
    fill(record, "id-1");
    // Assigning through a reference reaches the same object without the compiler warning that a
    // plain record = record can raise. An assignment that released its old contents before reading
    // the new ones would lose the texts here.
    const TypeParam& alias = record;
    record = alias;
    expectFilled(record, "id-1");
}

TEST(KytVideoSourceDevice, DefaultHasNoCapabilities)
{
    EXPECT_EQ(KytVideoSourceDevice().capabilities.size(), 0u);
    EXPECT_EQ(KytAudioSourceDevice().capabilities.size(), 0u);
    EXPECT_EQ(KytAudioSinkDevice().capabilities.size(), 0u);
}

TEST(KytVideoSourceDevice, SelfAssignmentKeepsTheCapabilities)
{
    KytVideoSourceDevice device = videoSource("id-1");
    const KytVideoSourceDevice& alias = device;
    device = alias;
    // Stops the test when the list is empty, because at(0) would then throw.
    ASSERT_EQ(device.capabilities.size(), 1u);
    EXPECT_EQ(device.capabilities.at(0).format, KYTSDK::KYT_VIDEO_FORMAT_NV12);
    EXPECT_EQ(device.capabilities.at(0).frameRates.size(), 1u);
}

TEST(KytEmptyVideoSourceDevice, MovingCopiesAndLeavesTheSource)
{
    KytEmptyVideoSourceDevice source;
    fill(source, "placeholder");
    source.capabilities.pushBack(KytVideoDeviceCapability());

    // std::move() is only a cast, and these records answer it with a copy. The chain runs from
    // source to moved by construction and from moved to assigned by assignment, so both forms are
    // covered.
    KytEmptyVideoSourceDevice moved(std::move(source));
    KytEmptyVideoSourceDevice assigned;
    assigned = std::move(moved);

    expectFilled(assigned, "placeholder");
    EXPECT_EQ(assigned.capabilities.size(), 1u);
    // Moving copies, so both sources keep their contents.
    expectFilled(source, "placeholder");
    expectFilled(moved, "placeholder");
    EXPECT_EQ(source.capabilities.size(), 1u);
}

TEST(KytDeviceStateInfo, StartsAtZeroEvenInReusedMemory)
{
    alignas(KytDeviceStateInfo) unsigned char storage[sizeof(KytDeviceStateInfo)];
    // Dirties the memory first, so a member that the type forgets to set reads as non-zero instead
    // of being zero by luck.
    std::memset(storage, 0xAB, sizeof storage);
    // Without parentheses after the type, new does not zero the memory beforehand, so the zeros
    // can come only from the type's own initialisation. The alignas above is needed because a
    // plain byte array may start at an address unfit for the record.
    const KytDeviceStateInfo* state = new (storage) KytDeviceStateInfo;

    EXPECT_EQ(state->statusCode, 0u);
    EXPECT_EQ(state->signalValid, 0u);
    EXPECT_EQ(state->width, 0u);
    EXPECT_EQ(state->height, 0u);
    EXPECT_EQ(state->progressive, 0u);
    EXPECT_EQ(state->frameRate, 0u);
    EXPECT_EQ(state->colorSpace, 0u);
    EXPECT_EQ(state->signalCodeA, 0u);
    EXPECT_EQ(state->dynamicRange, 0u);
    EXPECT_EQ(state->bitDepth, 0u);
    EXPECT_EQ(state->audioCode, 0u);
    EXPECT_EQ(state->audioSampleRate, 0u);
    EXPECT_EQ(state->audioFlag, 0u);
    EXPECT_EQ(state->signalCodeB, 0u);
    for (std::uint8_t bit : state->statusBits) {
        EXPECT_EQ(bit, 0u);
    }
    for (std::uint8_t bit : state->extBits) {
        EXPECT_EQ(bit, 0u);
    }
    EXPECT_EQ(state->extValue, 0u);
    EXPECT_EQ(state->extByte, 0u);
}
