/*
 * Forwards each request of an open session to its shared camera, which does the locking, checking
 * and counting.
 */
#include "sim/platform/SimCameraSession.h"

#include "sim/platform/SimCamera.h"

namespace Sim {

using KYTSDK::Platform::CameraProperty;

// camera must not be null: the methods use it directly.
SimCameraSession::SimCameraSession(std::shared_ptr<SimCamera> camera)
    : m_camera(std::move(camera))
{
}

bool SimCameraSession::getRange(CameraProperty property, KYTSDK::Platform::CameraPropertyRange& range)
{
    return m_camera->getRange(property, range);
}

bool SimCameraSession::get(CameraProperty property, std::int32_t& value, std::int32_t& flags)
{
    return m_camera->get(property, value, flags);
}

bool SimCameraSession::set(CameraProperty property, std::int32_t value, std::int32_t flags)
{
    return m_camera->set(property, value, flags);
}

}  // namespace Sim
