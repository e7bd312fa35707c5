/*
 * Checks what the bench's discovery shows of plugged devices: a sysfs tree on disk, GStreamer
 * device objects, serial port events, the default audio device and the USB device of a log port.
 * Tests plug a device, then follow the links in the class folders to its device folder and read
 * the attribute files there; unplugging must take it all away again. GStreamer is initialised once
 * for the suite, before any device object is made. The objects that devices returns are
 * unreferenced by the test through release.
 */
#include "BenchTestSupport.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchDiscovery.h"
#include "sim/BenchLogPorts.h"
#include "sim/VirtualClock.h"

#include <gst/gst.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the first line only. A missing file gives an empty string just as an empty one does, so
// tests for absence ask fs::exists instead.
std::string readAttribute(const fs::path& path)
{
    std::string text;
    std::getline(std::ifstream(path), text);
    return text;
}

std::string propertyOf(GstDevice* device, const char* name)
{
    // The call returns a structure that the caller must free, or null. The string found in it
    // belongs to the structure, so it is copied into text before the free.
    GstStructure* const properties = gst_device_get_properties(device);
    const gchar* const value = properties ? gst_structure_get_string(properties, name) : nullptr;
    std::string text = value ? value : "";
    if (properties)
        gst_structure_free(properties);
    return text;
}

std::string classOf(GstDevice* device)
{
    // The returned string belongs to the caller: it is copied first and then given back with
    // g_free.
    gchar* const deviceClass = gst_device_get_device_class(device);
    std::string text = deviceClass;
    g_free(deviceClass);
    return text;
}

class BenchDiscoveryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

    std::vector<GstDevice*> devices() { return m_bench.discovery().devices(); }
    // Drops one reference for each device and empties the list, so the same pointers cannot be
    // released twice by a second call.
    static void release(std::vector<GstDevice*>& list)
    {
        for (GstDevice* device : list)
            gst_object_unref(device);
        list.clear();
    }

    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
};

TEST_F(BenchDiscoveryTest, UsbDeviceShowsSysfsFactsAndProviderShapedDevices)
{
    ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("VX48", "VX4800A1")).ok());
    const fs::path root = m_bench.discovery().sysfsRoot();
    // The link leads to the USB interface folder, and the parent of that is the device folder with
    // the ids and the serial. canonical throws if the link is missing, which fails the test at
    // this point.
    const fs::path video = fs::canonical(root / "class/video4linux/video0/device");
    const fs::path usb = video.parent_path();
    EXPECT_EQ(readAttribute(usb / "idVendor"), "d7e3");
    EXPECT_EQ(readAttribute(usb / "idProduct"), "b103");
    EXPECT_EQ(readAttribute(usb / "serial"), "VX4800A1");
    EXPECT_EQ(readAttribute(usb / "product"), "Brightrun Zenith");
    EXPECT_EQ(readAttribute(video / "bInterfaceNumber"), "00");
    // The sound card hangs from an interface of the same USB device as the video node, so both
    // lead to one parent.
    EXPECT_EQ(fs::canonical(root / "class/sound/card0/device").parent_path(), usb);
    const std::vector<fs::path> folders = m_bench.discovery().deviceFolders("VX4800A1");
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(fs::equivalent(folders[0], usb));

    auto shown = devices();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(classOf(shown[0]), "Video/Source");
    EXPECT_EQ(propertyOf(shown[0], "device.api"), "v4l2");
    EXPECT_EQ(propertyOf(shown[0], "device.path"), "/dev/video0");
    EXPECT_EQ(classOf(shown[1]), "Audio/Source");
    // The property begins at /devices/, without the folder of the bench's own tree in front of it.
    EXPECT_EQ(propertyOf(shown[1], "sysfs.path").substr(0, 9), "/devices/");
    gchar* name = nullptr;
    // For a string property g_object_get hands out a copy, which has to be freed below.
    g_object_get(shown[1], "internal-name", &name, nullptr);
    EXPECT_STREQ(name, "bench_input.VX4800A1");
    g_free(name);
    release(shown);

    ASSERT_TRUE(m_bench.unplug("VX4800A1").ok());
    EXPECT_TRUE(m_bench.discovery().deviceFolders("VX4800A1").empty());
    EXPECT_FALSE(fs::exists(root / "class/video4linux/video0"));
    // usb was resolved before the unplug, so it can still be checked now that the class link that
    // led to it is gone.
    EXPECT_FALSE(fs::exists(usb));
    shown = devices();
    EXPECT_TRUE(shown.empty());
}

