/*
 * Checks that two cards of one model and two cameras of one model each report their own PCI and
 * USB details. The fixture plugs all four, writes differing speeds, widths and release numbers
 * into the bench's sysfs tree, and only then starts the manager. The tests go from a serial to the
 * bench's path, from that path to the manager's record, and query by the record's id, so a mix-up
 * between twins shows up as the other one's numbers. The last tests cover queries that are refused
 * and an attribute that cannot be read.
 */
#include "DiscoveryBenchFixture.h"

#include "sim/BenchVideoPath.h"
#include "sim/SysfsTree.h"

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device;
using DiscoveryTest::DiscoveryBenchTest;

// Where the bench's sysfs tree puts its host controller, its USB ports (1-1, 1-2... in plugging
// order) and its cards (bus 0x10 upward).
std::filesystem::path hostControllerOf(Sim::Bench& bench)
{
    return bench.discovery().sysfsRoot() / "devices/pci0000:00/0000:00:14.0";
}

// Only the current link varies between callers. The maximum is the same for all, so a test can
// tell a device's running link from what it is capable of.
void writeLink(const std::filesystem::path& function, const char* current, const char* width)
{
    Sim::SysfsTree::write(function, "current_link_speed", current);
    Sim::SysfsTree::write(function, "current_link_width", width);
    Sim::SysfsTree::write(function, "max_link_speed", "8.0 GT/s PCIe");
    Sim::SysfsTree::write(function, "max_link_width", "4");
}

class TwinBench : public DiscoveryBenchTest {
protected:
    void SetUp() override
    {
        DiscoveryBenchTest::SetUp();
        // The plugging order fixes the addresses written to below: CARD1 is at 0000:10:00.0 and
        // CARD2 at 0000:11:00.0, CAM1 at port 1-1 and CAM2 at 1-2. Changing the order would swap
        // the expected values.
        plug("VX16D", "CARD1");
        plug("VX16D", "CARD2");
        plug("KM89", "CAM1");
        plug("KM89", "CAM2");
        const auto root = m_bench->discovery().sysfsRoot() / "devices/pci0000:00";
        writeLink(root / "0000:10:00.0", "8.0 GT/s PCIe", "4");
        writeLink(root / "0000:11:00.0", "2.5 GT/s PCIe", "1");
        const auto hub = hostControllerOf(*m_bench) / "usb1";
        // The hub's speed equals CAM1's but not CAM2's, so a query that read the hub instead of
        // the camera would fail for CAM2.
        Sim::SysfsTree::write(hub, "speed", "480");
        Sim::SysfsTree::write(hub / "1-1", "bcdDevice", "0106");
        Sim::SysfsTree::write(hub / "1-1", "speed", "480");
        Sim::SysfsTree::write(hub / "1-2", "bcdDevice", "0210");
        Sim::SysfsTree::write(hub / "1-2", "speed", "5000");
        writeLink(hostControllerOf(*m_bench), "5.0 GT/s PCIe", "1");
        startManager();
    }

    std::string idOf(const std::string& serial)
    {
        // The lookup goes by path, since twins share their model. The serial must be one that is
        // plugged, because the result of device() is dereferenced unchecked.
        const std::string path = Sim::BenchVideoPath::of(*m_bench->device(serial)).front();
        for (const auto& video : m_manager->getVideoSourceDeviceList()) {
            if (path == video.path.getString())
                return video.id.getString();
        }
        // The fatal ASSERT macros need a function returning void, so the failure is recorded here
        // and the caller goes on with an empty id.
        ADD_FAILURE() << "no record under the bench's path of " << serial;
        return {};
    }

    std::string audioIdOf(const std::string& videoId)
    {
        KytVideoSourceDevice video;
        m_manager->getVideoSourceDevice(videoId, video);
        for (const auto& audio : m_manager->getAudioSourceDeviceList()) {
            // A camera's video and audio records carry the same container id, which tells CAM1's
            // microphone from CAM2's although the models are equal.
            if (audio.containerId == video.containerId)
                return audio.id.getString();
        }
        return {};
    }
};

// Makes the round trip: the path in the manager's record, given back to the bench, must lead to
// the very device that the search began with.
TEST_F(TwinBench, EachRecordIsFoundByTheBenchUnderItsOwnPath)
{
    for (const char* serial : {"CARD1", "CARD2", "CAM1", "CAM2"}) {
        SCOPED_TRACE(serial);
        KytVideoSourceDevice record;
        ASSERT_EQ(m_manager->getVideoSourceDevice(idOf(serial), record), 0);
        EXPECT_EQ(Sim::BenchVideoPath::find(*m_bench, record.path.getString()), m_bench->device(serial));
    }
}

