/*
 * Checks which cameras the checker lists, in what order and under what names, by changing the
 * fixture's sysfs between calls. getDeviceCount takes a fresh snapshot and getDeviceNameByIndex
 * reads from it, so each test counts before it asks for a name. The last test needs no fixture: it
 * runs a table of device path strings through the vendor check.
 */
#include "CTorvDevice.h"
#include "CheckerFixture.h"

#include <utility>

namespace {

using Fixture::HostBuffer;

// The three cameras bring six video nodes, yet the expected count is 2: the foreign vendor's
// camera drops out, and each of the maker's two counts once, through its capture node and not its
// metadata node.
class CameraListTest : public Fixture::CheckerTest {
protected:
    std::filesystem::path cameraA;
    std::filesystem::path cameraB;

    void SetUp() override
    {
        cameraA = addCamera("1-2", MakerVendor, 0xb10c, "A100", "video0", "video1", "VX48G2");
        cameraB = addCamera("1-3", MakerVendor, 0xb11a, "", "video2", "video3", "KM89");
        addCamera("1-4", 0x046d, 0x085b, "F00D", "video4", "video5", "Foreign Webcam");
    }

    // (name, path) of every snapshot entry after a fresh count.
    std::vector<std::pair<std::string, std::string>> listed()
    {
        std::vector<std::pair<std::string, std::string>> cameras;
        // The count has to come first, since it renews the snapshot that the indexes below refer
        // to.
        const int count = getDeviceCount();
        for (int index = 0; index < count; ++index) {
            HostBuffer name;
            HostBuffer path;
            EXPECT_TRUE(getDeviceNameByIndex(index, name.bytes, path.bytes));
            cameras.emplace_back(name.text(), path.text());
        }
        return cameras;
    }
};

TEST_F(CameraListTest, ListsTheMakersCaptureNodesInStableOrder)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    const std::vector<std::pair<std::string, std::string>> expected{{"VX48G2", pathOf("video0")},
                                                                    {"KM89", pathOf("video2")}};
    EXPECT_EQ(listed(), expected);
    // The second listing takes another snapshot, which must not reorder the entries.
    EXPECT_EQ(listed(), expected);
}

TEST_F(CameraListTest, OtherMakersNodesAreNeverOpened)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    EXPECT_EQ(probe->askedNodes.count("video4"), 0u);
    EXPECT_EQ(probe->askedNodes.count("video5"), 0u);
    // Shows that the probe is really consulted, without which the two zero counts above would
    // prove nothing.
    EXPECT_EQ(probe->askedNodes.count("video0"), 1u);
}

TEST_F(CameraListTest, ReplugKeepsOthersInPlaceAndAppendsLast)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    // Read before the unplug, because pathOf looks the node up in sysfs as it stands at that
    // moment.
    const auto pathA = pathOf("video0");

    tree.remove(cameraA);
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_EQ(listed().front().first, "KM89");

    // Back on another port with other node numbers: its serial keeps its path.
    addCamera("1-6", MakerVendor, 0xb10c, "A100", "video6", "video7", "VX48G2");
    // The order goes from VX48G2, KM89 to KM89 alone, then to KM89, VX48G2: a returning camera
    // does not get its old index back, though its path is the same.
    const auto cameras = listed();
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].first, "KM89");
    EXPECT_EQ(cameras[1].second, pathA);
}

TEST_F(CameraListTest, CameraWithoutDevNodeIsListedOnceItAppears)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    // In sysfs only at first: without a file under devRoot the camera stays out and the count
    // remains 2.
    tree.addVideoNode(tree.addUsbInterface(tree.addUsbDevice("1-7", MakerVendor, 0xb120, "C300"), 0), "video8",
                      "KM63", 0);
    EXPECT_EQ(getDeviceCount(), 2);
    addDevNode("video8");
    EXPECT_EQ(getDeviceCount(), 3);
}

