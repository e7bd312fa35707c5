/*
 * Checks the simulated extension units and camera controls on their own, without a bench. A test
 * plugs a device or camera under a path, opens a channel or session by that path, and keeps the
 * plugged object to prepare blocks and faults or to look at what was written. Calls report failure
 * through false, zero or null.
 */
#include "sim/platform/SimCamera.h"
#include "sim/platform/SimCameraControls.h"
#include "sim/platform/SimXuDevice.h"
#include "sim/platform/SimXuTransport.h"

#include <gtest/gtest.h>

using KYTSDK::Platform::CameraControlAutomatic;
using KYTSDK::Platform::CameraControlManual;
using KYTSDK::Platform::CameraProperty;

namespace {

const KYTSDK::Platform::ExtensionUnitGuid kGuid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const KYTSDK::Platform::ExtensionUnitGuid kOtherGuid = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
const char kPath[] = "\\\\?\\usb#vid_d7e3&pid_b121&mi_00#sn1#{guid}\\global";

}  // namespace

TEST(SimXuTransport, OpensOnlyPluggedDevicesWithTheUnitsOfTheGuid)
{
    Sim::SimXuTransport transport;
    auto device = transport.plug(kPath);
    // Two units with different GUIDs, so the channel must filter: only unit 6 carries the GUID
    // that is opened below.
    device->addUnit(4, kOtherGuid);
    device->addUnit(6, kGuid);

    EXPECT_EQ(transport.open("elsewhere", kGuid), nullptr);
    const auto channel = transport.open(kPath, kGuid);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->unitIds(), (std::vector<std::uint32_t>{6}));
}

TEST(SimXuDevice, AnswersWholeBlocksOnlyAndLogsWrites)
{
    Sim::SimXuDevice device;
    device.setBlock(6, 11, {1, 2, 3, 4});
    std::uint8_t buffer[4] = {};

    EXPECT_EQ(device.queryLength(6, 11), 4u);
    // Nothing was set for selector 12, and a missing block shows as length 0.
    EXPECT_EQ(device.queryLength(6, 12), 0u);
    // A length other than the block's four bytes is refused instead of giving a partial read.
    EXPECT_FALSE(device.getCurrent(6, 11, buffer, 3));
    EXPECT_TRUE(device.getCurrent(6, 11, buffer, 4));
    EXPECT_EQ(buffer[3], 4);

    const std::uint8_t written[4] = {9, 8, 7, 6};
    EXPECT_TRUE(device.setCurrent(6, 11, written, 4));
    EXPECT_EQ(device.block(6, 11), (std::vector<std::uint8_t>{9, 8, 7, 6}));
    // The log holds unit, selector and bytes of the one write. The reads before it leave no entry.
    EXPECT_EQ(device.writes(), (std::vector<Sim::XuWrite>{{6, 11, {9, 8, 7, 6}}}));
}

TEST(SimXuDevice, ShortReportedLengthAndInjectedFaults)
{
    Sim::SimXuDevice device;
    device.setBlock(6, 11, {1, 2, 3, 4});
    // The block keeps four bytes but claims two, and reads follow the claim: a two-byte read
    // succeeds and gives 1, 2.
    device.setReportedLength(6, 11, 2);
    std::uint8_t buffer[2] = {};
    EXPECT_TRUE(device.getCurrent(6, 11, buffer, 2));
    EXPECT_EQ(buffer[1], 2);

    device.failNextCalls(Sim::XuCall::GetCurrent, 1);
    EXPECT_FALSE(device.getCurrent(6, 11, buffer, 2));
    EXPECT_TRUE(device.getCurrent(6, 11, buffer, 2));
    // One read before the fault, the failed one and one after it make three, so failed calls are
    // counted too.
    EXPECT_EQ(device.calls(Sim::XuCall::GetCurrent), 3);
    EXPECT_EQ(device.calls(Sim::XuCall::SetCurrent), 0);
}

TEST(SimXuTransport, UnplugMakesAnOpenChannelRefuse)
{
    Sim::SimXuTransport transport;
    auto device = transport.plug(kPath);
    device->addUnit(6, kGuid);
    device->setBlock(6, 11, {1});
    const auto channel = transport.open(kPath, kGuid);

    // The channel stays a valid object after this but answers as if the block were missing, while
    // a new open gives null.
    transport.unplug(kPath);

    EXPECT_EQ(channel->queryLength(6, 11), 0u);
    EXPECT_EQ(transport.open(kPath, kGuid), nullptr);
}

TEST(SimCamera, WrittenValueMakesAControlManualAndAutomaticKeepsTheValue)
{
    Sim::SimCameraControls controls;
    auto camera = Sim::SimCamera::webcam();
    // The camera is shared with the controls, so the checks on it below see what the session
    // wrote.
    controls.plug(kPath, camera);
    const auto session = controls.open(kPath);
    ASSERT_NE(session, nullptr);
    std::int32_t value = 0;
    std::int32_t flags = 0;

    // Focus starts out automatic. Without this check the manual flag read later would not prove a
    // change.
    ASSERT_TRUE(session->get(CameraProperty::Focus, value, flags));
    EXPECT_EQ(flags, CameraControlAutomatic);
    EXPECT_TRUE(session->set(CameraProperty::Focus, 200, CameraControlManual));
    ASSERT_TRUE(session->get(CameraProperty::Focus, value, flags));
    EXPECT_EQ(value, 200);
    EXPECT_EQ(flags, CameraControlManual);

    // The 0 passed along with the automatic flag is not stored: the control keeps the 200 written
    // before.
    EXPECT_TRUE(session->set(CameraProperty::Focus, 0, CameraControlAutomatic));
    EXPECT_EQ(camera->control(CameraProperty::Focus)->value, 200);
    EXPECT_TRUE(camera->control(CameraProperty::Focus)->automatic);
}

TEST(SimCamera, RefusesWhatAUvcCameraRefuses)
{
    auto camera = Sim::SimCamera::webcam();
    // Three refusals for one control: a mode it does not have, a value outside its range and a
    // flags value it does not accept.
    EXPECT_FALSE(camera->set(CameraProperty::Brightness, 0, CameraControlAutomatic));
    EXPECT_FALSE(camera->set(CameraProperty::Brightness, 65, CameraControlManual));
    EXPECT_FALSE(camera->set(CameraProperty::Brightness, 0, 3));
    camera->removeControl(CameraProperty::Pan);
    KYTSDK::Platform::CameraPropertyRange range;
    EXPECT_FALSE(camera->getRange(CameraProperty::Pan, range));
    // The fault hits only the first query. The second one succeeds, which shows that Tilt exists
    // and that the failure came from the fault, unlike Pan, which was removed.
    camera->failNextCalls(Sim::CameraCall::GetRange, 1);
    EXPECT_FALSE(camera->getRange(CameraProperty::Tilt, range));
    EXPECT_TRUE(camera->getRange(CameraProperty::Tilt, range));
    // Refused writes leave no trace in the log.
    EXPECT_TRUE(camera->writes().empty());
}
