/*
 * Runs the device manager against a simulated bench and checks what it lists and which hotplug and
 * default-audio events it sends. Devices plugged before startManager() are found by the first scan
 * and cause no event; those plugged later arrive through the callbacks, which the fixture gathers
 * in m_log. A test therefore plugs or unplugs, waits for the expected number of events, lets the
 * bench settle so that a surplus event would show, and then reads the log and the lists. The last
 * tests also attach GStreamer monitors of their own, to see what one bench leaves visible to the
 * next.
 */
#include "DiscoveryBenchFixture.h"

#include "core/Base64.h"
#include "kytsdk/KytAudioFormat.h"
#include "core/MainLoop.h"
#include "platform/AudioEndpointId.h"
#include "sim/BenchDeviceProvider.h"
#include "sim/BenchGstDevice.h"
#include "sim/ModelCatalog.h"
#include "sim/VirtualClock.h"

#include <algorithm>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device;
using DiscoveryTest::DiscoveryBenchTest;
using DiscoveryTest::Event;
using DiscoveryTest::EventLog;

// A video source's path carries the video interface class; the PCI card's audio source takes
// the capture class in its place.
constexpr char kVideoClassGuid[] = "{6994ad05-93ef-11d0-a3cc-00a0c9223196}";
constexpr char CaptureClassGuid[] = "{65e8773d-8f56-11d0-a3b9-00a0c9223196}";
// The hex fields return in decimal in the card's ids: e4b2 is 58546, b11e is 45342 and subsys
// b128e4b2 is 2972247218. With the bus address behind them they make
// 58546-45342-2972247218-0000:10:00.0.
constexpr char PciCardPathStart[] = "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b128e4b2&rev_00#0000:10:00.0#";
constexpr char kSerialClassGuid[] = "{86e0d1e0-8089-11d0-9ce4-08003e301f73}";

// The instance is used as given, so callers pass the serial in lower case, the form the listed
// paths have.
std::string usbPath(const char* hardwareId, const char* instance, const char* classGuid)
{
    return std::string("\\\\?\\usb#") + hardwareId + "#" + instance + "#" + classGuid + "\\global";
}

// The serial keeps the case it was plugged with, unlike the lower-case one in ids and USB paths;
// the GUID is made from the whole endpoint name, so a change of case here would no longer name the
// same endpoint.
std::string captureGuidOf(const std::string& serial)
{
    return Platform::endpointGuidOf(Platform::AudioFlow::Capture, "bench_input." + serial);
}

// Returns a pointer into the caller's list, or null when no record has the id. The list must
// outlive the pointer, so callers keep it in a local variable and do not pass a temporary.
template <typename Record>
const Record* findById(const std::vector<Record>& list, const std::string& id)
{
    // With a std::string on the left the comparison is by content, not by pointer.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Record& record) { return id == record.id.getString(); });
    return found == list.end() ? nullptr : &*found;
}

// A USB camera, a USB capture box with audio, a PCI card and the serial-port device.
class FourDeviceBench : public DiscoveryBenchTest {
protected:
    // The base set-up comes first because plug() and startManager() work on what the fixture
    // holds. The plugs come before the start, so the four devices belong to the first scan and
    // m_log is still empty when a test begins.
    void SetUp() override
    {
        DiscoveryBenchTest::SetUp();
        plug("KM89", "KM8900G7");
        plug("VX48", "VX4800A1");
        plug("VX18", "VX1800C3");
        plug("VX64", "VX6400E5");
        startManager();
    }
};

