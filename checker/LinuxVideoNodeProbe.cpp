/*
 * Asks a V4L2 node two questions: whether it captures video, and whether its buffer queue is free
 * to take. Each question opens the node anew through a handle that closes it on return, so nothing
 * is kept between calls and the probe itself does not stay among the node's holders.
 */
#include "LinuxVideoNodeProbe.h"

#include "TraceLog.h"

#include <linux/videodev2.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Vistrel {

namespace {

// Either flag is enough: a driver offers capture through the single-planar or the multi-planar
// interface.
constexpr unsigned CaptureCapabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE;

// A signal arriving during the call is no answer of the driver: ask again.
template <typename Call>
int retryingInterrupted(Call call)
{
    int result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

int xioctl(int descriptor, unsigned long request, void* argument)
{
    return retryingInterrupted([&] { return ::ioctl(descriptor, request, argument); });
}

class NodeHandle {
public:
    // O_NONBLOCK keeps the open from waiting on the device, and O_CLOEXEC keeps a program started
    // meanwhile from inheriting the descriptor. A failed open leaves -1, with errno still set for
    // the caller's trace.
    NodeHandle(const std::filesystem::path& node, int flags)
        : m_descriptor(retryingInterrupted([&] { return ::open(node.c_str(), flags | O_NONBLOCK | O_CLOEXEC); }))
    {
    }
    ~NodeHandle()
    {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    // A copy would close the same descriptor a second time, by when the number may belong to
    // another file.
    NodeHandle(const NodeHandle&) = delete;
    NodeHandle& operator=(const NodeHandle&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

std::optional<unsigned> deviceCapabilities(const NodeHandle& handle)
{
    v4l2_capability capability{};
    if (xioctl(handle.descriptor(), VIDIOC_QUERYCAP, &capability) != 0) {
        return std::nullopt;
    }
    // Drivers that report per-node capabilities set V4L2_CAP_DEVICE_CAPS; the rest describe
    // the whole device in `capabilities`.
    return (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps : capability.capabilities;
}

// A count of 1 claims the queue and 0 releases it. The result says only that the driver accepted
// the call, not how many buffers it granted.
bool requestBuffers(const NodeHandle& handle, v4l2_buf_type type, unsigned count)
{
    v4l2_requestbuffers request{};
    request.count = count;
    request.type = type;
    request.memory = V4L2_MEMORY_MMAP;
    return xioctl(handle.descriptor(), VIDIOC_REQBUFS, &request) == 0;
}

}  // namespace

std::optional<bool> LinuxVideoNodeProbe::isCaptureNode(const std::filesystem::path& node) const
{
    const NodeHandle handle(node, O_RDONLY);
    const auto capabilities = handle.isOpen() ? deviceCapabilities(handle) : std::nullopt;
    // A failed open and a failed query both give an empty optional, which lets the caller fall
    // back to another source; false is reserved for an answer from the driver.
    if (!capabilities) {
        return std::nullopt;
    }
    return (*capabilities & CaptureCapabilities) != 0;
}

bool LinuxVideoNodeProbe::canStart(const std::filesystem::path& node) const
{
    const NodeHandle handle(node, O_RDWR);
    if (!handle.isOpen()) {
        traceLog("[CVistrel][canStartDevice] open failed, node=%s, error=%s", node.c_str(), std::strerror(errno));
        return false;
    }
    // If the query fails, single-planar capture is assumed and the buffer request decides.
    const auto capabilities = deviceCapabilities(handle).value_or(V4L2_CAP_VIDEO_CAPTURE);
    // Multi-planar is chosen only when it is the sole capture flag; with both flags or neither,
    // the single-planar type is used.
    const auto type = (capabilities & V4L2_CAP_VIDEO_CAPTURE) || !(capabilities & V4L2_CAP_VIDEO_CAPTURE_MPLANE)
                          ? V4L2_BUF_TYPE_VIDEO_CAPTURE
                          : V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE;
    if (!requestBuffers(handle, type, 1)) {
        traceLog("[CVistrel][canStartDevice] buffers refused, node=%s, error=%s", node.c_str(), std::strerror(errno));
        return false;
    }
    // Count 0 hands the queue back at once, so the test never keeps the camera from its owner.
    requestBuffers(handle, type, 0);
    return true;
}

}  // namespace Vistrel
