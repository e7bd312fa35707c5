/*
 * Checks what the USB and PCI link readers report for devices in a sysfs tree built on disk. A
 * test adds cameras or cards, turns a video node's name into its Windows-shaped path through
 * DevicePath, and hands that path to WinUSBTreeWalker or PciLinkQuery. The fixture's readers share
 * one tree, and video nodes are numbered in the order devices are added, so the order of the add
 * calls decides which node a test asks about. Out values are preset to recognizable numbers, which
 * shows whether a reader wrote them.
 */
#include "discovery/PciLinkQuery.h"
#include "discovery/WinUSBTreeWalker.h"
#include "shared/DevicePath.h"
#include "sim/SysfsTree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using KYTSDK::PciLinkQuery;
using KYTSDK::WinUSBTreeWalker;
using KYTSDK::Platform::DeviceKind;
using KYTSDK::Platform::DevicePath;
using KYTSDK::Platform::SysfsRoot;
using Sim::SysfsTree;

// The lookup of an unknown device further down spells these two ids out in its path, so change
// them together.
constexpr unsigned kVendor = 0xd7e3;
constexpr unsigned kCamera = 0xb119;
constexpr Sim::PciIds kCardIds{0xe4b2, 0xb11e, 0xe4b2, 0xb128, 0};

// A fixture sysfs tree: USB devices on the xHCI root hub, PCI cards beside it.
class LinkReaderTest : public ::testing::Test {
protected:
    // A camera with its video node, its release number and link speed (empty: no attribute).
    fs::path addCamera(const std::string& port, const std::string& serial, const std::string& bcdDevice,
                       const std::string& speed)
    {
        const fs::path usb = m_tree.addUsbDevice(port, kVendor, kCamera, serial);
        // An empty string leaves the attribute file out altogether, which is not the same as
        // writing an empty file.
        if (!bcdDevice.empty())
            SysfsTree::write(usb, "bcdDevice", bcdDevice);
        if (!speed.empty())
            SysfsTree::write(usb, "speed", speed);
        // The counter is shared with addCard, so a camera added after one card becomes video1.
        m_tree.addVideoNode(m_tree.addUsbInterface(usb, 0), "video" + std::to_string(m_nextVideo++), "cam", 0);
        return usb;
    }

    // The video node hangs directly on the PCI function, so the node's path leads to the folder
    // where writeLink puts the link attributes.
    fs::path addCard(const std::string& address)
    {
        const fs::path function = m_tree.addPciFunction(address, kCardIds);
        m_tree.addVideoNode(function, "video" + std::to_string(m_nextVideo++), "card", 0);
        return function;
    }

    // Takes speed and width for the current link, then for the maximum, the same order in which
    // getLinkInfo returns its four values. Speeds are texts such as "8.0 GT/s PCIe", widths plain
    // numbers.
    static void writeLink(const fs::path& function, const char* current, const char* currentWidth, const char* max,
                          const char* maxWidth)
    {
        SysfsTree::write(function, "current_link_speed", current);
        SysfsTree::write(function, "current_link_width", currentWidth);
        SysfsTree::write(function, "max_link_speed", max);
        SysfsTree::write(function, "max_link_width", maxWidth);
    }

    // The speed written here is that of the hub the cameras are plugged into, which can raise the
    // code reported for a slower device.
    fs::path rootHub() const { return hostController() / "usb1"; }
    fs::path hostController() const { return m_tree.sysRoot() / "devices/pci0000:00/0000:00:14.0"; }

    // The node must exist, as the lookup is dereferenced directly; a node without a path makes
    // value() throw.
    std::string pathOf(const std::string& videoNode) const
    {
        return m_paths.pathOf(*m_paths.nodeNamed(DeviceKind::Video, videoNode)).value();
    }

    // The presets "unchanged" and 99 are not results expected of the walker in these tests, so
    // finding them afterwards means nothing was written.
    struct UsbAnswer {
        bool found = false;
        std::string version = "unchanged";
        std::uint32_t speed = 99;
        std::string hostController;
    };
    UsbAnswer walk(const std::string& videoNode) const
    {
        UsbAnswer answer;
        answer.found =
            m_walker.getDeviceVersion(pathOf(videoNode), answer.version, answer.speed, answer.hostController);
        return answer;
    }

    // Members are built in the order of declaration, and each reader is given the ones above it:
    // the tree, then its root, then the paths. Moving one up would pass on an object not yet
    // constructed.
    SysfsTree m_tree;
    SysfsRoot m_sysfs{m_tree.sysRoot()};
    DevicePath m_paths{m_sysfs};
    WinUSBTreeWalker m_walker{m_sysfs, m_paths};
    PciLinkQuery m_links{m_sysfs, m_paths};
    int m_nextVideo = 0;
};

