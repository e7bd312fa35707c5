#pragma once

#include "platform/CameraControls.h"

namespace Sim {
class Bench;
}

namespace KYTSDK::Platform {

// Camera controls of the bench's devices, found by the paths the bench gives their video.
class SimCameraControls final : public CameraControls {
public:
    explicit SimCameraControls(std::shared_ptr<Sim::Bench> bench);

    std::unique_ptr<CameraSession> open(const std::string& devicePath) override;

private:
    const std::shared_ptr<Sim::Bench> m_bench;
};

}  // namespace KYTSDK::Platform
