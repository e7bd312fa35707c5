// A device the monitor announces once more: the monitor announces again every device it listed
// at its start, and that announcement may be handled after the device's node has gone.
#include "DiscoveryBenchFixture.h"
#include "LongWait.h"

#include "core/Base64.h"
#include "core/MainLoop.h"
#include "discovery/AudioEndpointDirectory.h"
#include "discovery/DevicePresenter.h"
#include "platform/AudioEndpointId.h"
#include "sim/BenchGstDevice.h"
#include "sim/SysfsTree.h"

#include <chrono>
#include <filesystem>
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

std::string audioSourceIdOf(const std::string& idStart, const std::string& serial)
{
    return base64Encode(idStart + Platform::endpointGuidOf(Platform::AudioFlow::Capture, "bench_input." + serial));
}

// What has happened to the camera listed at the start when the monitor's second announcement of
// it is handled: its nodes are gone, or it is halfway through its removal (its USB serial gone
// while its nodes are still there), and the removal comes after.
struct LateCase {
    const char* name;
    bool halfwayThroughItsRemoval;
};

void PrintTo(const LateCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class AnnouncedAgain : public DiscoveryBenchTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(AnnouncedAgain, DeviceIsRemovedByItsOwnIdAtItsRemoval)
{
    plug("KM63", "KM6300A9");
    MainLoopHold hold;
    ASSERT_TRUE(hold.entered());
    // Lists the camera; the monitor's second announcement of it waits on the bus.
    startManagerUnsettled();
    ASSERT_EQ(m_manager->getVideoSourceDeviceList().size(), 1u);
    ASSERT_EQ(m_manager->getAudioSourceDeviceList().size(), 1u);
    if (GetParam().halfwayThroughItsRemoval) {
        const auto folders = m_bench->discovery().deviceFolders("KM6300A9");
        ASSERT_EQ(folders.size(), 1u);
        ASSERT_TRUE(std::filesystem::remove(folders[0] / "serial"));
        hold.release();
        settle();
        EXPECT_TRUE(m_log.events().empty());
        ASSERT_TRUE(m_bench->unplug("KM6300A9").ok());
    } else {
        // The node goes before that announcement is handled; the removals queue behind it.
        ASSERT_TRUE(m_bench->unplug("KM6300A9").ok());
        hold.release();
    }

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
    EXPECT_EQ(events[1].id, audioSourceIdOf("55267-45329-", "KM6300A9"));
    EXPECT_TRUE(m_manager->getVideoSourceDeviceList().empty());
    EXPECT_TRUE(m_manager->getAudioSourceDeviceList().empty());
}

INSTANTIATE_TEST_SUITE_P(Late, AnnouncedAgain,
                         ::testing::Values(LateCase{"AfterItsNodeWent", false},
                                           LateCase{"HalfwayThroughItsRemoval", true}),
                         [](const ::testing::TestParamInfo<LateCase>& test) { return std::string(test.param.name); });

// A camera listed at the start, the monitor's second announcement of it still waiting, and a
// swap: the camera unplugged and another plugged, which takes the camera's freed nodes (video0,
// card0). Each removal names the camera, each arrival the device that came.
struct SwapCase {
    const char* name;
    bool announcedAgainAfterTheSwap;  // else the start's announcements are handled before it
    const char* model;
    const char* serial;
    const char* videoIdText;
    const char* audioIdStart;  // the audio source's id text ends in its endpoint's guid
};

void PrintTo(const SwapCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class SwapAtTheSameNode : public DiscoveryBenchTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapAtTheSameNode, RemovalNamesTheDeviceThatLeft)
{
    const SwapCase& testCase = GetParam();
    plug("KM63", "KM6300A9");
    std::optional<MainLoopHold> hold;
    if (testCase.announcedAgainAfterTheSwap) {
        hold.emplace();
        ASSERT_TRUE(hold->entered());
        startManagerUnsettled();
    } else {
        startManager();
    }
    ASSERT_EQ(m_manager->getVideoSourceDeviceList().size(), 1u);
    ASSERT_TRUE(m_bench->unplug("KM6300A9").ok());
    plug(testCase.model, testCase.serial);
    // The newcomer holds the camera's freed nodes.
    const std::filesystem::path classes = m_bench->discovery().sysfsRoot() / "class";
    for (const char* node : {"video4linux/video0", "sound/card0"})
        ASSERT_TRUE(std::filesystem::exists(classes / node)) << node;
    for (const char* node : {"video4linux/video1", "sound/card1"})
        ASSERT_FALSE(std::filesystem::exists(classes / node)) << node;
    if (hold)
        hold->release();

    ASSERT_TRUE(m_log.waitFor(4));
    settle();
    const struct {
        KytDeviceType type;
        int event;
        std::string id;
    } expected[] = {
        {KYT_DEVICE_TYPE_VIDEO_SOURCE, KYT_DEVICE_EVENT_REMOVED, base64Encode("55267-45329-km6300a9")},
        {KYT_DEVICE_TYPE_AUDIO_SOURCE, KYT_DEVICE_EVENT_REMOVED, audioSourceIdOf("55267-45329-", "KM6300A9")},
        {KYT_DEVICE_TYPE_VIDEO_SOURCE, KYT_DEVICE_EVENT_ARRIVED, base64Encode(testCase.videoIdText)},
        {KYT_DEVICE_TYPE_AUDIO_SOURCE, KYT_DEVICE_EVENT_ARRIVED, audioSourceIdOf(testCase.audioIdStart, testCase.serial)},
    };
    const auto events = m_log.events();
    ASSERT_EQ(events.size(), 4u);
    for (std::size_t index = 0; index < events.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(events[index].type, expected[index].type);
        EXPECT_EQ(events[index].event, expected[index].event);
        EXPECT_EQ(events[index].id, expected[index].id);
    }
    const auto videos = m_manager->getVideoSourceDeviceList();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].id.getString(), expected[2].id);
    const auto audios = m_manager->getAudioSourceDeviceList();
    ASSERT_EQ(audios.size(), 1u);
    EXPECT_EQ(audios[0].id.getString(), expected[3].id);
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, SwapAtTheSameNode,
    ::testing::Values(SwapCase{"AnotherModelAfterTheLateAnnouncement", true, "KM65", "KM6500B4",
                               "55267-45332-km6500b4", "55267-45332-"},
                      SwapCase{"SameModelAfterTheLateAnnouncement", true, "KM63", "KM6300C2",
                               "55267-45329-km6300c2", "55267-45329-"},
                      SwapCase{"AnotherModelOnceTheStartIsHandled", false, "KM65", "KM6500B4",
                               "55267-45332-km6500b4", "55267-45332-"}),
    [](const ::testing::TestParamInfo<SwapCase>& test) { return std::string(test.param.name); });

