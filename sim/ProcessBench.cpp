#include "ProcessBench.h"

#include "Bench.h"
#include "BenchFile.h"

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>

namespace Sim {

namespace {

constexpr const char* kBenchVariable = "KYTSDK_SIM_BENCH";

struct ChosenBench {
    std::mutex mutex;
    // Empty until the first use after start or after installProcessBench(nullptr).
    std::optional<std::shared_ptr<Bench>> bench;
};

ChosenBench& chosenBench()
{
    // Destroyed at exit, so that the bench removes its sysfs tree.
    static ChosenBench chosen;
    return chosen;
}

// A bench loaded from a file answers in real time: the program runs on it as on hardware.
std::shared_ptr<Bench> loadBench(const std::string& path)
{
    KYTSDK::Platform::Clock& clock = KYTSDK::Platform::Clock::system();
    auto bench = std::make_shared<Bench>(clock);
    const BenchFile file = BenchFile::read(path);
    Status status = file.status();
    if (status.ok())
        status = bench->plugAll(file.devices());
    if (status.ok()) {
        bench->host().describe(file.host());
        return bench;
    }
    std::cerr << kBenchVariable << ": " << status.message() << " (serving an empty bench)" << std::endl;
    return std::make_shared<Bench>(clock);
}

std::shared_ptr<Bench> benchFromEnvironment()
{
    const char* const file = std::getenv(kBenchVariable);
    if (file == nullptr || *file == '\0')
        return nullptr;
    return loadBench(file);
}

}  // namespace

std::shared_ptr<Bench> processBench()
{
    ChosenBench& chosen = chosenBench();
    std::lock_guard<std::mutex> lock(chosen.mutex);
    if (!chosen.bench)
        chosen.bench = benchFromEnvironment();
    return *chosen.bench;
}

void installProcessBench(std::shared_ptr<Bench> bench)
{
    ChosenBench& chosen = chosenBench();
    std::lock_guard<std::mutex> lock(chosen.mutex);
    if (bench)
        chosen.bench = std::move(bench);
    else
        chosen.bench.reset();
}

}  // namespace Sim
