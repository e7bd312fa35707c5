/*
 * Checks the camera setting controller, from the exported wrapper down to the calls that reach a
 * simulated camera. A setting is mapped to a named control, the camera on the bench answers, and
 * the tests compare result codes, the camera's JSON state, the recorded camera.get and camera.set
 * calls and the log. The device model table has to be built before a device can be opened, and
 * operations on a closed controller give -12, apart from the fixed low light range. The fixture
 * supplies bench, table and webcam; the plain TEST cases set up what they need themselves.
 */
#include "channels/camera/DeviceControllerImpl.h"
#include "core/Base64.h"
#include "core/DeviceModelTable.h"
#include "kytsdk/KytDeviceController.h"
#include "platform/PlatformBackends.h"
#include "sim/BenchFile.h"

#include "BenchServices.h"
#include "LogCapture.h"
#include "TestDevices.h"

#include <gtest/gtest.h>


using namespace KYTSDK::Device::Controller;
using Record = LogCapture::Record;
using nlohmann::json;

namespace {

// Vendor and product id for hand-built records, which OpenRefusesDevicesOutsideTheTable varies by
// product id and by bus.
constexpr unsigned kVendor = 0xd7e3;
constexpr unsigned kKM89 = 0xb119;
constexpr const char* kSerial = "KM89A1";
// The known settings run from 0 to 15, so 16 is the first value past them.
const auto kUnknownSetting = static_cast<KytDeviceSetting>(16);

class DeviceControllerTest : public ::testing::Test {
protected:
    // open() looks the device up in this table, so it has to be filled before the first open. The
    // members below are initialised before this body runs, so the camera is plugged in before the
    // table is built.
    DeviceControllerTest() { KYTSDK::buildDeviceModelTable(); }

    // An open controller on the KM89 webcam.
    std::unique_ptr<DeviceControllerImpl> openWebcam()
    {
        auto controller = std::make_unique<DeviceControllerImpl>(m_webcam, KYTSDK::Platform::PlatformBackends::current()->cameraControls());
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value. After a failed open the test goes on with a closed controller.
        EXPECT_EQ(controller->open(), 0);
        return controller;
    }

    json control(const std::string& name) const { return m_camera->state()["controls"][name]; }

    // Works as a JSON merge patch: the keys given overwrite those of the control, the others stay,
    // and a null would delete its key.
    void changeControl(const std::string& name, const json& patch)
    {
        m_camera->updateState([&](json& state) { state["controls"][name].merge_patch(patch); });
    }

    void removeControl(const std::string& name)
    {
        m_camera->updateState([&](json& state) { state["controls"].erase(name); });
    }

    // Members are initialised in the order of declaration: m_camera needs m_bench, and m_webcam is
    // made from m_camera, so they can't be reordered.
    LogCapture m_log;
    BenchServices m_bench;
    std::shared_ptr<Sim::BenchDevice> m_camera = m_bench.plug("KM89", kSerial);
    KYTSDK::Device::KytVideoSourceDevice m_webcam = BenchServices::recordOf(*m_camera);
};

}  // namespace

