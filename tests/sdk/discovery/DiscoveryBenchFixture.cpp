/*
 * Puts a device manager on a simulated bench and records the callbacks it makes. GStreamer and the
 * SDK's main loop are started once for the suite, while each test gets its own clock and bench,
 * plugs devices and starts a manager. Callbacks come in through static functions that take the log
 * as their user pointer, and waitFor blocks the test's thread until enough of them are stored.
 */
#include "DiscoveryBenchFixture.h"
#include "LongWait.h"

#include "core/MainLoop.h"
#include "sim/ModelCatalog.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace DiscoveryTest {

void EventLog::onHotplug(KYTSDK::Device::KytDeviceType type, KYTSDK::Device::KytDeviceEvent event, const char* id,
                         void* self)
{
    // The id is copied into the event's string, so it stays readable after the callback returns.
    // The thread id is read here because this code runs on the thread that makes the callback.
    static_cast<EventLog*>(self)->add({type, event, id, std::this_thread::get_id()});
}

void EventLog::onDefaultAudio(KYTSDK::Device::KytDeviceType type, const char* id, void* self)
{
    static_cast<EventLog*>(self)->add({type, -1, id, std::this_thread::get_id()});
}

bool EventLog::waitFor(std::size_t count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is tested before the first wait, so events that came earlier count too: count
    // is the log's total, not the number of new events.
    return m_changed.wait_for(lock, std::chrono::milliseconds(kLongWaitMs), [&] { return m_events.size() >= count; });
}

std::vector<Event> EventLog::events()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

void EventLog::add(Event event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(std::move(event));
    m_changed.notify_all();
}

void DiscoveryBenchTest::SetUpTestSuite()
{
    // Only the bench's provider may exist: no system plug-ins, and a registry of our own.
    const auto registry = std::filesystem::temp_directory_path() / "ordwell-discovery-test-registry.bin";
    // These must be set before gst_init, which reads them while it loads the plug-in registry.
    setenv("GST_PLUGIN_SYSTEM_PATH_1_0", "", 1);
    setenv("GST_PLUGIN_PATH_1_0", "", 1);
    setenv("GST_REGISTRY_1_0", registry.c_str(), 1);
    gst_init(nullptr, nullptr);
    KYTSDK::MainLoop::start();
}

void DiscoveryBenchTest::SetUp()
{
    m_clock = std::make_shared<Sim::VirtualClock>(Sim::VirtualClock::Mode::Manual);
    m_bench = std::make_shared<Sim::Bench>(*m_clock);
}

void DiscoveryBenchTest::TearDown()
{
    // The manager goes before the bench its backends were made on. The log it reports to is a
    // member, so it outlives both.
    m_manager.reset();
    m_bench.reset();
}

void DiscoveryBenchTest::plug(const std::string& model, const std::string& serial, nlohmann::json state)
{
    Sim::DeviceDescription spec;
    const Sim::ModelInfo* info = Sim::ModelCatalog::findByName(model);
    // A failed ASSERT leaves this helper only; the calling test carries on unless it checks for
    // fatal failures itself.
    ASSERT_NE(info, nullptr) << model;
    spec.model = *info;
    spec.serial = serial;
    spec.state = std::move(state);
    const Sim::Status status = m_bench->plug(spec);
    ASSERT_TRUE(status.ok()) << status.message();
}

void DiscoveryBenchTest::startManager(const std::function<void(KYTSDK::Platform::DiscoveryBackends&)>& adjust)
{
    startManagerUnsettled(adjust);
    settle();
}

void DiscoveryBenchTest::startManagerUnsettled(
    const std::function<void(KYTSDK::Platform::DiscoveryBackends&)>& adjust)
{
    auto backends = KYTSDK::Platform::DiscoveryBackends::onBench(m_bench);
    if (adjust)
        adjust(backends);
    m_manager = std::make_unique<KYTSDK::WinDeviceManager>(std::move(backends));
    m_manager->start();
    ASSERT_EQ(m_manager->registerHotplugCallback(EventLog::onHotplug, &m_log), 1);
    ASSERT_EQ(m_manager->registerDefaultAudioDeviceCallback(EventLog::onDefaultAudio, &m_log), 1);
}

void DiscoveryBenchTest::settle()
{
    // Twice: a bus message read in one pass may post a task for the next.
    for (int pass = 0; pass < 2; ++pass)
        ASSERT_TRUE(KYTSDK::drainMainContext(KYTSDK::MainLoop::context(), std::chrono::seconds(10)));
}

}  // namespace DiscoveryTest
