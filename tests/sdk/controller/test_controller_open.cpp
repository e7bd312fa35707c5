/*
 * Checks which channels a controller opens for a device record, and what it answers before, during
 * and after that. A test plugs a simulated device into the bench, turns it into a record, builds a
 * controller on it and compares result codes, log records and the channels seen through
 * ControllerProbe. The log capture has to exist before the call whose text is expected, and the
 * channel checks only mean something after a successful open. The table test holds the model rows
 * against expectations kept apart from the table, while the last tests build the record from a
 * device path instead.
 */
#include "ControllerBench.h"
#include "LogCapture.h"
#include "SetDifference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

namespace {

using KYTSDK::ControllerProbe;
using KYTSDK::DeviceModelRecord;
using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytResult;
using KYTSDK::KytString;
using KYTSDK::Device::Controller::KytDeviceStateInfo;
using Record = LogCapture::Record;

constexpr char kTag[] = "KYTDeviceControllerImpl";

bool isOneOf(std::uint32_t modelId, std::initializer_list<std::uint32_t> modelIds)
{
    return std::find(modelIds.begin(), modelIds.end(), modelId) != modelIds.end();
}

// The channels each model is driven through, as the model list gives them.
struct ExpectedChannels {
    bool extensionUnit;
    // Compared as text with ControllerProbe::chipKind, where "none" means that no chip channel
    // exists.
    std::string chip;
    bool vx92;
    bool hidEdid;
    bool volumeWorker;
};

// Takes only the model id and the product id from the row, so a wrong flag elsewhere in the table
// cannot slip into the expectation. Model 24, for example, gets an extension unit and a VX92 but
// chip "none", while model 5 is in none of the lists and gets neither an extension unit nor a
// chip.
ExpectedChannels expectedFor(const DeviceModelRecord& row)
{
    const std::uint32_t id = row.modelId;
    std::string chip = "none";
    if (isOneOf(id, {4, 8, 13, 14, 17, 18, 21, 23}))
        chip = "realtek";
    else if (isOneOf(id, {20, 22}))
        chip = "pcie";
    else if (id == 6)
        chip = "vx64pro";
    // The HID EDID channel follows the USB product id, not the model, so two rows of one model may
    // differ in it.
    return {isOneOf(id, {1, 2, 3, 7, 9, 10, 11, 12, 15, 16, 24, 25, 26, 32, 33}), chip, id == 24,
            row.usbProductId == 0xb101 || row.usbProductId == 0xb103, isOneOf(id, {9, 10})};
}

// Every model the expectations above are written for: a row of another model fails, named.
const std::set<std::uint32_t> kModels = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                         17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// Whole records are compared, so the level, the tag, the function and the text must all be equal.
// "Device is not opened" with and without a full stop are therefore two different records, and the
// tests below rely on that.
bool contains(const std::vector<Record>& records, const Record& wanted)
{
    return std::find(records.begin(), records.end(), wanted) != records.end();
}

class ControllerOpenTest : public ::testing::Test {
protected:
    ControllerBench bench;
};

// Every row opens with exactly its channels; closed, it answers -12 before anything else, and a
// feature its row lacks answers -2 at DEBUG.
TEST_F(ControllerOpenTest, EveryModelRowOpensItsChannels)
{
    const auto& table = KYTSDK::deviceModelTable();
    std::set<std::uint32_t> models;
    for (const DeviceModelRecord& row : table)
        models.insert(row.modelId);
    // Fatal, because expectedFor does not reject an unknown model: it would return "none" and
    // false, and the loop would check against values that were not written for that model. Sets
    // drop duplicates, so several rows may share a model id.
    ASSERT_EQ(models, kModels) << setDifference(kModels, models, [](std::uint32_t id) { return std::to_string(id); })
                               << " (missing: models of kModels that sdk/core/DeviceModelTable.cpp's kRows lacks;"
                                  " unexpected: a new model, which joins kModels, and expectedFor where its channels"
                                  " differ)";
    for (std::size_t index = 0; index < table.size(); ++index) {
        const DeviceModelRecord& row = table[index];
        SCOPED_TRACE("row " + std::to_string(index + 1) + ", model " + std::to_string(row.modelId));
        // The bench is shared by all rows of this test, so the row index keeps the serials apart
        // even where rows repeat a model.
        const std::string serial = "ROW" + std::to_string(index);
        const auto device = bench.plugModel(static_cast<int>(row.modelId), serial, nlohmann::json::object(),
                                            static_cast<std::uint16_t>(row.usbProductId));
        ASSERT_NE(device, nullptr);
        // Created anew for each row; a capture kept across rows would let an earlier row's record
        // satisfy the contains() checks.
        LogCapture log;
        KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device, static_cast<std::uint16_t>(row.usbProductId)));
        KytDeviceStateInfo state;
        EXPECT_EQ(controller.getDeviceState(state), -12);
        EXPECT_TRUE(contains(log.records(), {"WARNING", kTag, "getDeviceState", "Device is not opened"}));

