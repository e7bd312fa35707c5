/*
 * Checks how WinXUControl opens a video source and moves extension-unit blocks, against a
 * simulated box instead of hardware. openDevice() turns the record's ids into the model's unit
 * GUID and looks for the capture device at the record's path; getXUSize(), getXU() and setXU()
 * then work on what was opened and give -13 when a transfer fails. The fixture plugs one VX27
 * before each test. The tests judge a call by its result, by the captured warnings and by what the
 * bench recorded or stored.
 */
#include "channels/WinXUControl.h"
#include "core/DeviceModelTable.h"
#include "platform/PlatformBackends.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include "BenchServices.h"
#include "LogCapture.h"
#include "TestDevices.h"

#include <gtest/gtest.h>


using KYTSDK::WinXUControl;
using Record = LogCapture::Record;
using nlohmann::json;

namespace {

constexpr const char* kOtherGuid = "{D09EE423-7811-314F-AE52-D2FB8A8D3B48}";
constexpr unsigned kVendor = 0xd7e3;
constexpr unsigned kVX27 = 0xb121;
constexpr unsigned kVX83V2 = 0xb109;  // a model without extension unit
constexpr std::uint8_t kStateSelector = 10;
constexpr std::uint8_t kSettingsSelector = 11;
constexpr const char* kSerial = "VX27A1";

// Taking data as a vector makes it a JSON array even for a single byte, so {0xEE} is stored as
// [238] and not as a bare number.
json block(int unit, int selector, std::vector<int> data)
{
    return {{"unit", unit}, {"selector", selector}, {"data", data}};
}

// A VX27 whose unit 4 carries another GUID and unit 6 the model's.
json twoUnits()
{
    return {{"extensionUnit",
             {{"units", json::array({{{"id", 4}, {"guid", kOtherGuid}}, {{"id", 6}}})},
              {"blocks",
               json::array({block(4, kSettingsSelector, {0xEE}), block(6, kSettingsSelector, {1, 2, 3, 4, 5})})}}}};
}

class WinXUControlTest : public ::testing::Test {
protected:
    // The body runs after the member initializers, so the table is built once the box is plugged,
    // but before a test body runs.
    WinXUControlTest() { KYTSDK::buildDeviceModelTable(); }

    static Record warning(const char* function, const std::string& message)
    {
        return {"WARNING", "WinXUControl", function, message};
    }

    // Entries keep the order of twoUnits(): index 0 is the block of unit 4, index 1 that of unit
    // 6.
    json blocks() const { return m_box->state()["extensionUnit"]["blocks"]; }

    // Declaration order is initialization order: m_box needs m_bench to plug into, and m_device is
    // read from m_box. Moving one above its source would use an object before its construction.
    LogCapture m_log;
    BenchServices m_bench;
    std::shared_ptr<Sim::BenchDevice> m_box = m_bench.plug("VX27", kSerial, twoUnits());
    KYTSDK::Device::KytVideoSourceDevice m_device = BenchServices::recordOf(*m_box);
    WinXUControl m_control{KYTSDK::Platform::PlatformBackends::current()->xuTransport()};
};

}  // namespace

TEST_F(WinXUControlTest, TalksToTheUnitWithTheModelsGuidOnly)
{
    ASSERT_EQ(m_control.openDevice(m_device), 0);

    std::uint32_t size = 0;
    ASSERT_EQ(m_control.getXUSize(kSettingsSelector, size), 0);
    // Unit 4 has a one-byte block under the same selector, so picking the wrong unit would give 1
    // here.
    EXPECT_EQ(size, 5u);
    std::uint8_t block[5] = {};
    ASSERT_EQ(m_control.getXU(kSettingsSelector, block, 5), 0);
    EXPECT_EQ(block[4], 5);
    const std::uint8_t changed[5] = {1, 0, 3, 4, 5};
    ASSERT_EQ(m_control.setXU(kSettingsSelector, changed, 5), 0);

    // Only the second byte went from 2 to 0. The 0xEE of unit 4 has to survive, as both units own
    // a block with selector 11.
    EXPECT_EQ(blocks()[1]["data"], json({1, 0, 3, 4, 5}));
    EXPECT_EQ(blocks()[0]["data"], json({0xEE}));
    EXPECT_TRUE(m_log.records("WARNING").empty());
}

