#include "channels/vx64/VX64DeviceController.h"
#include "channels/vx64/VX64ProDeviceController.h"

#include "HidBenchFixture.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;
using ChannelTest::Bytes;
using KYTSDK::KytString;
using KYTSDK::Device::Controller::VX64DeviceController;
using KYTSDK::Device::Controller::VX64ProDeviceController;
using Sim::HidInterface;

constexpr char kPro[] = "Pro-1";
// The instance part pro_1 is the serial Pro-1 in lower case with an underscore for the hyphen; it
// decides which box is opened.
constexpr char kProPath[] = "\\\\?\\usb#vid_d7e3&pid_b110&mi_00#pro_1#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global";

class VX64DeviceControllerTest : public ChannelTest::HidBenchFixture {
protected:
    std::string apVersion()
    {
        KytString version;
        // EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns
        // a value. Result 0 is required even where the text is 0.0.0.0.
        EXPECT_EQ(m_controller.getAPVersion(version), 0);
        return version.getString();
    }

    // Built from an empty record, and these tests never open it: the version comes from the
    // console tool, without a HID device.
    VX64DeviceController m_controller{KYTSDK::DeviceModelRecord{}, m_services};
};

TEST_F(VX64DeviceControllerTest, VersionIsTakenFromTheToolsOutput)
{
    struct Case {
        const char* name;
        std::string output;
        const char* version;
    };
    const Case cases[] = {
        {"plain", "FW_VER: 1.2.3", "1.2.3"},
        {"tab and trailing words", "FW_VER:\t10.0.25 build 7", "10.0.25"},
        {"four numbers", "FW_VER: 1.2.3.4", "1.2.3"},
        {"banner and CRLF", "R-Avuvivi console\r\nFW_VER:7.8.9\r\n", "7.8.9"},
        {"first of two", "FW_VER: 3.1.4\nFW_VER: 9.9.9\n", "3.1.4"},
        {"two numbers", "FW_VER: 1.2", "0.0.0.0"},
        {"nothing", "", "0.0.0.0"},
        {"30000 blanks after the marker", "FW_VER:" + std::string(30000, ' ') + "1.2.3", "1.2.3"},
        {"30000 blanks and no version", "FW_VER:" + std::string(30000, ' '), "0.0.0.0"},
        {"version after a long output", std::string(1 << 20, 'x') + "\nFW_VER: 4.5.6\n", "4.5.6"},
    };
    plug("VX64", "K-1");
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The box stays plugged and just its output text is swapped, so each call has to run the
        // tool anew; a remembered version would fail from the second case on.
        m_bench->device("K-1")->updateState([&](nlohmann::json& state) { state["consoleOutput"] = testCase.output; });
        EXPECT_EQ(apVersion(), testCase.version);
    }
    // The argument arrives as -c with its terminating zero.
    EXPECT_EQ(sent("console.run").front(), (Bytes{'-', 'c', 0}));
}

TEST_F(VX64DeviceControllerTest, OutputWithoutVersionIsLogged)
{
    plug("VX64", "K-1", {{"consoleOutput", "FW_VER: 1.2"}});
    LogCapture log;
    EXPECT_EQ(apVersion(), "0.0.0.0");
    EXPECT_EQ(log.records("WARNING"), (std::vector<LogCapture::Record>{
                                          {"WARNING", "VX64DeviceController", "getGSVersion", "Version not found"}}));
}

TEST_F(VX64DeviceControllerTest, ToolThatNeverEndsIsGivenUpAfterItsTimeLimit)
{
    plug("VX64", "K-1", {{"consoleHangs", true}});
    LogCapture log;
    const auto before = m_clock->now();
    EXPECT_EQ(apVersion(), "0.0.0.0");
    // The limit is exactly 10 seconds on the bench's clock. Giving up looks to the caller like an
    // output without a version; the warning alone tells the two apart.
    EXPECT_EQ(m_clock->now() - before, 10000ms);
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<LogCapture::Record>{
                  {"WARNING", "VX64DeviceController", "getGSVersion", "Console tool did not end in time"}}));
}

TEST(VX64DeviceControllerWithoutBenchTest, MissingToolGivesTheEmptyVersion)
{
    // Without a bench the tool is looked for beside this test program, where there is none.
    auto clock = std::make_shared<Sim::VirtualClock>();
    const auto services = KYTSDK::Platform::PlatformBackends::onLinux(clock);
    VX64DeviceController controller{KYTSDK::DeviceModelRecord{}, services};
    LogCapture log;
    KytString version;
    EXPECT_EQ(controller.getAPVersion(version), 0);
    EXPECT_STREQ(version.getString(), "0.0.0.0");
    EXPECT_EQ(log.records("WARNING"), (std::vector<LogCapture::Record>{
                                          {"WARNING", "VX64DeviceController", "getGSVersion", "Failed to create process"}}));
}