        ASSERT_EQ(controller.openDevice(), 0);
        const ExpectedChannels expected = expectedFor(row);
        EXPECT_EQ(ControllerProbe::hasExtensionUnit(controller), expected.extensionUnit);
        EXPECT_EQ(ControllerProbe::chipKind(controller), expected.chip);
        EXPECT_EQ(ControllerProbe::hasVX92(controller), expected.vx92);
        EXPECT_EQ(ControllerProbe::hasHidEdid(controller), expected.hidEdid);
        EXPECT_EQ(ControllerProbe::workerRunning(controller), expected.volumeWorker);

        // A chip controller's operation is gated by itself, an extension-unit read by the read.
        bool previewing = false;
        // Picks a call this row must refuse. A row without the device state flag is asked for the
        // device state; a row with the flag is asked for the preview state, which is expected to
        // be refused there.
        const bool stateLess = !row.deviceStateFlag;
        const KytResult unsupported = stateLess ? controller.getDeviceState(state) : controller.getPreviewState(previewing);
        EXPECT_EQ(unsupported, -2);
        // The function name in the log depends on where the refusal happens. A stateless chip row
        // logs it under getDeviceState itself; in the other cases the refusal comes from the
        // shared extension read and is logged as getExtension.
        const bool gatedByChip = stateLess && expected.chip != "none";
        EXPECT_TRUE(contains(log.records(), {"DEBUG", kTag, gatedByChip ? "getDeviceState" : "getExtension",
                                             "Not supported."}));

        controller.closeDevice();
        EXPECT_FALSE(ControllerProbe::hasExtensionUnit(controller));
        EXPECT_EQ(ControllerProbe::chipKind(controller), "none");
        EXPECT_FALSE(ControllerProbe::hasVX92(controller));
        EXPECT_FALSE(ControllerProbe::workerRunning(controller));
        EXPECT_EQ(controller.getDeviceState(state), -12);
    }
}

// A row that names a feature but no channel to carry it: the VX64 as a video source.
TEST_F(ControllerOpenTest, FeatureWithoutChannelAnswersNotOpenedWithFullStop)
{
    const auto device = bench.plugModel(5, "VX64A");
    LogCapture log;
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
    // The open succeeds although no channel can carry the feature. The lack shows only in the
    // getter, and as -12 instead of the -2 that a feature absent from the row gets.
    ASSERT_EQ(controller.openDevice(), 0);
    KytString version;
    EXPECT_EQ(controller.getAPVersion(version), -12);
    EXPECT_TRUE(contains(log.records(), {"WARNING", kTag, "getAPVersion", "Device is not opened."}));
}

TEST_F(ControllerOpenTest, SerialPortRecordOfVX64GetsItsController)
{
    const auto device = bench.plugModel(5, "VX64B");
    auto record = ControllerBench::recordOf(*device);
    // The type alone decides here: the same model 5, left as recordOf describes it, opens without
    // a channel in the test above, while as a serial port it gets the "vx64" chip.
    record.type = KYTSDK::Device::KYT_DEVICE_TYPE_SERIAL_PORT;
    KYTDeviceControllerImpl controller(record);
    ASSERT_EQ(controller.openDevice(), 0);
    EXPECT_EQ(ControllerProbe::chipKind(controller), "vx64");
}