// A name-only microphone still sits on a USB device, which shows the release number its bench
// entry gives; a device without one shows none.
TEST_F(BenchDiscoveryTest, TheReleaseNumberIsTheUsbDevicesBcdDevice)
{
    Sim::DeviceDescription microphone = SimTest::deviceOf("HZ40", "HZ4000A1");
    microphone.releaseNumber = 0x0102;
    ASSERT_TRUE(m_bench.plug(microphone).ok());
    ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("HZ45", "HZ4500A1")).ok());
    const fs::path root = m_bench.discovery().sysfsRoot();
    const fs::path first = fs::canonical(root / "class/sound/card0/device").parent_path();
    const fs::path second = fs::canonical(root / "class/sound/card1/device").parent_path();
    EXPECT_EQ(readAttribute(first / "idVendor"), "0000");
    // The number is written as four hex digits with its leading zero: 0x0102 reads as "0102".
    EXPECT_EQ(readAttribute(first / "bcdDevice"), "0102");
    EXPECT_FALSE(fs::exists(second / "bcdDevice"));
}

TEST_F(BenchDiscoveryTest, PciCardCarriesAudioCapsAndFunctionsCanBeChanged)
{
    ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("VX18", "VX1800C3")).ok());
    Sim::DeviceDescription port = SimTest::deviceOf("KM65", "KM6500B1");
    port.state = {{"functions", {{"videoSource", false}, {"audioSource", false}, {"serialPort", true}}}};
    std::vector<std::pair<bool, std::string>> ports;
    // Added before the port's device is plugged, so that its arrival is heard. The listener writes
    // to ports by reference, so ports has to live as long as events can come.
    m_bench.discovery().portListeners().add(
        [&](bool arrived, const std::string& node) { ports.emplace_back(arrived, node); });
    ASSERT_TRUE(m_bench.plug(port).ok());

    auto shown = devices();
    // With its video and audio functions off, the KM65 shows no GStreamer device, which leaves the
    // one of the PCI card.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(propertyOf(shown[0], "audio_caps"), "48000:2-44100:2");
    EXPECT_EQ(propertyOf(shown[0], "device.bus"), "pci");
    release(shown);
    const fs::path root = m_bench.discovery().sysfsRoot();
    EXPECT_EQ(readAttribute(root / "bus/pci/devices/0000:10:00.0/subsystem_device"), "0xb128");
    EXPECT_EQ(m_bench.discovery().deviceFolders("VX1800C3"),
              std::vector<fs::path>{root / "devices/pci0000:00/0000:10:00.0"});
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0], std::make_pair(true, std::string("ttyACM0")));
    ASSERT_TRUE(m_bench.unplug("KM6500B1").ok());
    EXPECT_EQ(ports.back(), std::make_pair(false, std::string("ttyACM0")));
}

// As the kernel gives a new node the lowest free minor: a freed node's name goes to the next
// device, the numbers above it stay with their devices, and a unit's second output takes the
// next free name after its first.
TEST_F(BenchDiscoveryTest, ANewNodeTakesTheLowestFreeName)
{
    const fs::path root = m_bench.discovery().sysfsRoot();
    // Switches on the serial port only; video and sound stay as the model has them, as the table
    // below shows.
    const nlohmann::json withPort = {{"functions", {{"serialPort", true}}}};
    for (const char* serial : {"KM6500A1", "KM6500B2", "KM6500C3"}) {
        Sim::DeviceDescription camera = SimTest::deviceOf("KM65", serial);
        camera.state = withPort;
        ASSERT_TRUE(m_bench.plug(camera).ok()) << serial;
    }
    // Frees number 0, and the next line number 1, in each class, while KM6500C3 stays at 2.
    ASSERT_TRUE(m_bench.unplug("KM6500A1").ok());
    ASSERT_TRUE(m_bench.unplug("KM6500B2").ok());
    Sim::DeviceDescription newcomer = SimTest::deviceOf("KM65", "KM6500D4");
    newcomer.state = withPort;
    ASSERT_TRUE(m_bench.plug(newcomer).ok());
    Sim::DeviceDescription twoOutputs = SimTest::deviceOf("VX92", "VX9200E5");
    // Two product ids give this unit two video outputs.
    twoOutputs.usbProductIds = {0xb11a, 0xb11b};
    ASSERT_TRUE(m_bench.plug(twoOutputs).ok());

    // fs::exists follows the link, so a node that was never made and one that is gone both read
    // "none". The serial is in the USB device folder, one level above the interface the link leads
    // to.
    const auto serialAt = [&](const std::string& node) {
        const fs::path link = root / "class" / node / "device";
        return fs::exists(link) ? readAttribute(fs::canonical(link).parent_path() / "serial") : std::string("none");
    };
    // KM6500D4 takes the freed 0 in every class. VX9200E5 takes video1, and its second output
    // skips the occupied video2 and gets video3. It has one sound card, so card3 stays free, and
    // no serial port, so ttyACM1 does too.
    const std::pair<const char*, const char*> holders[] = {
        {"video4linux/video0", "KM6500D4"}, {"video4linux/video1", "VX9200E5"}, {"video4linux/video2", "KM6500C3"},
        {"video4linux/video3", "VX9200E5"}, {"video4linux/video4", "none"},     {"sound/card0", "KM6500D4"},
        {"sound/card1", "VX9200E5"},        {"sound/card2", "KM6500C3"},        {"sound/card3", "none"},
        {"tty/ttyACM0", "KM6500D4"},        {"tty/ttyACM1", "none"},            {"tty/ttyACM2", "KM6500C3"}};
    for (const auto& [node, serial] : holders)
        EXPECT_EQ(serialAt(node), serial) << node;
}