class VX64ProDeviceControllerTest : public ChannelTest::HidBenchFixture {
protected:
    void SetUp() override { plug("VX64PRO", kPro, {{"consoleOutput", "FW_VER: 1.0.7\r\n"}}); }

    KYTSDK::KytResult open()
    {
        KYTSDK::Device::KytDevice device;
        device.path.setString(kProPath);
        const KYTSDK::KytResult result = m_controller.openDevice(device);
        // Dropping whatever the open itself logged lets the tests compare the log from its start.
        m_bench->callLog().clear();
        return result;
    }

    void setRegister(const char* address, int value)
    {
        // Registers are keyed by lower-case hex text, so 0x611C is 611c here.
        m_bench->device(kPro)->updateState([&](nlohmann::json& state) { state["registers"][address] = value; });
    }

    int registerValue(const char* address) const { return state(kPro)["registers"][address].get<int>(); }

    static Bytes report(const Bytes& prefix) { return HidBenchFixture::report(9, prefix); }

    VX64ProDeviceController m_controller{tableRow(0xB110), m_services};
};

TEST_F(VX64ProDeviceControllerTest, VersionJoinsDeviceMemoryAndTheToolsVersion)
{
    ASSERT_EQ(open(), 0);
    KytString version;
    EXPECT_EQ(m_controller.getAPVersion(version), 0);
    EXPECT_STREQ(version.getString(), "1.0.3.12.1.0.7");
    // Register F051 frames the sequence: B5 reads it, B6 sets it to 0, and the last report puts
    // the 0x5A back. In between, B0, A0 and F01F are each read before they are written, whereas
    // C7, C8 and CA are written outright. The comparison fixes the order as well as the bytes.
    EXPECT_EQ(sent(HidInterface::kFeatureSend),
              (std::vector<Bytes>{report({0x00, 0xB5, 0xF0, 0x51, 0x00, 0x00}), report({0x00, 0xB6, 0xF0, 0x51, 0x00, 0x00}),
                                  report({0x00, 0xC5, 0xB0}), report({0x00, 0xC6, 0xB0, 0x03}),
                                  report({0x00, 0xC5, 0xA0}), report({0x00, 0xC6, 0xA0, 0x04}),
                                  report({0x00, 0xC6, 0xC7, 0xD0}), report({0x00, 0xC6, 0xC8, 0xC0}),
                                  report({0x00, 0xC6, 0xCA, 0x00}), report({0x00, 0xB5, 0xF0, 0x1F, 0x00, 0x00}),
                                  report({0x00, 0xB6, 0xF0, 0x1F, 0x7F, 0x00}),
                                  report({0x00, 0xF7, 0x01, 0x00, 0x00, 0x0C, 0x00, 0x04}),
                                  report({0x00, 0xF7, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00}),
                                  report({0x00, 0xB6, 0xF0, 0x51, 0x5A, 0x00})}));
    EXPECT_EQ(registerValue("f051"), 0x5A);
}

TEST_F(VX64ProDeviceControllerTest, FailedStepStopsTheSequenceButRestoresTheGate)
{
    ASSERT_EQ(open(), 0);
    // The second read is the one of register 0xB0.
    m_bench->faults().failCall(kPro, HidInterface::kFeatureGet, 2, {Sim::FaultKind::TransferFails});
    KytString version;
    version.setString("untouched");
    EXPECT_EQ(m_controller.getAPVersion(version), -13);
    EXPECT_STREQ(version.getString(), "untouched");
    const auto reports = sent(HidInterface::kFeatureSend);
    // The 0x5A was read before the failure, so it can be written back although the rest of the
    // sequence is abandoned.
    EXPECT_EQ(reports.back(), report({0x00, 0xB6, 0xF0, 0x51, 0x5A, 0x00}));
    for (const Bytes& request : reports)
        EXPECT_NE(request[1], 0xC6) << "nothing written from a value never read";
}

