#pragma once

#include "platform/CameraControls.h"

namespace KYTSDK::Platform {

class PlatformServices;

// Camera controls of the bench's devices, found by the paths the bench gives their video.
class SimCameraControls final : public CameraControls {
public:
    // services must carry a bench.
    explicit SimCameraControls(std::shared_ptr<const PlatformServices> services);

    std::unique_ptr<CameraSession> open(const std::string& devicePath) override;

private:
    const std::shared_ptr<const PlatformServices> m_services;
};

}  // namespace KYTSDK::Platform
