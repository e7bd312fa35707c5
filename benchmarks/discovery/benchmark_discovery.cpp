// Device discovery on a bench of 16 devices: the time of the first scan (the device monitor's
// listing, every record with its capabilities, the serial-port scan, the detectors' start), and
// the time from plugging one more device until its first hot-plug callback runs. The system's
// GStreamer plug-ins are off, so the bench's provider is the only one. Medians of several runs.
#include "IsolatedFolders.h"

#include "core/MainLoop.h"
#include "discovery/WinDeviceManager.h"
#include "platform/DiscoveryBackends.h"
#include "sim/Bench.h"
#include "sim/ModelCatalog.h"

#include <gst/gst.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEnumerationRuns = 7;
constexpr int kPlugRuns = 25;
constexpr const char* kBenchModels[] = {"KM89", "VX48",   "VX18", "VX64", "VX48G2", "VX19", "KM87", "KM63",
                                        "KM65", "VX62",   "VX27", "NQ24", "VX46G2", "HZ40", "HZ45", "VX16D"};

struct FirstCallback {
    std::mutex mutex;
    std::condition_variable arrived;
    bool seen = false;
    Clock::time_point at;
};

void onHotplug(KYTSDK::Device::KytDeviceType, KYTSDK::Device::KytDeviceEvent event, const char*, void* data)
{
    auto* const first = static_cast<FirstCallback*>(data);
    std::lock_guard<std::mutex> lock(first->mutex);
    if (event == KYTSDK::Device::KYT_DEVICE_EVENT_ARRIVED && !first->seen) {
        first->seen = true;
        first->at = Clock::now();
        first->arrived.notify_all();
    }
}

Sim::DeviceDescription specOf(const char* model, const std::string& serial)
{
    Sim::DeviceDescription spec;
    spec.model = *Sim::ModelCatalog::findByName(model);
    spec.serial = serial;
    return spec;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::unique_ptr<KYTSDK::WinDeviceManager> newManager(const std::shared_ptr<Sim::Bench>& bench)
{
    return std::make_unique<KYTSDK::WinDeviceManager>(KYTSDK::Platform::DiscoveryBackends::onBench(bench));
}

double enumerationMs(const std::shared_ptr<Sim::Bench>& bench)
{
    auto manager = newManager(bench);
    const auto begin = Clock::now();
    manager->start();
    const auto listed = manager->getVideoSourceDeviceList().size();
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    if (listed == 0)
        std::fprintf(stderr, "no video source listed\n");
    return milliseconds;
}

double plugToCallbackMs(KYTSDK::WinDeviceManager& manager, Sim::Bench& bench, int run)
{
    FirstCallback first;
    const int id = manager.registerHotplugCallback(onHotplug, &first);
    const std::string serial = "PLUG" + std::to_string(run);
    const auto begin = Clock::now();
    bench.plug(specOf("KM63L", serial));
    std::unique_lock<std::mutex> lock(first.mutex);
    first.arrived.wait(lock, [&] { return first.seen; });
    const double milliseconds = std::chrono::duration<double, std::milli>(first.at - begin).count();
    lock.unlock();
    manager.deregisterHotplugCallback(id);
    bench.unplug(serial);
    return milliseconds;
}

}  // namespace

int main()
{
    // The plug-in registry goes into a cache folder of its own, not a fixed name in the shared
    // temporary folder that another user's run may own.
    const IsolatedFolders folders;
    setenv("GST_PLUGIN_SYSTEM_PATH_1_0", "", 1);
    setenv("GST_PLUGIN_PATH_1_0", "", 1);
    gst_init(nullptr, nullptr);
    KYTSDK::MainLoop::start();

    auto bench = std::make_shared<Sim::Bench>(KYTSDK::Platform::Clock::system());
    for (std::size_t index = 0; index < std::size(kBenchModels); ++index)
        bench->plug(specOf(kBenchModels[index], "BENCH" + std::to_string(index)));

    std::vector<double> enumerations;
    for (int run = 0; run < kEnumerationRuns; ++run)
        enumerations.push_back(enumerationMs(bench));

    auto manager = newManager(bench);
    manager->start();
    std::vector<double> plugs;
    for (int run = 0; run < kPlugRuns; ++run)
        plugs.push_back(plugToCallbackMs(*manager, *bench, run));
    manager.reset();

    std::printf("devices: %zu runs: %d/%d\n", std::size(kBenchModels), kEnumerationRuns, kPlugRuns);
    std::printf("enumerate_ms: %.2f plug_to_callback_ms: %.3f\n", median(enumerations), median(plugs));
    KYTSDK::MainLoop::stop();
    return 0;
}