TEST_F(FourDeviceBench, VideoSourcesCarryTheirIdsPathsAndFormats)
{
    // USB ids are vendor, product and serial in decimal and lower case: pid_b119 is 45337, which
    // gives 55267-45337-km8900g7, and the container has the same text. The PCI card's container
    // differs from its id: vendor and product are 0 there and only the bus address tells cards
    // apart.
    const struct {
        std::string id;
        std::string containerId;
        std::string path;
        KytTransportType transport;
        const char* name;
    } expected[] = {
        {base64Encode("55267-45337-km8900g7"), base64Encode("55267-45337-km8900g7"),
         usbPath("vid_d7e3&pid_b119&mi_00", "km8900g7", kVideoClassGuid), KYT_TRANSPORT_TYPE_USB, "Torvane KM89"},
        {base64Encode("55267-45315-vx4800a1"), base64Encode("55267-45315-vx4800a1"),
         usbPath("vid_d7e3&pid_b103&mi_00", "vx4800a1", kVideoClassGuid), KYT_TRANSPORT_TYPE_USB,
         "Brightrun Zenith"},
        {base64Encode("58546-45342-2972247218-0000:10:00.0"), base64Encode("0-0-0000:10:00.0"),
         std::string(PciCardPathStart) + kVideoClassGuid + "\\global",
         KYT_TRANSPORT_TYPE_PCI, "Brightrun Vista"},
    };
    const auto videos = m_manager->getVideoSourceDeviceList();
    // Stops the test on a wrong count, since the loop below indexes the expected rows by position.
    // The rows follow the order of plugging; the VX64 has no row because it offers a serial port
    // and no video.
    ASSERT_EQ(videos.size(), std::size(expected));
    for (std::size_t index = 0; index < videos.size(); ++index) {
        SCOPED_TRACE(expected[index].name);
        const auto& video = videos[index];
        EXPECT_EQ(video.id.getString(), expected[index].id);
        EXPECT_EQ(video.containerId.getString(), expected[index].containerId);
        EXPECT_EQ(video.path.getString(), expected[index].path);
        EXPECT_EQ(video.transport, expected[index].transport);
        EXPECT_STREQ(video.displayName.getString(), expected[index].name);
        EXPECT_EQ(video.type, KYT_DEVICE_TYPE_VIDEO_SOURCE);
        EXPECT_FALSE(video.isDefault);
        // The bench's default caps: MJPEG at two rates, then YUY2.
        ASSERT_EQ(video.capabilities.size(), 2u);
        EXPECT_EQ(video.capabilities.at(0).format, KYT_VIDEO_FORMAT_JPEG);
        EXPECT_EQ(video.capabilities.at(0).width, 1920);
        ASSERT_EQ(video.capabilities.at(0).frameRates.size(), 2u);
        EXPECT_EQ(video.capabilities.at(0).frameRates.at(1).maxFrameRate, KytFrameRate(30, 1));
        EXPECT_EQ(video.capabilities.at(1).format, KYT_VIDEO_FORMAT_YUY2);
    }
}

TEST_F(FourDeviceBench, AudioSourcesShareTheContainerOfTheirVideo)
{
    const auto audio = m_manager->getAudioSourceDeviceList();
    // KM89 and VX48 from the sound server, then the PCI card's source from its "audio_caps".
    ASSERT_EQ(audio.size(), 3u);
    const struct {
        const char* serial;
        const char* container;
        const char* interface;
    } usbSources[] = {{"KM8900G7", "55267-45337-km8900g7", "vid_d7e3&pid_b119&mi_01"},
                      {"VX4800A1", "55267-45315-vx4800a1", "vid_d7e3&pid_b103&mi_01"}};
    for (const auto& source : usbSources) {
        SCOPED_TRACE(source.serial);
        const std::string guid = captureGuidOf(source.serial);
        // The first 12 characters are both numbers with their dashes, such as 55267-45337-. The
        // endpoint GUID follows them in an audio id, where a video id has the serial; the
        // container id still uses the serial and so ties the two together.
        const std::string vendorAndProduct = std::string(source.container).substr(0, 12);
        const auto* record = findById(audio, base64Encode(vendorAndProduct + guid));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->containerId.getString(), base64Encode(source.container));
        // The path joins the endpoint's GUID and its full id with &&, the separator at which the
        // audio path functions split.
        EXPECT_EQ(record->path.getString(), guid + "&&" +
                                                Platform::endpointIdOf(Platform::AudioFlow::Capture,
                                                                       std::string("bench_input.") + source.serial));
        EXPECT_EQ(record->transport, KYT_TRANSPORT_TYPE_USB);
        // Only the first structure counts, and it is always offered as 32-bit float.
        ASSERT_EQ(record->capabilities.size(), 1u);
        EXPECT_EQ(record->capabilities.at(0).format, KYTSDK::KYT_AUDIO_FORMAT_F32LE);
        EXPECT_EQ(record->capabilities.at(0).sampleRate, 48000);
    }

    // This is the very id that the card's video source has. Code that holds such an id must also
    // know the device type to reach the right record.
    const auto* pci = findById(audio, base64Encode("58546-45342-2972247218-0000:10:00.0"));
    ASSERT_NE(pci, nullptr);
    EXPECT_EQ(pci->type, KYT_DEVICE_TYPE_AUDIO_SOURCE);
    EXPECT_EQ(pci->transport, KYT_TRANSPORT_TYPE_PCI);
    EXPECT_EQ(pci->path.getString(), std::string(PciCardPathStart) + CaptureClassGuid + "\\global");
    // Unlike the USB sources, the card keeps both of its rates and its own 16-bit format.
    ASSERT_EQ(pci->capabilities.size(), 2u);
    EXPECT_EQ(pci->capabilities.at(0).format, KYTSDK::KYT_AUDIO_FORMAT_S16LE);
    EXPECT_EQ(pci->capabilities.at(0).sampleRate, 44100);
    EXPECT_EQ(pci->capabilities.at(1).sampleRate, 48000);
    KytAudioSourceDevice looked;
    EXPECT_EQ(m_manager->getAudioSourceDevice(pci->id.getString(), looked), 0);
}

