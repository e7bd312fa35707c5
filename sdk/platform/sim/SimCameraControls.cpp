/*
 * Opens camera sessions on simulated devices: the path is looked up on the shared bench, and the
 * session gets a pipe to the device found, or the caller null when there is none.
 */
#include "platform/sim/SimCameraControls.h"

#include "platform/sim/SimCameraSession.h"
#include "sim/Bench.h"
#include "sim/BenchVideoPath.h"

namespace KYTSDK::Platform {

SimCameraControls::SimCameraControls(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

std::unique_ptr<CameraSession> SimCameraControls::open(const std::string& devicePath)
{
    std::shared_ptr<Sim::BenchDevice> device = Sim::BenchVideoPath::find(*m_bench, devicePath);
    if (!device)
        return nullptr;
    return std::make_unique<SimCameraSession>(UvcControlPipe(m_bench, std::move(device)));
}

}  // namespace KYTSDK::Platform
