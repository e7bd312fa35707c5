#include "channels/camera/DeviceControllerImpl.h"
#include "core/Base64.h"
#include "core/DeviceModelTable.h"
#include "kytsdk/KytDeviceController.h"
#include "sim/platform/SimCamera.h"
#include "sim/platform/SimCameraControls.h"

#include "LogCapture.h"
#include "TestDevices.h"

#include <gtest/gtest.h>

using namespace KYTSDK::Device::Controller;
using KYTSDK::Platform::CameraProperty;
using Record = LogCapture::Record;

namespace {

constexpr unsigned kVendor = 0xd7e3;
constexpr unsigned kKM89 = 0xb119;
constexpr unsigned kVX62 = 0xb107;
const auto kUnknownSetting = static_cast<KytDeviceSetting>(16);

class DeviceControllerTest : public ::testing::Test {
protected:
    DeviceControllerTest() { KYTSDK::buildDeviceModelTable(); }

    std::shared_ptr<Sim::SimCamera> plug(const KYTSDK::Device::KytDevice& device)
    {
        auto camera = Sim::SimCamera::webcam();
        m_cameras.plug(device.path.getString(), camera);
        return camera;
    }

    // An open controller on a KM89 webcam.
    std::unique_ptr<DeviceControllerImpl> openWebcam()
    {
        auto controller = std::make_unique<DeviceControllerImpl>(m_webcam, m_cameras);
        EXPECT_EQ(controller->open(), 0);
        return controller;
    }

    LogCapture m_log;
    Sim::SimCameraControls m_cameras;
    KYTSDK::Device::KytVideoSourceDevice m_webcam = videoSource(kVendor, kKM89);
    std::shared_ptr<Sim::SimCamera> m_camera = plug(m_webcam);
};

}  // namespace

TEST_F(DeviceControllerTest, EverySettingReachesItsOwnCameraControl)
{
    struct Case {
        KytDeviceSetting setting;
        CameraProperty property;
    };
    const Case settingMap[] = {
        {KYT_DEVICE_SETTING_BRIGHTNESS, CameraProperty::Brightness},
        {KYT_DEVICE_SETTING_CONTRAST, CameraProperty::Contrast},
        {KYT_DEVICE_SETTING_SATURATION, CameraProperty::Saturation},
        {KYT_DEVICE_SETTING_HUE, CameraProperty::Hue},
        {KYT_DEVICE_SETTING_GAMMA, CameraProperty::Gamma},
        {KYT_DEVICE_SETTING_SHARPNESS, CameraProperty::Sharpness},
        {KYT_DEVICE_SETTING_WHITE_BALANCE, CameraProperty::WhiteBalance},
        {KYT_DEVICE_SETTING_GAIN, CameraProperty::Gain},
        {KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, CameraProperty::PowerLineFrequency},
        {KYT_DEVICE_SETTING_BACKLIGHT_COMPENSATION, CameraProperty::BacklightCompensation},
        {KYT_DEVICE_SETTING_EXPOSURE, CameraProperty::Exposure},
        {KYT_DEVICE_SETTING_FOCUS, CameraProperty::Focus},
        {KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION, CameraProperty::ExposurePriority},
        {KYT_DEVICE_SETTING_ZOOM, CameraProperty::Zoom},
        {KYT_DEVICE_SETTING_PAN, CameraProperty::Pan},
        {KYT_DEVICE_SETTING_TILT, CameraProperty::Tilt},
    };
    // Each control gets a range and value of its own, so a crossed mapping shows.
    for (int index = 0; index < 16; ++index) {
        m_camera->setControl(settingMap[index].property,
                             {{-100 - index, 100 + index, 1, index, KYTSDK::Platform::CameraControlManual}, 50 + index});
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
        if (testCase.setting != KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION) {
            EXPECT_EQ(range.max, 100 + offset);
            EXPECT_EQ(range.defaultValue, offset);
        }
        EXPECT_EQ(controller->setValue(testCase.setting, 10 - offset), 0);
        EXPECT_EQ(m_camera->control(testCase.property)->value, 10 - offset);
    }
}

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
    EXPECT_EQ(m_camera->calls(Sim::CameraCall::Get), 4);
}

