#pragma once

#include "platform/CameraControls.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Sim {

class SimCamera;

// Answers camera-control requests from the virtual cameras plugged in under their device paths.
class SimCameraControls final : public KYTSDK::Platform::CameraControls {
public:
    void plug(const std::string& devicePath, std::shared_ptr<SimCamera> camera);
    void unplug(const std::string& devicePath);
    int opens() const;

    std::unique_ptr<KYTSDK::Platform::CameraSession> open(const std::string& devicePath) override;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<SimCamera>> m_cameras;
    int m_opens = 0;
};

}  // namespace Sim
