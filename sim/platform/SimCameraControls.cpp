/*
 * Maps device paths to virtual cameras and opens a session on the one plugged in; a session shares
 * ownership, so it keeps working after unplug.
 */
#include "sim/platform/SimCameraControls.h"

#include "sim/platform/SimCameraSession.h"

namespace Sim {

void SimCameraControls::plug(const std::string& devicePath, std::shared_ptr<SimCamera> camera)
{
    std::lock_guard lock(m_mutex);
    // A camera already at this path is replaced.
    m_cameras[devicePath] = std::move(camera);
}

void SimCameraControls::unplug(const std::string& devicePath)
{
    std::lock_guard lock(m_mutex);
    m_cameras.erase(devicePath);
}

int SimCameraControls::opens() const
{
    std::lock_guard lock(m_mutex);
    return m_opens;
}

std::unique_ptr<KYTSDK::Platform::CameraSession> SimCameraControls::open(const std::string& devicePath)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_cameras.find(devicePath);
    if (found == m_cameras.end())
        return nullptr;
    // Failed opens return earlier and are not counted.
    ++m_opens;
    return std::make_unique<SimCameraSession>(found->second);
}

}  // namespace Sim
