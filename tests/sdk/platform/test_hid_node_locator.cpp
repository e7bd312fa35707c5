/*
 * Builds a small sysfs tree of USB devices and checks which hidraw node the locator pairs with a
 * video device. SetUp lays out the devices; a test turns a video node's name into its device path
 * and passes that, with the vendor and product ids wanted, to the locator. Both steps read the
 * tree through one SysfsRoot, so they see the same devices. The last test needs no tree: it checks
 * that the Linux backends hand out the shared transport and that this transport answers before any
 * explicit start-up.
 */
#include "platform/HidTransport.h"
#include "platform/PlatformBackends.h"
#include "platform/linux/HidNodeLocator.h"
#include "platform/linux/LinuxHidTransport.h"
#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"

#include "sim/SysfsTree.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

namespace fs = std::filesystem;
using KYTSDK::Platform::DeviceKind;
using KYTSDK::Platform::DevicePath;
using KYTSDK::Platform::HidNodeLocator;
using KYTSDK::Platform::SysfsRoot;

constexpr unsigned kVendor = 0xd7e3;

// Two boxes of one model side by side, a box that is a hub of its own (video device and
// microcontroller behind its internal hub), and two devices on the root hub that only share
// their ids with a box.
class HidNodeLocatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both boxes carry the same ids, so the path alone can tell hidraw0 from hidraw1.
        addBox("1-2", 0xb110, "BOX-ONE", "video0", "hidraw0");
        addBox("1-3", 0xb110, "BOX-TWO", "video1", "hidraw1");

        // The hub has ids of its own, so a lookup for kVendor can match the devices nested in it
        // but not the hub.
        const fs::path hub = m_tree.addUsbDevice("1-4", 0x05e3, 0x0610);
        const fs::path video = nestedDevice(hub, "1-4.1", 0xb11a, "NINE");
        m_tree.addVideoNode(m_tree.addUsbInterface(video, 0), "video2", "Ambrel", 0);
        const fs::path controller = nestedDevice(hub, "1-4.2", 0xb120, "NINE");
        m_tree.addHidrawNode(m_tree.addUsbInterface(controller, 0), "hidraw2");

        // A Realtek box: its side channel a USB device of its own, with two interfaces and no serial.
        const fs::path realtekHub = m_tree.addUsbDevice("1-7", 0x05e3, 0x0610);
        const fs::path realtekVideo = nestedDevice(realtekHub, "1-7.1", 0xb10c, "G2BOX");
        m_tree.addVideoNode(m_tree.addUsbInterface(realtekVideo, 0), "video5", "Zenith", 0);
        const fs::path sideChannel = nestedDevice(realtekHub, "1-7.2", 0xb12a, "");
        m_tree.addHidrawNode(m_tree.addUsbInterface(sideChannel, 0), "hidraw5");
        m_tree.addHidrawNode(m_tree.addUsbInterface(sideChannel, 3), "hidraw6");

        // These two repeat the ids of the pair behind hub 1-4 (b11a and b120), but their common
        // parent is the root hub, which must not make them one box.
        m_tree.addVideoNode(m_tree.addUsbInterface(m_tree.addUsbDevice("1-5", kVendor, 0xb11a, "LONE"), 0), "video3",
                            "Ambrel", 0);
        m_tree.addHidrawNode(m_tree.addUsbInterface(m_tree.addUsbDevice("1-6", kVendor, 0xb120, "OTHER"), 0),
                             "hidraw3");
    }

    // One USB device with both functions: video on interface 0 and hidraw on interface 4.
    void addBox(const std::string& port, unsigned product, const std::string& serial, const std::string& video,
                const std::string& hidraw)
    {
        const fs::path device = m_tree.addUsbDevice(port, kVendor, product, serial);
        m_tree.addVideoNode(m_tree.addUsbInterface(device, 0), video, "Sorrel", 0);
        m_tree.addHidrawNode(m_tree.addUsbInterface(device, 4), hidraw);
    }

    // Sysfs shows what hangs on a hub by folder nesting, so the device's folder is made inside the
    // hub's and its id files are written by hand. The returned folder takes interfaces just as one
    // from addUsbDevice does.
    static fs::path nestedDevice(const fs::path& hub, const std::string& port, unsigned product,
                                 const std::string& serial)
    {
        const fs::path folder = hub / port;
        fs::create_directories(folder);
        char text[8];
        // Ids are four hex digits padded with zeros, 0xb10c giving "b10c", which fits the buffer
        // with its terminator.
        std::snprintf(text, sizeof text, "%04x", kVendor);
        Sim::SysfsTree::write(folder, "idVendor", text);
        std::snprintf(text, sizeof text, "%04x", product);
        Sim::SysfsTree::write(folder, "idProduct", text);
        Sim::SysfsTree::write(folder, "serial", serial);
        return folder;
    }

    // The name must be one that SetUp has added: the node lookup is dereferenced unchecked.
    std::string videoPath(const std::string& name) const
    {
        const DevicePath paths(m_sysfs);
        return paths.pathOf(*paths.nodeNamed(DeviceKind::Video, name)).value();
    }

    // Order matters: the root is taken from the tree and the locator is built on the root, so each
    // must be declared after what it uses.
    Sim::SysfsTree m_tree;
    SysfsRoot m_sysfs{m_tree.sysRoot()};
    HidNodeLocator m_locator{m_sysfs};
};