TEST_F(DeviceControllerTest, EverySettingReachesItsOwnCameraControl)
{
    struct Case {
        KytDeviceSetting setting;
        const char* control;
    };
    // The rows must follow the numeric order of the settings: the seeding loop uses the row index,
    // the checks use the setting's own value, and the two have to agree. Row 1, contrast, gets the
    // range -101 to 101, default 1 and value 51. Low light compensation is the control called
    // exposurePriority.
    const Case settingMap[] = {
        {KYT_DEVICE_SETTING_BRIGHTNESS, "brightness"},
        {KYT_DEVICE_SETTING_CONTRAST, "contrast"},
        {KYT_DEVICE_SETTING_SATURATION, "saturation"},
        {KYT_DEVICE_SETTING_HUE, "hue"},
        {KYT_DEVICE_SETTING_GAMMA, "gamma"},
        {KYT_DEVICE_SETTING_SHARPNESS, "sharpness"},
        {KYT_DEVICE_SETTING_WHITE_BALANCE, "whiteBalance"},
        {KYT_DEVICE_SETTING_GAIN, "gain"},
        {KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, "powerLineFrequency"},
        {KYT_DEVICE_SETTING_BACKLIGHT_COMPENSATION, "backlightCompensation"},
        {KYT_DEVICE_SETTING_EXPOSURE, "exposure"},
        {KYT_DEVICE_SETTING_FOCUS, "focus"},
        {KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION, "exposurePriority"},
        {KYT_DEVICE_SETTING_ZOOM, "zoom"},
        {KYT_DEVICE_SETTING_PAN, "pan"},
        {KYT_DEVICE_SETTING_TILT, "tilt"},
    };
    // Each control gets a range and value of its own, so a crossed mapping shows.
    for (int index = 0; index < 16; ++index) {
        changeControl(settingMap[index].control,
                      {{"min", -100 - index}, {"max", 100 + index}, {"step", 1}, {"default", index},
                       {"value", 50 + index}});
    }
    const auto controller = openWebcam();
    for (const Case& testCase : settingMap) {
        SCOPED_TRACE(testCase.setting);
        const int offset = static_cast<int>(testCase.setting);
        int value = 0;
        EXPECT_EQ(controller->getValue(testCase.setting, value), 0);
        EXPECT_EQ(value, 50 + offset);
        KytDeviceControlRange range;
        ASSERT_EQ(controller->getRange(testCase.setting, range), 0);
        // Low light compensation has a fixed range that doesn't follow the control, so the seeded
        // 112 and 12 don't show up here. Its value is still read and written like the others.
        if (testCase.setting != KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION) {
            EXPECT_EQ(range.max, 100 + offset);
            EXPECT_EQ(range.defaultValue, offset);
        }
        // Runs from 10 down to -5, inside each seeded range and different for each setting, so a
        // write that lands on the wrong control shows.
        EXPECT_EQ(controller->setValue(testCase.setting, 10 - offset), 0);
        EXPECT_EQ(control(testCase.control)["value"], 10 - offset);
    }
}

// Hue, white balance, exposure and focus are read from the camera, while gain and brightness are
// answered as manual without a call.
TEST_F(DeviceControllerTest, ModesComeFromTheDeviceOnlyForTheFourSettingsThatHaveOne)
{
    const auto controller = openWebcam();
    struct Case {
        KytDeviceSetting setting;
        ControlFlag mode;
    };
    // The webcam starts with white balance, exposure and focus automatic, hue manual.
    const Case cases[] = {{KYT_DEVICE_SETTING_HUE, CONTROL_FLAG_MANUAL},
                          {KYT_DEVICE_SETTING_WHITE_BALANCE, CONTROL_FLAG_AUTO},
                          {KYT_DEVICE_SETTING_EXPOSURE, CONTROL_FLAG_AUTO},
                          {KYT_DEVICE_SETTING_FOCUS, CONTROL_FLAG_AUTO},
                          {KYT_DEVICE_SETTING_GAIN, CONTROL_FLAG_MANUAL},
                          {KYT_DEVICE_SETTING_BRIGHTNESS, CONTROL_FLAG_MANUAL}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.setting);
        ControlFlag mode = static_cast<ControlFlag>(0);
        EXPECT_EQ(controller->getControlMode(testCase.setting, mode), 0);
        EXPECT_EQ(mode, testCase.mode);
    }
    // Six questions but four reads. The count covers everything since the fixture was set up, so
    // opening must not add a camera.get of its own.
    EXPECT_EQ(m_bench.calls("camera.get").size(), 4u);
}