TEST_F(CameraListTest, UnreadableSysfsKeepsTheList)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    // With the whole root gone nothing can be learned about the cameras, so the last list stands.
    // The next test removes just the class folder, which reads as a system without video devices
    // and gives 0.
    std::filesystem::remove_all(tree.sysRoot());
    EXPECT_EQ(getDeviceCount(), 2);
}

TEST_F(CameraListTest, MissingVideoClassEmptiesTheList)
{
    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    std::filesystem::remove_all(tree.sysRoot() / "class/video4linux");
    EXPECT_EQ(getDeviceCount(), 0);
}

// At most 259 bytes of text fit, and a character that would cross that limit is dropped whole. 258
// letters and a two-byte character make 260 bytes, so 258 remain; 256 letters and a three-byte
// character make exactly 259, so only the "b" after them is lost.
TEST_F(CameraListTest, LongNamesAreCutAtCharacterBoundary)
{
    const std::string euro = "\xe2\x82\xac";
    const struct {
        const char* label;
        std::string name;
        std::string expected;
    } cases[] = {
        {"ascii", std::string(300, 'a'), std::string(259, 'a')},
        {"two-byte character across the cut", std::string(258, 'a') + "\xc3\xa9", std::string(258, 'a')},
        {"three-byte character across the cut", std::string(257, 'a') + euro, std::string(257, 'a')},
        {"three-byte character that fits", std::string(256, 'a') + euro + "b", std::string(256, 'a') + euro},
        {"short", "VX48G2", "VX48G2"},
    };
    ASSERT_TRUE(initializeVideoDeviceChecker());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        Sim::SysfsTree::write(tree.sysRoot() / "class/video4linux/video0", "name", row.name);
        // Starting over makes each row's name be read by a new checker, whatever the previous one
        // had kept.
        unInitializeVideoDeviceChecker();
        ASSERT_TRUE(initializeVideoDeviceChecker());
        ASSERT_EQ(getDeviceCount(), 2);
        HostBuffer name;
        HostBuffer path;
        ASSERT_TRUE(getDeviceNameByIndex(0, name.bytes, path.bytes));
        EXPECT_EQ(name.text(), row.expected);
    }
}

TEST_F(CameraListTest, NameThatCannotBeReadIsEmpty)
{
    // Only the name file goes. The camera must keep its place and its path, with an empty name
    // rather than a failed call.
    std::filesystem::remove(tree.sysRoot() / "class/video4linux/video0/name");
    ASSERT_TRUE(initializeVideoDeviceChecker());
    ASSERT_EQ(getDeviceCount(), 2);
    HostBuffer name;
    HostBuffer path;
    ASSERT_TRUE(getDeviceNameByIndex(0, name.bytes, path.bytes));
    EXPECT_EQ(name.text(), "");
    EXPECT_EQ(path.text(), pathOf("video0"));
}

// The vendor part counts when it is wholly lower case or wholly upper case; mixed forms such as
// "VID_d7e3" do not. A match at position 0 is ignored, so "vid_d7e3" alone fails, while
// "vid_d7e3#VID_D7E3" passes through the upper-case match at position 9.
TEST(VendorTest, OnlyExactLetterCasesPastTheFirstCharacterCount)
{
    const struct {
        const char* path;
        bool maker;
    } cases[] = {
        {"\\\\?\\usb#vid_d7e3&pid_b10c&mi_00#a100#{guid}\\global", true},
        {"\\\\?\\USB#VID_D7E3&PID_B10C&MI_00#A100#{GUID}\\GLOBAL", true},
        {"\\\\?\\usb#VID_d7e3&pid_b10c", false},
        {"\\\\?\\usb#vid_D7E3&pid_b10c", false},
        {"vid_d7e3&pid_b10c", false},
        {"VID_D7E3&pid_b10c", false},
        // The first lower-case occurrence sits at 0, a later upper-case one counts.
        {"vid_d7e3#VID_D7E3", true},
        {"\\\\?\\usb#vid_046d&pid_085b", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(Vistrel::CTorvDevice::isMakerDevicePath(row.path), row.maker);
    }
}

}  // namespace
