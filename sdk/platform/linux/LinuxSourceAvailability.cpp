/*
 * Tells whether a camera or sound card can be taken: 1 for available, 0 for in use, and no value
 * where the property is unknown or the device is not found. A camera is tested by asking its
 * driver for a buffer, or by running a short trial pipeline. A sound card is judged by what the
 * recording service reports, or else by opening its capture node. The checks first map the device
 * path to a node through sysfs.
 */
#include "platform/linux/LinuxSourceAvailability.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "platform/linux/CaptureNodeLocator.h"
#include "platform/linux/PulseSoundCardRecording.h"
#include "platform/linux/V4l2Node.h"
#include "shared/DevicePath.h"
#include "shared/ProbeElements.h"

#include <gst/gst.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace KYTSDK::Platform {

namespace {

using namespace std::chrono_literals;

// What the Windows elements stand for here: v4l2src names its node with "device".
constexpr char kTrialPipeline[] = "v4l2src name=src ! fakesink";
constexpr char kV4l2DeviceProperty[] = "device";
// How often a starting trial pipeline is looked at.
constexpr auto kStatePollPeriod = 20ms;
// The check by run waits as long as the probe's own trial pipelines.
constexpr auto kRunCheckTimeout = 3s;

// Takes the error off the bus, so the same one is not seen twice. Messages of other types queued
// ahead of it are discarded; playsWithin does not need them.
bool isErrorPending(GstElement* pipeline)
{
    GstBus* const bus = gst_element_get_bus(pipeline);
    GstMessage* const error = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    gst_object_unref(bus);
    if (error == nullptr)
        return false;
    gst_message_unref(error);
    return true;
}

}  // namespace

// A null recording selects the PulseAudio one.
LinuxSourceAvailability::LinuxSourceAvailability(std::filesystem::path sysfsRoot, Clock& clock,
                                                 std::filesystem::path deviceRoot,
                                                 std::unique_ptr<SoundCardRecording> recording)
    : m_sysfs(std::move(sysfsRoot))
    , m_clock(clock)
    , m_deviceRoot(std::move(deviceRoot))
    , m_recording(recording ? std::move(recording) : std::make_unique<PulseSoundCardRecording>())
{
}

std::optional<std::int32_t> LinuxSourceAvailability::readProperty(std::string_view factory, std::string_view property,
                                                                  const std::string& devicePath)
{
    if (factory == ProbeElements::kAudioSource && property == ProbeElements::kCheckAvailable)
        return audioBusyTest(devicePath);
    if (factory != ProbeElements::kVideoSource)
        return std::nullopt;
    if (property == ProbeElements::kCheckAvailable)
        return videoBusyTest(devicePath);
    // Unlike the busy tests, this one has no unknown answer: a device without a video node also
    // gives 0.
    if (property == ProbeElements::kCheckAvailableByRun)
        return tryPipeline(ProbeElements::kKernelStreamingTrial, devicePath, kRunCheckTimeout) ? 1 : 0;
    return std::nullopt;
}

// The pipeline name is ignored: every trial here plays the same v4l2src pipeline.
bool LinuxSourceAvailability::tryPipeline(std::string_view, const std::string& devicePath, Clock::Duration timeout)
{
    const auto node = videoNodeOf(devicePath);
    return node && playsWithin(*node, timeout);
}

std::optional<std::filesystem::path> LinuxSourceAvailability::videoNodeOf(const std::string& devicePath) const
{
    const auto node = CaptureNodeLocator(m_sysfs, m_deviceRoot).find(devicePath);
    return node ? std::optional<std::filesystem::path>(node->deviceNode) : std::nullopt;
}

// Whether a check can be made or not, only a node this process can take is available: a node
// that cannot be opened or tested reads as in use, with the reason in the log.
std::optional<std::int32_t> LinuxSourceAvailability::videoBusyTest(const std::string& devicePath) const
{
    const auto nodePath = videoNodeOf(devicePath);
    if (!nodePath)
        return std::nullopt;
    const V4l2Node node(nodePath->string());
    if (!node.isOpen())
        return refused(*nodePath, "open");
    v4l2_requestbuffers request{};
    // Opening a V4L2 node usually succeeds even while another process streams from it. Asking for
    // a buffer is what shows it, because the driver refuses with EBUSY while another handle owns
    // the buffers.
    request.count = 1;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (!node.request(VIDIOC_REQBUFS, &request))
        return refused(*nodePath, "VIDIOC_REQBUFS");
    // Give the buffer back at once, so the probe itself never holds the camera.
    request.count = 0;
    node.request(VIDIOC_REQBUFS, &request);
    return 1;
}