// Focus starts automatic on this webcam. An automatic camera would go on adjusting the value just
// written, so setValue has to leave the setting manual.
TEST_F(DeviceControllerTest, WritingAValueWhileAutomaticMakesTheSettingManual)
{
    const auto controller = openWebcam();

    ASSERT_EQ(controller->setValue(KYT_DEVICE_SETTING_FOCUS, 300), 0);

    // Starts as the opposite of the expected mode, so the getter has to write it.
    ControlFlag mode = CONTROL_FLAG_AUTO;
    ASSERT_EQ(controller->getControlMode(KYT_DEVICE_SETTING_FOCUS, mode), 0);
    EXPECT_EQ(mode, CONTROL_FLAG_MANUAL);
    EXPECT_EQ(control("focus")["value"], 300);
}

TEST_F(DeviceControllerTest, SwitchingToAutomaticRewritesTheCurrentValueWithTheAutomaticFlag)
{
    const auto controller = openWebcam();
    // Sets a known value and ends the automatic mode, so the switch below is a real change.
    ASSERT_EQ(controller->setValue(KYT_DEVICE_SETTING_EXPOSURE, -7), 0);

    // Value and mode travel in one request, so the current value has to be sent again with the new
    // flag. -7 is 0xFFFFFFF9 in two's complement, hence F9 FF FF FF after the control byte.
    ASSERT_EQ(controller->setControlMode(KYT_DEVICE_SETTING_EXPOSURE, CONTROL_FLAG_AUTO), 0);

    // Control 13 (exposure), the value -7 and the automatic flag, 32-bit little-endian.
    EXPECT_EQ(m_bench.calls("camera.set").back().request, (Sim::Bytes{13, 0xF9, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}));
    EXPECT_EQ(control("exposure")["auto"], true);
    EXPECT_EQ(control("exposure")["value"], -7);
}

// Brightness has no automatic mode. A request for manual is already met and returns 0, a request
// for automatic returns -1 with a warning, and neither sends anything to the camera.
TEST_F(DeviceControllerTest, ManualOnlySettingsAcceptManualAndRefuseAutomatic)
{
    const auto controller = openWebcam();

    EXPECT_EQ(controller->setControlMode(KYT_DEVICE_SETTING_BRIGHTNESS, CONTROL_FLAG_MANUAL), 0);
    EXPECT_EQ(controller->setControlMode(KYT_DEVICE_SETTING_BRIGHTNESS, CONTROL_FLAG_AUTO), -1);

    EXPECT_TRUE(m_bench.calls("camera.set").empty());
    EXPECT_EQ(m_log.records("WARNING"),
              (std::vector<Record>{{"WARNING", "DeviceControllerImpl", "setControlMode", "Manual only."}}));
}

// An unknown setting gives -2 from five of the operations, while isSupported takes the question as
// valid, returns 0 and answers false. The refused getters must leave their out parameters alone,
// and setControlMode is the one call here that logs a warning.
TEST_F(DeviceControllerTest, AnUnknownSettingIsNotSupported)
{
    const auto controller = openWebcam();
    ControlFlag mode = CONTROL_FLAG_AUTO;
    int value = 7;
    bool supported = true;
    KytDeviceControlRange range;

    EXPECT_EQ(controller->setControlMode(kUnknownSetting, CONTROL_FLAG_MANUAL), -2);
    EXPECT_EQ(controller->getControlMode(kUnknownSetting, mode), -2);
    EXPECT_EQ(controller->getValue(kUnknownSetting, value), -2);
    EXPECT_EQ(controller->setValue(kUnknownSetting, value), -2);
    EXPECT_EQ(controller->getRange(kUnknownSetting, range), -2);
    EXPECT_EQ(controller->isSupported(kUnknownSetting, supported), 0);

    EXPECT_FALSE(supported);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(mode, CONTROL_FLAG_AUTO);
    EXPECT_EQ(m_log.records("WARNING"),
              (std::vector<Record>{{"WARNING", "DeviceControllerImpl", "setControlMode",
                                    "Device Setting [UNKNOWN] is not supported."}}));
}

