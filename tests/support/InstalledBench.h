#pragma once

#include "platform/PlatformBackends.h"
#include "sim/Bench.h"
#include "sim/ProcessBench.h"
#include "sim/VirtualClock.h"

#include <memory>

// A bench built in code on a virtual clock, made the process bench for as long as this lives,
// with the SDK's backends chosen anew from it: every seam the SDK and the program reach serves
// from this bench alone. Afterwards the process is back to the environment's choice.
class InstalledBench {
public:
    explicit InstalledBench(Sim::VirtualClock::Mode mode = Sim::VirtualClock::Mode::AutoAdvance)
        : m_clock(std::make_shared<Sim::VirtualClock>(mode))
        , m_bench(std::make_shared<Sim::Bench>(*m_clock))
    {
        Sim::installProcessBench(m_bench);
        KYTSDK::Platform::PlatformBackends::restart();
    }

    ~InstalledBench()
    {
        // The SDK's process-wide objects may hold the bench past this; its clock goes with us.
        m_bench->forgetReturns();
        Sim::installProcessBench(nullptr);
        KYTSDK::Platform::PlatformBackends::restart();
    }

    InstalledBench(const InstalledBench&) = delete;
    InstalledBench& operator=(const InstalledBench&) = delete;

    Sim::VirtualClock& clock() const { return *m_clock; }
    Sim::Bench& bench() const { return *m_bench; }
    const std::shared_ptr<Sim::VirtualClock>& clockPointer() const { return m_clock; }
    const std::shared_ptr<Sim::Bench>& benchPointer() const { return m_bench; }

private:
    // Declared first, so that it outlives the bench that paces on it.
    std::shared_ptr<Sim::VirtualClock> m_clock;
    std::shared_ptr<Sim::Bench> m_bench;
};
