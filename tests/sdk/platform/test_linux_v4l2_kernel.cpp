/*
 * Runs the camera controls and the busy test against a scripted V4L2 driver that stands behind the
 * box's video0 node, so a test decides how each ioctl is answered. The fixture plugs in a device
 * with known control values; a test then opens a session or asks for availability, and checks both
 * the result and what the device recorded. Failures are queued on the device right before the call
 * they should hit, because one matching ioctl uses one up. Tests that go through several cases
 * plug in a new device for each, so records and failures do not carry over.
 */
#include "platform/linux/LinuxCameraControls.h"
#include "platform/linux/LinuxSourceAvailability.h"
#include "shared/ProbeElements.h"

#include "CaptureBoxTree.h"
#include "LogCapture.h"
#include "ScriptedV4l2Device.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace KYTSDK::Platform;

namespace {

using Control = ScriptedV4l2Device::Control;

// The box's capture node behind a scripted V4L2 driver; one testbed at a time.
class LinuxV4l2KernelTest : public ::testing::Test, public CaptureBoxTree {
protected:
    LinuxV4l2KernelTest() { plugIn(); }

    // A fresh device in its first state.
    ScriptedV4l2Device& plugIn()
    {
        // Both old objects go before the new kernel is built, since one testbed may exist at a
        // time. Assigning the new kernel straight away would construct it while the old one was
        // still alive.
        m_kernel.reset();
        m_device.reset();
        m_kernel = std::make_unique<ScriptedKernel>();
        m_device = std::make_unique<ScriptedV4l2Device>(*m_kernel, "video0");
        // The arguments are minimum, maximum, step, default and current value. Brightness stands
        // at 10 while its default is 0, so a test can tell a value that was read from a default.
        m_device->setControl(V4L2_CID_BRIGHTNESS, Control::integer(-64, 64, 2, 0, 10));
        m_device->setControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, Control::integer(2800, 6500, 10, 4600, 5000));
        // The automatic control starts switched on, so white balance begins in automatic mode
        // although its temperature control holds 5000.
        m_device->setControl(V4L2_CID_AUTO_WHITE_BALANCE, Control::integer(0, 1, 1, 1, 1));
        // Pan in arc-seconds: -180 to 180 degrees, one degree a step.
        m_device->setControl(V4L2_CID_PAN_ABSOLUTE, Control::integer(-648000, 648000, 3600, 0, 36000));
        // The reference is good until the next plugIn(), which destroys this device.
        return *m_device;
    }

    // The controls object ends with this function while the tests go on using the session, so a
    // session has to work without the object that opened it.
    std::unique_ptr<CameraSession> openSession()
    {
        LinuxCameraControls controls(m_sysfs, "/dev");
        return controls.open(pathOf("video0"));
    }

    // The answer is 1 for a free camera and 0 for one that is not available. Tests compare it with
    // a filled optional, so a property left unanswered fails them too.
    std::optional<std::int32_t> busyTest()
    {
        LinuxSourceAvailability availability(m_tree.sysRoot(), m_clock, "/dev");
        return availability.readProperty(ProbeElements::kVideoSource, ProbeElements::kCheckAvailable, pathOf("video0"));
    }

    std::unique_ptr<ScriptedKernel> m_kernel;
    std::unique_ptr<ScriptedV4l2Device> m_device;
    Sim::VirtualClock m_clock;
};

// Compares the whole record, source and function included: the same text logged from another place
// does not count.
bool hasWarning(const LogCapture& log, const std::string& message)
{
    const auto warnings = log.records("WARNING");
    return std::find(warnings.begin(), warnings.end(),
                     LogCapture::Record{"WARNING", "LinuxSourceAvailability", "readProperty", message})
        != warnings.end();
}

}  // namespace