TEST_F(FourDeviceBench, OnlyTheMakersSerialPortIsListed)
{
    const auto ports = m_manager->getSerialDeviceList();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].id.getString(), base64Encode("55267-45327-vx6400e5"));
    EXPECT_EQ(ports[0].path.getString(), usbPath("vid_d7e3&pid_b10f&mi_02", "vx6400e5", kSerialClassGuid));
    EXPECT_STREQ(ports[0].displayName.getString(), "Kelpa VX64 (ttyACM0)");
    EXPECT_EQ(ports[0].type, KYT_DEVICE_TYPE_SERIAL_PORT);
    EXPECT_EQ(ports[0].transport, KYT_TRANSPORT_TYPE_USB);
    // None of the four plugged devices has an audio output, so the sink list stays empty.
    EXPECT_TRUE(m_manager->getAudioSinkDeviceList().empty());
}

TEST_F(FourDeviceBench, LookupsCompareIdsByteForByte)
{
    const std::string id = base64Encode("55267-45337-km8900g7");
    KytVideoSourceDevice video;
    EXPECT_EQ(m_manager->getVideoSourceDevice(id, video), 0);
    EXPECT_EQ(video.id.getString(), id);
    KytSerialDevice untouched;
    // The name is set beforehand to show that a failed lookup returns -4 without writing to the
    // caller's record.
    untouched.displayName.setString("mine");
    std::string otherCase = id;
    // The id starts with the digit 5, whose top six bits are 13, so its first Base64 character is
    // N. Making it n gives a different text, which a lookup that ignored case would wrongly
    // accept.
    otherCase[0] = static_cast<char>(std::tolower(otherCase[0]));
    EXPECT_EQ(m_manager->getSerialDevice(otherCase, untouched), -4);
    EXPECT_STREQ(untouched.displayName.getString(), "mine");
    EXPECT_TRUE(m_manager->containsDevice(KYT_DEVICE_TYPE_VIDEO_SOURCE, id));
    EXPECT_FALSE(m_manager->containsDevice(KYT_DEVICE_TYPE_VIDEO_SOURCE, otherCase));
    EXPECT_TRUE(m_manager->checkKytTransportType(KYT_DEVICE_TYPE_VIDEO_SOURCE, id, KYT_TRANSPORT_TYPE_USB));
    // The id exists, but among the video sources; a lookup under another type must not find it.
    EXPECT_FALSE(m_manager->checkKytTransportType(KYT_DEVICE_TYPE_SERIAL_PORT, id, KYT_TRANSPORT_TYPE_USB));
    // Starts as true so that the check at the end proves the failed calls left it alone.
    bool available = true;
    EXPECT_EQ(m_manager->isDeviceAvailable(KYT_DEVICE_TYPE_AUDIO_SINK, id, available), -4);
    EXPECT_EQ(m_manager->isDeviceAvailable(KYT_DEVICE_TYPE_SERIAL_PORT, id, available), -4);
    EXPECT_TRUE(available);
}

