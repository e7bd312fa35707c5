#include "ProcessBench.h"

#include "BenchFile.h"

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>

namespace Sim {

namespace {

constexpr const char* kBenchVariable = "KYTSDK_SIM_BENCH";

// A bench loaded from a file runs in real time.
class RealTime final : public KYTSDK::Platform::Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepFor(Duration duration) override { std::this_thread::sleep_for(duration); }
};

struct ProcessBenchSlot {
    std::mutex mutex;
    bool chosen = false;
    std::shared_ptr<Bench> bench;
};

ProcessBenchSlot& slot()
{
    static ProcessBenchSlot processSlot;
    return processSlot;
}

std::shared_ptr<Bench> loadBench(const std::string& path)
{
    static RealTime realTime;
    auto bench = std::make_shared<Bench>(realTime);
    const BenchFile file = BenchFile::read(path);
    Status status = file.status();
    if (status.ok())
        status = bench->plugAll(file.devices());
    if (status.ok()) {
        bench->host().describe(file.host());
        return bench;
    }
    std::cerr << kBenchVariable << ": " << status.message() << " (serving an empty bench)" << std::endl;
    return std::make_shared<Bench>(realTime);
}

}  // namespace

std::shared_ptr<Bench> processBench()
{
    ProcessBenchSlot& process = slot();
    std::lock_guard<std::mutex> lock(process.mutex);
    if (!process.chosen) {
        const char* path = std::getenv(kBenchVariable);
        process.bench = path && *path ? loadBench(path) : nullptr;
        process.chosen = true;
    }
    return process.bench;
}

void installProcessBench(std::shared_ptr<Bench> bench)
{
    ProcessBenchSlot& process = slot();
    std::lock_guard<std::mutex> lock(process.mutex);
    process.chosen = bench != nullptr;
    process.bench = std::move(bench);
}

}  // namespace Sim