TEST_F(VX64ProDeviceControllerTest, DeadTransfersAreReported)
{
    ASSERT_EQ(open(), 0);
    failAlways(kPro, HidInterface::kFeatureSend);
    bool enabled = true;
    EXPECT_EQ(m_controller.getHDCPMode(enabled), -13);
    EXPECT_TRUE(enabled);
    KytString version;
    version.setString("untouched");
    EXPECT_EQ(m_controller.getAPVersion(version), -13);
    EXPECT_STREQ(version.getString(), "untouched");
    m_bench->callLog().clear();
    EXPECT_EQ(m_controller.setHDCPMode(true), -13);
    // Two registers times report ids 0 and 1 make four sends, so the second register is tried even
    // though the first has failed.
    EXPECT_EQ(m_bench->callLog().records().size(), 4u) << "both writes tried with both report ids";
}

TEST_F(VX64ProDeviceControllerTest, HdcpModeReadsAndWritesItsRegisters)
{
    ASSERT_EQ(open(), 0);
    bool enabled = false;
    // 0xFF in this register reads as on and 0xFE as off, so a difference in the lowest bit is
    // enough to change the answer.
    setRegister("611c", 0xFF);
    EXPECT_EQ(m_controller.getHDCPMode(enabled), 0);
    EXPECT_TRUE(enabled);
    setRegister("611c", 0xFE);
    EXPECT_EQ(m_controller.getHDCPMode(enabled), 0);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(sent(HidInterface::kFeatureSend).back(), report({0x00, 0xB5, 0x61, 0x1C, 0x00, 0x01}));

    m_bench->callLog().clear();
    EXPECT_EQ(m_controller.setHDCPMode(false), 0);
    // The address goes high byte first and the value follows it: off means 0x01 into 611C, then
    // 0x96 into 611D.
    EXPECT_EQ(sent(HidInterface::kFeatureSend), (std::vector<Bytes>{report({0x00, 0xB6, 0x61, 0x1C, 0x01, 0x01}),
                                                                    report({0x00, 0xB6, 0x61, 0x1D, 0x96, 0x01})}));
    EXPECT_EQ(m_controller.setHDCPMode(true), 0);
    EXPECT_EQ(registerValue("611c"), 0xFF);
}

TEST_F(VX64ProDeviceControllerTest, DeviceTakingOnlyReportIdOneIsReadAtItsPositions)
{
    m_bench->device(kPro)->updateState([](nlohmann::json& state) { state["reportIds"] = {1}; });
    setRegister("611c", 0xFF);
    ASSERT_EQ(open(), 0);
    bool enabled = false;
    EXPECT_EQ(m_controller.getHDCPMode(enabled), 0);
    EXPECT_TRUE(enabled);
    // Report id 0 is tried first, and the same request is repeated with id 1 after the refusal.
    // The reply is fetched once, with the id that was accepted.
    EXPECT_EQ(sent(HidInterface::kFeatureSend), (std::vector<Bytes>{report({0x00, 0xB5, 0x61, 0x1C, 0x00, 0x01}),
                                                                    report({0x01, 0xB5, 0x61, 0x1C, 0x00, 0x01})}));
    EXPECT_EQ(sent(HidInterface::kFeatureGet), (std::vector<Bytes>{{0x01}}));
}

TEST_F(VX64ProDeviceControllerTest, OpenTakesTheFallbackIdOnlyOnTheSameBox)
{
    // Pro-1 from SetUp() stays plugged without this override, so the open must take the 0001
    // interface on the path's own box rather than an interface of the other box.
    plug("VX64PRO", "Pro-2", {{"hidInterfaces", {{{"productId", "0001"}, {"interface", 4}}}}});
    KYTSDK::Device::KytDevice device;
    device.path.setString("\\\\?\\usb#vid_d7e3&pid_b110&mi_00#pro_2#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global");
    ASSERT_EQ(m_controller.openDevice(device), 0);
    bool enabled = false;
    // The result does not matter here; the call just has to leave a log entry that names the box
    // reached.
    m_controller.getHDCPMode(enabled);
    EXPECT_EQ(m_bench->callLog().records().back().serial, "Pro-2");

    device.path.setString("\\\\?\\usb#vid_d7e3&pid_b110&mi_00#pro_3#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global");
    // The failed open also drops the earlier connection to Pro-2, so the next call reports -12
    // instead of talking to the old box.
    EXPECT_EQ(m_controller.openDevice(device), -11);
    // Created after the failed open, so it holds the warning of getHDCPMode() alone.
    LogCapture log;
    EXPECT_EQ(m_controller.getHDCPMode(enabled), -12);
    EXPECT_EQ(log.records("WARNING"), (std::vector<LogCapture::Record>{
                                          {"WARNING", "VX64ProDeviceController", "getHDCPMode", "Device is not opened"}}));
}

}  // namespace