TEST_F(FourDeviceBench, PlugAndUnplugReachTheCallbacksOnTheSdkThread)
{
    // The caller runs a GLib loop of its own on the default context meanwhile, as Qt does.
    GMainLoop* const callerLoop = g_main_loop_new(nullptr, FALSE);
    std::thread callerThread([callerLoop] { g_main_loop_run(callerLoop); });
    const std::thread::id callerId = callerThread.get_id();

    plug("KM63", "KM6300A9");
    // The KM63 brings a video and an audio source, hence two events. Waiting for both before the
    // unplug fixes the order of the four: two arrivals, then two removals.
    ASSERT_TRUE(m_log.waitFor(2));
    ASSERT_TRUE(m_bench->unplug("KM6300A9").ok());
    ASSERT_TRUE(m_log.waitFor(4));
    // Gives a fifth event time to turn up before the log is read.
    settle();
    // Quit from inside the loop: a quit before the loop has begun to run would be lost.
    g_idle_add(
        [](gpointer loop) {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        callerLoop);
    // The loop must have ended on its thread before the reference to it is dropped.
    callerThread.join();
    g_main_loop_unref(callerLoop);

    const auto events = m_log.events();
    ASSERT_EQ(events.size(), 4u);
    const std::string videoId = base64Encode("55267-45329-km6300a9");
    const std::string audioId = base64Encode("55267-45329-" + captureGuidOf("KM6300A9"));
    const struct {
        KytDeviceType type;
        // 0 stands for an arrival and 1 for a removal.
        int event;
        std::string id;
    } expected[] = {{KYT_DEVICE_TYPE_VIDEO_SOURCE, 0, videoId},
                    {KYT_DEVICE_TYPE_AUDIO_SOURCE, 0, audioId},
                    {KYT_DEVICE_TYPE_VIDEO_SOURCE, 1, videoId},
                    {KYT_DEVICE_TYPE_AUDIO_SOURCE, 1, audioId}};
    for (std::size_t index = 0; index < events.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(events[index].type, expected[index].type);
        EXPECT_EQ(events[index].event, expected[index].event);
        EXPECT_EQ(events[index].id, expected[index].id);
        // The caller's loop was serving the default context all along, so callbacks attached to
        // that context would have run on callerId. They must come on the SDK's own thread, neither
        // on the caller's nor on the test's.
        EXPECT_EQ(events[index].thread, MainLoop::threadId());
        EXPECT_NE(events[index].thread, callerId);
        EXPECT_NE(events[index].thread, std::this_thread::get_id());
    }
    // The three video sources of the set-up remain, so the removal took the KM63 out of the list
    // as well as announcing it.
    EXPECT_EQ(m_manager->getVideoSourceDeviceList().size(), 3u);
}

TEST_F(FourDeviceBench, PciCardArrivalAnnouncesVideoAndAudioWithOneId)
{
    plug("VX16D", "VX16D0001");
    ASSERT_TRUE(m_log.waitFor(2));
    ASSERT_TRUE(m_bench->unplug("VX16D0001").ok());
    ASSERT_TRUE(m_log.waitFor(4));
    const auto events = m_log.events();
    ASSERT_EQ(events.size(), 4u);
    // Video comes before audio both on arrival and on removal.
    const KytDeviceType types[] = {KYT_DEVICE_TYPE_VIDEO_SOURCE, KYT_DEVICE_TYPE_AUDIO_SOURCE,
                                   KYT_DEVICE_TYPE_VIDEO_SOURCE, KYT_DEVICE_TYPE_AUDIO_SOURCE};
    for (std::size_t index = 0; index < events.size(); ++index) {
        EXPECT_EQ(events[index].type, types[index]) << index;
        EXPECT_EQ(events[index].event, index < 2 ? 0 : 1) << index;
        // Comparing with the first event covers both types and both directions: the removal must
        // carry the id that the arrival announced, or a listener could not match them.
        EXPECT_EQ(events[index].id, events[0].id) << index;
    }
}

TEST_F(FourDeviceBench, SerialPortsOfTheMakerAloneAreAnnounced)
{
    // Another device's serial port comes and goes without an event.
    plug("KM65", "KM6500B1", {{"functions", {{"serialPort", true}, {"videoSource", false}, {"audioSource", false}}}});
    // The KM65 was plugged first, so an event for its port would normally come ahead of this one
    // and upset the checks on events[0].
    plug("VX64", "VX6400F9");
    ASSERT_TRUE(m_log.waitFor(1));
    ASSERT_TRUE(m_bench->unplug("VX6400F9").ok());
    ASSERT_TRUE(m_log.waitFor(2));
    // The wait above ends at two events; only settling and then counting shows that the KM65 added
    // none.
    settle();
    const auto events = m_log.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, KYT_DEVICE_TYPE_SERIAL_PORT);
    EXPECT_EQ(events[0].event, 0);
    EXPECT_EQ(events[0].id, base64Encode("55267-45327-vx6400f9"));
    EXPECT_EQ(events[1].event, 1);
    EXPECT_EQ(events[1].thread, MainLoop::threadId());
    // Only the VX6400E5 from the set-up is left; the KM65's port is absent from the list too, not
    // just from the events.
    EXPECT_EQ(m_manager->getSerialDeviceList().size(), 1u);
}

