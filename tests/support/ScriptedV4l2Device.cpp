/*
 * Plays the driver side of a V4L2 node: a test sets up state, the code under test issues ioctls,
 * and the test reads back what was asked. The constructor registers a script with the kernel that
 * passes each ioctl to answer(), which logs buffer requests, applies scripted faults and then
 * dispatches by request code. Setters and getters run on the test's thread and answer() on
 * umockdev's, so both sides take the same mutex.
 */
#include "ScriptedV4l2Device.h"

#include <cerrno>

ScriptedV4l2Device::ScriptedV4l2Device(ScriptedKernel& kernel, const std::string& node)
{
    kernel.addNode(node, [this](KernelCall& call) { return answer(call); });
}

void ScriptedV4l2Device::setCapabilities(std::uint32_t capabilities, std::uint32_t deviceCaps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_capabilities = capabilities;
    m_deviceCaps = deviceCaps;
}

void ScriptedV4l2Device::setControl(std::uint32_t id, const Control& control)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces any control already stored under this id, its current value included.
    m_controls[id] = control;
}

ScriptedV4l2Device::Control ScriptedV4l2Device::control(std::uint32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Throws std::out_of_range for an id that was never set.
    return m_controls.at(id);
}

void ScriptedV4l2Device::grantBuffers(std::uint32_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_grantedBuffers = count;
}

void ScriptedV4l2Device::failNext(unsigned long request, int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A multimap keeps repeated faults for one request, so two calls here fail the next two
    // ioctls.
    m_nextFaults.emplace(request, error);
}

void ScriptedV4l2Device::failAlways(unsigned long request, int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastingFaults[request] = error;
}

std::vector<v4l2_requestbuffers> ScriptedV4l2Device::bufferRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bufferRequests;
}

std::vector<v4l2_control> ScriptedV4l2Device::controlWrites() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_controlWrites;
}

KernelReply ScriptedV4l2Device::answer(KernelCall& call)
{
    // Held for the whole answer; the helpers below rely on it and must not lock again, as
    // std::mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_mutex);
    // Copied before the fault check, so refused requests are logged too, and before
    // requestBuffers() overwrites the count the caller asked for.
    if (call.request() == VIDIOC_REQBUFS)
        m_bufferRequests.push_back(call.argument<v4l2_requestbuffers>());
    int error = 0;
    if (takeFault(call.request(), error))
        return KernelReply::failed(error);
    switch (call.request()) {
    case VIDIOC_QUERYCAP:
        return queryCapabilities(call.argument<v4l2_capability>());
    case VIDIOC_QUERYCTRL:
        return queryControl(call.argument<v4l2_queryctrl>());
    case VIDIOC_G_CTRL:
        return readControl(call.argument<v4l2_control>());
    case VIDIOC_S_CTRL:
        return writeControl(call.argument<v4l2_control>());
    case VIDIOC_REQBUFS:
        return requestBuffers(call.argument<v4l2_requestbuffers>());
    default:
        return KernelReply::failed(ENOTTY);
    }
}

bool ScriptedV4l2Device::takeFault(unsigned long request, int& error)
{
    const auto next = m_nextFaults.find(request);
    // One-time faults go first and are used up; a lasting fault for the same request applies once
    // they are gone.
    if (next != m_nextFaults.end()) {
        error = next->second;
        m_nextFaults.erase(next);
        return true;
    }
    const auto lasting = m_lastingFaults.find(request);
    if (lasting == m_lastingFaults.end())
        return false;
    error = lasting->second;
    return true;
}

KernelReply ScriptedV4l2Device::queryCapabilities(v4l2_capability& capability) const
{
    // Clears the caller's bytes, so fields not set below, such as the driver name, read as zero.
    capability = v4l2_capability{};
    capability.capabilities = m_capabilities;
    capability.device_caps = m_deviceCaps;
    return KernelReply::done();
}

KernelReply ScriptedV4l2Device::queryControl(v4l2_queryctrl& query) const
{
    const auto found = m_controls.find(query.id);
    if (found == m_controls.end())
        return KernelReply::failed(EINVAL);
    const Control& control = found->second;
    query.type = V4L2_CTRL_TYPE_INTEGER;
    query.minimum = control.minimum;
    query.maximum = control.maximum;
    query.step = control.step;
    query.default_value = control.defaultValue;
    query.flags = control.flags;
    return KernelReply::done();
}

KernelReply ScriptedV4l2Device::readControl(v4l2_control& control) const
{
    const auto found = m_controls.find(control.id);
    if (found == m_controls.end())
        return KernelReply::failed(EINVAL);
    control.value = found->second.value;
    return KernelReply::done();
}

// Values outside the range are refused, so that a test sees whether the caller kept inside it
// (uvcvideo would clamp them without a word).
KernelReply ScriptedV4l2Device::writeControl(const v4l2_control& control)
{
    // Logged before the checks, so writes refused with EINVAL or ERANGE appear as well.
    m_controlWrites.push_back(control);
    const auto found = m_controls.find(control.id);
    if (found == m_controls.end())
        return KernelReply::failed(EINVAL);
    Control& stored = found->second;
    // Both bounds are inclusive: with a range of 0 to 10, 10 is stored, while 11 gets ERANGE and
    // leaves the old value.
    if (control.value < stored.minimum || control.value > stored.maximum)
        return KernelReply::failed(ERANGE);
    stored.value = control.value;
    return KernelReply::done();
}

KernelReply ScriptedV4l2Device::requestBuffers(v4l2_requestbuffers& request)
{
    // A count of zero, which in V4L2 frees the buffers, stays zero; with 2 granted, a request for
    // 4 comes back as 2.
    if (request.count > 0)
        request.count = m_grantedBuffers;
    return KernelReply::done();
}
