#pragma once

#include "platform/Clock.h"

#include <iosfwd>
#include <memory>

namespace Sim {
class Bench;
}

namespace KYTSDK::Platform {

// The backends every seam is built on, chosen once for the process: the simulated
// device bench when KYTSDK_SIM_BENCH names a bench file, else the Linux backends.
// Only the seam factories read bench(); everything above a seam stays unaware of it.
class PlatformServices {
public:
    // bench: null for the Linux backends.
    PlatformServices(std::shared_ptr<Clock> clock, std::shared_ptr<Sim::Bench> bench);

    // The installed services; on first use chosen from the environment.
    static std::shared_ptr<const PlatformServices> current();
    // Replaces the services for everything that asks afterwards (tests); null makes
    // the next current() choose from the environment again.
    static void install(std::shared_ptr<const PlatformServices> services);
    // benchFile null or empty: the Linux backends. A bench file that cannot be loaded
    // gets one line on errors and an empty bench, so real hardware stays out of reach.
    static std::shared_ptr<const PlatformServices> select(const char* benchFile, std::ostream& errors);

    Clock& clock() const { return *m_clock; }
    Sim::Bench* bench() const { return m_bench.get(); }

private:
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<Sim::Bench> m_bench;
};

}  // namespace KYTSDK::Platform