TEST_F(LinuxV4l2KernelTest, ControlsAreReadAndWrittenThroughTheDriver)
{
    const auto session = openSession();
    ASSERT_NE(session, nullptr);

    CameraPropertyRange range;
    ASSERT_TRUE(session->getRange(CameraProperty::Brightness, range));
    EXPECT_EQ(range.min, -64);
    EXPECT_EQ(range.max, 64);
    EXPECT_EQ(range.step, 2);
    EXPECT_EQ(range.defaultValue, 0);
    // No automatic companion is scripted for brightness, so manual is the one mode reported.
    EXPECT_EQ(range.capabilities, CameraControlManual);
    std::int32_t value = 0;
    std::int32_t flags = 0;
    ASSERT_TRUE(session->get(CameraProperty::Brightness, value, flags));
    EXPECT_EQ(value, 10);
    EXPECT_EQ(flags, CameraControlManual);
    ASSERT_TRUE(session->set(CameraProperty::Brightness, -20, CameraControlManual));
    // The result is taken from the device, not from the session, so a value that was merely
    // remembered above the driver would not pass.
    EXPECT_EQ(m_device->control(V4L2_CID_BRIGHTNESS).value, -20);

    // Pan counts arc-seconds at the driver and degrees above it.
    ASSERT_TRUE(session->get(CameraProperty::Pan, value, flags));
    // The driver holds 36000 arc-seconds, and 36000 / 3600 is 10 degrees.
    EXPECT_EQ(value, 10);
    ASSERT_TRUE(session->set(CameraProperty::Pan, -30, CameraControlManual));
    // -30 degrees times 3600 is -108000 arc-seconds, which lies inside the scripted range of
    // -648000 to 648000.
    EXPECT_EQ(m_device->control(V4L2_CID_PAN_ABSOLUTE).value, -108000);
}

// White balance is automatic while its companion is on: a manual value turns it off first.
TEST_F(LinuxV4l2KernelTest, ManualValueTurnsTheAutomaticCompanionOffFirst)
{
    const auto session = openSession();
    ASSERT_NE(session, nullptr);
    CameraPropertyRange range;
    ASSERT_TRUE(session->getRange(CameraProperty::WhiteBalance, range));
    // Both modes are offered here because the driver has the automatic control beside the
    // temperature.
    EXPECT_EQ(range.capabilities, CameraControlAutomatic | CameraControlManual);
    std::int32_t value = 0;
    std::int32_t flags = 0;
    ASSERT_TRUE(session->get(CameraProperty::WhiteBalance, value, flags));
    EXPECT_EQ(flags, CameraControlAutomatic);

    ASSERT_TRUE(session->set(CameraProperty::WhiteBalance, 3200, CameraControlManual));

    const auto writes = m_device->controlWrites();
    // Exactly two writes are expected, and the indexes below fix their order: 0 to the automatic
    // control, then 3200 to the temperature. The values the fixture set up are not in this list,
    // which holds what the session wrote. The assertion also guards the indexing.
    ASSERT_EQ(writes.size(), 2u);
    // The V4L2 ids are signed constants while the recorded id is unsigned; the cast keeps the
    // comparison between like types.
    EXPECT_EQ(writes[0].id, static_cast<std::uint32_t>(V4L2_CID_AUTO_WHITE_BALANCE));
    EXPECT_EQ(writes[0].value, 0);
    EXPECT_EQ(writes[1].id, static_cast<std::uint32_t>(V4L2_CID_WHITE_BALANCE_TEMPERATURE));
    EXPECT_EQ(writes[1].value, 3200);
}

TEST_F(LinuxV4l2KernelTest, RefusedControlRequestsReadAsFailures)
{
    const auto session = openSession();
    ASSERT_NE(session, nullptr);
    CameraPropertyRange range;
    std::int32_t value = 0;
    std::int32_t flags = 0;

    // A control the driver does not have, and one it lists but has switched off.
    EXPECT_FALSE(session->getRange(CameraProperty::Zoom, range));
    // V4L2 answers a query for a disabled control with this flag rather than with an error, so the
    // range has to be refused because of the flag.
    m_device->setControl(V4L2_CID_CONTRAST, Control::integer(0, 100, 1, 50, 50, V4L2_CTRL_FLAG_DISABLED));
    EXPECT_FALSE(session->getRange(CameraProperty::Contrast, range));
    m_device->failNext(VIDIOC_G_CTRL, EIO);
    EXPECT_FALSE(session->get(CameraProperty::Brightness, value, flags));
    m_device->failNext(VIDIOC_S_CTRL, EIO);
    EXPECT_FALSE(session->set(CameraProperty::Brightness, 4, CameraControlManual));
    // The failed write left the starting value of 10 in place.
    EXPECT_EQ(m_device->control(V4L2_CID_BRIGHTNESS).value, 10);
    // The companion refuses to let go: the value is not written behind its back.
    m_device->failNext(VIDIOC_S_CTRL, EBUSY);
    // The queued failure hits the first VIDIOC_S_CTRL, which is the 0 for the automatic control.
    // Had the session gone on, its second write would have met no failure and the temperature
    // would read 3200 instead of 5000.
    EXPECT_FALSE(session->set(CameraProperty::WhiteBalance, 3200, CameraControlManual));
    EXPECT_EQ(m_device->control(V4L2_CID_WHITE_BALANCE_TEMPERATURE).value, 5000);
}

