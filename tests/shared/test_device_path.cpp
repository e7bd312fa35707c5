/*
 * Checks the translation between sysfs nodes and device path strings, in both directions. The
 * fixture builds a fake sysfs tree of USB and PCI devices, and DevicePath reads it through a
 * SysfsRoot set to the tree's root. Tests pick a node by kind and name and compare what pathOf
 * makes of it, or hand a path and a list of candidates to find and compare the node that comes
 * back. Some change the tree first, and the lookups that follow must reflect the change.
 */
#include "shared/DevicePath.h"

#include "sim/SysfsTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

using KYTSDK::Platform::DeviceKind;
using KYTSDK::Platform::DeviceNode;
using KYTSDK::Platform::DevicePath;
using KYTSDK::Platform::SysfsRoot;

// Expected path of interface 0 of the camera at port 1-2. The serial AB12CD appears in lower case,
// and the part in braces is the one the video rows below share, whatever their bus.
constexpr const char* CameraWithSerial = "\\\\?\\usb#vid_d7e3&pid_b10c&mi_00#ab12cd#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global";

// One bench of the usual shapes: a composite camera with serial (video, metadata, HID and
// CDC interfaces), a camera without serial behind a hub, one whose serial has dashes,
// a USB-serial adapter, and a PCI capture card with its own video node.
class DevicePathTest : public ::testing::Test {
protected:
    // The order of these three members matters: sysfs takes its root from tree and devicePath
    // takes sysfs, so each has to be constructed before the next.
    Sim::SysfsTree tree;
    SysfsRoot sysfs{tree.sysRoot()};
    DevicePath devicePath{sysfs};

    void SetUp() override
    {
        const auto camera = tree.addUsbDevice("1-2", 0xd7e3, 0xb10c, "AB12CD");
        const auto video = tree.addUsbInterface(camera, 0);
        tree.addVideoNode(video, "video0", "VX48G2", 0);
        tree.addVideoNode(video, "video1", "VX48G2", 1);
        tree.addHidrawNode(tree.addUsbInterface(camera, 3), "hidraw0");
        tree.addTtyNode(tree.addUsbInterface(camera, 4), "ttyACM0");

        tree.addVideoNode(tree.addUsbInterface(tree.addUsbDevice("1-3.4", 0xd7e3, 0xb11a), 0), "video2", "KM89", 0);
        tree.addVideoNode(tree.addUsbInterface(tree.addUsbDevice("1-5", 0xd7e3, 0xb120, "SN-01-xy"), 2), "video4",
                          "KM63", 0);
        tree.addUsbSerialNode(tree.addUsbInterface(tree.addUsbDevice("1-6", 0x0403, 0x6001), 0), "ttyUSB0");
        // ttyS0 hangs straight from the PCI root folder, with no USB interface and no PCI function
        // above it.
        tree.addTtyNode(tree.sysRoot() / "devices/pci0000:00", "ttyS0");

        // The path gives the last two ids the other way round: 0xe4b2, 0xb11f come out as
        // subsys_b11fe4b2.
        const auto card = tree.addPciFunction("0000:03:00.0", {0xe4b2, 0xb11e, 0xe4b2, 0xb11f, 0x01});
        tree.addVideoNode(card, "video5", "VX64", 0);
    }

    // A missing node is reported here, but the test goes on with an empty DeviceNode, so a
    // mismatch reported after it may only be a consequence.
    DeviceNode node(DeviceKind kind, const char* name) const
    {
        const auto found = devicePath.nodeNamed(kind, name);
        EXPECT_TRUE(found.has_value()) << name;
        return found.value_or(DeviceNode{});
    }
};