TEST_F(WinXUControlTest, TheCallLogHoldsTheUvcRequestsByteForByte)
{
    ASSERT_EQ(m_control.openDevice(m_device), 0);
    std::uint32_t size = 0;
    std::uint8_t block[5] = {};
    const std::uint8_t changed[5] = {1, 0, 3, 4, 5};
    ASSERT_EQ(m_control.getXUSize(kSettingsSelector, size), 0);
    ASSERT_EQ(m_control.getXU(kSettingsSelector, block, 5), 0);
    ASSERT_EQ(m_control.setXU(kSettingsSelector, changed, 5), 0);

    // bmRequestType, bRequest, wValue (selector 11 high), wIndex (unit 6 high, interface 0), wLength.
    const auto records = m_bench.m_bench->callLog().records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].callKind, "xu.length");
    EXPECT_EQ(records[0].request, (Sim::Bytes{0xA1, 0x85, 0x00, 0x0B, 0x00, 0x06, 0x02, 0x00}));
    // The length is a two-byte number, low byte first, so 05 00 is 5; the read and the write below
    // carry the same 05 00 as their wLength.
    EXPECT_EQ(records[0].reply, (Sim::Bytes{0x05, 0x00}));
    EXPECT_EQ(records[1].callKind, "xu.get");
    EXPECT_EQ(records[1].request, (Sim::Bytes{0xA1, 0x81, 0x00, 0x0B, 0x00, 0x06, 0x05, 0x00}));
    EXPECT_EQ(records[1].reply, (Sim::Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(records[2].callKind, "xu.set");
    EXPECT_EQ(records[2].request, (Sim::Bytes{0x21, 0x01, 0x00, 0x0B, 0x00, 0x06, 0x05, 0x00, 1, 0, 3, 4, 5}));
    for (const Sim::CallRecord& record : records)
        EXPECT_EQ(record.serial, kSerial);
}

TEST_F(WinXUControlTest, OpenFailures)
{
    struct Case {
        const char* name;
        KYTSDK::Device::KytVideoSourceDevice device;
        KYTSDK::KytResult result;
        std::vector<Record> warnings;
    };
    // Both variants start from the good record and spoil one field, so the failure can come from
    // nothing else.
    auto unparsable = m_device;
    unparsable.id.setString("NTUyNjc=");  // "55267": no product id
    auto unknownPath = m_device;
    // Vendor and product ids still match the plugged box; just the instance part, other, belongs
    // to no device.
    unknownPath.path.setString("\\\\?\\usb#vid_d7e3&pid_b121&mi_00#other#{65e8773d}\\global");
    // The warnings print the ids in decimal: 0xd7e3 is 55267, 0xb109 is 45321 and 0xb999 is 47513.
    // A model without a GUID yields two warnings, first from updateGUID and then from openDevice.
    const Case cases[] = {
        {"unparsable id", unparsable, -5, {warning("openDevice", "Unknown device id [NTUyNjc=]")}},
        {"model without extension unit",
         videoSource(kVendor, kVX83V2),
         -2,
         {warning("updateGUID", "UVC Extension is not supported [VID: 55267 PID: 45321]."),
          warning("openDevice", "Unknown GUID.")}},
        {"unknown model",
         videoSource(kVendor, 0xb999),
         -2,
         {warning("updateGUID", "UVC Extension is not supported [VID: 55267 PID: 47513]."),
          warning("openDevice", "Unknown GUID.")}},
        {"no capture device", unknownPath, -11, {warning("openDevice", "Failed to get video capture filter.")}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // m_log collects over the whole loop, so this count marks where the warnings of the
        // current case begin.
        const std::size_t earlier = m_log.records("WARNING").size();
        WinXUControl control(KYTSDK::Platform::PlatformBackends::current()->xuTransport());

        EXPECT_EQ(control.openDevice(testCase.device), testCase.result);

        const std::vector<Record> warnings = m_log.records("WARNING");
        EXPECT_EQ(std::vector<Record>(warnings.begin() + static_cast<std::ptrdiff_t>(earlier), warnings.end()),
                  testCase.warnings);
    }
}

TEST_F(WinXUControlTest, DeviceWithoutAUnitOfTheGuidIsRefused)
{
    const json otherUnitOnly = {{"extensionUnit", {{"units", json::array({{{"id", 4}, {"guid", kOtherGuid}}})}}}};
    const auto other = m_bench.plug("VX27", "C3D4", otherUnitOnly);

    // The fixture's VX27 is still plugged and has a fitting unit, so the failure also shows that
    // the control stays with the device of the record. The warning equals the one for a missing
    // capture device; only the code differs, -12 here and -11 there.
    EXPECT_EQ(m_control.openDevice(BenchServices::recordOf(*other)), -12);
    EXPECT_EQ(m_log.records("WARNING"),
              (std::vector<Record>{warning("openDevice", "Failed to get video capture filter.")}));
    std::uint32_t size = 0;
    EXPECT_EQ(m_control.getXUSize(kSettingsSelector, size), -13);
}

TEST_F(WinXUControlTest, ThunderboltRecordFindsTheUsbRowOfItsIds)
{
    auto thunderbolt = m_device;
    thunderbolt.transport = KYTSDK::Device::KYT_TRANSPORT_TYPE_THUNDERBOLT;
    EXPECT_EQ(m_control.openDevice(thunderbolt), 0);
}

TEST_F(WinXUControlTest, AUnitThatRefusesIsFollowedByTheNext)
{
    m_box->updateState([](json& state) {
        state["extensionUnit"]["units"].push_back({{"id", 7}});
        // Unit 7 names no GUID and so carries the model's, like unit 6. It is the only unit with
        // selector 10 and has no selector 11.
        state["extensionUnit"]["blocks"].push_back(block(7, kStateSelector, {9, 8, 7}));
    });
    ASSERT_EQ(m_control.openDevice(m_device), 0);

    std::uint32_t size = 0;
    // Unit 6 has no block for selector 10, so the 3 bytes must come from unit 7.
    ASSERT_EQ(m_control.getXUSize(kStateSelector, size), 0);
    EXPECT_EQ(size, 3u);
    std::uint8_t block[3] = {};
    ASSERT_EQ(m_control.getXU(kStateSelector, block, 3), 0);
    EXPECT_EQ(block[0], 9);
    m_bench.m_bench->faults().failNext(kSerial, "xu.set", 1, {Sim::FaultKind::TransferFails});
    const std::uint8_t written[5] = {};
    // Unit 6 refuses this once and unit 7 has no such selector.
    ASSERT_EQ(m_control.setXU(kSettingsSelector, written, 5), -13);
    // Two units refused, yet there is one warning: it is logged for the call, not for each unit.
    EXPECT_EQ(m_log.records("WARNING"), (std::vector<Record>{warning("setXU", "Failed to set uvc extension.")}));
    const auto writes = m_bench.calls("xu.set");
    ASSERT_EQ(writes.size(), 2u);
    // Byte 5 is the high byte of wIndex, the unit id, so these two lines fix the order 6, then 7.
    EXPECT_EQ(writes[0].request[5], 6);
    EXPECT_EQ(writes[1].request[5], 7);
}

TEST_F(WinXUControlTest, TransfersThatNoUnitAnswersFailWithTheirOwnText)
{
    ASSERT_EQ(m_control.openDevice(m_device), 0);
    std::uint32_t size = 0;
    std::uint8_t block[4] = {};

    EXPECT_EQ(m_control.getXUSize(kStateSelector, size), -13);
    EXPECT_EQ(m_control.getXU(kSettingsSelector, block, 4), -13);  // the device sends whole blocks only
    EXPECT_EQ(m_control.setXU(kStateSelector, block, 4), -13);

    EXPECT_EQ(m_log.records("WARNING"),
              (std::vector<Record>{warning("getXUSize", "Failed to get uvc extension size."),
                                   warning("getXU", "Failed to get uvc extension."),
                                   warning("setXU", "Failed to set uvc extension.")}));
}

TEST_F(WinXUControlTest, FaultsPlannedOnTheBenchFailTheTransferWithMinus13)
{
    struct Case {
        const char* name;
        Sim::Fault fault;
        std::chrono::milliseconds waited;
    };
    // uvcvideo waits 5 s for a device that keeps silent.
    const Case cases[] = {
        {"transfer fails", {Sim::FaultKind::TransferFails}, std::chrono::milliseconds(0)},
        {"stops answering", {Sim::FaultKind::StopsAnswering}, std::chrono::milliseconds(5000)},
        {"busy", {Sim::FaultKind::Busy}, std::chrono::milliseconds(0)},
        {"short reply", {Sim::FaultKind::ShortReply, 3}, std::chrono::milliseconds(0)},
    };
    ASSERT_EQ(m_control.openDevice(m_device), 0);
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // slept() adds up over the whole test, hence the difference around the one faulty call.
        const auto slept = m_bench.m_clock->slept();
        m_bench.m_bench->faults().failNext(kSerial, Sim::FaultPlan::kAny, 1, testCase.fault);
        std::uint8_t block[5] = {};

        EXPECT_EQ(m_control.getXU(kSettingsSelector, block, 5), -13);

        EXPECT_EQ(m_bench.m_clock->slept() - slept, testCase.waited);
        // The fault was planned for one call, so the same control must work again without being
        // reopened.
        EXPECT_EQ(m_control.getXU(kSettingsSelector, block, 5), 0);
    }
}

TEST_F(WinXUControlTest, ADeviceUnpluggedMidCommandAnswersNothingMore)
{
    ASSERT_EQ(m_control.openDevice(m_device), 0);
    m_bench.m_bench->faults().failNext(kSerial, "xu.set", 1, {Sim::FaultKind::UnplugMidCommand});
    const std::uint8_t written[5] = {};
    std::uint32_t size = 0;

    EXPECT_EQ(m_control.setXU(kSettingsSelector, written, 5), -13);
    EXPECT_EQ(m_bench.m_bench->device(kSerial), nullptr);
    EXPECT_EQ(m_control.getXUSize(kSettingsSelector, size), -13);
    // The open control still tries its old device, and the log keeps the attempt as DeviceGone. A
    // new control already fails in openDevice().
    EXPECT_EQ(m_bench.calls("xu.length").back().status, Sim::CallStatus::DeviceGone);
    WinXUControl again(KYTSDK::Platform::PlatformBackends::current()->xuTransport());
    EXPECT_EQ(again.openDevice(m_device), -11);
}

TEST_F(WinXUControlTest, EveryTransferAfterCloseFailsWithoutReachingTheDevice)
{
    ASSERT_EQ(m_control.openDevice(m_device), 0);
    m_control.close();
    std::uint32_t size = 0;
    std::uint8_t block[5] = {};

    EXPECT_EQ(m_control.getXUSize(kSettingsSelector, size), -13);
    EXPECT_EQ(m_control.getXU(kSettingsSelector, block, 5), -13);
    EXPECT_EQ(m_control.setXU(kSettingsSelector, block, 5), -13);

    // Unlike after an unplug, the failed calls leave no entry in the log. openDevice() leaves none
    // either, or the log would not be empty.
    EXPECT_TRUE(m_bench.m_bench->callLog().records().empty());
    EXPECT_EQ(size, 0u);
}
