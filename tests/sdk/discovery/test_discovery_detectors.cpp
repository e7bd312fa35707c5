/*
 * Checks serial port watching at its edges: when it cannot start, which thread stops it, and what
 * becomes of a port plugged while it starts. Three subclasses of SerialPortWatcher replace the
 * protected start and stop hooks. Two are handed to the manager through its backends, so the
 * manager drives them; the third is driven by its test directly, with start, a bench unplug and
 * stop in that order.
 */
#include "DiscoveryBenchFixture.h"

#include "LogCapture.h"
#include "core/Base64.h"
#include "core/MainLoop.h"
#include "platform/SerialPortWatcher.h"

#include <algorithm>
#include <functional>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device;
using DiscoveryTest::DiscoveryBenchTest;
using Platform::SerialPortWatcher;
using Record = LogCapture::Record;

// udev cannot be watched, as in a container without netlink.
class UnwatchablePorts final : public SerialPortWatcher {
public:
    using SerialPortWatcher::SerialPortWatcher;

protected:
    bool startWatching() override { return false; }
    void stopWatching() override {}
};

// Notes the thread of every stop.
class StopRecorder final : public SerialPortWatcher {
public:
    StopRecorder(std::filesystem::path sysfsRoot, std::shared_ptr<std::vector<std::thread::id>> stops)
        : SerialPortWatcher(std::move(sysfsRoot))
        , m_stops(std::move(stops))
    {
    }

protected:
    bool startWatching() override { return true; }
    void stopWatching() override { m_stops->push_back(std::this_thread::get_id()); }

private:
    // Shared with the test, which reads the list after it has let go of the manager and the
    // watcher handed to it.
    std::shared_ptr<std::vector<std::thread::id>> m_stops;
};

// The bench's tty events, heard only once startWatching has run its course: whatever happens
// during it (whileStarting) happens before monitoring is on, and its event is lost.
class LateMonitoringWatcher final : public SerialPortWatcher {
public:
    LateMonitoringWatcher(Sim::BenchDiscovery& discovery, std::function<void()> whileStarting)
        : SerialPortWatcher(discovery.sysfsRoot())
        , m_discovery(discovery)
        , m_whileStarting(std::move(whileStarting))
    {
    }
    // By the time the base destructor runs, this override can no longer be reached, so the
    // subscription, whose callback holds this, has to be dropped here.
    ~LateMonitoringWatcher() override { stopWatching(); }

protected:
    bool startWatching() override
    {
        // Has to run before the subscription below. The other way round the arrival would be heard
        // as an ordinary event and the test would show nothing.
        m_whileStarting();
        m_subscription = m_discovery.portListeners().add([this](bool arrived, const std::string& node) {
            if (arrived)
                portAppeared(node);
            else
                portGone(node);
        });
        return true;
    }
    void stopWatching() override
    {
        // Zero stands for no subscription, so the destructor may come here again after an earlier
        // stop.
        if (m_subscription != 0)
            m_discovery.portListeners().remove(m_subscription);
        m_subscription = 0;
    }

private:
    Sim::BenchDiscovery& m_discovery;
    std::function<void()> m_whileStarting;
    int m_subscription = 0;
};

TEST_F(DiscoveryBenchTest, SerialWatcherThatCannotStartLeavesTheOtherDetectorsRunning)
{
    LogCapture log;
    startManager([&](Platform::DiscoveryBackends& backends) {
        backends.serialPorts = std::make_unique<UnwatchablePorts>(backends.sysfsRoot);
    });
    plug("KM63", "KM6300A9");
    // One plug gives two arrivals, the camera's video source and then its audio source.
    ASSERT_TRUE(m_log.waitFor(2));
    const auto events = m_log.events();
    EXPECT_EQ(events[0].type, KYT_DEVICE_TYPE_VIDEO_SOURCE);
    // The id is the Base64 form of the decimal vendor and product numbers and the serial in lower
    // case; 0xd7e3 becomes 55267.
    EXPECT_EQ(events[0].id, base64Encode("55267-45329-km6300a9"));
    EXPECT_EQ(events[1].type, KYT_DEVICE_TYPE_AUDIO_SOURCE);

    const auto warnings = log.records("WARNING");
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        Record{"WARNING", "WinDeviceManager", "startDeviceDetector",
                               "Failed to register for device notification"}),
              warnings.end());
    // The failed watch is told by the record above and must not lead to this one as well.
    EXPECT_EQ(std::find(warnings.begin(), warnings.end(),
                        Record{"WARNING", "DeviceManager", "instance", "Device detector is not supported."}),
              warnings.end());
}

TEST_F(DiscoveryBenchTest, SerialWatcherIsStoppedOnTheMainLoopThread)
{
    auto stops = std::make_shared<std::vector<std::thread::id>>();
    startManager([&](Platform::DiscoveryBackends& backends) {
        backends.serialPorts = std::make_unique<StopRecorder>(backends.sysfsRoot, stops);
    });
    m_manager.reset();
    // Calling front() on an empty list is undefined, so the test ends here if no stop was noted.
    ASSERT_FALSE(stops->empty());
    EXPECT_EQ(stops->front(), MainLoop::threadId());
}

TEST_F(DiscoveryBenchTest, PortPluggedWhileMonitoringStartsIsKnownToTheWatcher)
{
    LateMonitoringWatcher watcher(m_bench->discovery(), [this] { plug("VX64", "VX6400G2"); });
    std::vector<std::pair<SerialPortWatcher::Change, std::string>> changes;
    ASSERT_TRUE(watcher.start([&](SerialPortWatcher::Change change, const std::string& path) {
        changes.emplace_back(change, path);
    }));
    // portGone receives only the node's name, so the full path expected below rests on what the
    // watcher learned of the port during its start, the arrival event having been lost. The
    // removal is the single change expected, with no arrival before it.
    ASSERT_TRUE(m_bench->unplug("VX6400G2").ok());
    watcher.stop();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, SerialPortWatcher::Change::Removed);
    EXPECT_EQ(changes[0].second,
              "\\\\?\\usb#vid_d7e3&pid_b10f&mi_02#vx6400g2#{86e0d1e0-8089-11d0-9ce4-08003e301f73}\\global");
}

}  // namespace