TEST_F(DeviceControllerTest, WritingAValueWhileAutomaticMakesTheSettingManual)
{
    const auto controller = openWebcam();

    ASSERT_EQ(controller->setValue(KYT_DEVICE_SETTING_FOCUS, 300), 0);

    ControlFlag mode = CONTROL_FLAG_AUTO;
    ASSERT_EQ(controller->getControlMode(KYT_DEVICE_SETTING_FOCUS, mode), 0);
    EXPECT_EQ(mode, CONTROL_FLAG_MANUAL);
    EXPECT_EQ(m_camera->control(CameraProperty::Focus)->value, 300);
}

TEST_F(DeviceControllerTest, SwitchingToAutomaticRewritesTheCurrentValueWithTheAutomaticFlag)
{
    const auto controller = openWebcam();
    ASSERT_EQ(controller->setValue(KYT_DEVICE_SETTING_EXPOSURE, -7), 0);

    ASSERT_EQ(controller->setControlMode(KYT_DEVICE_SETTING_EXPOSURE, CONTROL_FLAG_AUTO), 0);

    EXPECT_EQ(m_camera->writes().back(), (Sim::CameraWrite{CameraProperty::Exposure, -7, 1}));
    EXPECT_TRUE(m_camera->control(CameraProperty::Exposure)->automatic);
}

TEST_F(DeviceControllerTest, ManualOnlySettingsAcceptManualAndRefuseAutomatic)
{
    const auto controller = openWebcam();

    EXPECT_EQ(controller->setControlMode(KYT_DEVICE_SETTING_BRIGHTNESS, CONTROL_FLAG_MANUAL), 0);
    EXPECT_EQ(controller->setControlMode(KYT_DEVICE_SETTING_BRIGHTNESS, CONTROL_FLAG_AUTO), -1);

    EXPECT_TRUE(m_camera->writes().empty());
    EXPECT_EQ(m_log.records("WARNING"),
              (std::vector<Record>{{"WARNING", "DeviceControllerImpl", "setControlMode", "Manual only."}}));
}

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
    m_camera->removeControl(CameraProperty::Exposure);
    m_camera->removeControl(CameraProperty::PowerLineFrequency);
    const auto controller = openWebcam();
    int value = 0;
    bool supported = true;
    KytDeviceControlRange range;

    EXPECT_EQ(controller->getValue(KYT_DEVICE_SETTING_EXPOSURE, value), -2);
    EXPECT_EQ(controller->setValue(KYT_DEVICE_SETTING_POWER_LINE_FREQUENCY, 1), -2);
    EXPECT_EQ(controller->isSupported(KYT_DEVICE_SETTING_EXPOSURE, supported), 0);
    EXPECT_FALSE(supported);
    EXPECT_EQ(controller->isSupported(KYT_DEVICE_SETTING_BRIGHTNESS, supported), 0);
    EXPECT_TRUE(supported);
    EXPECT_TRUE(m_log.records("WARNING").empty());
    EXPECT_EQ(controller->getRange(KYT_DEVICE_SETTING_EXPOSURE, range), -2);

    EXPECT_EQ(m_log.records("WARNING"), (std::vector<Record>{{"WARNING", "WinDeviceControl", "getRange",
                                                              "Device Control [Exposure] is not supported."}}));
}

TEST_F(DeviceControllerTest, RangeFlagsFollowTheDeviceAndLowLightCompensationIsFixed)
{
    m_camera->setControl(CameraProperty::Zoom, {{100, 500, 1, 100, 0}, 100});
    DeviceControllerImpl closed(m_webcam, m_cameras);
    KytDeviceControlRange range;

    ASSERT_EQ(closed.getRange(KYT_DEVICE_SETTING_LOW_LIGHT_COMPENSATION, range), 0);
    EXPECT_EQ(std::make_tuple(range.min, range.max, range.step, range.defaultValue, range.flags),
              std::make_tuple(0, 1, 1, 0, 2));
    EXPECT_EQ(m_cameras.opens(), 0);

    const auto controller = openWebcam();
    ASSERT_EQ(controller->getRange(KYT_DEVICE_SETTING_ZOOM, range), 0);
    EXPECT_EQ(range.flags, 1);  // a driver that reports no capability
    ASSERT_EQ(controller->getRange(KYT_DEVICE_SETTING_FOCUS, range), 0);
    EXPECT_EQ(range.flags, 3);
}