TEST_F(FourDeviceBench, DeregisteredCallbacksAreNotCalled)
{
    // 1 is the handle of the fixture's own registration. Removing it twice, or removing the
    // unknown 77, must do no harm.
    m_manager->deregisterHotplugCallback(1);
    m_manager->deregisterHotplugCallback(1);
    m_manager->deregisterHotplugCallback(77);
    EventLog second;
    // The new handle is 2 although 1 has been given up, so a stale handle does not come to name a
    // later registration. A null callback is refused with -1.
    EXPECT_EQ(m_manager->registerHotplugCallback(EventLog::onHotplug, &second), 2);
    EXPECT_EQ(m_manager->registerHotplugCallback(nullptr, &second), -1);
    EXPECT_EQ(m_manager->registerDefaultAudioDeviceCallback(nullptr, &second), -1);
    plug("KM63", "KM6300A9");
    // The wait is on the second log, because the first one is expected to stay empty.
    ASSERT_TRUE(second.waitFor(2));
    settle();
    EXPECT_TRUE(m_log.events().empty());
    EXPECT_EQ(second.events().size(), 2u);
}

TEST_F(FourDeviceBench, DefaultAudioChangesMoveTheFlagAndCallBack)
{
    ASSERT_TRUE(m_bench->discovery().setDefaultAudio(Sim::AudioDirection::Input, "VX4800A1").ok());
    ASSERT_TRUE(m_log.waitFor(1));
    // This is a copy of the log at one event; the later count asks m_log afresh.
    const auto events = m_log.events();
    const std::string id = base64Encode("55267-45315-" + captureGuidOf("VX4800A1"));
    EXPECT_EQ(events[0].type, KYT_DEVICE_TYPE_AUDIO_SOURCE);
    // A change of default is logged with -1, which keeps it apart from arrivals (0) and removals
    // (1).
    EXPECT_EQ(events[0].event, -1);
    EXPECT_EQ(events[0].id, id);
    EXPECT_EQ(events[0].thread, MainLoop::threadId());
    // Checks every record, so a flag left behind on another source would fail as surely as a
    // missing one on the VX48.
    for (const auto& record : m_manager->getAudioSourceDeviceList())
        EXPECT_EQ(record.isDefault, id == record.id.getString()) << record.displayName.getString();

    // A default that no listed record carries clears every flag and calls nobody.
    ASSERT_TRUE(m_bench->discovery().setDefaultAudio(Sim::AudioDirection::Input, "VX1800C3").ok());
    // No event is expected, so there is nothing to wait for; settling gives an unwanted one the
    // time to appear. The card's audio source is listed, but its id is built on the bus address
    // and not on an endpoint GUID.
    settle();
    EXPECT_EQ(m_log.events().size(), 1u);
    for (const auto& record : m_manager->getAudioSourceDeviceList())
        EXPECT_FALSE(record.isDefault);
}

TEST_F(DiscoveryBenchTest, DefaultsAreMarkedAtTheFirstScan)
{
    plug("HZ40", "HZ4000H8");
    plug("HZ45", "HZ4500J1");
    // Set before the manager starts, so the flag must come from the first scan and not from a
    // change event.
    ASSERT_TRUE(m_bench->discovery().setDefaultAudio(Sim::AudioDirection::Output, "HZ4500J1").ok());
    startManager();
    const auto sinks = m_manager->getAudioSinkDeviceList();
    ASSERT_EQ(sinks.size(), 2u);
    // Sinks have no unique id: one shared container, VID and PID 0.
    EXPECT_EQ(sinks[0].containerId.getString(), base64Encode("0-0-"));
    EXPECT_EQ(sinks[1].containerId.getString(), base64Encode("0-0-"));
    EXPECT_FALSE(sinks[0].isDefault);
    // The flag picks out one sink even though both share the same container, so the container id
    // cannot be used to tell sinks apart.
    EXPECT_TRUE(sinks[1].isDefault);
    EXPECT_EQ(sinks[1].transport, KYT_TRANSPORT_TYPE_UNKNOWN);
}

