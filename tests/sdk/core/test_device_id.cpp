/*
 * Checks how device ids are taken apart: an id is base64 text whose decoded form holds fields
 * joined by "-". The tests build ids with idOf, pass them to the USB, PCI and third-field parsers
 * and compare result code and outputs. A rule common to the parsers is that a failed parse returns
 * kBadDeviceId and leaves the caller's outputs as they were.
 */
#include "core/Base64.h"
#include "core/DeviceId.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace KYTSDK;

constexpr KytResult kBadDeviceId = -5;
// Put into outputs before a call; finding it afterwards shows that the parser wrote nothing.
constexpr std::uint32_t kUntouched = 0xA5A5A5A5;

std::string idOf(const std::string& decodedText)
{
    return base64Encode(decodedText);
}

struct UsbIdCase {
    const char* name;
    std::string id;
    KytResult result;
    std::uint32_t vendorId;
    std::uint32_t productId;
};

// Numbers are read from the leading digits of a field, so "12abc" gives 12, while "abc" and "+"
// have none and fail. 4294967295 is the last value that fits; one more is an error, not a wrap to
// 0.
const UsbIdCase kUsbIdCases[] = {
    {"vendor, product and serial", idOf("55267-45315-SERIAL1"), 0, 55267, 45315},
    {"empty piece dropped", idOf("55267--45315"), 0, 55267, 45315},
    {"leading blanks and plus", idOf(" \t+55267-+45315"), 0, 55267, 45315},
    {"digits then letters", idOf("12abc-7"), 0, 12, 7},
    {"largest unsigned value", idOf("4294967295-0"), 0, 4294967295U, 0},
    {"leading zeros", idOf("000000000055267-45315"), 0, 55267, 45315},
    {"one field", idOf("55267"), kBadDeviceId, kUntouched, kUntouched},
    {"letter first", idOf("abc-7"), kBadDeviceId, kUntouched, kUntouched},
    {"plus without digits", idOf("+-7-1"), kBadDeviceId, kUntouched, kUntouched},
    {"beyond 32 bits", idOf("4294967296-7"), kBadDeviceId, kUntouched, kUntouched},
    {"empty id", "", kBadDeviceId, kUntouched, kUntouched},
    {"not base64", "NTUyN", kBadDeviceId, kUntouched, kUntouched},
};

TEST(DeviceId, ParsesUsbVendorAndProduct)
{
    for (const UsbIdCase& entry : kUsbIdCases) {
        SCOPED_TRACE(entry.name);
        std::uint32_t vendorId = kUntouched;
        std::uint32_t productId = kUntouched;
        EXPECT_EQ(parseVIDAndPIDFromId(entry.id, vendorId, productId), entry.result);
        EXPECT_EQ(vendorId, entry.vendorId);
        EXPECT_EQ(productId, entry.productId);
    }
}

struct PciIdCase {
    const char* name;
    std::string id;
    KytResult result;
    std::uint32_t subsystemId;
};

// The PCIe cards have subsystem ids at or above 0x80000000 (b128e4b2, b11fe4b2).
const PciIdCase kPciIdCases[] = {
    {"small subsystem", idOf("58546-45342-1234"), 0, 1234},
    {"VX18 subsystem", idOf("58546-45342-2972247218-INSTANCE"), 0, 0xB128E4B2},
    {"VX16D subsystem", idOf("58546-45342-2971657394"), 0, 0xB11FE4B2},
    {"subsystem beyond 32 bits", idOf("58546-45342-4294967296"), kBadDeviceId, kUntouched},
    {"vendor and device only", idOf("58546-45342"), kBadDeviceId, kUntouched},
};

