/*
 * Sends UVC setup packets to simulated boxes and checks the answers, the refusals and the blocks
 * kept in the device state. A packet is eight bytes, with any data to write after them, and it is
 * matched to a block by unit and selector. The fixture covers one VX27 with prepared blocks, while
 * the later tests build their own benches to look up units by GUID and to separate the outputs of
 * one box. Writes change the device state, so a later read or a look at the JSON shows them.
 */
#include "sim/Bench.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

using Sim::Bytes;
using Sim::CallStatus;
using Sim::UvcExtensionUnitProtocol;
using nlohmann::json;

namespace {

// {63610682-5070-49AB-B8CC-B3855E8D221D}, VX27's unit, as its descriptor carries it.
const std::array<std::uint8_t, 16> kVX27Unit = {0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49,
                                                0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D};

class UvcExtensionUnitProtocolTest : public ::testing::Test {
protected:
    // Uses EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    UvcExtensionUnitProtocolTest()
    {
        Sim::DeviceDescription spec = SimTest::deviceOf("VX27", "X1");
        // Selector 12 holds four bytes but reports a length of 2. Unit 5 has a block although no
        // unit 5 is declared, which the test of refused requests needs.
        spec.state = {{"extensionUnit",
                       {{"blocks", json::array({{{"unit", 4}, {"selector", 11}, {"data", {1, 2, 3, 4}}},
                                                {{"unit", 4}, {"selector", 12}, {"data", {9, 9, 9, 9}}, {"length", 2}},
                                                {{"unit", 5}, {"selector", 11}, {"data", {7}}}})}}}};
        EXPECT_TRUE(m_bench.plug(spec).ok());
    }

    Sim::CallResult call(const char* callKind, const Bytes& request)
    {
        return m_bench.call(*m_bench.device("X1"), callKind, request);
    }

    // Declared before the bench, which is constructed from it.
    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
};

}  // namespace

TEST_F(UvcExtensionUnitProtocolTest, AnswersGetLenAndGetCurOfAWholeBlock)
{
    // The packet in order: 0xA1 for a class request to an interface towards the host, 0x85 for
    // GET_LEN, the selector in the high byte of wValue, interface 0 and unit 4 in wIndex, and
    // wLength 2.
    const Sim::CallResult length = call("xu.length", {0xA1, 0x85, 0x00, 11, 0x00, 4, 0x02, 0x00});
    ASSERT_EQ(length.status, CallStatus::Ok);
    // The length is 16-bit, low byte first, so a block of four bytes answers 4, 0.
    EXPECT_EQ(length.reply, (Bytes{4, 0}));

    // GET_CUR is 0x81, and its wLength has to be the length that GET_LEN gave, here 4.
    const Sim::CallResult current = call("xu.get", {0xA1, 0x81, 0x00, 11, 0x00, 4, 0x04, 0x00});
    ASSERT_EQ(current.status, CallStatus::Ok);
    EXPECT_EQ(current.reply, (Bytes{1, 2, 3, 4}));
}

TEST_F(UvcExtensionUnitProtocolTest, ReportedLengthOverridesTheBlockSize)
{
    EXPECT_EQ(call("xu.length", {0xA1, 0x85, 0x00, 12, 0x00, 4, 0x02, 0x00}).reply, (Bytes{2, 0}));
    // The read asks for the reported 2 bytes, not the 4 stored, and gets the first two.
    EXPECT_EQ(call("xu.get", {0xA1, 0x81, 0x00, 12, 0x00, 4, 0x02, 0x00}).reply, (Bytes{9, 9}));
}

TEST_F(UvcExtensionUnitProtocolTest, SetCurReplacesTheBlock)
{
    // 0x21 turns the direction to the device and 0x01 is SET_CUR. The four data bytes follow the
    // packet and match its wLength.
    const Sim::CallResult set = call("xu.set", {0x21, 0x01, 0x00, 11, 0x00, 4, 0x04, 0x00, 8, 7, 6, 5});
    ASSERT_EQ(set.status, CallStatus::Ok);
    EXPECT_TRUE(set.reply.empty());
    EXPECT_EQ(call("xu.get", {0xA1, 0x81, 0x00, 11, 0x00, 4, 0x04, 0x00}).reply, (Bytes{8, 7, 6, 5}));
}

