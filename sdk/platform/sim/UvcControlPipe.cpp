/*
 * Sends a control request to one bench device and reduces the outcome to a reply or nullopt, so
 * callers cannot tell one kind of failure from another.
 */
#include "platform/sim/UvcControlPipe.h"

#include "sim/Bench.h"

#include <chrono>

namespace KYTSDK::Platform {

namespace {

// uvcvideo gives a control request this long before it fails it.
constexpr std::chrono::milliseconds kControlTimeout{5000};

}  // namespace

UvcControlPipe::UvcControlPipe(std::shared_ptr<Sim::Bench> bench, std::shared_ptr<Sim::BenchDevice> device,
                               std::uint16_t productId)
    : m_bench(std::move(bench))
    , m_device(std::move(device))
    , m_productId(productId)
{
}

std::optional<Sim::Bytes> UvcControlPipe::transfer(const char* callKind, const Sim::Bytes& request) const
{
    const Sim::CallResult result = m_bench->call(*m_device, callKind, request, m_productId);
    // Only a time-out costs the extra 5000 ms, spent on the bench's clock; other failures return
    // nullopt without this wait.
    if (result.status == Sim::CallStatus::Timeout)
        m_bench->clock().sleepFor(kControlTimeout);
    if (result.status != Sim::CallStatus::Ok)
        return std::nullopt;
    return result.reply;
}

}  // namespace KYTSDK::Platform