TEST_F(DiscoveryBenchTest, HeldBackArrivalIsListedAfterItsSettlingTime)
{
    // The list is empty at the start, so the VX29 comes as an arrival. The clock is moved by hand,
    // and settling alone therefore cannot bring its time nearer.
    startManager();
    plug("VX29", "VX2900K1");
    settle();
    EXPECT_TRUE(m_manager->getVideoSourceDeviceList().empty());
    EXPECT_TRUE(m_log.events().empty());

    // The monitor announces the same hardware again (a new device object): still one entry.
    auto existing = m_bench->discovery().devices();
    // The VX29 shows up as two GStreamer devices, video and audio; the first is the video one,
    // which is copied below.
    ASSERT_EQ(existing.size(), 2u);
    GstDeviceProvider* const provider = gst_device_provider_factory_get_by_name(Sim::BenchDeviceProvider::FactoryName);
    GstStructure* const properties = gst_device_get_properties(existing[0]);
    GstCaps* const caps = gst_device_get_caps(existing[0]);
    gchar* const name = gst_device_get_display_name(existing[0]);
    // Name, caps and properties are taken from the existing device, so only the object is new. The
    // manager has to recognise the hardware by its properties and not by the pointer.
    GstDevice* const again = Sim::newBenchGstDevice(name, "Video/Source", caps, properties, "");
    gst_device_provider_device_add(provider, again);
    settle();

    // The publisher looks every 100 ms of the clock while arrivals wait; due at 800 ms.
    using std::chrono::milliseconds;
    // Each advance first waits for the publisher to be asleep; moving the clock earlier could make
    // its sleep start from the later time and shift the looks. The clock goes 0, 700, 800, 900,
    // while the awaited sleep grows by 100 for each look.
    m_clock->waitUntilSlept(milliseconds(100));
    m_clock->advance(milliseconds(700));
    m_clock->waitUntilSlept(milliseconds(200));
    // At 700 ms the publisher has looked once more, and the device must still be hidden from both
    // the list and the callbacks.
    settle();
    EXPECT_TRUE(m_manager->getVideoSourceDeviceList().empty());
    EXPECT_TRUE(m_log.events().empty());
    m_clock->advance(milliseconds(100));
    ASSERT_TRUE(m_log.waitFor(1));
    // The video source is out at 800 ms while the audio source is not listed yet; it takes one
    // further step, to 900 ms.
    EXPECT_TRUE(m_manager->getAudioSourceDeviceList().empty());
    m_clock->waitUntilSlept(milliseconds(300));
    m_clock->advance(milliseconds(100));
    ASSERT_TRUE(m_log.waitFor(2));

    const auto events = m_log.events();
    EXPECT_EQ(events[0].type, KYT_DEVICE_TYPE_VIDEO_SOURCE);
    EXPECT_EQ(events[1].type, KYT_DEVICE_TYPE_AUDIO_SOURCE);
    EXPECT_NE(events[0].thread, std::this_thread::get_id());
    // Still one entry, although the same video hardware was added twice.
    EXPECT_EQ(m_manager->getVideoSourceDeviceList().size(), 1u);
    EXPECT_EQ(m_manager->getAudioSourceDeviceList().size(), 1u);

    // The extra device leaves the provider before the test drops its own reference. The name,
    // caps, properties and provider came from calls that hand ownership to the caller, and are
    // released one by one below.
    gst_device_provider_device_remove(provider, again);
    gst_object_unref(again);
    g_free(name);
    gst_caps_unref(caps);
    gst_structure_free(properties);
    gst_object_unref(provider);
    for (GstDevice* device : existing)
        gst_object_unref(device);
}

TEST_F(DiscoveryBenchTest, HeldBackDeviceThatLeavesEarlyIsNeverAnnounced)
{
    startManager();
    plug("VX29", "VX2900K1");
    settle();
    m_clock->waitUntilSlept(std::chrono::milliseconds(100));
    // 300 ms is well short of the 800 ms at which the device would be due.
    m_clock->advance(std::chrono::milliseconds(300));
    ASSERT_TRUE(m_bench->unplug("VX2900K1").ok());
    // Lets the removal be handled before the clock moves on; otherwise the due time might be
    // reached while the device still counted as waiting.
    settle();
    // Takes the clock to 1300 ms, past the due time, so a waiting entry that had not been dropped
    // would be published now.
    m_clock->advance(std::chrono::milliseconds(1000));
    settle();
    EXPECT_TRUE(m_log.events().empty());
    EXPECT_TRUE(m_manager->getVideoSourceDeviceList().empty());
    EXPECT_TRUE(m_manager->getAudioSourceDeviceList().empty());
}

}  // namespace

