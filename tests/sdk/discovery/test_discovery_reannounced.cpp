// A device the monitor announces once more: the monitor announces again every device it listed
// at its start, and that announcement may be handled after the device's node has gone.
#include "DiscoveryBenchFixture.h"
#include "LongWait.h"

#include "core/Base64.h"
#include "core/MainLoop.h"
#include "discovery/AudioEndpointDirectory.h"
#include "discovery/DevicePresenter.h"
#include "sim/BenchGstDevice.h"
#include "sim/SysfsTree.h"

#include <chrono>
#include <future>
#include <optional>
#include <ostream>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device;
using DiscoveryTest::DiscoveryBenchTest;

// Keeps the SDK's loop busy in one task until released, so that the monitor's bus messages wait.
class MainLoopHold {
public:
    MainLoopHold()
    {
        auto entered = std::make_shared<std::promise<void>>();
        m_entered = entered->get_future();
        postToMainContext(MainLoop::context(), [entered, released = m_release.get_future().share()] {
            entered->set_value();
            released.wait();
        });
    }
    ~MainLoopHold() { release(); }

    // True once the loop runs the hold.
    bool entered() { return m_entered.wait_for(std::chrono::milliseconds(kLongWaitMs)) == std::future_status::ready; }

    void release()
    {
        if (!m_released)
            m_release.set_value();
        m_released = true;
    }

private:
    std::promise<void> m_release;
    std::future<void> m_entered;
    bool m_released = false;
};

TEST_F(DiscoveryBenchTest, DeviceAnnouncedAgainAfterItsNodeWentIsRemovedAtItsRemoval)
{
    plug("KM63", "KM6300A9");
    MainLoopHold hold;
    ASSERT_TRUE(hold.entered());
    // Lists the camera; the monitor's second announcement of it waits on the bus.
    startManagerUnsettled();
    ASSERT_EQ(m_manager->getVideoSourceDeviceList().size(), 1u);
    ASSERT_EQ(m_manager->getAudioSourceDeviceList().size(), 1u);
    // The node goes before that announcement is handled; the removals queue behind it.
    ASSERT_TRUE(m_bench->unplug("KM6300A9").ok());
    hold.release();

    // The video's removal comes before the audio's, so the first event tells whether it was lost.
    ASSERT_TRUE(m_log.waitFor(1));
    const auto first = m_log.events().front();
    ASSERT_EQ(first.type, KYT_DEVICE_TYPE_VIDEO_SOURCE);
    EXPECT_EQ(first.event, KYT_DEVICE_EVENT_REMOVED);
    EXPECT_EQ(first.id, base64Encode("55267-45329-km6300a9"));
    ASSERT_TRUE(m_log.waitFor(2));
    settle();
    const auto events = m_log.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, KYT_DEVICE_TYPE_AUDIO_SOURCE);
    EXPECT_EQ(events[1].event, KYT_DEVICE_EVENT_REMOVED);
    EXPECT_TRUE(m_manager->getVideoSourceDeviceList().empty());
    EXPECT_TRUE(m_manager->getAudioSourceDeviceList().empty());
}

// What the presenter keeps for a camera looked at twice, by the USB serial of the device that
// holds its node at each look (none: no node).
struct LookCase {
    const char* name;
    std::optional<std::string> firstHolder;
    std::optional<std::string> secondHolder;
    // The path of the presentation kept, which the second look returns and the removal gives.
    std::optional<std::string> keptPath;
};

void PrintTo(const LookCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class PresentedTwice : public DiscoveryBenchTest, public ::testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override
    {
        DiscoveryBenchTest::SetUp();
        GstStructure* const properties = gst_structure_new("v4l2deviceprovider", "device.api", G_TYPE_STRING, "v4l2",
                                                           "device.path", G_TYPE_STRING, "/dev/video0", nullptr);
        m_camera = Sim::newBenchGstDevice("Camera", "Video/Source", nullptr, properties, "");
        gst_structure_free(properties);
    }

    void TearDown() override
    {
        gst_object_unref(m_camera);
        DiscoveryBenchTest::TearDown();
    }

    // Moves the node to a USB device of that serial, or takes it away.
    void holdNodeBy(const std::optional<std::string>& serial)
    {
        if (m_holder)
            m_tree.remove(*m_holder);
        m_holder.reset();
        if (!serial)
            return;
        m_holder = m_tree.addUsbDevice("1-" + std::to_string(++m_ports), 0xd7e3, 0xb103, *serial);
        m_tree.addVideoNode(m_tree.addUsbInterface(*m_holder, 0), "video0", "Camera", 0);
    }

    Sim::SysfsTree m_tree;
    Platform::SysfsRoot m_sysfs{m_tree.sysRoot()};
    AudioEndpointDirectory m_endpoints;
    DevicePresenter m_presenter{m_sysfs, m_endpoints};
    GstDevice* m_camera = nullptr;
    std::optional<std::filesystem::path> m_holder;
    int m_ports = 0;
};

TEST_P(PresentedTwice, KeepsTheLatestLookThatHasAPath)
{
    const LookCase& testCase = GetParam();
    holdNodeBy(testCase.firstHolder);
    ASSERT_NE(m_presenter.present(m_camera), nullptr);
    holdNodeBy(testCase.secondHolder);
    const auto second = m_presenter.present(m_camera);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->elementDevicePath(), testCase.keptPath);
    const auto removed = m_presenter.presentRemoved(m_camera);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->elementDevicePath(), testCase.keptPath);
    EXPECT_EQ(m_presenter.presentRemoved(m_camera), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, PresentedTwice,
    ::testing::Values(
        LookCase{"NodeGoneByTheSecondLook", "first", std::nullopt,
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_00#first#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"NodeStillThereOnAnotherDevice", "first", "second",
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_00#second#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"NodeAppearedByTheSecondLook", std::nullopt, "second",
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_00#second#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"}),
    [](const ::testing::TestParamInfo<LookCase>& test) { return std::string(test.param.name); });

}  // namespace