TEST_F(DeviceControllerTest, ControlsTheDeviceLacksAreUnsupported)
{
    // Removed before opening, so the controller meets a camera that lacks both controls from the
    // start.
    removeControl("exposure");
    removeControl("powerLineFrequency");
    const auto controller = openWebcam();
    int value = 0;
    bool supported = true;
    KytDeviceControlRange range;

    EXPECT_EQ(controller->getValue(KYT_DEVICE_SETTING_EXPOSURE, value), -2);
    EXPECT_EQ(controller->setValue(KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, 1), -2);
    EXPECT_EQ(controller->isSupported(KYT_DEVICE_SETTING_EXPOSURE, supported), 0);
    EXPECT_FALSE(supported);
    // supported is false from the call before, so the true expected here has to be written by this
    // one.
    EXPECT_EQ(controller->isSupported(KYT_DEVICE_SETTING_BRIGHTNESS, supported), 0);
    EXPECT_TRUE(supported);
    // Checked before getRange, which does log. This pins down that the calls so far refuse in
    // silence and that the record found below belongs to getRange.
    EXPECT_TRUE(m_log.records("WARNING").empty());
    EXPECT_EQ(controller->getRange(KYT_DEVICE_SETTING_EXPOSURE, range), -2);

    EXPECT_EQ(m_log.records("WARNING"), (std::vector<Record>{{"WARNING", "WinDeviceControl", "getRange",
                                                              "Device Control [Exposure] is not supported."}}));
}

TEST_F(DeviceControllerTest, RangeFlagsFollowTheDeviceAndLowLightCompensationIsFixed)
{
    changeControl("zoom", {{"capabilities", 0}});
    DeviceControllerImpl closed(m_webcam, KYTSDK::Platform::PlatformBackends::current()->cameraControls());
    KytDeviceControlRange range;

    // This range is a constant of the controller: 0 to 1, step 1, default 0, flags 2. A controller
    // that was not opened can answer it, where getValue would give -12.
    ASSERT_EQ(closed.getRange(KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION, range), 0);
    EXPECT_EQ(std::make_tuple(range.min, range.max, range.step, range.defaultValue, range.flags),
              std::make_tuple(0, 1, 1, 0, 2));
    // Has to come before openWebcam, so that no call of the second controller can mix in.
    EXPECT_TRUE(m_bench.m_bench->callLog().records().empty());

    const auto controller = openWebcam();
    // Zoom's capabilities were set to 0 above, yet the range carries flag 1 and not 0. Focus, left
    // as plugged in, has both bits, 1 + 2 = 3.
    ASSERT_EQ(controller->getRange(KYT_DEVICE_SETTING_ZOOM, range), 0);
    EXPECT_EQ(range.flags, 1);  // a driver that reports no capability
    ASSERT_EQ(controller->getRange(KYT_DEVICE_SETTING_FOCUS, range), 0);
    EXPECT_EQ(range.flags, 3);
}

// Support also depends on the model, not just on what the driver answers: the VX16D has none of
// the sixteen settings, and the VX62 leaves out four although its driver would answer them.
TEST_F(DeviceControllerTest, PerModelSupportRules)
{
    // VX16D: e4b2:b11e with subsystem b11fe4b2. VX62's driver answers every control.
    DeviceControllerImpl cardController(BenchServices::recordOf(*m_bench.plug("VX16D", "VX16DA1")),
                                        KYTSDK::Platform::PlatformBackends::current()->cameraControls());
    DeviceControllerImpl vx62Controller(BenchServices::recordOf(*m_bench.plug("VX62", "VX62A1")),
                                        KYTSDK::Platform::PlatformBackends::current()->cameraControls());
    ASSERT_EQ(cardController.open(), 0);
    ASSERT_EQ(vx62Controller.open(), 0);
    const KytDeviceSetting vx62Lacks[] = {KYT_DEVICE_SETTING_WHITE_BALANCE, KYT_DEVICE_SETTING_EXPOSURE,
                                          KYT_DEVICE_SETTING_FOCUS, KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION};

    for (int index = 0; index < 16; ++index) {
        const auto setting = static_cast<KytDeviceSetting>(index);
        SCOPED_TRACE(index);
        bool supported = true;
        EXPECT_EQ(cardController.isSupported(setting, supported), 0);
        EXPECT_FALSE(supported);
        // supported is false after the card's answer, so the VX62 has to set it anew for the
        // twelve settings it offers.
        EXPECT_EQ(vx62Controller.isSupported(setting, supported), 0);
        // find() reaching the end means the setting isn't among the four lacking ones, and then
        // true is expected.
        EXPECT_EQ(supported, std::find(std::begin(vx62Lacks), std::end(vx62Lacks), setting) == std::end(vx62Lacks));
    }
}

