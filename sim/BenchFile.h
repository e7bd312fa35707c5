#pragma once

#include "BenchHost.h"
#include "DeviceDescription.h"
#include "Status.h"

#include <string>
#include <vector>

namespace Sim {

// A bench description read from JSON:
//   { "devices": [ { "model": "VX48G2", "serial": "A1B2", "state": { ... } }, ... ],
//     "host": { "runningApps": [ ... ], "processes": { ... } } }
// Each device names its model ("model", the system's name) or its SDK model id
// ("modelId"), or both when they agree; "serial" is required and unique. Optional:
// "productId" (hex text choosing one of the model's variants), "name" (display name),
// "latencyMs" (answer time per command) and "state" (an object, merged over the
// model's defaults when the device is plugged; only keys that a handler of the model's family
// reads, each of the shape that handler needs: StateKeyTable). Any other field is an error.
// Nothing is nested deeper than 32 levels.
class BenchFile {
public:
    // Reads only a regular file of at most 4 MiB.
    static BenchFile read(const std::string& path);
    // sourceName stands for the file in messages.
    static BenchFile parse(const std::string& text, const std::string& sourceName);

    // On failure the message starts with the file's name and says what is wrong.
    const Status& status() const { return m_status; }
    // Empty on failure.
    const std::vector<DeviceDescription>& devices() const { return m_devices; }
    // The "host" section; empty when the file has none or on failure.
    const HostDescription& host() const { return m_host; }

private:
    BenchFile(Status status, std::vector<DeviceDescription> devices, HostDescription host = {});

    Status m_status;
    std::vector<DeviceDescription> m_devices;
    HostDescription m_host;
};

}  // namespace Sim
