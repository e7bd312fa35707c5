#pragma once

namespace Sim {

class BenchDiscovery;

// The bench's GStreamer device provider, registered in-process as the static plug-in
// "ordwellbench": a device monitor started afterwards lists the bench's devices and hears
// their arrivals and removals. It hides every other device provider, so that real hardware
// stays out of sight even with the system plug-ins loaded.
class BenchDeviceProvider {
public:
    // Makes discovery's devices the ones the provider shows, also to monitors running already;
    // GStreamer must be initialised. Uninstalling takes them away again.
    static void install(BenchDiscovery& discovery);
    static void uninstall(BenchDiscovery& discovery);

    static constexpr const char* FactoryName = "ordwellbenchdeviceprovider";
};

}  // namespace Sim