// The open check comes before the check of the setting: the unknown setting gives -12 here, though
// an open controller answers it with -2. Each refusal logs the name of the operation that was
// called.
TEST_F(DeviceControllerTest, OperationsOfAClosedControllerAreRefusedByName)
{
    DeviceControllerImpl controller(m_webcam, KYTSDK::Platform::PlatformBackends::current()->cameraControls());
    int value = 0;
    bool supported = false;
    ControlFlag mode = CONTROL_FLAG_AUTO;

    EXPECT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), -12);
    EXPECT_EQ(controller.isSupported(KYT_DEVICE_SETTING_BRIGHTNESS, supported), -12);
    EXPECT_EQ(controller.setControlMode(kUnknownSetting, mode), -12);

    const auto warning = [](const char* function) {
        return Record{"WARNING", "DeviceControllerImpl", function, "Device is not opened."};
    };
    EXPECT_EQ(m_log.records("WARNING"),
              (std::vector<Record>{warning("getValue"), warning("isSupported"), warning("setControlMode")}));
}

TEST_F(DeviceControllerTest, FailedOpenLeavesTheControllerClosedAndTheNextOpenTriesAgain)
{
    // m_webcam was recorded while the camera was plugged in, so its model is in the table and open
    // gets as far as the missing device. That is -11, not the -2 of an unknown model.
    ASSERT_TRUE(m_bench.m_bench->unplug(kSerial).ok());
    DeviceControllerImpl controller(m_webcam, KYTSDK::Platform::PlatformBackends::current()->cameraControls());

    EXPECT_EQ(controller.open(), -11);
    int value = 0;
    EXPECT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), -12);

    // Plugged in again under the same serial, so the record taken at the start finds the camera.
    m_bench.plug("KM89", kSerial);
    EXPECT_EQ(controller.open(), 0);
    // Opening a controller that is already open is accepted and returns 0.
    EXPECT_EQ(controller.open(), 0);
    EXPECT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), 0);
    controller.close();
    EXPECT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), -12);
    // The model found by open stays known after close.
    EXPECT_EQ(controller.model().modelId, 33u);
}

// A record is refused with -2 when no table row fits it and with -5 when its id can't be parsed.
// The Thunderbolt case has the same ids as the KM89 on another bus, so the bus must be part of the
// match.
TEST_F(DeviceControllerTest, OpenRefusesDevicesOutsideTheTable)
{
    struct Case {
        const char* name;
        KYTSDK::Device::KytVideoSourceDevice device;
        KYTSDK::KytResult result;
    };
    // Copies of the good webcam record with one field changed each, so that field is what causes
    // the refusal.
    auto virtualCamera = m_webcam;
    virtualCamera.transport = KYTSDK::Device::KYT_TRANSPORT_TYPE_VIRTUAL;
    auto badId = m_webcam;
    badId.id.setString("NTUyNjc=");
    const Case cases[] = {
        {"unknown product", videoSource(kVendor, 0xb999), -2},
        {"Thunderbolt: no row has that bus", videoSource(kVendor, kKM89, KYTSDK::Device::KYT_TRANSPORT_TYPE_THUNDERBOLT),
         -2},
        {"virtual transport", virtualCamera, -2},
        {"unparsable id", badId, -5},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        DeviceControllerImpl controller(testCase.device, KYTSDK::Platform::PlatformBackends::current()->cameraControls());
        EXPECT_EQ(controller.open(), testCase.result);
    }
    // Shows that the refusals came from the records alone, before the camera was asked anything.
    EXPECT_TRUE(m_bench.m_bench->callLog().records().empty());
}