TEST_F(BenchDiscoveryTest, DefaultAudioNeedsAPluggedDevice)
{
    std::vector<std::string> announced;
    m_bench.discovery().defaultAudioListeners().add(
        [&](Sim::AudioDirection, const std::string& name) { announced.push_back(name); });
    // The serial is not plugged yet, so the request is refused. It must not be announced either:
    // the list checked below holds a single name.
    EXPECT_FALSE(m_bench.discovery().setDefaultAudio(Sim::AudioDirection::Input, "HZ4000H8").ok());
    ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("HZ40", "HZ4000H8")).ok());
    ASSERT_TRUE(m_bench.discovery().setDefaultAudio(Sim::AudioDirection::Output, "HZ4000H8").ok());
    EXPECT_EQ(announced, std::vector<std::string>{"bench_output.HZ4000H8"});
    EXPECT_EQ(m_bench.discovery().defaultAudio(Sim::AudioDirection::Output), "bench_output.HZ4000H8");
    // The two directions are kept apart, so setting the output leaves the input without a default.
    EXPECT_FALSE(m_bench.discovery().defaultAudio(Sim::AudioDirection::Input).has_value());
    ASSERT_TRUE(m_bench.unplug("HZ4000H8").ok());
    // The default goes with its device and does not linger under the name of one that was
    // unplugged.
    EXPECT_FALSE(m_bench.discovery().defaultAudio(Sim::AudioDirection::Output).has_value());
}

// A log port lies below its unit's USB device of the port's product id, as discovery shows it:
// two boxes of one model each below their own; a VX92's microcontroller port, and every port of
// a bench that shows nothing to discovery yet, below none.
TEST_F(BenchDiscoveryTest, ALogPortLiesBelowItsUnitsUsbDevice)
{
    ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("VX48G2", "UP48A")).ok());
    ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("VX48G2", "UP48B")).ok());
    ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("VX92", "UP92A")).ok());
    for (const char* serial : {"UP48A", "UP48B"})
        m_bench.device(serial)->updateState([](nlohmann::json& state) { state["cdc"] = 1; });
    m_bench.device("UP92A")->updateState([](nlohmann::json& state) { state["debugState"] = true; });
    // This has to come before the first use of discovery() in this test, which is in folderOf
    // below. Up to then no port may have a USB device.
    for (const auto& port : m_bench.logPorts().ports())
        EXPECT_EQ(port.usbDevice, "") << port.name;

    const auto folderOf = [this](const std::string& serial, std::size_t index) {
        // canonical gives the resolved form of the folder, so it can be compared with the port's
        // text. at throws if the unit has no folder with that index.
        return std::filesystem::canonical(m_bench.discovery().deviceFolders(serial).at(index)).string();
    };
    // If both boxes shared one folder, the comparisons below would pass even with the two ports
    // swapped.
    ASSERT_NE(folderOf("UP48A", 0), folderOf("UP48B", 0));
    const auto ports = m_bench.logPorts().ports();
    ASSERT_EQ(ports.size(), 3U);
    EXPECT_EQ(ports[0].usbDevice, folderOf("UP48A", 0));
    EXPECT_EQ(ports[1].usbDevice, folderOf("UP48B", 0));
    // The USB ids of a VX92 run from 0xb11a to 0xb11d. None of its devices has the id of this
    // port, so the port lies below none.
    EXPECT_EQ(ports[2].productId, 0xb120);
    EXPECT_EQ(ports[2].usbDevice, "");
}

}  // namespace