// What the presenter keeps for a camera's video and audio looked at twice, by the USB serial of
// the device that holds their nodes (video0, card0) at each look (none: no node; empty: a device
// whose serial has gone, as one halfway through its removal, which the look may meet).
enum class Kind { Video, Audio };

struct LookCase {
    const char* name;
    Kind kind;
    std::optional<std::string> firstHolder;
    std::optional<std::string> secondHolder;
    // The path kept: for video the presentation's, which the second look returns and the
    // removal gives; for audio the endpoint's sound device, which names it after the removal.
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
        GstStructure* properties = gst_structure_new("v4l2deviceprovider", "device.api", G_TYPE_STRING, "v4l2",
                                                     "device.path", G_TYPE_STRING, "/dev/video0", nullptr);
        m_camera = Sim::newBenchGstDevice("Camera", "Video/Source", nullptr, properties, "");
        gst_structure_free(properties);
        properties = gst_structure_new("pulse-proplist", "device.class", G_TYPE_STRING, "sound", "sysfs.path",
                                       G_TYPE_STRING, "/devices/pci0000:00/usb1/1-1/1-1:1.1/sound/card0", nullptr);
        m_microphone = Sim::newBenchGstDevice("Camera", "Audio/Source", nullptr, properties, "bench_input.camera");
        gst_structure_free(properties);
    }

    void TearDown() override
    {
        gst_object_unref(m_microphone);
        gst_object_unref(m_camera);
        DiscoveryBenchTest::TearDown();
    }

    // Moves the nodes to a USB device of that serial, or takes them away.
    void holdNodesBy(const std::optional<std::string>& serial)
    {
        if (m_holder)
            m_tree.remove(*m_holder);
        m_holder.reset();
        if (!serial)
            return;
        m_holder = m_tree.addUsbDevice("1-" + std::to_string(++m_ports), 0xd7e3, 0xb103, *serial);
        m_tree.addVideoNode(m_tree.addUsbInterface(*m_holder, 0), "video0", "Camera", 0);
        m_tree.addSoundCard(m_tree.addUsbInterface(*m_holder, 1), "card0");
    }

    std::optional<std::string> endpointPath() const
    {
        const auto endpoint = m_endpoints.findContaining(
            Platform::endpointIdOf(Platform::AudioFlow::Capture, "bench_input.camera"), false);
        return endpoint ? std::optional<std::string>(endpoint->second) : std::nullopt;
    }

    Sim::SysfsTree m_tree;
    Platform::SysfsRoot m_sysfs{m_tree.sysRoot()};
    AudioEndpointDirectory m_endpoints;
    DevicePresenter m_presenter{m_sysfs, m_endpoints};
    GstDevice* m_camera = nullptr;
    GstDevice* m_microphone = nullptr;
    std::optional<std::filesystem::path> m_holder;
    int m_ports = 0;
};