// The hexadecimal ids in the path become decimal, joined by a dash and stored as Base64: d7e3 is
// 55267 and b118 is 45336, giving 55267-45336. The last three paths yield no ids; the constructor
// accepts them and leaves the transport unknown and the id empty.
TEST(DeviceControllerPath, BuildsTheRecordFromTheIdsInThePath)
{
    BenchServices bench;
    struct Case {
        const char* path;
        KYTSDK::Device::KytTransportType transport;
        std::string decodedId;
    };
    const Case cases[] = {
        {"\\\\?\\usb#vid_d7e3&pid_b118&mi_00#6&2a#{65e8773d}\\global", KYTSDK::Device::KYT_TRANSPORT_TYPE_USB,
         "55267-45336"},
        {"\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b128e4b2&rev_01#4&1#{65e8773d}\\global",
         KYTSDK::Device::KYT_TRANSPORT_TYPE_PCI, "58546-45342"},
        {"\\\\?\\USB#VID_D7E3&PID_B118#x#{65e8773d}", KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        {"\\\\?\\usb#vid_d7e3#x#{65e8773d}", KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        {"\\\\?\\hid#vid_d7e3&pid_b118#x", KYTSDK::Device::KYT_TRANSPORT_TYPE_UNKNOWN, ""},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.path);
        DeviceControllerImpl controller(testCase.path, KYTSDK::Platform::PlatformBackends::current()->cameraControls());
        EXPECT_EQ(controller.device().transport, testCase.transport);
        EXPECT_EQ(KYTSDK::base64Decode(controller.device().id.getString()), testCase.decodedId);
        // The type isn't taken from the path, so it is unknown even where the ids were found.
        EXPECT_EQ(controller.device().type, KYTSDK::Device::KYT_DEVICE_TYPE_UNKNOWN);
    }
}

TEST(DeviceControllerPath, PathsThatCannotOpen)
{
    // There is no fixture here to build the table. Without it a -2 below could come from the empty
    // table and not from the path.
    KYTSDK::buildDeviceModelTable();
    BenchServices bench;
    const auto cameras = KYTSDK::Platform::PlatformBackends::current()->cameraControls();
    // A PCI path carries no subsystem id, which the PCI id parser needs.
    DeviceControllerImpl pci("\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_01#4&1#{65e8773d}\\global", cameras);
    DeviceControllerImpl neither("\\\\?\\hid#vid_d7e3&pid_b118#x", cameras);
    DeviceControllerImpl null(nullptr, cameras);

    // The ids and subsystem in this path are those of the VX16D, which does open from its bench
    // record in PerModelSupportRules. From a path the result is -5, for the id and not for the
    // model.
    EXPECT_EQ(pci.open(), -5);
    EXPECT_EQ(neither.open(), -2);
    // A null path is accepted by the constructor and refused by open like a path of the wrong
    // kind.
    EXPECT_EQ(null.open(), -2);
}

// The exported class puts its own records around those of the inner controller: Enter and the
// setting before the call, an error after the inner warning, then Leave. The controller is closed,
// so the failure needs no bench.
TEST(KytDeviceController, ExportedOperationsLogTheirFrameAndFailure)
{
    LogCapture log;
    KytDeviceController controller(static_cast<const char*>(nullptr));
    int value = 0;

    EXPECT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), -12);

    const std::vector<Record> expected = {
        {"DEBUG", "KytDeviceController", "getValue", "Enter"},
        {"INFO", "KytDeviceController", "getValue", "Device Setting: Brightness"},
        {"WARNING", "DeviceControllerImpl", "getValue", "Device is not opened."},
        {"ERROR", "KytDeviceController", "getValue", "Failed to get setting value [Brightness]."},
        {"DEBUG", "KytDeviceController", "getValue", "Leave"},
    };
    // records() without a level returns the levels mixed, in the order they were logged. The
    // capture starts before the controller is constructed, so the constructor must log nothing.
    EXPECT_EQ(log.records(), expected);
}