TEST(DeviceId, ParsesPciVendorDeviceAndSubsystem)
{
    for (const PciIdCase& entry : kPciIdCases) {
        SCOPED_TRACE(entry.name);
        std::uint32_t vendorId = kUntouched;
        std::uint32_t deviceId = kUntouched;
        std::uint32_t subsystemId = kUntouched;
        EXPECT_EQ(parseVenAndDevAndSubsysFromId(entry.id, vendorId, deviceId, subsystemId), entry.result);
        EXPECT_EQ(subsystemId, entry.subsystemId);
        // Every row that parses starts with 58546-45342, which is 0xE4B2 and 0xB11E, so the
        // expected vendor and device are constants here.
        if (entry.result == 0) {
            EXPECT_EQ(vendorId, 0xE4B2U);
            EXPECT_EQ(deviceId, 0xB11EU);
        } else {
            EXPECT_EQ(vendorId, kUntouched);
            EXPECT_EQ(deviceId, kUntouched);
        }
    }
}

TEST(DeviceId, PciSubsystemSurvivesARoundTripThroughTheId)
{
    // The ids carry the subsystem as unsigned decimal. Values from 0x80000000 up would be lost by
    // a parser that reads into a signed 32-bit number.
    for (const std::uint32_t subsystemId : {0xB128E4B2U, 0xB11FE4B2U, 0x80000000U, 0xFFFFFFFFU, 0U}) {
        SCOPED_TRACE(subsystemId);
        const std::string id = idOf("58546-45342-" + std::to_string(subsystemId) + "-1");
        std::uint32_t vendorId = 0;
        std::uint32_t deviceId = 0;
        std::uint32_t parsed = kUntouched;
        ASSERT_EQ(parseVenAndDevAndSubsysFromId(id, vendorId, deviceId, parsed), 0);
        EXPECT_EQ(parsed, subsystemId);
    }
}

TEST(DeviceId, ThirdFieldWithAndWithoutThePrintableTest)
{
    std::string field = "untouched";
    EXPECT_EQ(parseCheckedThirdFieldFromId(idOf("55267-45315-ABC123-x"), field), 0);
    EXPECT_EQ(field, "ABC123");

    // The literal is split because "\x01C" would be read as one hex escape and swallow the C.
    const std::string withControl = idOf("55267-45315-AB\x01" "C");
    const std::string withHighByte = idOf("55267-45315-AB\xC3\xA9");
    for (const std::string& id : {withControl, withHighByte}) {
        // Reset in each pass, since the unchecked parser below overwrites the field.
        field = "untouched";
        EXPECT_EQ(parseCheckedThirdFieldFromId(id, field), kBadDeviceId);
        EXPECT_EQ(field, "untouched");
        EXPECT_EQ(parseThirdFieldFromId(id, field), 0);
        EXPECT_EQ(field.substr(0, 2), "AB");
    }
}

TEST(DeviceId, ThirdFieldNeedsThreeFieldsAndValidBase64)
{
    // "55267--45315-" has two empty pieces, which are dropped, so only two fields remain. "abcde"
    // fails earlier, as five characters are no base64 length.
    for (const std::string& id : {idOf("55267-45315"), idOf("55267--45315-"), std::string("abcde"), std::string()}) {
        SCOPED_TRACE(id);
        std::string field = "untouched";
        EXPECT_EQ(parseThirdFieldFromId(id, field), kBadDeviceId);
        EXPECT_EQ(parseCheckedThirdFieldFromId(id, field), kBadDeviceId);
        EXPECT_EQ(field, "untouched");
    }
}

TEST(DeviceId, PrintableTextIsNonEmptyAsciiSpaceToTilde)
{
    // Space and tilde are the two ends of the accepted range; 0x1F and 0x7F lie just outside it.
    EXPECT_TRUE(isPrintableText(" ~azAZ09-"));
    EXPECT_FALSE(isPrintableText(""));
    EXPECT_FALSE(isPrintableText("ab\x7F"));
    EXPECT_FALSE(isPrintableText("ab\x1F"));
    // The explicit length keeps the zero byte inside the string; a plain literal would end at "a"
    // and count as printable.
    EXPECT_FALSE(isPrintableText(std::string("a\0b", 3)));
}

}  // namespace
