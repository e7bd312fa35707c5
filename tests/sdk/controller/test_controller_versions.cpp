/*
 * Checks the version getters: where each model keeps its versions, how they are formatted, when
 * they are cached and what a failed read leaves behind. Most versions come out of one block that
 * the test places in the simulated device; others come from a chip or from the VX92's
 * microcontroller. The tests compare the text, the result code, the warnings from the lowest layer
 * up to the getter, and the number of device calls. That count is what tells a cached answer from
 * a fresh read, so faults are armed and calls counted only after the open.
 */
#include "ControllerBench.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytResult;
using KYTSDK::KytString;
using Record = LogCapture::Record;
using Getter = KytResult (KYTDeviceControllerImpl::*)(KytString&);
using Block = std::vector<std::uint8_t>;

constexpr char kTag[] = "KYTDeviceControllerImpl";

// Bytes 14 onward as given, 32 bytes in all.
Block versionBlock(std::initializer_list<std::uint8_t> fromByte14)
{
    Block block(32, 0);
    // Room for 18 bytes at most, from byte 14 to byte 31; a longer list would be written past the
    // end of the block.
    std::copy(fromByte14.begin(), fromByte14.end(), block.begin() + 14);
    return block;
}

// The answer of one getter: its result and, on success, its text.
struct Answer {
    KytResult result;
    std::string text;
};

struct LayoutCase {
    const char* name;
    int modelId;
    std::uint16_t productId;
    int selector;
    Block block;
    // Declared in the order in which the case rows list them, since the rows are filled by
    // position.
    Answer main, sub, third, fourth, ap;
};