// Each hex digit becomes its own decimal number: 0x1A20 splits into 1, A, 2, 0 and reads 1.10.2.0.
TEST(WinUSBTreeWalker, ReleaseNumberIsFourDecimalNibbles)
{
    const struct {
        unsigned long bcdDevice;
        const char* text;
    } cases[] = {{0x0106, "0.1.0.6"}, {0x1A20, "1.10.2.0"}, {0x0200, "0.2.0.0"}, {0x00AF, "0.0.10.15"}};
    for (const auto& c : cases)
        EXPECT_EQ(WinUSBTreeWalker::versionTextOf(c.bcdDevice), c.text) << c.text;
}

// The code depends on the port as well as the device. A 480 device gives 3, but 4 when its port
// has a SuperSpeed peer; a 12 device gives 2 on a 12 hub and 3 on a 480 hub.
TEST_F(LinkReaderTest, UsbSpeedCodeFollowsTheDeviceAndItsPort)
{
    struct Case {
        const char* name;
        const char* hubSpeed;
        const char* deviceSpeed;
        bool portHasSuperSpeedPeer;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"USB 2 camera on a USB 2 port", "480", "480", false, 3},
        {"USB 2 camera on a USB 3 port", "480", "480", true, 4},
        {"USB 3 camera", "5000", "5000", false, 4},
        {"SuperSpeedPlus camera", "10000", "10000", false, 5},
        {"full-speed device on a full-speed hub", "12", "12", false, 2},
        {"full-speed device on a USB 2 hub", "480", "12", false, 3},
        {"speed unknown", "480", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree per case, since each one uses port 1-2 and video0 again and a peer link left
        // from an earlier case would change the result.
        SysfsTree tree;
        SysfsTree::write(tree.sysRoot() / "devices/pci0000:00/0000:00:14.0/usb1", "speed", c.hubSpeed);
        const fs::path usb = tree.addUsbDevice("1-2", kVendor, kCamera, "S1");
        SysfsTree::write(usb, "bcdDevice", "0106");
        if (*c.deviceSpeed != '\0')
            SysfsTree::write(usb, "speed", c.deviceSpeed);
        tree.addVideoNode(tree.addUsbInterface(usb, 0), "video0", "cam", 0);
        if (c.portHasSuperSpeedPeer) {
            // The kernel links a USB 2 port to its SuperSpeed companion on the other root hub.
            const fs::path port = usb.parent_path() / "1-0:1.0/usb1-port2";
            const fs::path companion = tree.sysRoot() / "devices/pci0000:00/0000:00:14.0/usb2/2-0:1.0/usb2-port2";
            fs::create_directories(port);
            // Both port folders have to exist before the links: "peer" is created inside one and
            // must resolve to the other. The device's "port" link then leads from the camera to
            // its port and on to the peer.
            fs::create_directories(companion);
            fs::create_directory_symlink(companion, port / "peer");
            fs::create_directory_symlink(port, usb / "port");
        }
        const SysfsRoot sysfs(tree.sysRoot());
        const DevicePath paths(sysfs);
        std::string version;
        // Preset to 99 so that the unknown speed, code 0, has to be written by the call. The
        // lookup still succeeds in that case.
        std::uint32_t speed = 99;
        std::string hostController;
        ASSERT_TRUE(WinUSBTreeWalker(sysfs, paths)
                        .getDeviceVersion(*paths.pathOf(*paths.nodeNamed(DeviceKind::Video, "video0")), version,
                                          speed, hostController));
        EXPECT_EQ(version, "0.1.0.6");
        EXPECT_EQ(speed, c.code);
    }
}

// The cameras share vendor and product and differ in serial, release number and speed, so a search
// by ids alone would report one of them twice.
TEST_F(LinkReaderTest, TwoIdenticalCamerasEachReportTheirOwnDevice)
{
    SysfsTree::write(rootHub(), "speed", "480");
    addCamera("1-1", "CAMA", "0106", "480");
    addCamera("1-2", "CAMB", "0210", "5000");

    // video0 is the camera added first, on port 1-1, and video1 the one on port 1-2.
    const UsbAnswer first = walk("video0");
    const UsbAnswer second = walk("video1");
    ASSERT_TRUE(first.found);
    ASSERT_TRUE(second.found);
    EXPECT_EQ(first.version, "0.1.0.6");
    EXPECT_EQ(first.speed, 3u);
    EXPECT_EQ(second.version, "0.2.1.0");
    EXPECT_EQ(second.speed, 4u);
    // Both hang on the one xHCI controller, named the way discovery names a PCI function.
    EXPECT_EQ(first.hostController,
              "\\\\?\\pci#ven_8086&dev_a36d&subsys_72708086&rev_10#0000:00:14.0#"
              "{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global");
    EXPECT_EQ(second.hostController, first.hostController);
}