TEST_F(UvcExtensionUnitProtocolTest, StallsOnWhatAUvcDeviceRefuses)
{
    struct Case {
        const char* name;
        const char* callKind;
        Bytes request;
    };
    // The rows depart from requests that work above. In the second one the block exists and
    // wLength matches its single byte, so it is refused only because the unit is not declared.
    const Case cases[] = {
        {"unknown selector", "xu.length", {0xA1, 0x85, 0x00, 13, 0x00, 4, 0x02, 0x00}},
        {"unit not in the descriptors", "xu.get", {0xA1, 0x81, 0x00, 11, 0x00, 5, 0x01, 0x00}},
        {"read of another length", "xu.get", {0xA1, 0x81, 0x00, 11, 0x00, 4, 0x03, 0x00}},
        {"write of another length", "xu.set", {0x21, 0x01, 0x00, 11, 0x00, 4, 0x02, 0x00, 1, 2}},
        {"data shorter than wLength", "xu.set", {0x21, 0x01, 0x00, 11, 0x00, 4, 0x04, 0x00, 1, 2}},
        {"GET_CUR sent as xu.length", "xu.length", {0xA1, 0x81, 0x00, 11, 0x00, 4, 0x02, 0x00}},
        {"host-to-device read", "xu.get", {0x21, 0x81, 0x00, 11, 0x00, 4, 0x04, 0x00}},
        {"another interface", "xu.get", {0xA1, 0x81, 0x00, 11, 0x01, 4, 0x04, 0x00}},
        {"no setup packet", "xu.get", {0xA1, 0x81}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(call(testCase.callKind, testCase.request).status, CallStatus::TransferFailed);
    }
    // Two of the refused requests were writes to this block, and neither may have changed it even
    // in part.
    EXPECT_EQ(m_bench.device("X1")->state()["extensionUnit"]["blocks"][0]["data"], json({1, 2, 3, 4}));
}

TEST(UvcExtensionUnitProtocol, UnitsCarryTheModelsGuidUnlessTheyNameTheirOwn)
{
    Sim::VirtualClock clock;
    Sim::Bench bench(clock);
    Sim::DeviceDescription vx27 = SimTest::deviceOf("VX27", "X1");
    // Three ways for a unit to get its GUID: unit 3 names a foreign one, unit 6 names none and
    // takes the model's, and unit 9 spells out the model's in lower case.
    vx27.state = {{"extensionUnit",
                   {{"units", json::array({{{"id", 3}, {"guid", "{D09EE423-7811-314F-AE52-D2FB8A8D3B48}"}},
                                           {{"id", 6}},
                                           {{"id", 9}, {"guid", "{63610682-5070-49ab-b8cc-b3855e8d221d}"}}})}}}};
    ASSERT_TRUE(bench.plug(vx27).ok());
    ASSERT_TRUE(bench.plug(SimTest::deviceOf("VX29", "X2")).ok());
    ASSERT_TRUE(bench.plug(SimTest::deviceOf("KM63", "X3")).ok());

    // The GUID is passed in descriptor order, where the first three fields are little-endian:
    // 63610682 is sent as 82 06 61 63. Units 6 and 9 match despite the difference in letter case.
    EXPECT_EQ(UvcExtensionUnitProtocol::unitsWithGuid(*bench.device("X1"), kVX27Unit),
              (std::vector<std::uint32_t>{6, 9}));
    // The family's default unit, with VX29's own GUID.
    EXPECT_TRUE(UvcExtensionUnitProtocol::unitsWithGuid(*bench.device("X2"), kVX27Unit).empty());
    EXPECT_EQ(UvcExtensionUnitProtocol::unitsWithGuid(
                  *bench.device("X2"), {0x1C, 0x8E, 0xBE, 0x55, 0xDB, 0x2F, 0x7A, 0x4F, 0xBD, 0x8D, 0xB9, 0xB1, 0x10,
                                        0x8D, 0x20, 0xC3}),
              (std::vector<std::uint32_t>{4}));
    // A model without extension unit has none whatever is asked.
    EXPECT_TRUE(UvcExtensionUnitProtocol::unitsWithGuid(*bench.device("X3"), {}).empty());
}

// Each VX92 output answers through its own pipe: from its own block where it has one, else from
// the unit's, and writes go to the same block.
TEST(UvcExtensionUnitProtocol, EachOutputOfAUnitKeepsItsOwnBlocks)
{
    Sim::VirtualClock clock;
    Sim::Bench bench{clock};
    Sim::DeviceDescription vx92 = SimTest::deviceOf("VX92", "V1");
    // The keys under outputs are product ids in hexadecimal. Only b11b gets a block of its own,
    // with 0, 0 to set it apart from the unit's 16, 0x40.
    vx92.state = {{"extensionUnit", {{"blocks", json::array({{{"unit", 4}, {"selector", 10}, {"data", {16, 0x40}}}})}}},
                  {"outputs", {{"b11b", {{"blocks", json::array({{{"unit", 4}, {"selector", 10}, {"data", {0, 0}}}})}}}}}};
    ASSERT_TRUE(bench.plug(vx92).ok());
    Sim::BenchDevice& unit = *bench.device("V1");
    const Bytes get{0xA1, 0x81, 0x00, 10, 0x00, 4, 0x02, 0x00};

    // The last argument names the output. b11a has no block of its own and falls back to the
    // unit's, as does the call without an output.
    EXPECT_EQ(bench.call(unit, "xu.get", get, 0xb11a).reply, (Bytes{16, 0x40}));
    EXPECT_EQ(bench.call(unit, "xu.get", get, 0xb11b).reply, (Bytes{0, 0}));
    EXPECT_EQ(bench.call(unit, "xu.get", get).reply, (Bytes{16, 0x40}));

    // The write lands in b11b's own block, so b11a still reads 16, 0x40 afterwards.
    ASSERT_EQ(bench.call(unit, "xu.set", {0x21, 0x01, 0x00, 10, 0x00, 4, 0x02, 0x00, 54, 0x40}, 0xb11b).status,
              CallStatus::Ok);
    EXPECT_EQ(bench.call(unit, "xu.get", get, 0xb11b).reply, (Bytes{54, 0x40}));
    EXPECT_EQ(bench.call(unit, "xu.get", get, 0xb11a).reply, (Bytes{16, 0x40}));
    EXPECT_EQ(unit.state()["outputs"]["b11b"]["blocks"][0]["data"], json({54, 0x40}));

    // b11c has no block of its own, so this write changes the unit's block: b11a now reads 2, 0,
    // while b11b keeps its 54, 0x40.
    ASSERT_EQ(bench.call(unit, "xu.set", {0x21, 0x01, 0x00, 10, 0x00, 4, 0x02, 0x00, 2, 0x00}, 0xb11c).status,
              CallStatus::Ok);
    EXPECT_EQ(bench.call(unit, "xu.get", get, 0xb11a).reply, (Bytes{2, 0x00}));
    EXPECT_EQ(bench.call(unit, "xu.get", get, 0xb11b).reply, (Bytes{54, 0x40}));
}
