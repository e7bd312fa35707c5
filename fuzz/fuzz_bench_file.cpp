// The bench loader takes any text as a bench file. Whatever the text, it never throws: a
// failure is one message that starts with the file's name, with no device and no host facts;
// a file it accepts has devices with a serial each, no serial twice, latencies in range, and
// every one of them plugs into a bench (the model's defaults merged with the file's state).
#include "sim/Bench.h"
#include "sim/BenchFile.h"
#include "sim/VirtualClock.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

constexpr const char* kSourceName = "fuzz.json";

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkRefused(const Sim::BenchFile& file)
{
    const std::string& message = file.status().message();
    require(message.rfind(std::string(kSourceName) + ": ", 0) == 0);
    require(file.devices().empty() && file.host().runningApps.empty() && file.host().processes.empty());
}

void checkAccepted(const Sim::BenchFile& file)
{
    std::set<std::string> serials;
    for (const Sim::DeviceDescription& device : file.devices()) {
        require(!device.serial.empty() && serials.insert(device.serial).second);
        require(device.latency >= std::chrono::milliseconds(0) && device.latency <= std::chrono::minutes(1));
    }
    Sim::VirtualClock clock;
    Sim::Bench bench(clock);
    require(bench.plugAll(file.devices()).ok());
    require(bench.devices().size() == file.devices().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Sim::BenchFile file = Sim::BenchFile::parse(text, kSourceName);
    if (file.status().ok()) {
        checkAccepted(file);
    } else {
        checkRefused(file);
    }
    return 0;
}
