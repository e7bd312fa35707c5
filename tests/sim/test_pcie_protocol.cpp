/*
 * Checks the property calls of a simulated PCIe capture card at byte level. A property is
 * addressed by a set GUID and an id, and a request carries instance data and a buffer; the fixture
 * encodes these and sends them through the bench. Results are compared both in the reply bytes and
 * in the card's JSON state, which tests also change directly to prepare a case. Many properties
 * use a prefixed buffer: 24 bytes of header room, then the payload.
 */
#include "sim/Bench.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/CardPropertyCall.h"
#include "sim/protocols/PcieProtocol.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Sim::Bytes;
using Sim::CallStatus;

constexpr KYTSDK::Guid kSystemSet = {0x1BF3FF28, 0x38E7, 0x43A0, {0x84, 0x0F, 0xCE, 0x94, 0x49, 0x18, 0xE3, 0x18}};
constexpr KYTSDK::Guid kSignalSet = {0xA1DFC885, 0x1DFB, 0x4A70, {0x8F, 0x99, 0xA5, 0xCB, 0xAF, 0x52, 0xAC, 0xC4}};
constexpr KYTSDK::Guid kLightingSet = {0x1F92A5BF, 0xFFBC, 0x4093, {0x9C, 0x57, 0xBF, 0xC0, 0x23, 0x72, 0x89, 0xDF}};
constexpr KYTSDK::Guid kEdidSet = {0xE1516243, 0x554D, 0x4E04, {0x9A, 0x2E, 0xE5, 0x39, 0x6C, 0xEF, 0xD7, 0x25}};
constexpr KYTSDK::Guid kSplitterSet = {0x3BEF700E, 0xCE26, 0x4C62, {0x9B, 0xC8, 0x03, 0x5B, 0x07, 0xF2, 0xCB, 0xCD}};

// A zero-filled prefixed request of `total` bytes whose payload starts with `head`.
Bytes prefixed(std::size_t total, const Bytes& head)
{
    // The head must fit in total - 24 bytes; what it leaves free stays zero.
    Bytes buffer(total, 0);
    std::copy(head.begin(), head.end(), buffer.begin() + 24);
    return buffer;
}

Sim::CardPropertyCall prefixedCall(const KYTSDK::Guid& set, std::uint32_t id, const Bytes& buffer)
{
    // The payload is sent twice, alone as instance data and again inside the full buffer, and the
    // card compares the two. The buffer must be at least 24 bytes long.
    return {set, id, Bytes(buffer.begin() + 24, buffer.end()), buffer};
}

class PcieProtocolTest : public ::testing::Test {
protected:
    PcieProtocolTest()
    {
        Sim::DeviceDescription spec = SimTest::deviceOf("VX16D", "Twin01");
        // The image is kept as hex text, two digits per byte, so 256 zero bytes are 512
        // characters.
        spec.state = {{"edid", {{"image", std::string(256 * 2, '0')}}}};
        EXPECT_TRUE(m_bench.plug(spec).ok());
        m_card = m_bench.device("Twin01");
    }

    Sim::CallResult call(const char* kind, const Sim::CardPropertyCall& request)
    {
        return m_bench.call(*m_card, kind, request.encode());
    }

    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
    std::shared_ptr<Sim::BenchDevice> m_card;
};

}  // namespace

TEST_F(PcieProtocolTest, CardIsFoundUnderAWindowsShapedPciPath)
{
    // The path carries the vendor, device and subsystem ids in lower-case hex, followed by the PCI
    // address and the interface GUID.
    EXPECT_EQ(Sim::PcieProtocol::devicePathOf(*m_card),
              "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_00#0000:10:00.0#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global");
}