const Block kCapture = versionBlock({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
// Camera versions take four bytes: two single numbers, then a 16-bit number with the low byte
// first. 1, 4, 0x23, 0x01 gives 1.4.291, as 0x0123 is 291. The AP version comes first here,
// followed by main, sub and third, unlike the capture layout, where main leads.
const Block kCamera = versionBlock({1, 4, 0x23, 0x01, 2, 1, 0x10, 0, 3, 0, 0xff, 0xff, 0, 0, 0, 0});
// Differs from kCamera only in the last group, which now reads 0.0.5. For the model with the
// accessory attached that group answers both the third and the AP version, so 1.4.291 no longer
// appears; a group of zeros leaves the AP version as it was.
const Block kCameraWithTZ74 = versionBlock({1, 4, 0x23, 0x01, 2, 1, 0x10, 0, 3, 0, 0xff, 0xff, 0, 0, 5, 0});
const Answer kNo{-2, ""};

TEST(ControllerVersionsTest, LayoutsFromTheBlock)
{
    // The VX29 row mixes number bases: its AP, main and third versions are hexadecimal, while the
    // sub version is decimal, so byte 200 stays "200" and does not become "c8". Its third version
    // has six parts, from bytes 25 to 30. The KM87 rows hold plain text, which ends at the first
    // zero byte or at the end of the block.
    const LayoutCase cases[] = {
        {"VX62, third from bytes 26-29", 7, 0, 12, kCapture,
         {0, "1.2.3.4"}, {0, "5.6.7.8"}, {0, "13.14.15.16"}, kNo, {0, "9.10.11.12"}},
        {"VX48, third from bytes 26-27", 16, 0, 12, kCapture,
         {0, "1.2.3.4"}, {0, "5.6.7.8"}, {0, "13.14"}, kNo, {0, "9.10.11.12"}},
        {"model 1, no third", 1, 0, 12, kCapture, {0, "1.2.3.4"}, {0, "5.6.7.8"}, kNo, kNo, {0, "9.10.11.12"}},
        {"VX46G2, no main", 15, 0, 12, kCapture, kNo, {0, "5.6.7.8"}, kNo, kNo, {0, "9.10.11.12"}},
        {"VX29 in hexadecimal", 11, 0, 12,
         versionBlock({0x1a, 0x2b, 0x3c, 0x4d, 0xa, 0xb, 0xc, 0xd, 200, 1, 2, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60}),
         {0, "a.b.c.d"}, {0, "200.1.2"}, {0, "10.20.30.40.50.60"}, kNo, {0, "1a.2b.3c.4d"}},
        {"KM89", 33, 0, 20, kCamera, {0, "2.1.16"}, {0, "3.0.65535"}, {0, "0.0.0"}, kNo, {0, "1.4.291"}},
        {"TZ74 model, accessory absent", 25, 0, 20, kCamera,
         {0, "2.1.16"}, {0, "3.0.65535"}, {0, "0.0.0"}, kNo, {0, "1.4.291"}},
        {"TZ74 model, accessory attached", 26, 0, 20, kCameraWithTZ74,
         {0, "2.1.16"}, {0, "3.0.65535"}, {0, "0.0.5"}, kNo, {0, "0.0.5"}},
        {"KM87 text up to the first zero", 32, 0, 20, {'K', 'M', '-', '1', 0, 'x', 'y'}, kNo, kNo, kNo, kNo, {0, "KM-1"}},
        {"KM87 text without a zero byte", 32, 0, 20, {'A', 'B', 'C'}, kNo, kNo, kNo, kNo, {0, "ABC"}},
        {"VX92 output without third version", 24, 0xb11c, 12, kCapture, {0, "1.2.3.4"}, kNo, kNo, kNo, {0, "9.10.11.12"}},
    };
    // Must stay in the same order as the expected array below, because one index walks both.
    const Getter getters[] = {&KYTDeviceControllerImpl::getMainVersion, &KYTDeviceControllerImpl::getSubVersion,
                              &KYTDeviceControllerImpl::getThirdVersion, &KYTDeviceControllerImpl::getFourthVersion,
                              &KYTDeviceControllerImpl::getAPVersion};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench and a new controller for each case, so the serial can repeat and no cached
        // version carries over from the case before.
        ControllerBench bench;
        const auto device = bench.plugModel(c.modelId, "V1", nlohmann::json::object(), c.productId);
        ControllerBench::setBlock(*device, c.selector, c.block);
        KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device, c.productId));
        ASSERT_EQ(controller.openDevice(), 0);
        const Answer* expected[] = {&c.main, &c.sub, &c.third, &c.fourth, &c.ap};
        for (std::size_t index = 0; index < 5; ++index) {
            SCOPED_TRACE("getter " + std::to_string(index));
            KytString text;
            // A getter that fails must leave the caller's string alone, which this marker makes
            // visible.
            text.setString("unchanged");
            EXPECT_EQ((controller.*getters[index])(text), expected[index]->result);
            EXPECT_STREQ(text.getString(), expected[index]->result == 0 ? expected[index]->text.c_str() : "unchanged");
        }
    }
}

TEST(ControllerVersionsTest, VX92ThirdVersionComesFromItsMicrocontroller)
{
    ControllerBench bench;
    const auto device = bench.plugModel(24, "V2", {{"version", {4, 3, 2, 1}}});
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device, 0xb11a));
    ASSERT_EQ(controller.openDevice(), 0);
    KytString version;
    EXPECT_EQ(controller.getThirdVersion(version), 0);
    EXPECT_STRNE(version.getString(), "");
    KytString main;
    EXPECT_EQ(controller.getMainVersion(main), 0);
    // No block was placed, so this is the bench's default. It shows that the main version still
    // comes from the extension unit while the third is asked of the microcontroller.
    EXPECT_STREQ(main.getString(), "1.2.0.5");
}

