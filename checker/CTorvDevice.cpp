/*
 * Turns the video nodes found in sysfs into a list of cameras with one entry per device path. A
 * refresh marks the listed paths as unseen, lets each capture node found tick its entry or try to
 * append a new one, and then drops the entries left unticked. The environment is held by
 * reference, so it has to outlive the object.
 */
#include "CTorvDevice.h"

#include "shared/DevicePath.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>

namespace Vistrel {

namespace {

using KYTSDK::Platform::DeviceKind;
using KYTSDK::Platform::DevicePath;
using KYTSDK::Platform::SysfsRoot;

bool startsPastFirstCharacter(std::string_view text, std::string_view part)
{
    // Only the first occurrence counts: a text that begins with the part is refused even if the
    // part occurs again later.
    const auto position = text.find(part);
    return position != std::string_view::npos && position >= 1;
}

bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    // The sizes are compared first because std::equal reads as many characters from the right side
    // as the left one has.
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

}  // namespace

CTorvDevice::CTorvDevice(const CheckerEnvironment& environment)
    : m_environment(environment)
{
}

void CTorvDevice::refreshDevices()
{
    const SysfsRoot sysfs(m_environment.sysfsRoot);
    std::error_code error;
    // Leaving here keeps the old list; the steps below would take cameras that are not found for
    // unplugged ones and drop them.
    if (!std::filesystem::is_directory(sysfs.folder("class"), error)) {
        return;
    }
    // The marks are made before any append, so a camera added during this refresh has none;
    // markListed relies on that.
    SeenPaths seen;
    for (const auto& entry : m_liveDevices) {
        seen[entry.devicePath] = false;
    }
    for (const auto& camera : makerCameras(sysfs)) {
        if (!markListed(camera, seen)) {
            append(camera, sysfs);
        }
    }
    removeUnseen(seen);
}

const std::vector<DeviceEntry>& CTorvDevice::liveDevices() const
{
    return m_liveDevices;
}

bool CTorvDevice::isMakerDevicePath(std::string_view path)
{
    return startsPastFirstCharacter(path, "vid_d7e3") || startsPastFirstCharacter(path, "VID_D7E3");
}

bool CTorvDevice::isCaptureNode(const std::string& nodeName) const
{
    // An empty optional means the probe got no answer. An explicit false is final and does not
    // fall through to the sysfs index.
    if (const auto capture = m_environment.probe->isCaptureNode(m_environment.devRoot / nodeName)) {
        return *capture;
    }
    // Without access to the node: a driver registers a device's capture node first, as index 0,
    // and its metadata node after it.
    const SysfsRoot sysfs(m_environment.sysfsRoot);
    return sysfs.readText(sysfs.folder("class/video4linux") / nodeName, "index") == "0";
}

std::vector<CTorvDevice::Camera> CTorvDevice::makerCameras(const SysfsRoot& sysfs) const
{
    std::vector<Camera> cameras;
    const DevicePath devicePath(sysfs);
    for (const auto& node : devicePath.nodes(DeviceKind::Video)) {
        // The ids come from sysfs, so other makers' nodes are never opened.
        auto path = devicePath.pathOf(node);
        if (path && isMakerDevicePath(*path) && isCaptureNode(node.name)) {
            cameras.push_back({std::move(*path), node.name});
        }
    }
    return cameras;
}

bool CTorvDevice::markListed(const Camera& camera, SeenPaths& seen)
{
    const auto listed = std::find_if(m_liveDevices.begin(), m_liveDevices.end(),
                                     [&](const DeviceEntry& entry) { return entry.devicePath == camera.path; });
    if (listed == m_liveDevices.end()) {
        return false;
    }
    // The first node of a path stands for the camera; one re-plugged between two refreshes
    // keeps its place under its new node.
    const auto mark = seen.find(camera.path);
    // Example: a new camera whose capture nodes arrive as video0, video2 is appended with video0;
    // video2 then finds the entry but no mark and changes nothing. In the next refresh video0 sets
    // the mark, video2 finds it set, and the entry stays at video0.
    if (mark != seen.end() && !mark->second) {
        mark->second = true;
        listed->nodeName = camera.nodeName;
    }
    return true;
}

void CTorvDevice::append(const Camera& camera, const SysfsRoot& sysfs)
{
    // Until udev has made the node, the camera cannot be opened: a later refresh lists it.
    std::error_code error;
    if (!std::filesystem::exists(m_environment.devRoot / camera.nodeName, error)) {
        return;
    }
    m_liveDevices.push_back(
        {camera.path, sysfs.readText(sysfs.folder("class/video4linux") / camera.nodeName, "name"), camera.nodeName});
}

void CTorvDevice::removeUnseen(const SeenPaths& seen)
{
    for (const auto& mark : seen) {
        if (mark.second) {
            continue;
        }
        const auto& path = mark.first;
        m_liveDevices.erase(std::remove_if(m_liveDevices.begin(), m_liveDevices.end(),
                                           [&](const DeviceEntry& entry) {
                                               return equalIgnoringCase(entry.devicePath, path);
                                           }),
                            m_liveDevices.end());
    }
}

}  // namespace Vistrel