// EBUSY is the answer "another process streams from it"; any other errno means the test could
// not be made.
std::int32_t LinuxSourceAvailability::refused(const std::filesystem::path& node, const char* call)
{
    // Saved before logging, which may change errno. For the same reason callers must come here
    // straight after the failed call.
    const int error = errno;
    if (error != EBUSY)
        KYT_LOG_AS(Log::WARNING, LogTags::kLinuxSourceAvailability, "readProperty", "%s of %s failed: errno %d (%s)",
                   call, node.c_str(), error, std::strerror(error));
    return 0;
}

std::optional<std::int32_t> LinuxSourceAvailability::audioBusyTest(const std::string& devicePath) const
{
    const DevicePath paths(m_sysfs);
    const auto card = paths.findInterface(devicePath, paths.nodes(DeviceKind::Audio));
    if (!card)
        return std::nullopt;
    // The outer test asks whether the service could tell, the inner one what it said: recorded
    // gives 0, not recorded gives 1, and no answer falls through to the node test.
    if (const auto recorded = m_recording->isRecordedFrom(card->name))
        return *recorded ? 0 : 1;
    return pcmBusyTest(card->name);
}

// Dropping the first four characters leaves the card number, so "card10" leads to "pcmC10D0c". A
// name shorter than four characters would make substr throw. Only the card's device 0 is tested.
std::optional<std::int32_t> LinuxSourceAvailability::pcmBusyTest(const std::string& cardName) const
{
    // "card1" records through "pcmC1D0c".
    const auto pcm = m_deviceRoot / "snd" / ("pcmC" + cardName.substr(4) + "D0c");
    int descriptor = -1;
    do {
        // Without O_NONBLOCK, ALSA would hold the open until the other user lets go, instead of
        // failing with EBUSY.
        descriptor = ::open(pcm.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    // Only EBUSY proves use by someone else. Other failures, such as a missing node, read as
    // unknown here, where the camera test answers 0.
    if (descriptor < 0)
        return errno == EBUSY ? std::optional<std::int32_t>(0) : std::nullopt;
    ::close(descriptor);
    return 1;
}

bool LinuxSourceAvailability::playsWithin(const std::filesystem::path& videoNode, Clock::Duration timeout)
{
    GstElement* const pipeline = gst_parse_launch(kTrialPipeline, nullptr);
    if (pipeline == nullptr)
        return false;
    if (GstElement* const source = gst_bin_get_by_name(GST_BIN(pipeline), ProbeElements::kTrialSourceName)) {
        // Set while the pipeline is still in NULL, because v4l2src opens its device on the way up
        // from there.
        g_object_set(source, kV4l2DeviceProperty, videoNode.c_str(), nullptr);
        gst_object_unref(source);
    }
    bool played = false;
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) {
        const auto deadline = m_clock.now() + timeout;
        for (;;) {
            GstState state = GST_STATE_NULL;
            // A timeout of 0 returns at once with the state so far, so the loop can look for
            // errors and the deadline between polls.
            const GstStateChangeReturn change = gst_element_get_state(pipeline, &state, nullptr, 0);
            played = change == GST_STATE_CHANGE_SUCCESS && state == GST_STATE_PLAYING;
            // The deadline is tested after the state, so even a zero timeout gets one look, and a
            // pipeline found playing at the deadline still counts.
            if (played || change == GST_STATE_CHANGE_FAILURE || isErrorPending(pipeline) || m_clock.now() >= deadline)
                break;
            m_clock.sleepFor(kStatePollPeriod);
        }
    }
    // Going to NULL closes the camera, and GStreamer requires that state before the last reference
    // is dropped. It is also needed after a failed start, which may leave elements partway up.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return played;
}

}  // namespace KYTSDK::Platform
