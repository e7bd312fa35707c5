#pragma once

#include "BenchDevice.h"
#include "BenchHost.h"
#include "BenchEvent.h"
#include "BenchTimer.h"
#include "CallLog.h"
#include "CallResult.h"
#include "DeviceDescription.h"
#include "FaultPlan.h"
#include "ModelDefaults.h"
#include "ProtocolTable.h"
#include "Status.h"

#include "shared/Clock.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

class BenchDiscovery;
class BenchLogPorts;

// The simulated device bench: the virtual devices plugged in right now, the protocol
// side that answers for them, the faults to inject and the log of every call.
// Every simulated seam sends its requests through call(). Thread-safe.
class Bench {
public:
    using Listener = std::function<void(const BenchEvent& event)>;
    using SubscriptionId = int;

    // A call that switches a device's troubleshooting output takes the device off the bus at
    // once; it comes back this long after on the bench's clock, with its state as it was left.
    // A VX92 switches its outputs one by one over its microcontroller and stays.
    static constexpr std::chrono::milliseconds kReenumerationTime{6000};

    // clock paces every device's answers; it must outlive the bench.
    explicit Bench(KYTSDK::Platform::Clock& clock,
                   ModelDefaults defaults = ModelDefaults::builtIn());
    ~Bench();

    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Fails when a plugged device already has the serial.
    Status plug(const DeviceDescription& spec);
    // Plugs every device in order; stops at the first failure.
    Status plugAll(const std::vector<DeviceDescription>& specs);
    // Fails when no plugged device has the serial.
    Status unplug(const std::string& serial);

    // Null when no plugged device has the serial.
    std::shared_ptr<BenchDevice> device(const std::string& serial) const;
    // In the order they were plugged.
    std::vector<std::shared_ptr<BenchDevice>> devices() const;

    // Listeners run on the thread that plugs or unplugs, one event at a time, with no
    // bench lock held. After unsubscribe returns the listener is not running and is never called again.
    SubscriptionId subscribe(Listener listener);
    void unsubscribe(SubscriptionId id);

    // One request to a device: waits the device's latency on the clock, then answers
    // from the fault plan or the device's protocol side, and logs the call.
    // A device that was unplugged (even one plugged again since) answers DeviceGone.
    // A call that switches the device's troubleshooting output re-enumerates it
    // (kReenumerationTime).
    // productId: the USB function of the device the call goes to, 0 for the device as a whole.
    CallResult call(BenchDevice& device, const std::string& callKind, const Bytes& request,
                    std::uint16_t productId = 0);
    // Drops the returns of re-enumerating devices not yet due. Its owner calls it while the clock
    // still lives when the bench may outlive the clock (a process-wide holder keeps it).
    void forgetReturns();

    // What the devices show to discovery (sysfs facts, GStreamer devices, serial ports, default
    // audio); made on first use, so benches that never meet discovery write no sysfs tree.
    BenchDiscovery& discovery();
    // The same once made, else null: what only reads what discovery shows makes none.
    BenchDiscovery* madeDiscovery();
    // The serial ports of the devices' troubleshooting output (pseudo-terminal pairs); made on
    // first use.
    BenchLogPorts& logPorts();

    KYTSDK::Platform::Clock& clock() const { return m_clock; }
    FaultPlan& faults() { return m_faults; }
    CallLog& callLog() { return m_callLog; }
    // The machine's own facts: running programs and the answers of programs started on it.
    BenchHost& host() { return m_host; }
    ProtocolTable& protocols() { return m_protocols; }

private:
    Status attach(const std::shared_ptr<BenchDevice>& device);
    // Which of the device's troubleshooting outputs that re-enumerate it are on; kept per
    // state revision, so that a call that changes no state costs no look at it.
    std::vector<bool> reenumeratingOutputsOf(const BenchDevice& device);
    void reenumerate(const std::string& serial);
    bool isPlugged(const BenchDevice& device) const;
    // A card sits in a slot of its own: the first plug of a serial takes the next bus, 0x10
    // upward, function 0; plugged again, the card comes back at the same address.
    std::string pciAddressOf(const std::string& serial);
    CallResult answer(BenchDevice& device, const std::string& callKind, const Bytes& request,
                      std::uint16_t productId);
    CallResult respond(BenchDevice& device, const std::string& callKind, const Bytes& request,
                       std::uint16_t productId);
    void notify(const BenchEvent& event);
    bool isSubscribed(SubscriptionId id) const;

    KYTSDK::Platform::Clock& m_clock;
    const ModelDefaults m_defaults;
    FaultPlan m_faults;
    CallLog m_callLog;
    BenchHost m_host{m_clock, m_callLog};
    ProtocolTable m_protocols;

    // Serialises plug, unplug and their events, so listeners see them in order.
    // Recursive: a listener may plug, unplug or unsubscribe.
    std::recursive_mutex m_eventMutex;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<BenchDevice>> m_devices;
    std::map<SubscriptionId, Listener> m_listeners;
    SubscriptionId m_nextSubscription = 1;
    int m_nextPciBus = 0x10;
    std::map<std::string, std::string> m_pciAddresses;  // by serial

    struct SeenOutputs {
        std::uint64_t revision;
        std::vector<bool> on;
    };
    // Taken after m_mutex where both are held.
    std::mutex m_outputsMutex;
    std::map<const BenchDevice*, SeenOutputs> m_seenOutputs;  // of the plugged devices

    // After the devices, so that it goes before them: it unsubscribes from this bench.
    std::mutex m_discoveryMutex;
    std::unique_ptr<BenchDiscovery> m_discovery;
    std::mutex m_logPortsMutex;
    std::unique_ptr<BenchLogPorts> m_logPorts;
    // Last, so that it goes first: no device comes back into a bench being destroyed.
    BenchTimer m_timer{m_clock};
};

}  // namespace Sim