TEST_P(PresentedTwice, KeepsTheFirstLookThatFoundTheNode)
{
    const LookCase& testCase = GetParam();
    GstDevice* const device = testCase.kind == Kind::Video ? m_camera : m_microphone;
    holdNodesBy(testCase.firstHolder);
    ASSERT_NE(m_presenter.present(device), nullptr);
    holdNodesBy(testCase.secondHolder);
    const auto second = m_presenter.present(device);
    ASSERT_NE(second, nullptr);
    holdNodesBy(std::nullopt);
    const auto removed = m_presenter.presentRemoved(device);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed, second);
    if (testCase.kind == Kind::Video) {
        EXPECT_EQ(second->elementDevicePath(), testCase.keptPath);
    } else {
        EXPECT_EQ(second->elementDevicePath(), std::nullopt);
        EXPECT_EQ(endpointPath(), testCase.keptPath);
    }
    EXPECT_EQ(m_presenter.presentRemoved(device), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, PresentedTwice,
    ::testing::Values(
        LookCase{"NodeGoneByTheSecondLook", Kind::Video, "first", std::nullopt,
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_00#first#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"NodeOnAnotherDeviceByTheSecondLook", Kind::Video, "first", "second",
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_00#first#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"SerialGoneByTheSecondLook", Kind::Video, "first", "",
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_00#first#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"NodeAppearedByTheSecondLook", Kind::Video, std::nullopt, "second",
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_00#second#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"NodeNeverThere", Kind::Video, std::nullopt, std::nullopt, std::nullopt},
        LookCase{"CardGoneByTheSecondLook", Kind::Audio, "first", std::nullopt,
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_01#first#{6994ad04-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"CardOnAnotherDeviceByTheSecondLook", Kind::Audio, "first", "second",
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_01#first#{6994ad04-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"CardSerialGoneByTheSecondLook", Kind::Audio, "first", "",
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_01#first#{6994ad04-93ef-11d0-a3cc-00a0c9223196}\\global"},
        LookCase{"CardAppearedByTheSecondLook", Kind::Audio, std::nullopt, "second",
                 "\\\\?\\usb#vid_d7e3&pid_b103&mi_01#second#{6994ad04-93ef-11d0-a3cc-00a0c9223196}\\global"}),
    [](const ::testing::TestParamInfo<LookCase>& test) { return std::string(test.param.name); });

}  // namespace
