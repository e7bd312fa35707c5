/*
 * Keeps the set of plugged simulated devices, tells listeners when it changes, and answers
 * protocol calls on the devices. A call passes the plugged check, the fault list and the device's
 * latency before respond() runs the handler for its family and call kind. call() then logs the
 * outcome and, where a re-enumerating output changed, unplugs the device and schedules its return.
 * Locks are taken in the order m_eventMutex, m_mutex, m_outputsMutex, and m_mutex is released
 * before listeners run, since they may call back into the bench.
 */
#include "Bench.h"

#include "BenchDiscovery.h"
#include "BenchLogPorts.h"
#include "protocols/AvailabilityProtocol.h"
#include "protocols/CameraControlProtocol.h"
#include "protocols/FocusChipProtocol.h"
#include "protocols/EdidBridgeProtocol.h"
#include "protocols/HidInterface.h"
#include "protocols/PcieProtocol.h"
#include "protocols/RealtekProtocol.h"
#include "protocols/UvcExtensionUnitProtocol.h"
#include "protocols/Vx64ConsoleProtocol.h"
#include "protocols/Vx64ProProtocol.h"
#include "protocols/Vx92Protocol.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>

namespace Sim {

namespace {

CallResult failed(CallStatus status)
{
    return {status, {}};
}

// The troubleshooting outputs whose switch takes the whole device off the bus: every log port
// but a VX92's, whose outputs switch one by one over its microcontroller.
std::vector<bool> reenumeratingOutputs(const BenchDevice& device)
{
    std::vector<bool> on;
    // The empty list compares equal before and after every call, so call() never re-enumerates a
    // VX92.
    if (device.model().family == Family::Vx92)
        return on;
    for (const std::uint16_t productId : BenchLogPorts::logProductIdsOf(device))
        on.push_back(BenchLogPorts::isOn(device, productId));
    return on;
}

}  // namespace

Bench::Bench(KYTSDK::Platform::Clock& clock, ModelDefaults defaults)
    : m_clock(clock)
    , m_defaults(std::move(defaults))
{
    RealtekProtocol::install(m_protocols);
    HidInterface::install(m_protocols);
    UvcExtensionUnitProtocol::install(m_protocols);
    CameraControlProtocol::install(m_protocols);
    FocusChipProtocol::install(m_protocols);
    Vx92Protocol::install(m_protocols);
    EdidBridgeProtocol::install(m_protocols);
    Vx64ConsoleProtocol::install(m_protocols);
    Vx64ProProtocol::install(m_protocols);
    PcieProtocol::install(m_protocols);
    AvailabilityProtocol::install(m_protocols);
}

Bench::~Bench() = default;

BenchLogPorts& Bench::logPorts()
{
    std::lock_guard<std::mutex> lock(m_logPortsMutex);
    if (!m_logPorts)
        m_logPorts = std::make_unique<BenchLogPorts>(*this);
    return *m_logPorts;
}

BenchDiscovery& Bench::discovery()
{
    std::lock_guard<std::mutex> lock(m_discoveryMutex);
    if (!m_discovery)
        m_discovery = std::make_unique<BenchDiscovery>(*this);
    return *m_discovery;
}

BenchDiscovery* Bench::madeDiscovery()
{
    // Gives null until discovery() has been called, so a caller can look without creating one.
    std::lock_guard<std::mutex> lock(m_discoveryMutex);
    return m_discovery.get();
}

Status Bench::plug(const DeviceDescription& spec)
{
    if (spec.serial.empty())
        return Status::failure("a device needs a serial");
    std::string pciAddress;
    if (spec.model.bus == Bus::Pci) {
        // pciAddressOf() needs m_mutex held, and the scope must end before attach() locks the same
        // non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        pciAddress = pciAddressOf(spec.serial);
    }
    return attach(std::make_shared<BenchDevice>(spec, m_defaults.stateFor(spec.model, spec.state), pciAddress));
}

Status Bench::attach(const std::shared_ptr<BenchDevice>& device)
{
    // Held from the change to the end of the delivery, so listeners hear of plugs and unplugs in
    // the order they happened. It is recursive so that a listener can plug or unplug from within
    // its own callback.
    std::lock_guard<std::recursive_mutex> events(m_eventMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool taken = std::any_of(m_devices.begin(), m_devices.end(), [&](const auto& plugged) {
            return plugged->serial() == device->serial();
        });
        if (taken)
            return Status::failure("serial \"" + device->serial() + "\" is already plugged");
        m_devices.push_back(device);
    }
    m_host.staleDevices().recordPlugged(*device);
    notify({BenchEvent::Kind::Plugged, device});
    return Status::success();
}

Status Bench::plugAll(const std::vector<DeviceDescription>& specs)
{
    // Stops at the first refusal; devices plugged before it stay plugged.
    for (const DeviceDescription& spec : specs) {
        if (Status status = plug(spec); !status.ok())
            return status;
    }
    return Status::success();
}

Status Bench::unplug(const std::string& serial)
{
    std::lock_guard<std::recursive_mutex> events(m_eventMutex);
    std::shared_ptr<BenchDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find_if(m_devices.begin(), m_devices.end(),
                                        [&](const auto& plugged) { return plugged->serial() == serial; });
        if (found == m_devices.end())
            return Status::failure("no device with serial \"" + serial + "\" is plugged");
        // This copy keeps the device alive after the erase, for the stale-device record and the
        // listeners.
        device = *found;
        m_devices.erase(found);
        // Another device may come to live at the same address.
        std::lock_guard<std::mutex> outputs(m_outputsMutex);
        m_seenOutputs.erase(device.get());
    }
    m_host.staleDevices().recordUnplugged(*device);
    notify({BenchEvent::Kind::Unplugged, device});
    return Status::success();
}

