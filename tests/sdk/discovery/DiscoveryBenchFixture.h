#pragma once

#include "discovery/WinDeviceManager.h"
#include "platform/DiscoveryBackends.h"
#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DiscoveryTest {

// One hot-plug or default-audio callback as it arrived.
struct Event {
    KYTSDK::Device::KytDeviceType type;
    int event;  // KytDeviceEvent, or -1 for a default-audio change
    std::string id;
    std::thread::id thread;
};

// Collects callbacks from the SDK's threads and lets the test wait for them.
class EventLog {
public:
    static void onHotplug(KYTSDK::Device::KytDeviceType type, KYTSDK::Device::KytDeviceEvent event, const char* id,
                          void* self);
    static void onDefaultAudio(KYTSDK::Device::KytDeviceType type, const char* id, void* self);

    // Waits (at most 10 s, as a guard against a hang) until count events have arrived.
    bool waitFor(std::size_t count);
    std::vector<Event> events();

private:
    void add(Event event);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Event> m_events;
};

// A device manager on a bench, with the system's GStreamer plug-ins switched off so that the
// bench's device provider is the only one, the SDK's main loop running, and a manual clock.
class DiscoveryBenchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    void SetUp() override;
    void TearDown() override;

    void plug(const std::string& model, const std::string& serial, nlohmann::json state = nlohmann::json::object());
    // adjust may replace backends before the manager is built on them.
    void startManager(const std::function<void(KYTSDK::Platform::DiscoveryBackends&)>& adjust = {});
    // The same, returning before the SDK's loop has handled what the start put on the monitor's bus.
    void startManagerUnsettled(const std::function<void(KYTSDK::Platform::DiscoveryBackends&)>& adjust = {});
    // Returns once every bus message and task posted so far has been handled.
    void settle();

    std::shared_ptr<Sim::VirtualClock> m_clock;
    std::shared_ptr<Sim::Bench> m_bench;
    std::unique_ptr<KYTSDK::WinDeviceManager> m_manager;
    EventLog m_log;
};

}  // namespace DiscoveryTest
