/*
 * Checks how a device path is turned into an open node and a list of extension units. The path is
 * looked up in a made-up sysfs tree, the matching file is opened under a private dev folder, and
 * the USB descriptors supply the units with the wanted GUID. A null channel means no node could be
 * opened, while an empty unit list means the node is there without such a unit. The device files
 * are plain ones, so requests sent through them can only fail.
 */
#include "platform/linux/LinuxCameraControls.h"
#include "platform/linux/LinuxXuTransport.h"

#include "CaptureBoxTree.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace KYTSDK::Platform;

namespace {

// Plain files stand in for the box's character devices: they open, and refuse every ioctl.
class LinuxXuTransportTest : public ::testing::Test, public CaptureBoxTree {
protected:
    LinuxXuTransportTest()
    {
        // The folder has to come first, since an output stream creates a file but not its parent
        // directory.
        std::filesystem::create_directories(deviceRoot());
        std::ofstream(deviceRoot() / "video0").put('\0');
        std::ofstream(deviceRoot() / "video1").put('\0');
    }

    // Lies under the tree's own base, which keeps the tests away from the machine's real devices.
    std::filesystem::path deviceRoot() const { return m_tree.base() / "dev"; }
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
    // The same path with its case changed must not match: the lookup takes the path exactly as
    // given.
    std::string path = pathOf("video0");
    for (char& character : path)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));

    EXPECT_EQ(transport.open(path, captureBoxGuid()), nullptr);
}

TEST_F(LinuxXuTransportTest, NodeWithoutTheGuidOpensWithNoUnit)
{
    LinuxXuTransport transport(m_sysfs, deviceRoot());

    const auto channel = transport.open(pathOf("video0"), ExtensionUnitGuid{});

    // The node itself opens, so the missing unit shows in the list and not as a null channel.
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->unitIds().empty());
}

TEST_F(LinuxXuTransportTest, NoCaptureNodeForAnUnknownPathOrAMissingDeviceNode)
{
    LinuxXuTransport transport(m_sysfs, deviceRoot());
    EXPECT_EQ(transport.open("\\\\?\\usb#vid_d7e3&pid_b999&mi_00#x#{g}\\global", captureBoxGuid()), nullptr);

    // Removes just the device file. The sysfs tree still lists video0, so the lookup succeeds and
    // it is the opening that fails.
    std::filesystem::remove(deviceRoot() / "video0");
    EXPECT_EQ(transport.open(pathOf("video0"), captureBoxGuid()), nullptr);
}

TEST_F(LinuxXuTransportTest, UnitsOfAnotherFunctionOfTheDeviceDoNotCount)
{
    // A second video function on the same USB device: interface 2 with its own node, video2.
    const auto secondInterface = m_tree.addUsbInterface(m_usbDevice, 2);
    m_tree.addVideoNode(secondInterface, "video2", "VX27", 0);
    std::ofstream(deviceRoot() / "video2").put('\0');
    UvcDescriptorBlob blob;
    // Unit 6 with the wanted GUID belongs to interface 0, and unit 9 with another GUID to
    // interface 2.
    blob.videoControlInterface(0).extensionUnit(6, captureBoxGuid(), {11}).videoStreamingInterface(1);
    blob.videoControlInterface(2).extensionUnit(9, otherVendorGuid(), {1}).videoStreamingInterface(3);
    writeDescriptors(blob);
    LinuxXuTransport transport(m_sysfs, deviceRoot());

    // Both functions share one set of descriptors, so a search by GUID alone would report unit 6
    // for video2 as well. The unit's interface has to match the node's.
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
    // The session opened because the file exists; the range fails because a plain file does not
    // answer the control query.
    EXPECT_FALSE(session->getRange(CameraProperty::Brightness, range));
}
