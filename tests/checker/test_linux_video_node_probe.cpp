#include "LinuxVideoNodeProbe.h"
#include "TraceLog.h"

#include "ScriptedV4l2Device.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

using Vistrel::LinuxVideoNodeProbe;

namespace {

const std::filesystem::path kNode = "/dev/video0";

// A camera node behind a scripted V4L2 driver, asked by the checker's probe.
class LinuxVideoNodeProbeTest : public ::testing::Test {
protected:
    LinuxVideoNodeProbeTest()
        : m_device(m_kernel, "video0")
    {
        Vistrel::setTraceEnabled(true);
    }
    ~LinuxVideoNodeProbeTest() override { Vistrel::setTraceEnabled(false); }

    // canStart, with the trace it wrote.
    std::pair<bool, std::string> tracedStart()
    {
        ::testing::internal::CaptureStderr();
        const bool started = m_probe.canStart(kNode);
        return {started, ::testing::internal::GetCapturedStderr()};
    }

    ScriptedKernel m_kernel;
    ScriptedV4l2Device m_device;
    LinuxVideoNodeProbe m_probe;
};

}  // namespace

// Per-node capabilities count where the driver gives them: uvcvideo's metadata node belongs to
// a capturing device but captures nothing itself. An older driver describes the whole device only.
TEST_F(LinuxVideoNodeProbeTest, CaptureNodeIsToldByTheNodesOwnCapabilities)
{
    const struct {
        const char* name;
        std::uint32_t capabilities;
        std::uint32_t deviceCaps;
        bool capture;
    } cases[] = {
        {"capture node", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_DEVICE_CAPS, V4L2_CAP_VIDEO_CAPTURE,
         true},
        {"metadata node", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_DEVICE_CAPS, V4L2_CAP_META_CAPTURE,
         false},
        {"multi-planar capture", V4L2_CAP_VIDEO_CAPTURE_MPLANE | V4L2_CAP_DEVICE_CAPS, V4L2_CAP_VIDEO_CAPTURE_MPLANE,
         true},
        {"whole device only, capturing", V4L2_CAP_VIDEO_CAPTURE, 0, true},
        {"whole device only, output", V4L2_CAP_VIDEO_OUTPUT, V4L2_CAP_VIDEO_CAPTURE, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_device.setCapabilities(testCase.capabilities, testCase.deviceCaps);
        EXPECT_EQ(m_probe.isCaptureNode(kNode), std::optional<bool>(testCase.capture));
    }
}

TEST_F(LinuxVideoNodeProbeTest, NodeThatRefusesTheQuestionIsLeftToSysfs)
{
    m_device.failNext(VIDIOC_QUERYCAP, ENOTTY);
    EXPECT_EQ(m_probe.isCaptureNode(kNode), std::nullopt);
    EXPECT_EQ(m_probe.isCaptureNode("/dev/video9"), std::nullopt);
}

TEST_F(LinuxVideoNodeProbeTest, InterruptedQuestionsAreAskedAgain)
{
    m_device.failNext(VIDIOC_QUERYCAP, EINTR);
    EXPECT_EQ(m_probe.isCaptureNode(kNode), std::optional<bool>(true));
    m_device.failNext(VIDIOC_REQBUFS, EINTR);
    EXPECT_TRUE(m_probe.canStart(kNode));
    // The interrupted request, its repetition and the hand-back.
    EXPECT_EQ(m_device.bufferRequests().size(), 3u);
}

// The trial asks for one buffer of the node's own kind and hands the queue back at once.
TEST_F(LinuxVideoNodeProbeTest, FreeCameraStartsAndItsQueueIsHandedBack)
{
    const struct {
        const char* name;
        std::uint32_t deviceCaps;
        std::uint32_t granted;
        v4l2_buf_type type;
    } cases[] = {
        {"single-planar", V4L2_CAP_VIDEO_CAPTURE, 1, V4L2_BUF_TYPE_VIDEO_CAPTURE},
        {"multi-planar", V4L2_CAP_VIDEO_CAPTURE_MPLANE, 1, V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE},
        {"more buffers than asked", V4L2_CAP_VIDEO_CAPTURE, 3, V4L2_BUF_TYPE_VIDEO_CAPTURE},
    };
    std::size_t seen = 0;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_device.setCapabilities(testCase.deviceCaps | V4L2_CAP_DEVICE_CAPS, testCase.deviceCaps);
        m_device.grantBuffers(testCase.granted);

        EXPECT_TRUE(m_probe.canStart(kNode));

        const auto requests = m_device.bufferRequests();
        ASSERT_EQ(requests.size(), seen + 2);
        EXPECT_EQ(requests[seen].count, 1u);
        EXPECT_EQ(requests[seen].type, static_cast<std::uint32_t>(testCase.type));
        EXPECT_EQ(requests[seen].memory, static_cast<std::uint32_t>(V4L2_MEMORY_MMAP));
        EXPECT_EQ(requests[seen + 1].count, 0u);
        EXPECT_EQ(requests[seen + 1].type, static_cast<std::uint32_t>(testCase.type));
        seen = requests.size();
    }
}

// Whatever the reason, a trial that cannot start counts as "does not start"; the trace names it.
TEST_F(LinuxVideoNodeProbeTest, RefusedBuffersMeanTheCameraDoesNotStart)
{
    for (const int error : {EBUSY, EINVAL, EIO}) {
        SCOPED_TRACE(error);
        m_device.failNext(VIDIOC_REQBUFS, error);

        const auto [started, trace] = tracedStart();

        EXPECT_FALSE(started);
        EXPECT_EQ(trace, std::string("[CVistrel][canStartDevice] buffers refused, node=/dev/video0, error=")
                             + std::strerror(error) + "\n");
    }
    const auto [started, trace] = tracedStart();
    EXPECT_TRUE(started);
    EXPECT_TRUE(trace.empty());
    // The refused requests granted nothing, so nothing was handed back for them.
    EXPECT_EQ(m_device.bufferRequests().size(), 5u);
}
