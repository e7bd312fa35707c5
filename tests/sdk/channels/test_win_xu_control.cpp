#include "channels/WinXUControl.h"
#include "core/DeviceModelTable.h"
#include "sim/platform/SimXuDevice.h"
#include "sim/platform/SimXuTransport.h"

#include "LogCapture.h"
#include "TestDevices.h"

#include <gtest/gtest.h>

using KYTSDK::WinXUControl;
using Record = LogCapture::Record;

namespace {

// {63610682-5070-49AB-B8CC-B3855E8D221D}, VX27's unit, as the bytes of its UVC descriptor.
const KYTSDK::Platform::ExtensionUnitGuid kVX27Unit = {0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49,
                                                       0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D};
const KYTSDK::Platform::ExtensionUnitGuid kOtherUnit = {0x23, 0xE4, 0x9E, 0xD0};

constexpr unsigned kVendor = 0xd7e3;
constexpr unsigned kVX27 = 0xb121;
constexpr unsigned kVX83V2 = 0xb109;  // a model without extension unit
constexpr std::uint32_t kStateSelector = 10;
constexpr std::uint32_t kSettingsSelector = 11;

class WinXUControlTest : public ::testing::Test {
protected:
    WinXUControlTest()
        : m_device(videoSource(kVendor, kVX27))
    {
        KYTSDK::buildDeviceModelTable();
        m_box = m_transport.plug(m_device.path.getString());
        m_box->addUnit(4, kOtherUnit);
        m_box->addUnit(6, kVX27Unit);
        m_box->setBlock(4, kSettingsSelector, {0xEE});
        m_box->setBlock(6, kSettingsSelector, {1, 2, 3, 4, 5});
    }

    static Record warning(const char* function, const std::string& message)
    {
        return {"WARNING", "WinXUControl", function, message};
    }

    LogCapture m_log;
    Sim::SimXuTransport m_transport;
    KYTSDK::Device::KytVideoSourceDevice m_device;
    std::shared_ptr<Sim::SimXuDevice> m_box;
    WinXUControl m_control{m_transport};
};

}  // namespace

TEST_F(WinXUControlTest, TalksToTheUnitWithTheModelsGuidOnly)
{
    ASSERT_EQ(m_control.openDevice(m_device), 0);

    std::uint32_t size = 0;
    ASSERT_EQ(m_control.getXUSize(kSettingsSelector, size), 0);
    EXPECT_EQ(size, 5u);
    std::uint8_t block[5] = {};
    ASSERT_EQ(m_control.getXU(kSettingsSelector, block, 5), 0);
    EXPECT_EQ(block[4], 5);
    const std::uint8_t changed[5] = {1, 0, 3, 4, 5};
    ASSERT_EQ(m_control.setXU(kSettingsSelector, changed, 5), 0);
    EXPECT_EQ(m_box->writes(), (std::vector<Sim::XuWrite>{{6, kSettingsSelector, {1, 0, 3, 4, 5}}}));
    EXPECT_TRUE(m_log.records("WARNING").empty());
}

TEST_F(WinXUControlTest, OpenFailures)
{
    struct Case {
        const char* name;
        KYTSDK::Device::KytVideoSourceDevice device;
        KYTSDK::KytResult result;
        std::vector<Record> warnings;
    };
    auto unparsable = m_device;
    unparsable.id.setString("NTUyNjc=");  // "55267": no product id
    auto unknownPath = m_device;
    unknownPath.path.setString("\\\\?\\usb#vid_d7e3&pid_b121&mi_00#other#{65e8773d}\\global");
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
        const std::size_t earlier = m_log.records("WARNING").size();
        WinXUControl control(m_transport);

        EXPECT_EQ(control.openDevice(testCase.device), testCase.result);

        const std::vector<Record> warnings = m_log.records("WARNING");
        EXPECT_EQ(std::vector<Record>(warnings.begin() + static_cast<std::ptrdiff_t>(earlier), warnings.end()),
                  testCase.warnings);
    }
}

TEST_F(WinXUControlTest, DeviceWithoutAUnitOfTheGuidIsRefused)
{
    auto other = m_transport.plug("\\\\?\\usb#vid_d7e3&pid_b121&mi_00#c3d4#{65e8773d}\\global");
    other->addUnit(4, kOtherUnit);
    auto device = m_device;
    device.path.setString("\\\\?\\usb#vid_d7e3&pid_b121&mi_00#c3d4#{65e8773d}\\global");

    EXPECT_EQ(m_control.openDevice(device), -12);
    EXPECT_EQ(m_log.records("WARNING"),
              (std::vector<Record>{warning("openDevice", "Failed to get video capture filter.")}));
    std::uint32_t size = 0;
    EXPECT_EQ(m_control.getXUSize(kSettingsSelector, size), -13);
}

TEST_F(WinXUControlTest, ThunderboltRecordFindsTheUsbRowOfItsIds)
{
    EXPECT_EQ(m_control.openDevice(videoSource(kVendor, kVX27, KYTSDK::Device::KYT_TRANSPORT_TYPE_THUNDERBOLT)), 0);
}

TEST_F(WinXUControlTest, AUnitThatRefusesIsFollowedByTheNext)
{
    m_box->addUnit(7, kVX27Unit);
    m_box->setBlock(7, kStateSelector, {9, 8, 7});
    ASSERT_EQ(m_control.openDevice(m_device), 0);

    std::uint32_t size = 0;
    ASSERT_EQ(m_control.getXUSize(kStateSelector, size), 0);
    EXPECT_EQ(size, 3u);
    std::uint8_t block[3] = {};
    ASSERT_EQ(m_control.getXU(kStateSelector, block, 3), 0);
    EXPECT_EQ(block[0], 9);
    m_box->failNextCalls(Sim::XuCall::SetCurrent, 1);
    const std::uint8_t written[5] = {};
    // Unit 6 refuses this once and unit 7 has no such selector.
    ASSERT_EQ(m_control.setXU(kSettingsSelector, written, 5), -13);
    EXPECT_EQ(m_log.records("WARNING"), (std::vector<Record>{warning("setXU", "Failed to set uvc extension.")}));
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

TEST_F(WinXUControlTest, EveryTransferAfterCloseFailsWithoutReachingTheDevice)
{
    ASSERT_EQ(m_control.openDevice(m_device), 0);
    m_control.close();
    std::uint32_t size = 0;
    std::uint8_t block[5] = {};

    EXPECT_EQ(m_control.getXUSize(kSettingsSelector, size), -13);
    EXPECT_EQ(m_control.getXU(kSettingsSelector, block, 5), -13);
    EXPECT_EQ(m_control.setXU(kSettingsSelector, block, 5), -13);

    for (const Sim::XuCall kind : {Sim::XuCall::QueryLength, Sim::XuCall::GetCurrent, Sim::XuCall::SetCurrent})
        EXPECT_EQ(m_box->calls(kind), 0);
    EXPECT_EQ(size, 0u);
}