// One read of the block fills every version of its layout; the caches outlive a close.
TEST(ControllerVersionsTest, OneDeviceReadAnswersEveryVersion)
{
    ControllerBench bench;
    const auto device = bench.plugModel(7, "V3");
    ControllerBench::setBlock(*device, 12, kCapture);
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
    ASSERT_EQ(controller.openDevice(), 0);
    KytString version;
    EXPECT_EQ(controller.getAPVersion(version), 0);
    EXPECT_EQ(controller.getMainVersion(version), 0);
    EXPECT_EQ(controller.getSubVersion(version), 0);
    EXPECT_EQ(controller.getThirdVersion(version), 0);
    EXPECT_EQ(bench.calls("xu.get").size(), 1U);

    controller.closeDevice();
    ControllerBench::setBlock(*device, 12, versionBlock({9, 9, 9, 9}));
    ASSERT_EQ(controller.openDevice(), 0);
    EXPECT_EQ(controller.getMainVersion(version), 0);
    EXPECT_STREQ(version.getString(), "1.2.3.4");
    EXPECT_EQ(bench.calls("xu.get").size(), 1U);
}

// A block that ends inside a version: the versions before it are answered, the asked one fails
// with the one short-block text and is read again next time.
TEST(ControllerVersionsTest, ShortBlockAnswersOnlyWhatItHolds)
{
    ControllerBench bench;
    const auto device = bench.plugModel(7, "V4");
    Block block = kCapture;
    // Twenty bytes hold the main version, which ends at byte 17, but cut the sub version in bytes
    // 18 to 21. The AP version ends at byte 25 and so needs 26 bytes, the number the warning
    // reports.
    block.resize(20);
    ControllerBench::setBlock(*device, 12, block);
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
    ASSERT_EQ(controller.openDevice(), 0);
    LogCapture log;
    KytString version;
    version.setString("unchanged");
    EXPECT_EQ(controller.getAPVersion(version), -13);
    EXPECT_STREQ(version.getString(), "unchanged");
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<Record>{{"WARNING", kTag, "getVersion", "Extension block is too short. [Selector: 12, Size: 20, Needed: 26]"},
                                   {"WARNING", kTag, "getAPVersion", "Failed to get version data"}}));
    EXPECT_EQ(controller.getMainVersion(version), 0);
    EXPECT_STREQ(version.getString(), "1.2.3.4");
    EXPECT_EQ(controller.getSubVersion(version), -13);
    // Three getters, three reads: the failed AP read did not leave the main version cached,
    // although the block held it.
    EXPECT_EQ(bench.calls("xu.get").size(), 3U);
}

TEST(ControllerVersionsTest, FailedReadCachesNothing)
{
    ControllerBench bench;
    const auto device = bench.plugModel(7, "V5");
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
    ASSERT_EQ(controller.openDevice(), 0);
    // Armed after the open, and for one call only, so it hits the first version read and the
    // second one finds a working device.
    bench.m_bench->faults().failNext("V5", "xu.get", 1, {});
    KytString version;
    {
        // Scoped so that the expected list covers the failed call alone. The three warnings run
        // from the transfer through the shared version read to the getter.
        LogCapture log;
        EXPECT_EQ(controller.getMainVersion(version), -13);
        EXPECT_EQ(log.records("WARNING"),
                  (std::vector<Record>{{"WARNING", "WinXUControl", "getXU", "Failed to get uvc extension."},
                                       {"WARNING", kTag, "getVersion", "Failed to get version data"},
                                       {"WARNING", kTag, "getMainVersion", "Failed to get version data"}}));
    }
    EXPECT_EQ(controller.getMainVersion(version), 0);
    EXPECT_STREQ(version.getString(), "1.2.0.5");
}

TEST(ControllerVersionsTest, FailedSizeQueryIsLoggedByTheVersionRead)
{
    ControllerBench bench;
    const auto device = bench.plugModel(7, "V7");
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
    ASSERT_EQ(controller.openDevice(), 0);
    // The block's size is asked for before its bytes. A failure there gives the same -13 as a
    // failed read, so only the middle warning, about the extension size, shows which step broke.
    bench.m_bench->faults().failNext("V7", "xu.length", 1, {});
    LogCapture log;
    KytString version;
    EXPECT_EQ(controller.getAPVersion(version), -13);
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<Record>{{"WARNING", "WinXUControl", "getXUSize", "Failed to get uvc extension size."},
                                   {"WARNING", kTag, "getVersion", "Failed to get extension size"},
                                   {"WARNING", kTag, "getAPVersion", "Failed to get version data"}}));
}