// A second open closes the controller and says so; the third opens it again.
TEST_F(ControllerOpenTest, SecondOpenAnswersAlreadyOpenAndLeavesItClosed)
{
    const auto device = bench.plugModel(7, "VX62A");
    LogCapture log;
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
    ASSERT_EQ(controller.openDevice(), 0);
    EXPECT_EQ(controller.openDevice(), -23);
    EXPECT_TRUE(contains(log.records(), {"WARNING", kTag, "openDevice", "KYTDevice is already opend"}));
    EXPECT_FALSE(ControllerProbe::hasExtensionUnit(controller));
    KytDeviceStateInfo state;
    EXPECT_EQ(controller.getDeviceState(state), -12);
    // The refused open has already released the channels, so this call starts from a closed
    // controller and needs no closeDevice before it.
    EXPECT_EQ(controller.openDevice(), 0);
    EXPECT_EQ(controller.getDeviceState(state), 0);
}

// One plugged device serves all cases, and only the record is altered. The first three keep a
// valid id, so the -2 must come from the type or the transport; the last keeps a supported type
// and transport, so the -5 must come from the id.
TEST_F(ControllerOpenTest, RecordsThatCannotOpen)
{
    const auto device = bench.plugModel(7, "VX62B");
    struct Case {
        const char* name;
        KYTSDK::Device::KytDeviceType type;
        KYTSDK::Device::KytTransportType transport;
        const char* id;
        KytResult expected;
    };
    // A copy is needed because recordOf returns a temporary, and the cases below hold plain
    // pointers into this string. It must live as long as they do.
    const std::string id = ControllerBench::recordOf(*device).id.getString();
    const Case cases[] = {
        {"audio source", KYTSDK::Device::KYT_DEVICE_TYPE_AUDIO_SOURCE, KYTSDK::Device::KYT_TRANSPORT_TYPE_USB, id.c_str(), -2},
        {"thunderbolt", KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE, KYTSDK::Device::KYT_TRANSPORT_TYPE_THUNDERBOLT, id.c_str(), -2},
        {"unknown transport", KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE, KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, id.c_str(), -2},
        {"unparsable id", KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE, KYTSDK::Device::KYT_TRANSPORT_TYPE_USB, "@@", -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = ControllerBench::recordOf(*device);
        record.type = c.type;
        record.transport = c.transport;
        record.id.setString(c.id);
        KYTDeviceControllerImpl controller(record);
        EXPECT_EQ(controller.openDevice(), c.expected);
        EXPECT_FALSE(ControllerProbe::hasExtensionUnit(controller));
        KytDeviceStateInfo state;
        EXPECT_EQ(controller.getDeviceState(state), -12);
    }
}

// Model 24 needs its extension unit and its HID device together. With no HID interface the open
// must fail as a whole and leave neither channel behind, not a half-opened controller.
TEST_F(ControllerOpenTest, VX92WhoseMicrocontrollerIsMissingFailsTheOpen)
{
    const auto device = bench.plugModel(24, "VX92A", {{"hidInterfaces", nlohmann::json::array()}});
    LogCapture log;
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device, 0xb11c));
    EXPECT_NE(controller.openDevice(), 0);
    EXPECT_TRUE(contains(log.records(), {"WARNING", kTag, "openUsbDevice", "Failed to open hid device"}));
    EXPECT_FALSE(ControllerProbe::hasExtensionUnit(controller));
    EXPECT_FALSE(ControllerProbe::hasVX92(controller));
}

TEST_F(ControllerOpenTest, CloseOfANeverOpenedControllerIsHarmless)
{
    // The cast selects the constructor that takes a path. A null path leaves an empty record, so
    // closeDevice runs here with nothing to release, twice in a row.
    KYTDeviceControllerImpl controller(static_cast<const char*>(nullptr));
    controller.closeDevice();
    controller.closeDevice();
    KytDeviceStateInfo state;
    EXPECT_EQ(controller.getDeviceState(state), -12);
}