std::shared_ptr<BenchDevice> Bench::device(const std::string& serial) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_devices.begin(), m_devices.end(),
                                    [&](const auto& plugged) { return plugged->serial() == serial; });
    return found == m_devices.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<BenchDevice>> Bench::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

Bench::SubscriptionId Bench::subscribe(Listener listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SubscriptionId id = m_nextSubscription++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void Bench::unsubscribe(SubscriptionId id)
{
    // Waits for an event being delivered on another thread.
    std::lock_guard<std::recursive_mutex> events(m_eventMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.erase(id);
}

void Bench::notify(const BenchEvent& event)
{
    std::map<SubscriptionId, Listener> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied so that a callback can subscribe or unsubscribe without disturbing the loop; a
        // listener added during the delivery does not get this event.
        listeners = m_listeners;
    }
    for (const auto& [id, listener] : listeners) {
        // A listener may have unsubscribed another one from within this delivery.
        if (isSubscribed(id))
            listener(event);
    }
}

bool Bench::isSubscribed(SubscriptionId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listeners.count(id) != 0;
}

CallResult Bench::call(BenchDevice& device, const std::string& callKind, const Bytes& request,
                       std::uint16_t productId)
{
    // The outputs are compared around the answer whatever the call kind, so a handler needs no
    // code of its own to trigger the re-enumeration.
    const std::vector<bool> outputsBefore = reenumeratingOutputsOf(device);
    CallResult result = answer(device, callKind, request, productId);
    m_callLog.append({device.serial(), callKind, request, result.reply, result.status, m_clock.now(),
                     std::this_thread::get_id()});
    // A device that a fault or another thread has already unplugged is not taken off the bus
    // again.
    if (reenumeratingOutputsOf(device) != outputsBefore && isPlugged(device))
        reenumerate(device.serial());
    return result;
}

std::vector<bool> Bench::reenumeratingOutputsOf(const BenchDevice& device)
{
    // Read before the outputs: if the revision moves from 5 to 6 meanwhile, the result is stored
    // under 5, and the next call, finding 6, reads them afresh.
    const std::uint64_t revision = device.revision();
    {
        // Released before m_mutex is taken below; keeping it would reverse the lock order of
        // unplug() and could deadlock.
        std::lock_guard<std::mutex> lock(m_outputsMutex);
        const auto seen = m_seenOutputs.find(&device);
        if (seen != m_seenOutputs.end() && seen->second.revision == revision)
            return seen->second.on;
    }
    std::vector<bool> on = reenumeratingOutputs(device);
    // Kept only while the device is plugged: unplug forgets it under the same lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::any_of(m_devices.begin(), m_devices.end(), [&](const auto& plugged) { return plugged.get() == &device; })) {
        std::lock_guard<std::mutex> outputs(m_outputsMutex);
        m_seenOutputs[&device] = {revision, on};
    }
    return on;
}