TEST(ControllerVersionsTest, ChipControllerAnswerIsCached)
{
    ControllerBench bench;
    const auto device = bench.plugModel(17, "V6");
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
    ASSERT_EQ(controller.openDevice(), 0);
    KytString first;
    ASSERT_EQ(controller.getMainVersion(first), 0);
    // Counts all device calls, not only "xu.get", because this model is answered by its chip and
    // an extension unit count would stay the same either way.
    const std::size_t calls = bench.m_bench->callLog().records().size();
    KytString second;
    EXPECT_EQ(controller.getMainVersion(second), 0);
    EXPECT_STREQ(second.getString(), first.getString());
    EXPECT_EQ(bench.m_bench->callLog().records().size(), calls);
}

// A version a channel gives: a failed call is the channel's warning, then the getter's (its own
// text on the chip, the version read's on the VX92, whose version comes with the block's), and
// the channel's code; nothing is cached, so the next call asks again.
TEST(ControllerVersionsTest, FailedChipReadsCarryTheChipsAndTheGettersTexts)
{
    struct Case {
        const char* name;
        int modelId;
        std::uint16_t productId;
        Getter getter;
        // The simulated call that is made to fail. The VX92 sends a request and then fetches the
        // answer; both steps return -1, so each has its own case and is recognised by the
        // channel's warning.
        const char* callKind;
        KytResult expected;
        std::vector<Record> warnings;
    };
    const Case cases[] = {
        {"main version on the chip", 17, 0, &KYTDeviceControllerImpl::getMainVersion, "chip.AT_Get_System_Info", -15,
         {{"WARNING", "RTKDeviceController", "getMainVersion", "Failed to get system info"},
          {"WARNING", kTag, "getMainVersion", "Failed to get main version"}}},
        {"AP version on the chip", 17, 0, &KYTDeviceControllerImpl::getAPVersion, "chip.AT_Get_Customer_Ver", -15,
         {{"WARNING", "RTKDeviceController", "getAPVersion", "Failed to get customer version"},
          {"WARNING", kTag, "getAPVersion", "Failed to get ap version"}}},
        {"VX92 version request", 24, 0xb11a, &KYTDeviceControllerImpl::getThirdVersion, "hid.feature.send", -1,
         {{"WARNING", "VX92DeviceController", "getHidCommand", "Failed to send feature report"},
          {"WARNING", kTag, "getThirdVersion", "Failed to get version data"}}},
        {"VX92 version answer", 24, 0xb11a, &KYTDeviceControllerImpl::getThirdVersion, "hid.feature.get", -1,
         {{"WARNING", "VX92DeviceController", "getHidCommand", "Failed to get feature report"},
          {"WARNING", kTag, "getThirdVersion", "Failed to get version data"}}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        ControllerBench bench;
        const auto device = bench.plugModel(entry.modelId, "V7");
        KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device, entry.productId));
        ASSERT_EQ(controller.openDevice(), 0);
        LogCapture log;
        bench.m_bench->faults().failNext("V7", entry.callKind, 1, Sim::Fault{});
        KytString version;
        version.setString("kept");
        EXPECT_EQ((controller.*entry.getter)(version), entry.expected);
        EXPECT_STREQ(version.getString(), "kept");
        EXPECT_EQ(log.records("WARNING"), entry.warnings);
        // The fault covered one call, so the retry must succeed; a cached failure would show up
        // here.
        EXPECT_EQ((controller.*entry.getter)(version), 0);
    }
}

}  // namespace
