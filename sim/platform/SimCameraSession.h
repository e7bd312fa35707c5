#pragma once

#include "platform/CameraControls.h"

#include <memory>

namespace Sim {

class SimCamera;

// The SDK's side of an opened virtual camera: every request goes to the camera's control table.
class SimCameraSession final : public KYTSDK::Platform::CameraSession {
public:
    explicit SimCameraSession(std::shared_ptr<SimCamera> camera);

    bool getRange(KYTSDK::Platform::CameraProperty property, KYTSDK::Platform::CameraPropertyRange& range) override;
    bool get(KYTSDK::Platform::CameraProperty property, std::int32_t& value, std::int32_t& flags) override;
    bool set(KYTSDK::Platform::CameraProperty property, std::int32_t value, std::int32_t flags) override;

private:
    const std::shared_ptr<SimCamera> m_camera;
};

}  // namespace Sim