TEST_F(DeviceControllerTest, PerModelSupportRules)
{
    // VX16D: e4b2:b11e with subsystem b11fe4b2.
    KYTSDK::Device::KytVideoSourceDevice card;
    card.transport = KYTSDK::Device::KYT_TRANSPORT_TYPE_PCI;
    card.id.setString(KYTSDK::base64Encode("58546-45342-" + std::to_string(0xb11fe4b2u)).c_str());
    card.path.setString("\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_01#4&1#{65e8773d}\\global");
    plug(card);
    const auto vx62 = videoSource(kVendor, kVX62);
    plug(vx62);
    DeviceControllerImpl cardController(card, m_cameras);
    DeviceControllerImpl vx62Controller(vx62, m_cameras);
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
        EXPECT_EQ(vx62Controller.isSupported(setting, supported), 0);
        EXPECT_EQ(supported, std::find(std::begin(vx62Lacks), std::end(vx62Lacks), setting) == std::end(vx62Lacks));
    }
}

TEST_F(DeviceControllerTest, OperationsOfAClosedControllerAreRefusedByName)
{
    DeviceControllerImpl controller(m_webcam, m_cameras);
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
    m_cameras.unplug(m_webcam.path.getString());
    DeviceControllerImpl controller(m_webcam, m_cameras);

    EXPECT_EQ(controller.open(), -11);
    int value = 0;
    EXPECT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), -12);

    m_cameras.plug(m_webcam.path.getString(), m_camera);
    EXPECT_EQ(controller.open(), 0);
    EXPECT_EQ(controller.open(), 0);
    EXPECT_EQ(m_cameras.opens(), 1);
    controller.close();
    EXPECT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, value), -12);
    EXPECT_EQ(controller.model().modelId, 33u);
}

TEST_F(DeviceControllerTest, OpenRefusesDevicesOutsideTheTable)
{
    struct Case {
        const char* name;
        KYTSDK::Device::KytVideoSourceDevice device;
        KYTSDK::KytResult result;
    };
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
        plug(testCase.device);
        DeviceControllerImpl controller(testCase.device, m_cameras);
        EXPECT_EQ(controller.open(), testCase.result);
    }
    EXPECT_EQ(m_cameras.opens(), 0);
}

TEST(DeviceControllerPath, BuildsTheRecordFromTheIdsInThePath)
{
    Sim::SimCameraControls cameras;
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
        DeviceControllerImpl controller(testCase.path, cameras);
        EXPECT_EQ(controller.device().transport, testCase.transport);
        EXPECT_EQ(KYTSDK::base64Decode(controller.device().id.getString()), testCase.decodedId);
        EXPECT_EQ(controller.device().type, KYTSDK::Device::KYT_DEVICE_TYPE_UNKNOWN);
    }
}

TEST(DeviceControllerPath, PathsThatCannotOpen)
{
    KYTSDK::buildDeviceModelTable();
    Sim::SimCameraControls cameras;
    // A PCI path carries no subsystem id, which the PCI id parser needs.
    DeviceControllerImpl pci("\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_01#4&1#{65e8773d}\\global", cameras);
    DeviceControllerImpl neither("\\\\?\\hid#vid_d7e3&pid_b118#x", cameras);
    DeviceControllerImpl null(nullptr, cameras);

    EXPECT_EQ(pci.open(), -5);
    EXPECT_EQ(neither.open(), -2);
    EXPECT_EQ(null.open(), -2);
}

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

    controller.setValue(KYT_DEVICE_SETTING_ZOOM, value);
    controller.getRange(KYT_DEVICE_SETTING_PAN, range);
    controller.isSupported(KYT_DEVICE_SETTING_TILT, supported);
    controller.getControlMode(KYT_DEVICE_SETTING_FOCUS, mode);
    controller.setControlMode(kUnknownSetting, mode);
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
    LogCapture log;
    KytDeviceController unknownKind("\\\\?\\hid#vid_d7e3&pid_b118#x");
    // A KM87 path that no device on this machine answers: the capture device is missing.
    KytDeviceController missing("\\\\?\\usb#vid_d7e3&pid_b118&mi_00#nowhere#{65e8773d}\\global");

    EXPECT_EQ(unknownKind.open(), -2);
    EXPECT_TRUE(log.records("ERROR").empty());
    EXPECT_EQ(missing.open(), -11);
    EXPECT_EQ(log.records("ERROR"),
              (std::vector<Record>{{"ERROR", "KytDeviceController", "open", "Failed to open device"}}));
}