TEST_F(DevicePathTest, PathsAreBuiltFromSysfsIds)
{
    const struct {
        DeviceKind kind;
        const char* name;
        const char* path;
    } cases[] = {
        {DeviceKind::Video, "video0", CameraWithSerial},
        {DeviceKind::Video, "video1", CameraWithSerial},
        {DeviceKind::Hid, "hidraw0",
         "\\\\?\\usb#vid_d7e3&pid_b10c&mi_03#ab12cd#{4d1e55b2-f16f-11cf-88cb-001111000030}\\global"},
        {DeviceKind::Serial, "ttyACM0",
         "\\\\?\\usb#vid_d7e3&pid_b10c&mi_04#ab12cd#{86e0d1e0-8089-11d0-9ce4-08003e301f73}\\global"},
        // No serial: the port name stands in, its "-" replaced.
        {DeviceKind::Video, "video2",
         "\\\\?\\usb#vid_d7e3&pid_b11a&mi_00#1_3.4#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"},
        {DeviceKind::Video, "video4",
         "\\\\?\\usb#vid_d7e3&pid_b120&mi_02#sn_01_xy#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global"},
        {DeviceKind::Serial, "ttyUSB0",
         "\\\\?\\usb#vid_0403&pid_6001&mi_00#1_6#{86e0d1e0-8089-11d0-9ce4-08003e301f73}\\global"},
        // A node of a PCI card takes the card's ids, not those of anything above it.
        {DeviceKind::Video, "video5",
         "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_01#0000:03:00.0#{6994ad05-93ef-11d0-a3cc-00a0c9223196}"
         "\\global"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // An empty optional compares unequal to any text, so a node that has no path fails its row
        // and the other rows still run.
        EXPECT_EQ(devicePath.pathOf(node(row.kind, row.name)), row.path);
    }
}

TEST_F(DevicePathTest, InstanceIsNeverEmptyAndFreeOfDashes)
{
    for (const char* name : {"video0", "video2", "video4", "video5"}) {
        SCOPED_TRACE(name);
        const auto instance = devicePath.instanceOf(node(DeviceKind::Video, name));
        ASSERT_TRUE(instance.has_value());
        EXPECT_FALSE(instance->empty());
        // Without the replacement two of these would carry a dash: the port 1-3.4 of video2 and
        // the serial SN-01-xy of video4.
        EXPECT_EQ(instance->find('-'), std::string::npos);
    }
    // The two nodes hang from interfaces 3 and 0 of one camera. The instance is that of the USB
    // device and not of the interface, so it has to be equal for both.
    EXPECT_EQ(devicePath.instanceOf(node(DeviceKind::Hid, "hidraw0")),
              devicePath.instanceOf(node(DeviceKind::Video, "video0")));
}

TEST_F(DevicePathTest, EveryPathLeadsBackToItsNode)
{
    // The candidates come from the lists themselves, so a node added to SetUp is covered without a
    // change here.
    for (const auto kind : {DeviceKind::Video, DeviceKind::Hid, DeviceKind::Serial}) {
        for (const auto& candidate : devicePath.nodes(kind)) {
            SCOPED_TRACE(candidate.name);
            const auto path = devicePath.pathOf(candidate).value_or("");
            const auto found = devicePath.find(path, devicePath.nodes(kind));
            ASSERT_TRUE(found.has_value());
            // video1 is the metadata node of video0's interface: the first node of a path wins.
            EXPECT_EQ(found->name, candidate.name == "video1" ? "video0" : candidate.name);
        }
    }
}

TEST_F(DevicePathTest, PathsThatDifferInAnyFieldFindNothing)
{
    const std::string near = CameraWithSerial;
    // Changes a fresh copy each time, so a path differs from the real one in one place only. The
    // text to replace must occur in near, since replace throws std::out_of_range when find gives
    // npos.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        return std::string(near).replace(near.find(from), from.size(), to);
    };
    // One change each to the product id, the interface number, the serial, the part in braces and
    // the ending. The last entry is a mere piece of the real path: a partial match must not count.
    for (const auto& path : {replaced("pid_b10c", "pid_b10d"), replaced("mi_00", "mi_01"), replaced("ab12cd", "ab12ce"),
                             replaced("{6994ad05", "{4d1e55b2"), replaced("\\global", ""), std::string("vid_d7e3")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(devicePath.find(path, devicePath.nodes(DeviceKind::Video)), std::nullopt);
    }
    // The camera is plugged and has a HID node, but that node's path differs in the interface
    // number and in the part in braces.
    EXPECT_EQ(devicePath.find(CameraWithSerial, devicePath.nodes(DeviceKind::Hid)), std::nullopt);
}

TEST_F(DevicePathTest, PathInUpperCaseNamesNoDevice)
{
    std::string upper = CameraWithSerial;
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(devicePath.find(upper, devicePath.nodes(DeviceKind::Video)), std::nullopt);
    EXPECT_EQ(devicePath.busDeviceFolderOf(upper), std::nullopt);
    // The same call on the unchanged path succeeds, so the refusal above comes from the case of
    // the letters and not from a missing device.
    EXPECT_NE(devicePath.busDeviceFolderOf(CameraWithSerial), std::nullopt);
}

TEST_F(DevicePathTest, UnpluggedDeviceIsNoLongerFound)
{
    // devicePath was constructed before SetUp filled the tree and is not told of this removal, so
    // its answers have to come from the folders as they are now.
    tree.remove(tree.sysRoot() / "devices/pci0000:00/0000:00:14.0/usb1/1-2");
    EXPECT_EQ(devicePath.find(CameraWithSerial, devicePath.nodes(DeviceKind::Video)), std::nullopt);
    EXPECT_EQ(devicePath.nodeNamed(DeviceKind::Video, "video0"), std::nullopt);
}

TEST_F(DevicePathTest, NodesListOnlyDevicesOfTheirKind)
{
    const auto names = [&](DeviceKind kind) {
        std::vector<std::string> listed;
        for (const auto& each : devicePath.nodes(kind)) {
            listed.push_back(each.name);
        }
        return listed;
    };
    // The fixture's ttyS0 is missing from the list on purpose, as it belongs to no USB interface.
    EXPECT_EQ(names(DeviceKind::Serial), (std::vector<std::string>{"ttyACM0", "ttyUSB0"}));
    EXPECT_EQ(names(DeviceKind::Video), (std::vector<std::string>{"video0", "video1", "video2", "video4", "video5"}));
}

TEST_F(DevicePathTest, PciFunctionIsFoundByItsPath)
{
    const auto functions = devicePath.pciFunctions(DeviceKind::Video);
    // SetUp adds one card, yet two functions are expected: the tree also holds 0000:00:14.0, the
    // folder its USB devices sit below.
    ASSERT_EQ(functions.size(), 2u);
    const auto cardPath = devicePath.pathOf(node(DeviceKind::Video, "video5"));
    ASSERT_TRUE(cardPath.has_value());
    // The path was made for the node video5, but the candidates are now PCI functions. It still
    // matches, because its ids and address are those of the card.
    const auto card = devicePath.find(*cardPath, functions);
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->name, "0000:03:00.0");
    EXPECT_EQ(card->deviceFolder, tree.sysRoot() / "devices/pci0000:00/0000:03:00.0");
}

