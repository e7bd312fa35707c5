/*
 * Holds the process-wide choice between real backends and a simulated bench. The first call to
 * current() reads the environment and stores what select() builds; install() swaps the stored
 * pointer under the same mutex. Callers receive shared pointers, so services already handed out
 * outlive a replacement.
 */
#include "platform/PlatformServices.h"

#include "sim/Bench.h"
#include "sim/BenchFile.h"

#include <cstdlib>
#include <mutex>
#include <iostream>

namespace KYTSDK::Platform {

namespace {

constexpr const char* kBenchVariable = "KYTSDK_SIM_BENCH";

// A function-local static is built on first use, so current() also works during the static
// initialisation of other source files.
std::mutex& servicesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const PlatformServices>& installedServices()
{
    static std::shared_ptr<const PlatformServices> services;
    return services;
}

std::shared_ptr<Clock> systemClock()
{
    // The system clock lives for the whole process.
    return std::shared_ptr<Clock>(&Clock::system(), [](Clock*) {});
}

std::shared_ptr<Sim::Bench> loadBench(const std::string& path, std::ostream& errors)
{
    auto bench = std::make_shared<Sim::Bench>(Clock::system());
    const Sim::BenchFile file = Sim::BenchFile::read(path);
    Sim::Status status = file.status();
    // Devices are plugged in only if the file was read, and one status carries the failure of
    // either step to the message below.
    if (status.ok())
        status = bench->plugAll(file.devices());
    if (status.ok())
        return bench;
    errors << kBenchVariable << ": " << status.message() << " (serving an empty bench)" << std::endl;
    // A new bench, not the one plugAll worked on, so nothing from a partly applied file remains.
    return std::make_shared<Sim::Bench>(Clock::system());
}

}  // namespace

PlatformServices::PlatformServices(std::shared_ptr<Clock> clock, std::shared_ptr<Sim::Bench> bench)
    : m_clock(std::move(clock))
    , m_bench(std::move(bench))
{
}

std::shared_ptr<const PlatformServices> PlatformServices::current()
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    // Bound by reference, so the assignment below fills the shared slot. select() runs with the
    // mutex held: simultaneous first callers load the bench once, but nothing it calls may come
    // back to current() or install().
    auto& services = installedServices();
    if (!services)
        services = select(std::getenv(kBenchVariable), std::cerr);
    return services;
}

void PlatformServices::install(std::shared_ptr<const PlatformServices> services)
{
    std::lock_guard<std::mutex> lock(servicesMutex());
    installedServices() = std::move(services);
}

std::shared_ptr<const PlatformServices> PlatformServices::select(const char* benchFile, std::ostream& errors)
{
    // getenv gives null for an unset variable; one set to nothing counts the same.
    if (benchFile == nullptr || *benchFile == '\0')
        return std::make_shared<const PlatformServices>(systemClock(), nullptr);
    return std::make_shared<const PlatformServices>(systemClock(), loadBench(benchFile, errors));
}

}  // namespace KYTSDK::Platform