TEST_F(PcieProtocolTest, SupportBitsFollowWhatEachPropertyAllows)
{
    struct Case {
        KYTSDK::Guid set;
        std::uint32_t id;
        Bytes reply;
    };
    // The reply is a little-endian 32-bit mask in which 1 means readable and 2 writable: 3 allows
    // both, and EDID property 2, with 2, can be written but not read.
    const Case cases[] = {
        {kEdidSet, 0, {3, 0, 0, 0}},    {kEdidSet, 2, {2, 0, 0, 0}},      {kSystemSet, 1041, {1, 0, 0, 0}},
        {kSystemSet, 1044, {3, 0, 0, 0}}, {kLightingSet, 9, {2, 0, 0, 0}}, {kSignalSet, 20, {1, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.id);
        const Sim::CallResult result = call("ks.property.support", {test.set, test.id, {}, {}});
        ASSERT_EQ(result.status, CallStatus::Ok);
        EXPECT_EQ(result.reply, test.reply);
    }
    // An id the set does not have fails the query instead of returning a mask of 0.
    EXPECT_EQ(call("ks.property.support", {kEdidSet, 1, {}, {}}).status, CallStatus::TransferFailed);
    // A property named under "unsupported" in the state must be refused in the same way.
    m_card->updateState([](nlohmann::json& state) { state["unsupported"] = {"CARD_PROP_HDR_STATE"}; });
    const KYTSDK::Guid infoFrames = {0x8A80D56F, 0xFAC5, 0x4692, {0xA4, 0x16, 0xCF, 0x20, 0xD4, 0xA1, 0x8F, 0x47}};
    EXPECT_EQ(call("ks.property.support", {infoFrames, 3, {}, {}}).status, CallStatus::TransferFailed);
}

TEST_F(PcieProtocolTest, EdidPagesAreWrittenAndReadAtPayloadOffsetTwo)
{
    Bytes page(128);
    for (std::size_t index = 0; index < page.size(); ++index)
        page[index] = static_cast<std::uint8_t>(index + 1);
    // The payload starts with code 3 and the page number, here 1, so the page data begins at
    // payload offset 2. Of the 160 bytes, 24 are header room and 130 are used, which leaves 6 zero
    // bytes at the end.
    Bytes head = {3, 1};
    head.insert(head.end(), page.begin(), page.end());
    ASSERT_EQ(call("ks.property.set", prefixedCall(kEdidSet, 0, prefixed(160, head))).status, CallStatus::Ok);

    const Sim::CallResult read = call("ks.property.get", prefixedCall(kEdidSet, 0, prefixed(160, {3, 1})));
    ASSERT_EQ(read.status, CallStatus::Ok);
    EXPECT_EQ(read.reply, prefixed(160, head));
    const std::string image = m_card->state()["edid"]["image"];
    // Page 1 covers bytes 128 to 255, which are hex digits 256 to 511. Page 0 must keep its zeros.
    EXPECT_EQ(image.substr(0, 256), std::string(256, '0'));
    EXPECT_EQ(image.substr(256, 8), "01020304");

    m_card->updateState([](nlohmann::json& state) { state["edid"]["default"] = std::string(512, 'a'); });
    // Code 4 carries no page data: it copies the state's default EDID over the whole image.
    ASSERT_EQ(call("ks.property.set", prefixedCall(kEdidSet, 0, prefixed(160, {4, 0}))).status, CallStatus::Ok);
    EXPECT_EQ(m_card->state()["edid"]["image"], std::string(512, 'a'));
}

TEST_F(PcieProtocolTest, SignalAndVersionRepliesHaveTheDriversLayout)
{
    m_card->updateState([](nlohmann::json& state) {
        state["signal"] = {{"present", true}, {"width", 3840}, {"height", 2160}, {"interlaced", false},
                           {"rateNumerator", 60000}, {"rateDivisor", 1001}};
        state["versions"] = {{"driver", "1.2"}, {"ap", "3.4.5"}};
    });
    Bytes instance(44, 0);
    const Sim::CallResult signal = call("ks.property.get", {kSignalSet, 20, instance, Bytes(20, 0)});
    ASSERT_EQ(signal.status, CallStatus::Ok);
    // Little-endian fields: 0x60, 0xEA is the rate numerator 60000, 0x00, 0x0F the width 3840,
    // 0x70, 0x08 the height 2160, and the last four bytes the divisor 1001.
    EXPECT_EQ(signal.reply, (Bytes{0x02, 0x00, 0x60, 0xEA, 0x00, 0x0F, 0x70, 0x08, 0x01, 0x00, 0, 0, 0, 0, 0, 0,
                                   0xE9, 0x03, 0x00, 0x00}));

    const Sim::CallResult versions = call("ks.property.get", prefixedCall(kSystemSet, 1041, prefixed(552, {})));
    ASSERT_EQ(versions.status, CallStatus::Ok);
    // Each version is text with its length 260 bytes after the text's start. The driver's "1.2"
    // starts at payload offset 0 with length 3 at 260; the second text starts at 262 with length 5
    // at 522.
    Bytes expected = prefixed(552, {'1', '.', '2'});
    expected[24 + 260] = 3;
    expected[24 + 262] = '3';
    expected[24 + 263] = '.';
    expected[24 + 264] = '4';
    expected[24 + 265] = '.';
    expected[24 + 266] = '5';
    expected[24 + 522] = 5;
    EXPECT_EQ(versions.reply, expected);
}

TEST_F(PcieProtocolTest, RequestsOutsideTheDriversLayoutsAreRefused)
{
    Bytes header = prefixed(32, {0xF1});
    // The header room must be zero, so a single non-zero byte in it is enough for a refusal.
    header[3] = 1;
    Bytes pattern = prefixed(32, {0xF1});
    Sim::CardPropertyCall otherInstance = prefixedCall(kLightingSet, 0, pattern);
    // Changes the instance copy alone, so it no longer matches the payload in the buffer, which
    // still starts with 0xF1.
    otherInstance.instance[0] = 0xF2;
    struct Case {
        const char* name;
        const char* kind;
        Sim::CardPropertyCall call;
    };
    // Each row breaks a rule of one property. Some are just past a limit: 159 bytes where 160 are
    // needed, page 2 where the pages are 0 and 1, speed 10 where 9 is the highest. The signal row
    // gives 20 instance bytes, while the accepted request above has 44.
    const Case cases[] = {
        {"EDID request one byte short", "ks.property.get", prefixedCall(kEdidSet, 0, prefixed(159, {3, 0}))},
        {"EDID page 2", "ks.property.get", prefixedCall(kEdidSet, 0, prefixed(160, {3, 2}))},
        {"header room written", "ks.property.set", prefixedCall(kLightingSet, 0, header)},
        {"instance is not the payload", "ks.property.set", otherInstance},
        {"unknown pattern code", "ks.property.set", prefixedCall(kLightingSet, 0, prefixed(32, {0x20}))},
        {"pattern pair halves differ", "ks.property.set",
         prefixedCall(kLightingSet, 1, prefixed(32, {0xF1, 0, 0, 0, 0xF2}))},
        {"speed beyond 9", "ks.property.set", prefixedCall(kLightingSet, 8, prefixed(32, {1, 2, 3, 10}))},
        {"splitter code 7", "ks.property.set", prefixedCall(kSplitterSet, 0, prefixed(32, {7}))},
        {"hot-plug with instance data", "ks.property.set", {kEdidSet, 2, Bytes(4, 0), Bytes(24, 0)}},
        {"HDCP buffers differ", "ks.property.set", {kSystemSet, 1044, Bytes(8, 0), {1, 0, 0, 0, 0, 0, 0, 0}}},
        {"signal instance too short", "ks.property.get", {kSignalSet, 20, Bytes(20, 0), Bytes(20, 0)}},
        {"read of a write-only property", "ks.property.get", {kEdidSet, 2, {}, Bytes(24, 0)}},
        {"timing index beyond the list", "ks.property.get", prefixedCall(kEdidSet, 3, prefixed(48, {200}))},
    };
    // The snapshot is taken before the first refusal, so it has no "rejections" entry.
    const nlohmann::json before = m_card->state();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(call(test.kind, test.call).status, CallStatus::TransferFailed);
    }
    nlohmann::json after = m_card->state();
    // Each refused call must add one entry to "rejections". With that list removed, the state must
    // equal the snapshot, which shows that no refused write was partly applied.
    EXPECT_EQ(after["rejections"].size(), std::size(cases));
    after.erase("rejections");
    EXPECT_EQ(after, before);
}