TEST(KytDeviceController, FailureTextsNameTheOperationAndSetting)
{
    LogCapture log;
    KytDeviceController controller(static_cast<const char*>(nullptr));
    int value = 0;
    bool supported = false;
    ControlFlag mode = CONTROL_FLAG_MANUAL;
    KytDeviceControlRange range;

    // The results of these five calls are ignored, since the texts in the log are what is tested.
    // They fail because the controller is closed.
    controller.setValue(KYT_DEVICE_SETTING_ZOOM, value);
    controller.getRange(KYT_DEVICE_SETTING_PAN, range);
    controller.isSupported(KYT_DEVICE_SETTING_TILT, supported);
    controller.getControlMode(KYT_DEVICE_SETTING_FOCUS, mode);
    controller.setControlMode(kUnknownSetting, mode);
    // Succeeds while closed, as this range is fixed, and so must not add a sixth error.
    EXPECT_EQ(controller.getRange(KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION, range), 0);

    const auto error = [](const char* function, const char* message) {
        return Record{"ERROR", "KytDeviceController", function, message};
    };
    EXPECT_EQ(log.records("ERROR"), (std::vector<Record>{error("setValue", "Failed to set setting value [Zoom]."),
                                                         error("getRange", "Failed to get setting range [Pan]."),
                                                         error("isSupported", "Failed to check device setting [Tilt]."),
                                                         error("getControlMode", "Failed to get control mode [Focus]."),
                                                         error("setControlMode", "Failed to set control mode [UNKNOWN].")}));
}

TEST(KytDeviceController, OpenLogsAFailureExceptNotSupported)
{
    KYTSDK::buildDeviceModelTable();
    BenchServices emptyBench;
    LogCapture log;
    KytDeviceController unknownKind("\\\\?\\hid#vid_d7e3&pid_b118#x");
    // A KM87 path that no device on the bench answers: the capture device is missing.
    KytDeviceController missing("\\\\?\\usb#vid_d7e3&pid_b118&mi_00#nowhere#{65e8773d}\\global");

    EXPECT_EQ(unknownKind.open(), -2);
    // Checked between the two opens: -2 is returned without an error record, so the single record
    // found at the end has to come from the -11 of the missing device.
    EXPECT_TRUE(log.records("ERROR").empty());
    EXPECT_EQ(missing.open(), -11);
    EXPECT_EQ(log.records("ERROR"),
              (std::vector<Record>{{"ERROR", "KytDeviceController", "open", "Failed to open device"}}));
}

// Each case plans a fault for the next two calls of whichever kind. getValue and getRange use up
// one each, and the getValue after them must work again, so a failed call may leave nothing behind
// in the controller.
TEST_F(DeviceControllerTest, FaultsPlannedOnTheBenchAreUnsupportedSettings)
{
    struct Case {
        const char* name;
        Sim::Fault fault;
        std::chrono::milliseconds waited;
    };
    // uvcvideo waits 5 s for a camera that keeps silent.
    const Case cases[] = {
        {"transfer fails", {Sim::FaultKind::TransferFails}, std::chrono::milliseconds(0)},
        {"stops answering", {Sim::FaultKind::StopsAnswering}, std::chrono::milliseconds(5000)},
        {"busy", {Sim::FaultKind::Busy}, std::chrono::milliseconds(0)},
        {"short reply", {Sim::FaultKind::ShortReply, 7}, std::chrono::milliseconds(0)},
    };
    const auto controller = openWebcam();
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The clock runs on from case to case, so each one measures its own difference.
        const auto slept = m_bench.m_clock->slept();
        m_bench.m_bench->faults().failNext(kSerial, Sim::FaultPlan::kAny, 2, testCase.fault);
        int value = 7;
        KytDeviceControlRange range;

        EXPECT_EQ(controller->getValue(KYT_DEVICE_SETTING_GAIN, value), -2);
        EXPECT_EQ(controller->getRange(KYT_DEVICE_SETTING_GAIN, range), -2);

        EXPECT_EQ(value, 7);
        // Each failing call waits for itself: the silent camera costs 2 x 5000 ms = 10 s on the
        // bench's clock, the other faults cost nothing.
        EXPECT_EQ(m_bench.m_clock->slept() - slept, 2 * testCase.waited);
        EXPECT_EQ(controller->getValue(KYT_DEVICE_SETTING_GAIN, value), 0);
    }
    // One warning for each case although two calls fail in it, four in all. getValue refuses in
    // silence and getRange logs, just as for a control the camera lacks.
    EXPECT_EQ(m_log.records("WARNING").size(), std::size(cases));

    const auto gainBefore = control("gain")["value"];
    // Aimed at camera.set alone. A failed write must leave the gain on the camera as it was and
    // not at 5.
    m_bench.m_bench->faults().failNext(kSerial, "camera.set", 1, {Sim::FaultKind::TransferFails});
    EXPECT_EQ(controller->setValue(KYT_DEVICE_SETTING_GAIN, 5), -2);
    EXPECT_EQ(control("gain")["value"], gainBefore);
}

