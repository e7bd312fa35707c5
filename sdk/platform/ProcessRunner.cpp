#include "platform/ProcessRunner.h"

#include "platform/LinuxProcessRunner.h"
#include "platform/PlatformServices.h"
#include "platform/SimProcessRunner.h"

namespace KYTSDK::Platform {

std::shared_ptr<ProcessRunner> ProcessRunner::forServices(const std::shared_ptr<const PlatformServices>& services)
{
    if (services && services->bench() != nullptr)
        return std::make_shared<SimProcessRunner>(services);
    // A real process takes real time, whatever clock the services carry.
    return std::make_shared<LinuxProcessRunner>(Clock::system());
}

}  // namespace KYTSDK::Platform
