#pragma once

#include "ScriptedKernel.h"

#include <linux/videodev2.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// A V4L2 capture node as its driver answers it: capabilities, integer controls, and
// the buffer queue. Faults are scripted per request code.
class ScriptedV4l2Device {
public:
    struct Control {
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
        std::int32_t step = 1;
        std::int32_t defaultValue = 0;
        std::int32_t value = 0;
        std::uint32_t flags = 0;

        static Control integer(std::int32_t minimum, std::int32_t maximum, std::int32_t step,
                               std::int32_t defaultValue, std::int32_t value, std::uint32_t flags = 0)
        {
            return {minimum, maximum, step, defaultValue, value, flags};
        }
    };

    // Adds /dev/<node> to the kernel; the device must outlive the kernel's use of it.
    ScriptedV4l2Device(ScriptedKernel& kernel, const std::string& node);

    void setCapabilities(std::uint32_t capabilities, std::uint32_t deviceCaps);
    void setControl(std::uint32_t id, const Control& control);
    Control control(std::uint32_t id) const;
    // How many buffers VIDIOC_REQBUFS grants for a request of one or more.
    void grantBuffers(std::uint32_t count);

    // The next call of the request fails with the errno, and the calls after it go through.
    void failNext(unsigned long request, int error);
    // Every call of the request fails with the errno from now on (EBUSY: another owns the queue).
    void failAlways(unsigned long request, int error);

    // What the node was asked, in order, refused requests among them.
    std::vector<v4l2_requestbuffers> bufferRequests() const;
    std::vector<v4l2_control> controlWrites() const;

private:
    KernelReply answer(KernelCall& call);
    KernelReply queryCapabilities(v4l2_capability& capability) const;
    KernelReply queryControl(v4l2_queryctrl& query) const;
    KernelReply readControl(v4l2_control& control) const;
    KernelReply writeControl(const v4l2_control& control);
    KernelReply requestBuffers(v4l2_requestbuffers& request);
    bool takeFault(unsigned long request, int& error);

    mutable std::mutex m_mutex;
    std::uint32_t m_capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_DEVICE_CAPS;
    std::uint32_t m_deviceCaps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
    std::map<std::uint32_t, Control> m_controls;
    std::uint32_t m_grantedBuffers = 1;
    std::multimap<unsigned long, int> m_nextFaults;
    std::map<unsigned long, int> m_lastingFaults;
    std::vector<v4l2_requestbuffers> m_bufferRequests;
    std::vector<v4l2_control> m_controlWrites;
};
