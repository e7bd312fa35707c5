#include "platform/DevicePath.h"
#include "platform/linux/LinuxCameraControls.h"
#include "platform/linux/LinuxXuTransport.h"

#include "sim/SysfsTree.h"
#include "UvcDescriptorBlob.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace KYTSDK::Platform;

namespace {

// One capture box (d7e3:b121) whose VideoControl interface 0 holds an extension unit of
// another vendor (unit 4) and the box's own (unit 6); video0 captures, video1 is metadata.
class LinuxXuTransportTest : public ::testing::Test {
protected:
    LinuxXuTransportTest()
        : m_sysfs(m_tree.sysRoot())
    {
        m_usbDevice = m_tree.addUsbDevice("1-2", 0xd7e3, 0xb121, "A1B2");
        m_interface = m_tree.addUsbInterface(m_usbDevice, 0);
        m_tree.addVideoNode(m_interface, "video0", "VX27", 0);
        m_tree.addVideoNode(m_interface, "video1", "VX27", 1);
        UvcDescriptorBlob blob;
        blob.videoControlInterface(0)
            .extensionUnit(4, otherVendorGuid(), {1, 2})
            .extensionUnit(6, captureBoxGuid(), {10, 11, 12, 13})
            .videoStreamingInterface(1);
        writeDescriptors(blob);
        std::filesystem::create_directories(deviceRoot());
        // Plain files stand in for the character devices: they open, and refuse every ioctl.
        std::ofstream(deviceRoot() / "video0").put('\0');
        std::ofstream(deviceRoot() / "video1").put('\0');
    }

    std::filesystem::path deviceRoot() const { return m_tree.base() / "dev"; }

    void writeDescriptors(const UvcDescriptorBlob& blob)
    {
        std::ofstream file(m_usbDevice / "descriptors", std::ios::binary);
        file.write(reinterpret_cast<const char*>(blob.bytes().data()),
                   static_cast<std::streamsize>(blob.bytes().size()));
    }

    std::string pathOf(const std::string& nodeName) const
    {
        const DevicePath paths(m_sysfs);
        return *paths.pathOf(*paths.nodeNamed(DeviceKind::Video, nodeName));
    }

    Sim::SysfsTree m_tree;
    SysfsRoot m_sysfs;
    std::filesystem::path m_usbDevice;
    std::filesystem::path m_interface;
};

}  // namespace

TEST_F(LinuxXuTransportTest, FindsTheUnitWithTheModelsGuidOnTheCaptureNode)
{
    LinuxXuTransport transport(m_sysfs, deviceRoot());

    const auto channel = transport.open(pathOf("video0"), captureBoxGuid());

    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->unitIds(), (std::vector<std::uint32_t>{6}));
    // A plain file is no uvcvideo node: every request is refused.
    EXPECT_EQ(channel->queryLength(6, 11), 0u);
}

TEST_F(LinuxXuTransportTest, PathInUpperCaseFindsNoNode)
{
    LinuxXuTransport transport(m_sysfs, deviceRoot());
    std::string path = pathOf("video0");
    for (char& character : path)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));

    EXPECT_EQ(transport.open(path, captureBoxGuid()), nullptr);
}

TEST_F(LinuxXuTransportTest, NodeWithoutTheGuidOpensWithNoUnit)
{
    LinuxXuTransport transport(m_sysfs, deviceRoot());

    const auto channel = transport.open(pathOf("video0"), ExtensionUnitGuid{});

    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->unitIds().empty());
}

TEST_F(LinuxXuTransportTest, NoCaptureNodeForAnUnknownPathOrAMissingDeviceNode)
{
    LinuxXuTransport transport(m_sysfs, deviceRoot());
    EXPECT_EQ(transport.open("\\\\?\\usb#vid_d7e3&pid_b999&mi_00#x#{g}\\global", captureBoxGuid()), nullptr);

    std::filesystem::remove(deviceRoot() / "video0");
    EXPECT_EQ(transport.open(pathOf("video0"), captureBoxGuid()), nullptr);
}

TEST_F(LinuxXuTransportTest, UnitsOfAnotherFunctionOfTheDeviceDoNotCount)
{
    const auto secondInterface = m_tree.addUsbInterface(m_usbDevice, 2);
    m_tree.addVideoNode(secondInterface, "video2", "VX27", 0);
    std::ofstream(deviceRoot() / "video2").put('\0');
    UvcDescriptorBlob blob;
    blob.videoControlInterface(0).extensionUnit(6, captureBoxGuid(), {11}).videoStreamingInterface(1);
    blob.videoControlInterface(2).extensionUnit(9, otherVendorGuid(), {1}).videoStreamingInterface(3);
    writeDescriptors(blob);
    LinuxXuTransport transport(m_sysfs, deviceRoot());

    EXPECT_TRUE(transport.open(pathOf("video2"), captureBoxGuid())->unitIds().empty());
    EXPECT_EQ(transport.open(pathOf("video0"), captureBoxGuid())->unitIds(), (std::vector<std::uint32_t>{6}));
}

TEST_F(LinuxXuTransportTest, CameraControlsOpenTheSameNodeAndRefuseWhatAPlainFileCannotAnswer)
{
    LinuxCameraControls controls(m_sysfs, deviceRoot());
    EXPECT_EQ(controls.open("\\\\?\\usb#vid_d7e3&pid_b999&mi_00#x#{g}\\global"), nullptr);

    const auto session = controls.open(pathOf("video0"));
    ASSERT_NE(session, nullptr);
    CameraPropertyRange range;
    EXPECT_FALSE(session->getRange(CameraProperty::Brightness, range));
}