TEST_F(LinuxV4l2KernelTest, InterruptedControlRequestsAreAskedAgain)
{
    const auto session = openSession();
    ASSERT_NE(session, nullptr);
    CameraPropertyRange range;
    std::int32_t value = 0;
    std::int32_t flags = 0;

    // EINTR means the call was broken off by a signal, not refused. The failure is used up by the
    // first attempt, so the repeated request gets the real answer; without a repeat the call would
    // report failure.
    m_device->failNext(VIDIOC_QUERYCTRL, EINTR);
    ASSERT_TRUE(session->getRange(CameraProperty::Brightness, range));
    EXPECT_EQ(range.max, 64);
    m_device->failNext(VIDIOC_G_CTRL, EINTR);
    ASSERT_TRUE(session->get(CameraProperty::Brightness, value, flags));
    EXPECT_EQ(value, 10);
    m_device->failNext(VIDIOC_S_CTRL, EINTR);
    ASSERT_TRUE(session->set(CameraProperty::Brightness, 30, CameraControlManual));
    EXPECT_EQ(m_device->control(V4L2_CID_BRIGHTNESS).value, 30);
}

// The busy test asks for one buffer and hands the queue back at once.
TEST_F(LinuxV4l2KernelTest, FreeCameraIsAvailableAndItsQueueIsHandedBack)
{
    // Each row gives the number of buffers the driver grants and how many times the request is
    // interrupted before it is answered.
    const struct {
        const char* name;
        std::uint32_t granted;  // uvcvideo may grant more buffers than asked for
        int interruptions;
    } cases[] = {
        {"one buffer", 1, 0},
        {"more buffers than asked", 4, 0},
        {"interrupted twice", 1, 2},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new device per row starts with an empty request list, which the exact count below
        // depends on.
        ScriptedV4l2Device& device = plugIn();
        device.grantBuffers(testCase.granted);
        for (int interruption = 0; interruption < testCase.interruptions; ++interruption)
            device.failNext(VIDIOC_REQBUFS, EINTR);

        EXPECT_EQ(busyTest(), std::optional<std::int32_t>(1));

        const auto requests = device.bufferRequests();
        // One request that is answered and one that hands the buffers back make two, plus one for
        // each interruption. The row interrupted twice therefore expects four.
        ASSERT_EQ(requests.size(), 2u + testCase.interruptions);
        // Looks at each request but the last, so the attempts that were interrupted must have
        // asked for the same thing as the one that succeeded. Adding 1 on the left avoids
        // subtracting from an unsigned size.
        for (std::size_t asked = 0; asked + 1 < requests.size(); ++asked) {
            EXPECT_EQ(requests[asked].count, 1u);
            EXPECT_EQ(requests[asked].type, static_cast<std::uint32_t>(V4L2_BUF_TYPE_VIDEO_CAPTURE));
            EXPECT_EQ(requests[asked].memory, static_cast<std::uint32_t>(V4L2_MEMORY_MMAP));
        }
        // In V4L2 a count of 0 frees the buffers. Without it the busy test would itself occupy the
        // queue until its file was closed.
        EXPECT_EQ(requests.back().count, 0u);
    }
}

// EBUSY is the driver's answer while another process owns the queue; any other refusal means
// the test could not be made, which counts as not available too, with the errno in the log.
TEST_F(LinuxV4l2KernelTest, RefusedBuffersMakeTheCameraUnavailable)
{
    // The last column tells whether a warning is expected. A busy camera is an ordinary answer and
    // stays out of the log.
    const struct {
        const char* name;
        int error;
        bool warned;
    } cases[] = {
        {"another process streams", EBUSY, false},
        {"not a streaming node", EINVAL, true},
        {"out of memory", ENOMEM, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ScriptedV4l2Device& device = plugIn();
        // The refusal is permanent, so a second attempt would be refused and recorded as well; the
        // single request counted below shows that these errors are not retried, unlike EINTR.
        device.failAlways(VIDIOC_REQBUFS, testCase.error);
        LogCapture log;

        EXPECT_EQ(busyTest(), std::optional<std::int32_t>(0));

        // Nothing was granted, so nothing is handed back.
        EXPECT_EQ(device.bufferRequests().size(), 1u);
        const std::string message = "VIDIOC_REQBUFS of /dev/video0 failed: errno " + std::to_string(testCase.error) +
                                    " (" + std::strerror(testCase.error) + ")";
        EXPECT_EQ(hasWarning(log, message), testCase.warned) << message;
        // Catches a warning with any other wording too: for EBUSY the exact match above would also
        // be false if a different text had been logged.
        EXPECT_EQ(log.records("WARNING").empty(), !testCase.warned);
    }
}