// The device acknowledges the switch, leaves the bus and comes back as a new device object, so
// that a controller opened before the switch is stale. A device plugged under its serial in the
// meantime keeps its place.
void Bench::reenumerate(const std::string& serial)
{
    const std::shared_ptr<BenchDevice> gone = device(serial);
    // A call whose unplug() fails because another got there first schedules no return.
    if (!gone || !unplug(serial).ok())
        return;
    // The captured shared pointer keeps the old object alive until its successor has been made
    // from it.
    m_timer.after(kReenumerationTime, [this, gone] { attach(gone->reenumerated()); });
}

std::string Bench::pciAddressOf(const std::string& serial)
{
    // The caller holds m_mutex. The entry outlives an unplug, so a serial that is plugged again
    // gets the address it had before.
    std::string& address = m_pciAddresses[serial];
    if (address.empty()) {
        char text[16];
        // Bus number 10 gives "0000:0a:00.0"; the mask keeps the bus at two hex digits, so the
        // text takes 12 characters and its terminator.
        std::snprintf(text, sizeof text, "0000:%02x:00.0", m_nextPciBus++ & 0xff);
        address = text;
    }
    return address;
}

bool Bench::isPlugged(const BenchDevice& device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Compares objects, not serials: after a re-enumeration the same serial belongs to a new
    // object, and calls on the old one must end in DeviceGone.
    return std::any_of(m_devices.begin(), m_devices.end(),
                       [&](const auto& plugged) { return plugged.get() == &device; });
}

CallResult Bench::answer(BenchDevice& device, const std::string& callKind, const Bytes& request,
                         std::uint16_t productId)
{
    // Comes before the fault list is asked, so a call on an absent device never reaches it.
    if (!isPlugged(device))
        return failed(CallStatus::DeviceGone);
    const std::optional<Fault> fault = m_faults.onCall(device.serial(), callKind);
    // A device that never sees the command, or never answers it, spends no time on it.
    if (fault && fault->kind == FaultKind::TransferFails)
        return failed(CallStatus::TransferFailed);
    if (fault && fault->kind == FaultKind::StopsAnswering)
        return failed(CallStatus::Timeout);
    // No lock is taken here for the wait, so another thread can unplug the device meanwhile; hence
    // the second check before the call is handled.
    m_clock.sleepFor(device.latency());
    if (!isPlugged(device))
        return failed(CallStatus::DeviceGone);
    if (!fault)
        return respond(device, callKind, request, productId);
    if (fault->kind == FaultKind::Busy)
        return failed(CallStatus::Busy);
    if (fault->kind == FaultKind::UnplugMidCommand) {
        unplug(device.serial());
        return failed(CallStatus::DeviceGone);
    }
    // The handler runs in full, so its effects on the device remain and only the reply is cut:
    // with a reply length of 4, 8 bytes become 4 and 3 bytes stay 3.
    CallResult shortened = respond(device, callKind, request, productId);
    if (shortened.reply.size() > fault->replyLength)
        shortened.reply.resize(fault->replyLength);
    return shortened;
}

CallResult Bench::respond(BenchDevice& device, const std::string& callKind, const Bytes& request,
                          std::uint16_t productId)
{
    const ProtocolTable::Handler handler = m_protocols.find(device.model().family, callKind);
    if (!handler)
        return failed(CallStatus::Unhandled);
    return handler({device, callKind, request, m_clock, productId});
}

void Bench::forgetReturns()
{
    // Devices still waiting to come back stay off the bus until they are plugged again.
    m_timer.dropPending();
}

}  // namespace Sim
