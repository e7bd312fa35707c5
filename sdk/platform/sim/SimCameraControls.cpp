#include "platform/sim/SimCameraControls.h"

#include "platform/PlatformServices.h"
#include "platform/sim/SimCameraSession.h"
#include "sim/Bench.h"
#include "sim/BenchVideoPath.h"

namespace KYTSDK::Platform {

SimCameraControls::SimCameraControls(std::shared_ptr<const PlatformServices> services)
    : m_services(std::move(services))
{
}

std::unique_ptr<CameraSession> SimCameraControls::open(const std::string& devicePath)
{
    std::shared_ptr<Sim::BenchDevice> device = Sim::BenchVideoPath::find(*m_services->bench(), devicePath);
    if (!device)
        return nullptr;
    return std::make_unique<SimCameraSession>(UvcControlPipe(m_services, std::move(device)));
}

}  // namespace KYTSDK::Platform
