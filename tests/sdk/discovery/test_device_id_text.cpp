/*
 * Checks the functions that pull ids, serials and path pieces out of device text, and the ones
 * that recognise or build such text. Table rows pair an input with the expected result, and output
 * variables are often filled beforehand so that a failed call can be seen to leave them alone.
 */
#include "core/Base64.h"
#include "discovery/DeviceIdText.h"

#include <gtest/gtest.h>

namespace {

using namespace KYTSDK;

TEST(DeviceIdText, VendorAndProductIdsComeFromAnyLetterCase)
{
    // The order counts: a PID ahead of its VID is refused, and so is either tag with no hex digits
    // behind it. Fewer than four digits are accepted, so VID_12 gives 0x12.
    const struct {
        const char* text;
        bool found;
        std::uint32_t vendor;
        std::uint32_t product;
    } cases[] = {
        {"\\\\?\\usb#vid_1a2b&pid_3c4d&mi_00#x", true, 0x1a2b, 0x3c4d},
        {"\\\\?\\USB#VID_1A2B&PID_3C4D&MI_00#x", true, 0x1a2b, 0x3c4d},
        {"VID_12&PID_34", true, 0x12, 0x34},
        {"USB\\VID_D7E3&PID_B10F\\A1B2C3", true, 0xd7e3, 0xb10f},
        {"PID_3C4D&VID_1A2B", false, 0, 0},
        {"VID_&PID_3C4D", false, 0, 0},
        {"VID_1A2B", false, 0, 0},
        {"VID_1A2B&PID_", false, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // The 7 occurs in no row, so finding it afterwards proves that a failed parse wrote
        // neither output, even when the VID alone was readable.
        std::uint32_t vendor = 7;
        std::uint32_t product = 7;
        EXPECT_EQ(extractVIDAndPID(row.text, vendor, product), row.found);
        EXPECT_EQ(vendor, row.found ? row.vendor : 7u);
        EXPECT_EQ(product, row.found ? row.product : 7u);
    }
}

TEST(DeviceIdText, PciIdsReadSubsystemAsUnsigned)
{
    std::uint32_t vendor = 0, device = 0, subsystem = 0;
    ASSERT_TRUE(extractVenAndDevAndSubsys("\\\\?\\pci#ven_1a2b&dev_3c4d&subsys_9e8f1a2b&rev_00#x", vendor, device,
                                          subsystem));
    EXPECT_EQ(vendor, 0x1a2bu);
    EXPECT_EQ(device, 0x3c4du);
    // 0x9e8f1a2b is 2660178475, above the signed 32-bit maximum of 2147483647, so a signed reading
    // would turn it negative.
    EXPECT_EQ(subsystem, 2660178475u);
    EXPECT_FALSE(extractVenAndDevAndSubsys("\\\\?\\pci#ven_1a2b&dev_3c4d&rev_00#x", vendor, device, subsystem));
    EXPECT_FALSE(extractVenAndDevAndSubsys("dev_3c4d&ven_1a2b&subsys_1", vendor, device, subsystem));
}

TEST(DeviceIdText, SerialNumberIsTheTextAfterTheLastBackslash)
{
    // A trailing backslash counts as a serial that is present but empty, which replaces the old
    // text. Without a backslash the call fails and the text stays.
    const struct {
        const char* text;
        bool found;
        const char* serial;
    } cases[] = {
        {"USB\\VID_1A2B&PID_3C4D\\0123ABC", true, "0123ABC"},
        {"USB\\VID_1A2B&PID_3C4D\\", true, ""},
        {"no backslash", false, "unchanged"},
        {"", false, "unchanged"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        std::string serial = "unchanged";
        EXPECT_EQ(parseSN(row.text, serial), row.found);
        EXPECT_EQ(serial, row.serial);
    }
}

TEST(DeviceIdText, EndpointIdSitsBetweenSecondAndThirdHash)
{
    std::string endpoint;
    EXPECT_TRUE(extractEndpointId("A#B#X#C", endpoint));
    EXPECT_EQ(endpoint, "X");
    // A#B#X lacks the closing third hash, and A#B##C has nothing between the second and the third.
    for (const char* text : {"A#B#X", "A#", "A##", "A#B##C", "plain"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(extractEndpointId(text, endpoint));
    }
}

TEST(DeviceIdText, AudioPathPiecesSkipEmptyOnes)
{
    std::string part = "unchanged";
    EXPECT_EQ(getEndpointPartOfPath("&&G&&S", part), 0);
    EXPECT_EQ(part, "G");
    EXPECT_EQ(getStridPartOfPath("&&G&&S", part), 0);
    EXPECT_EQ(part, "S");
    part = "unchanged";
    // G&&S holds two pieces and the interface is the third, hence -6 with the output untouched.
    EXPECT_EQ(getInterfacePartOfPath("G&&S", part), -6);
    EXPECT_EQ(part, "unchanged");
    EXPECT_EQ(getInterfacePartOfPath("G&&S&&I", part), 0);
    EXPECT_EQ(part, "I");
    // A lone piece with no separator is refused even for the first part.
    EXPECT_EQ(getEndpointPartOfPath("G", part), -6);
}

TEST(DeviceIdText, MediaFoundationIdsAndNotToUseNames)
{
    EXPECT_TRUE(isMediaFoundationDeviceId(base64Encode("6699-15437-mediafoundation-&&U")));
    EXPECT_FALSE(isMediaFoundationDeviceId(base64Encode("6699-mediafoundation")));
    EXPECT_FALSE(isMediaFoundationDeviceId("abc"));

    Device::KytDevice device;
    // The match is case-sensitive and needs the space before the bracket.
    const struct {
        const char* name;
        bool matches;
    } names[] = {{"Not To Use (HDMI)", true}, {"not to use (HDMI)", false}, {"Not To Use(HDMI)", false}};
    for (const auto& row : names) {
        SCOPED_TRACE(row.name);
        device.displayName.setString(row.name);
        EXPECT_EQ(isNotToUseDevice(device), row.matches);
    }
}

TEST(DeviceIdText, IdTextsAreCutAt255Characters)
{
    // Text that is too long is shortened, not refused.
    EXPECT_EQ(formatIdText("%s", std::string(300, 'x').c_str()).size(), 255u);
    EXPECT_EQ(formatIdText("%u-%u-%s", 55267u, 45327u, "A1B2C3"), "55267-45327-A1B2C3");
}

}  // namespace