TEST_F(TwinBench, IdenticalCardsReportTheirOwnLinks)
{
    const struct {
        const char* serial;
        std::uint32_t speed, width;
    } cases[] = {{"CARD1", 3, 4}, {"CARD2", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        KytPCIDeviceInfo info;
        ASSERT_EQ(m_manager->getPCIInfo(idOf(c.serial), KYT_DEVICE_TYPE_VIDEO_SOURCE, info), 0);
        EXPECT_EQ(info.vendor, 0xe4b2u);
        EXPECT_EQ(info.device, 0xb11eu);
        // The subsystem packs two numbers, the subsystem device 0xb11f in the upper half and the
        // subsystem vendor 0xe4b2 in the lower.
        EXPECT_EQ(info.subsystem, 0xb11fe4b2u);
        EXPECT_EQ(info.currentLinkSpeed, c.speed);
        EXPECT_EQ(info.currentLinkWidth, c.width);
        EXPECT_EQ(info.maxLinkSpeed, 3u);
        EXPECT_EQ(info.maxLinkWidth, 4u);
    }
}

TEST_F(TwinBench, IdenticalCamerasReportTheirOwnReleaseAndSpeed)
{
    const struct {
        const char* serial;
        const char* version;
        std::uint32_t speed;
    } cases[] = {{"CAM1", "0.1.0.6", 3}, {"CAM2", "0.2.1.0", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        const std::string videoId = idOf(c.serial);
        // The microphone's id must lead to the same USB device as the camera's, with equal
        // answers.
        for (const std::string& id : {videoId, audioIdOf(videoId)}) {
            const auto type = id == videoId ? KYT_DEVICE_TYPE_VIDEO_SOURCE : KYT_DEVICE_TYPE_AUDIO_SOURCE;
            KytUSBDeviceInfo info;
            ASSERT_EQ(m_manager->getUSBInfo(id, type, info, false), 0);
            EXPECT_EQ(info.vid, 0xd7e3u);
            EXPECT_EQ(info.pid, 0xb119u);
            EXPECT_STREQ(info.version.getString(), c.version);
            EXPECT_EQ(info.speed, c.speed);
        }
    }
}

TEST_F(TwinBench, UsbCameraTakesItsHostControllersLink)
{
    KytPCIDeviceInfo info;
    // A value the query has to overwrite: a USB camera has no subsystem, and 0 must be reported
    // rather than what the caller left there.
    info.subsystem = 7;
    ASSERT_EQ(m_manager->getPCIInfo(idOf("CAM1"), KYT_DEVICE_TYPE_VIDEO_SOURCE, info), 0);
    // Vendor and device are the camera's USB numbers, while the link is the controller's: 5.0 GT/s
    // gives 2, on one lane.
    EXPECT_EQ(info.vendor, 0xd7e3u);
    EXPECT_EQ(info.device, 0xb119u);
    EXPECT_EQ(info.subsystem, 0u);
    EXPECT_EQ(info.currentLinkSpeed, 2u);
    EXPECT_EQ(info.currentLinkWidth, 1u);
}

TEST_F(TwinBench, QueriesRefuseWhatTheyCannotAnswer)
{
    KytUSBDeviceInfo usb;
    // Shows that none of the three refused queries touches the caller's record. They return -10
    // where the device or the type does not fit the query, and -4 for an id that no device has.
    usb.version.setString("caller");
    EXPECT_EQ(m_manager->getUSBInfo(idOf("CARD1"), KYT_DEVICE_TYPE_VIDEO_SOURCE, usb, false), -10);
    EXPECT_EQ(m_manager->getUSBInfo("bm8tc3VjaA==", KYT_DEVICE_TYPE_VIDEO_SOURCE, usb, false), -4);
    EXPECT_EQ(m_manager->getUSBInfo(idOf("CAM1"), KYT_DEVICE_TYPE_SERIAL_PORT, usb, false), -10);
    EXPECT_STREQ(usb.version.getString(), "caller");

    KytPCIDeviceInfo pci;
    EXPECT_EQ(m_manager->getPCIInfo(audioIdOf(idOf("CAM1")), KYT_DEVICE_TYPE_AUDIO_SOURCE, pci), -10);
    EXPECT_EQ(m_manager->getPCIInfo("bm8tc3VjaA==", KYT_DEVICE_TYPE_VIDEO_SOURCE, pci), -4);
}

TEST_F(TwinBench, CameraWhoseReleaseCannotBeReadKeepsItsIdentity)
{
    // Removed after the manager has started, so the result shows that the release is read at the
    // time of the query.
    std::filesystem::remove(hostControllerOf(*m_bench) / "usb1/1-1/bcdDevice");
    KytUSBDeviceInfo info;
    info.version.setString("caller");
    info.speed = 9;
    ASSERT_EQ(m_manager->getUSBInfo(idOf("CAM1"), KYT_DEVICE_TYPE_VIDEO_SOURCE, info, false), 0);
    EXPECT_EQ(info.pid, 0xb119u);
    EXPECT_STREQ(info.uniqueId.getString(), "cam1");
    // The query still succeeds, but the version keeps the caller's text while the speed is reset
    // from 9 to 0, even though the speed attribute is still there.
    EXPECT_STREQ(info.version.getString(), "caller");
    EXPECT_EQ(info.speed, 0u);

    // With the PCI query the failed walk is passed on.
    KytPCIDeviceInfo pci;
    EXPECT_EQ(m_manager->getPCIInfo(idOf("CAM1"), KYT_DEVICE_TYPE_VIDEO_SOURCE, pci), -15);
}

}  // namespace