TEST_F(DevicePathTest, NodeWithoutUsbInterfaceOrIdsHasNoPath)
{
    // This device has ids and a serial, but the node is attached to the device folder, with no
    // interface in between to give the path its number.
    const auto hub = tree.addUsbDevice("1-7", 0xd7e3, 0xb10c, "HUB");
    tree.addVideoNode(hub, "video7", "on the device itself", 0);
    const auto broken = tree.addUsbInterface(tree.addUsbDevice("1-8", 0xd7e3, 0xb10c), 0);
    // The parent of the interface folder is the USB device folder, which holds the id files.
    // Without idProduct there is nothing to put in the pid field.
    std::filesystem::remove(broken.parent_path() / "idProduct");
    tree.addVideoNode(broken, "video8", "no product id", 0);
    EXPECT_EQ(devicePath.pathOf(node(DeviceKind::Video, "video7")), std::nullopt);
    EXPECT_EQ(devicePath.pathOf(node(DeviceKind::Video, "video8")), std::nullopt);
    // Looking up ttyS0 by name works although nodes leaves it out, so a caller of nodeNamed must
    // be ready for a node without a path.
    EXPECT_EQ(devicePath.pathOf(node(DeviceKind::Serial, "ttyS0")), std::nullopt);
}

}  // namespace