// The controller is still open here, so getValue gives -2 and not the -12 of a closed one, and
// isSupported returns 0 with the answer false.
TEST_F(DeviceControllerTest, AnUnpluggedCameraAnswersNoSetting)
{
    const auto controller = openWebcam();
    ASSERT_TRUE(m_bench.m_bench->unplug(kSerial).ok());
    int value = 0;
    bool supported = true;

    EXPECT_EQ(controller->getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), -2);
    EXPECT_EQ(controller->isSupported(KYT_DEVICE_SETTING_BRIGHTNESS, supported), 0);
    EXPECT_FALSE(supported);
    // The last read did reach the bench and failed there, so the answer above rests on a real
    // attempt and not on a remembered value.
    EXPECT_EQ(m_bench.calls("camera.get").back().status, Sim::CallStatus::DeviceGone);
}

TEST(KytDeviceController, OpensTheDemoBenchWebcamByItsPathAndChangesASetting)
{
    KYTSDK::buildDeviceModelTable();
    BenchServices bench;
    // ORDWELL_TEST_DATA has to be set to run this test: std::getenv gives null otherwise, and a
    // std::string can't be made from null. The demo bench is looked up relative to that folder.
    const Sim::BenchFile demo =
        Sim::BenchFile::read(std::string(std::getenv("ORDWELL_TEST_DATA")) + "/../sim/benches/demo.json");
    ASSERT_TRUE(demo.status().ok()) << demo.status().message();
    ASSERT_TRUE(bench.m_bench->plugAll(demo.devices()).ok());
    const auto webcam = bench.m_bench->device("KM8900G7");
    ASSERT_NE(webcam, nullptr);
    // The controller gets just a path, so the ids have to be parsed from it and the camera found
    // again on the bench.
    KytDeviceController controller(Sim::BenchVideoPath::of(*webcam).front().c_str());
    int value = 0;
    ControlFlag mode = CONTROL_FLAG_MANUAL;

    ASSERT_EQ(controller.open(), 0);
    ASSERT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), 0);
    EXPECT_EQ(value, 12);
    ASSERT_EQ(controller.getControlMode(KYT_DEVICE_SETTING_FOCUS, mode), 0);
    EXPECT_EQ(mode, CONTROL_FLAG_AUTO);
    ASSERT_EQ(controller.setValue(KYT_DEVICE_SETTING_BRIGHTNESS, 40), 0);

    EXPECT_EQ(webcam->state()["controls"]["brightness"]["value"], 40);
    // Fourth and last command: two brightness reads, one focus mode read and one write make 4 x 4
    // ms = 16 ms. The sum checked below therefore also requires that opening takes no command
    // time.
    ASSERT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), 0);
    EXPECT_EQ(value, 40);
    // The demo camera takes 4 ms per command, on the bench's clock.
    EXPECT_EQ(bench.m_clock->slept(), std::chrono::milliseconds(16));
}