// The VX48 takes the newer register restore of its EDID bridge from firmware 1.5.11.0 on; the
// register sequence waits the bridge out for more than a second, the older one does not.
TEST_F(ControllerOpenTest, HidEdidRestoreSequenceFollowsTheFirmware)
{
    using namespace std::chrono_literals;
    struct Case {
        const char* name;
        int modelId;
        std::vector<std::uint8_t> apVersion;  // empty: the version block cannot be read
        bool registerRestore;
    };
    const Case cases[] = {
        {"VX48 1.5.11.0", 16, {1, 5, 11, 0}, true},  {"VX48 1.6.0.0", 16, {1, 6, 0, 0}, true},
        {"VX48 2.0.0.0", 16, {2, 0, 0, 0}, true},    {"VX48 1.5.10.9", 16, {1, 5, 10, 9}, false},
        {"VX48 1.4.12.0", 16, {1, 4, 12, 0}, false}, {"VX48 unreadable", 16, {}, false},
        {"VX83 any version", 12, {0, 0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The address difference is the case's index, giving serials EDID0, EDID1 and so on. It
        // works only while the loop variable is a reference into the array; a copy would have an
        // unrelated address.
        const auto device = bench.plugModel(c.modelId, std::string("EDID") + std::to_string(&c - cases));
        std::vector<std::uint8_t> block(32, 0);
        std::copy(c.apVersion.begin(), c.apVersion.end(), block.begin() + 22);
        ControllerBench::setBlock(*device, 12, block);
        if (c.apVersion.empty())
            bench.m_bench->faults().failNext(device->serial(), "xu.get", 1, {});
        KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
        ASSERT_EQ(controller.openDevice(), 0);
        const auto before = bench.m_clock->now();
        EXPECT_EQ(ControllerProbe::restoreHidEdid(controller), 0);
        // Both directions are checked: at least 1200 ms must pass on the bench clock with the
        // register restore, and less than that without it. Both sequences return 0, so the elapsed
        // time is what tells them apart.
        EXPECT_EQ(bench.m_clock->now() - before >= 1200ms, c.registerRestore);
    }
}

struct PathCase {
    const char* name;
    const char* path;
    KYTSDK::Device::KytTransportType transport;
    const char* id;  // empty: the record stays empty
};

TEST(ControllerPathTest, PathBuildsTheDeviceRecord)
{
    // The leading "\\?\" is not required, as the vid_12zz case shows, but the bus name is: "hid#"
    // is refused even with a vid and a pid. Matching is case-sensitive, and 123456789 is refused
    // because nine hex digits need more than 32 bits.
    const PathCase cases[] = {
        {"usb", "\\\\?\\usb#vid_1234&pid_5678&mi_00#A1#{x}\\global", KYTSDK::Device::KYT_TRANSPORT_TYPE_USB,
         "NDY2MC0yMjEzNg=="},
        {"pci", "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b128e4b2&rev_00#3&1#{x}\\global",
         KYTSDK::Device::KYT_TRANSPORT_TYPE_PCI, "NTg1NDYtNDUzNDI="},
        {"digits end at the first non-hex character", "usb#vid_12zz&pid_0056", KYTSDK::Device::KYT_TRANSPORT_TYPE_USB,
         "MTgtODY="},
        {"upper case", "\\\\?\\USB#VID_1234&PID_5678#A1", KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        {"no pid", "usb#vid_1234&mi_00", KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        {"pci without dev", "pci#ven_e4b2&subsys_1", KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        {"neither bus", "hid#vid_1234&pid_5678", KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        {"id too wide for 32 bits", "usb#vid_123456789&pid_1", KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        {"null", nullptr, KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const KYTDeviceControllerImpl controller(c.path);
        const auto& device = controller.device();
        EXPECT_EQ(device.transport, c.transport);
        EXPECT_STREQ(device.id.getString(), c.id);
        // Type and path follow from whether the case expects an id: a path is accepted as a whole
        // or the record stays unset. This also keeps the null path out of the string comparison.
        const bool built = *c.id != '\0';
        EXPECT_EQ(device.type, built ? KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE : KYTSDK::Device::KYT_DEVICE_TYPE_UNKNOWN);
        EXPECT_STREQ(device.path.getString(), built ? c.path : "");
    }
}

// Only vendor and device travel in a PCI path's id, so the open cannot find the subsystem.
TEST(ControllerPathTest, ControllerFromPciPathCannotOpen)
{
    ControllerBench bench;
    KYTDeviceControllerImpl controller("\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b128e4b2&rev_00#3&1#{x}\\global");
    EXPECT_EQ(controller.openDevice(), -5);
}

}  // namespace
