#include "platform/sim/UvcControlPipe.h"

#include "platform/PlatformServices.h"
#include "sim/Bench.h"

#include <chrono>

namespace KYTSDK::Platform {

namespace {

// uvcvideo gives a control request this long before it fails it.
constexpr std::chrono::milliseconds kControlTimeout{5000};

}  // namespace

UvcControlPipe::UvcControlPipe(std::shared_ptr<const PlatformServices> services,
                               std::shared_ptr<Sim::BenchDevice> device)
    : m_services(std::move(services))
    , m_device(std::move(device))
{
}

std::optional<Sim::Bytes> UvcControlPipe::transfer(const char* callKind, const Sim::Bytes& request) const
{
    const Sim::CallResult result = m_services->bench()->call(*m_device, callKind, request);
    if (result.status == Sim::CallStatus::Timeout)
        m_services->clock().sleepFor(kControlTimeout);
    if (result.status != Sim::CallStatus::Ok)
        return std::nullopt;
    return result.reply;
}

}  // namespace KYTSDK::Platform