namespace {

// The names of the listed video sources whose path holds the fragment, in list order.
std::vector<std::string> namesOf(const std::vector<KytVideoSourceDevice>& sources, const std::string& fragment)
{
    std::vector<std::string> names;
    for (const KytVideoSourceDevice& source : sources) {
        // Callers put a hash on both sides, as in #v92names#, so that the serial has to match a
        // whole piece of the path. It is in lower case there.
        if (std::string(source.path.getString()).find(fragment) != std::string::npos)
            names.push_back(source.displayName.getString());
    }
    // Sorting by name makes the result independent of the order in which the outputs were found,
    // so it can be compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// The VX92's four outputs share one card name: each is named by its port, so that a search by
// name finds that output alone; the camera beside them keeps its plain name.
const std::vector<std::string> kVx92OutputNames{"Ambrel [usb-1-2]", "Ambrel [usb-1-3]", "Ambrel [usb-1-4]",
                                                "Ambrel [usb-1-5]"};

}  // namespace

// All outputs are present at the first scan here; the next test has them arrive one at a time.
// Both plug the KM89 first, so the same port names are expected.
TEST_F(DiscoveryBenchTest, OutputsSharingACardNameAreNamedByTheirPortInTheListing)
{
    plug("KM89", "KM8900G7");
    plug("VX92", "V92NAMES");
    startManager();
    const auto sources = m_manager->getVideoSourceDeviceList();
    EXPECT_EQ(namesOf(sources, "#v92names#"), kVx92OutputNames);
    EXPECT_EQ(namesOf(sources, "#km8900g7#"), std::vector<std::string>{"Torvane KM89"});
}

TEST_F(DiscoveryBenchTest, OutputsSharingACardNameAreNamedByTheirPortAsTheyArrive)
{
    plug("KM89", "KM8900G7");
    // Started between the two plugs: the KM89 is scanned without an event, and the events counted
    // below belong to the VX92 alone.
    startManager();
    plug("VX92", "V92NAMES");
    // Four outputs and the unit's audio.
    ASSERT_TRUE(m_log.waitFor(5));
    settle();
    const auto sources = m_manager->getVideoSourceDeviceList();
    EXPECT_EQ(namesOf(sources, "#v92names#"), kVx92OutputNames);
    EXPECT_EQ(namesOf(sources, "#km8900g7#"), std::vector<std::string>{"Torvane KM89"});
}

namespace {

// Takes over the list and the references in it, as gst_device_monitor_get_devices() hands them
// out, so a caller must not touch the list afterwards. A null list, which is how GLib represents
// an empty one, gives no names.
std::vector<std::string> displayNamesOf(GList* devices)
{
    std::vector<std::string> names;
    for (GList* item = devices; item != nullptr; item = item->next) {
        gchar* const name = gst_device_get_display_name(GST_DEVICE(item->data));
        names.emplace_back(name);
        g_free(name);
    }
    g_list_free_full(devices, gst_object_unref);
    return names;
}

// A monitor that runs on past the bench it began on, as the process's own device manager's
// does, keeps the process's one bench provider running: a later bench's manager still lists
// that bench's devices alone, and once that bench has gone the running monitor shows nothing.
TEST_F(DiscoveryBenchTest, AMonitorThatRunsOnSeesEachLaterBenchAlone)
{
    // Declared before its bench, so it is destroyed after the bench that uses it.
    Sim::VirtualClock earlierClock(Sim::VirtualClock::Mode::Manual);
    Sim::Bench earlier(earlierClock);
    Sim::DeviceDescription camera;
    camera.model = *Sim::ModelCatalog::findByName("KM89");
    camera.serial = "KM8900G7";
    ASSERT_TRUE(earlier.plug(camera).ok());
    // Called for its effect alone: the bench's discovery has to be in place before the monitor
    // starts.
    earlier.discovery();
    GstDeviceMonitor* const lasting = gst_device_monitor_new();
    ASSERT_TRUE(gst_device_monitor_start(lasting));
    // The camera's name appears twice because its video and audio sources are separate devices.
    ASSERT_EQ(displayNamesOf(gst_device_monitor_get_devices(lasting)),
              (std::vector<std::string>{"Torvane KM89", "Torvane KM89"}));

    plug("VX48", "VX4800A1");
    startManager();
    const auto videos = m_manager->getVideoSourceDeviceList();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_STREQ(videos[0].displayName.getString(), "Brightrun Zenith");
    EXPECT_EQ(videos[0].id.getString(), base64Encode("55267-45315-vx4800a1"));
    // The earlier bench still exists with its camera plugged, yet the running monitor has gone
    // over to the newer bench.
    EXPECT_EQ(displayNamesOf(gst_device_monitor_get_devices(lasting)),
              (std::vector<std::string>{"Brightrun Zenith", "Brightrun Zenith"}));

    // The manager goes first, since it watches devices that belong to the bench.
    m_manager.reset();
    m_bench.reset();
    // The end of the later bench does not bring the earlier one back, although its camera is still
    // plugged there.
    EXPECT_TRUE(displayNamesOf(gst_device_monitor_get_devices(lasting)).empty());
    // A monitor that was started should be stopped before its last reference is dropped.
    gst_device_monitor_stop(lasting);
    gst_object_unref(lasting);
}

// A monitor stopped and started again after a later bench came shows that bench alone: a
// device plugged on the earlier bench, which the monitor showed before its stop, reaches it no
// more.
TEST_F(DiscoveryBenchTest, AMonitorStartedAgainSeesNothingOfTheBenchBeforeItsStop)
{
    Sim::VirtualClock earlierClock(Sim::VirtualClock::Mode::Manual);
    Sim::Bench earlier(earlierClock);
    // The earlier bench is in place for the monitor's first run; the fixture's bench takes over
    // only after the stop, while nothing is listening.
    earlier.discovery();
    GstDeviceMonitor* const monitor = gst_device_monitor_new();
    ASSERT_TRUE(gst_device_monitor_start(monitor));
    gst_device_monitor_stop(monitor);
    m_bench->discovery();
    ASSERT_TRUE(gst_device_monitor_start(monitor));

    Sim::DeviceDescription camera;
    camera.model = *Sim::ModelCatalog::findByName("KM89");
    camera.serial = "KM8900G7";
    // The plug itself succeeds on the earlier bench. Only the VX48's two entries may show in the
    // monitor, which was restarted under the later bench.
    ASSERT_TRUE(earlier.plug(camera).ok());
    plug("VX48", "VX4800A1");
    EXPECT_EQ(displayNamesOf(gst_device_monitor_get_devices(monitor)),
              (std::vector<std::string>{"Brightrun Zenith", "Brightrun Zenith"}));
    gst_device_monitor_stop(monitor);
    gst_object_unref(monitor);
}

// A serial-port device whose id cannot be made (a serial that makes it longer than 255
// characters) is left out alone: a second VX64 scanned after it is listed at the start and
// announced when it arrives.
TEST_F(DiscoveryBenchTest, ASerialPortThatFailsHidesNoPortAfterIt)
{
    // The text 55267-45327- plus 190 characters is 202 long, still under 255, but Base64 turns 202
    // bytes into 68 groups of four, 272 characters. It is the encoded id that is too long.
    plug("VX64", std::string(190, 'a'));
    plug("VX64", "VX6400E5");
    startManager();
    auto ports = m_manager->getSerialDeviceList();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].id.getString(), base64Encode("55267-45327-vx6400e5"));
    // The number is 1 because the device that was left out still occupies ttyACM0; it is missing
    // from the list, not from the bench.
    EXPECT_STREQ(ports[0].displayName.getString(), "Kelpa VX64 (ttyACM1)");

    // The failing device is still plugged when this one arrives, so handling the arrival must get
    // past it as well.
    plug("VX64", "VX6400F9");
    ASSERT_TRUE(m_log.waitFor(1));
    settle();
    const auto events = m_log.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, KYT_DEVICE_TYPE_SERIAL_PORT);
    EXPECT_EQ(events[0].event, KYT_DEVICE_EVENT_ARRIVED);
    EXPECT_EQ(events[0].id, base64Encode("55267-45327-vx6400f9"));
    ports = m_manager->getSerialDeviceList();
    ASSERT_EQ(ports.size(), 2u);
    // The newcomer stands after the port that was listed first, whose place does not change.
    EXPECT_EQ(ports[1].id.getString(), base64Encode("55267-45327-vx6400f9"));
}

}  // namespace