TEST_F(HidNodeLocatorTest, EachBoxOpensItsOwnInterface)
{
    EXPECT_EQ(m_locator.nodeForDevice(videoPath("video0"), kVendor, 0xb110), "hidraw0");
    EXPECT_EQ(m_locator.nodeForDevice(videoPath("video1"), kVendor, 0xb110), "hidraw1");
}

TEST_F(HidNodeLocatorTest, PathInUpperCaseFindsNothing)
{
    std::string path = videoPath("video1");
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& character : path)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    EXPECT_EQ(m_locator.nodeForDevice(path, kVendor, 0xb110), std::nullopt);
}

TEST_F(HidNodeLocatorTest, WrongIdsOnTheSameDeviceFindNothing)
{
    // The device does have hidraw0, but under product b110: sharing the device is not enough when
    // the ids differ.
    EXPECT_EQ(m_locator.nodeForDevice(videoPath("video0"), kVendor, 0x0001), std::nullopt);
}

TEST_F(HidNodeLocatorTest, BoxWithItsOwnHubFindsItsController)
{
    // The video device is 1-4.1 and the controller 1-4.2, so the match has to go up to their
    // common hub and down again.
    EXPECT_EQ(m_locator.nodeForDevice(videoPath("video2"), kVendor, 0xb120), "hidraw2");
}

TEST_F(HidNodeLocatorTest, SideChannelDeviceBehindTheBoxsHubGivesAllItsNodes)
{
    EXPECT_EQ(m_locator.nodesForDevice(videoPath("video5"), kVendor, 0xb12a),
              (std::vector<std::string>{"hidraw5", "hidraw6"}));
    EXPECT_EQ(m_locator.nodeForDevice(videoPath("video5"), kVendor, 0xb12a), "hidraw5");
    // Hub 1-4 has no b12a device, and the one behind hub 1-7 must not be found from here.
    EXPECT_TRUE(m_locator.nodesForDevice(videoPath("video2"), kVendor, 0xb12a).empty());
}

TEST_F(HidNodeLocatorTest, RootHubNeighbourIsAnotherBox)
{
    EXPECT_EQ(m_locator.nodeForDevice(videoPath("video3"), kVendor, 0xb120), std::nullopt);
}

TEST_F(HidNodeLocatorTest, UnknownPathFindsNothing)
{
    // The ids are those of the real boxes, but no device in the tree has the instance "gone".
    EXPECT_EQ(m_locator.nodeForDevice("\\\\?\\usb#vid_d7e3&pid_b110&mi_00#gone#{x}\\global", kVendor, 0xb110),
              std::nullopt);
}

TEST_F(HidNodeLocatorTest, InstanceOfNodeIsItsDevicesSerial)
{
    // The serial BOX-TWO comes back in lower case with the dash as an underscore.
    EXPECT_EQ(m_locator.instanceOf("hidraw1"), "box_two");
    EXPECT_EQ(m_locator.instanceOf("hidraw9"), std::nullopt);
}

}  // namespace

namespace {

TEST(LinuxHidTransportTest, UsableBeforeLibraryStartUp)
{
    const auto transport = KYTSDK::Platform::PlatformBackends::onLinux()->hid();
    EXPECT_EQ(dynamic_cast<KYTSDK::Platform::LinuxHidTransport*>(transport.get()),
              &KYTSDK::Platform::LinuxHidTransport::instance());
    // No device has these ids; the call must start hidapi itself and find nothing.
    EXPECT_TRUE(transport->enumerate(0x0001, 0x0002).empty());
    EXPECT_EQ(transport->openPath("/nonexistent/hidraw99"), nullptr);
}

}  // namespace