// Without a release number the lookup fails as a whole: the speed stays 99 although the camera has
// a speed attribute. The second path has the right ids but an instance that does not exist.
TEST_F(LinkReaderTest, DeviceWithoutReleaseNumberOrPathIsNotFound)
{
    addCamera("1-1", "CAMA", "", "480");
    const UsbAnswer answer = walk("video0");
    EXPECT_FALSE(answer.found);
    EXPECT_EQ(answer.version, "unchanged");
    EXPECT_EQ(answer.speed, 99u);

    std::string version;
    std::uint32_t speed = 0;
    std::string hostController;
    EXPECT_FALSE(m_walker.getDeviceVersion("\\\\?\\usb#vid_d7e3&pid_b119&mi_00#nobody#{x}\\global", version, speed,
                                           hostController));
}

// The rate is compared as a number, so "5 GT/s" and "5.0 GT/s PCIe" both give 2, while 7 is a
// readable rate without a code. A width must be bare digits; "x4" gives nothing.
TEST(PciLinkQuery, RatesBecomeGenerationCodes)
{
    const struct {
        const char* text;
        std::optional<std::uint32_t> code;
    } cases[] = {{"2.5 GT/s PCIe", 1}, {"5.0 GT/s PCIe", 2}, {"8.0 GT/s PCIe", 3}, {"16.0 GT/s PCIe", 4},
                 {"2.5 GT/s", 1},      {"5 GT/s", 2},        {"Unknown", std::nullopt}, {"", std::nullopt},
                 {"7 GT/s", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(PciLinkQuery::speedCodeOf(c.text), c.code) << c.text;
    EXPECT_EQ(PciLinkQuery::widthOf("4"), 4u);
    EXPECT_EQ(PciLinkQuery::widthOf("x4"), std::nullopt);
    EXPECT_EQ(PciLinkQuery::widthOf(""), std::nullopt);
}

// The second card runs below its maximum, 1 and 1 against 3 and 4, so swapping current and maximum
// values, or the two cards, would show.
TEST_F(LinkReaderTest, TwoIdenticalCardsEachReportTheirOwnLink)
{
    writeLink(addCard("0000:03:00.0"), "8.0 GT/s PCIe", "4", "8.0 GT/s PCIe", "4");
    writeLink(addCard("0000:04:00.0"), "2.5 GT/s PCIe", "1", "8.0 GT/s PCIe", "4");

    std::uint32_t first[4] = {};
    std::uint32_t second[4] = {};
    EXPECT_TRUE(m_links.getLinkInfo(pathOf("video0"), first[0], first[1], first[2], first[3]));
    EXPECT_TRUE(m_links.getLinkInfo(pathOf("video1"), second[0], second[1], second[2], second[3]));
    EXPECT_EQ(std::vector<std::uint32_t>(first, first + 4), (std::vector<std::uint32_t>{3, 4, 3, 4}));
    EXPECT_EQ(std::vector<std::uint32_t>(second, second + 4), (std::vector<std::uint32_t>{1, 1, 3, 4}));
}

// The four values are handled one by one: the unreadable speed keeps 7, the readable width becomes
// 4, and the two maximum values, which this test does not write, keep 7.
TEST_F(LinkReaderTest, UnreadableLinkValuesKeepTheCallersValues)
{
    const fs::path card = addCard("0000:03:00.0");
    SysfsTree::write(card, "current_link_speed", "Unknown");
    SysfsTree::write(card, "current_link_width", "4");
    addCamera("1-1", "CAMA", "0106", "480");

    std::uint32_t values[4] = {7, 7, 7, 7};
    m_links.getLinkInfo(pathOf("video0"), values[0], values[1], values[2], values[3]);
    EXPECT_EQ(std::vector<std::uint32_t>(values, values + 4), (std::vector<std::uint32_t>{7, 4, 7, 7}));

    // A path that is no PCI function (a USB camera) or names nothing leaves all four.
    std::uint32_t others[4] = {7, 7, 7, 7};
    m_links.getLinkInfo(pathOf("video1"), others[0], others[1], others[2], others[3]);
    m_links.getLinkInfo("\\\\?\\pci#ven_e4b2&dev_b11e#gone#{x}\\global", others[0], others[1], others[2], others[3]);
    EXPECT_EQ(std::vector<std::uint32_t>(others, others + 4), (std::vector<std::uint32_t>{7, 7, 7, 7}));
}

}  // namespace
