/*
 * Checks how controllers share the one chip port and the chip lock, and how a box finds its HID
 * side channel. Opening a box does not yet select it on the port; the first chip command does, by
 * closing the port, naming the device and opening the port again, and later commands skip this
 * while the same box stays current. The tests read the order of these steps, and the gaps between
 * them on the virtual clock, from the call log. Failures are injected to show that a failed switch
 * is repeated, that the lock is given back, and that a missing side channel is answered without
 * any call.
 */
#include "RealtekBench.h"

#include "../LogCapture.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <functional>

namespace {

using namespace std::chrono_literals;
using KYTSDK::KytResult;

const std::vector<std::string> kPortSwitch = {"chip.closePort", "chip.setDevice", "chip.openPort"};

class RTKConnectionTest : public RealtekBench {};

TEST_F(RTKConnectionTest, OpenWithUnparsableIdSendsNothingAndLeavesTheControllerClosed)
{
    auto device = plug("VX48Pro", "P1");
    // The controller is made before the id is spoiled, because controllerFor parses the same id to
    // find the model row.
    auto controller = controllerFor(device);
    device.id.setString("not-base64!");
    EXPECT_EQ(controller->openDevice(device), -5);
    EXPECT_TRUE(calls().empty());
    bool hdcp = false;
    // The failed open leaves no device behind, so a command answers -11 before it gets as far as
    // the chip.
    EXPECT_EQ(controller->getHDCPMode(hdcp), -11);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(lockIsFree());
}

TEST_F(RTKConnectionTest, InitializeIsRetriedUntilItSucceedsOnce)
{
    // The fault is set for any serial because initialize concerns the chip library and not one
    // box.
    m_bench->faults().failNext(Sim::FaultPlan::kAny, "chip.initialize", 1, {});
    const auto device = plug("VX48Pro", "P1");
    auto first = controllerFor(device);
    EXPECT_EQ(first->openDevice(device), -1);
    auto second = controllerFor(device);
    EXPECT_EQ(second->openDevice(device), 0);
    auto third = controllerFor(device);
    EXPECT_EQ(third->openDevice(device), 0);
    // The first open fails with -1, the second initializes again and succeeds, and the third finds
    // the work done, which makes two calls for three opens. No port call appears, since opening
    // does not select the box. The log is complete here because openBox, which clears it, is not
    // used.
    EXPECT_EQ(callKinds(), (std::vector<std::string>{"chip.initialize", "chip.initialize"}));
    EXPECT_TRUE(lockIsFree());
}

TEST_F(RTKConnectionTest, TwoBoxesOfOneModelTakeTurnsOnThePort)
{
    auto first = openBox("VX48Pro", "P1");
    auto second = openBox("VX48Pro", "P2");
    bool hdcp = false;
    ASSERT_EQ(first->getHDCPMode(hdcp), 0);
    // The repeated read shows that a box already current on the port is not switched again.
    ASSERT_EQ(first->getHDCPMode(hdcp), 0);
    ASSERT_EQ(second->getHDCPMode(hdcp), 0);
    ASSERT_EQ(first->getHDCPMode(hdcp), 0);

    // One copy serves both checks, so indexes agree: 5 is the closePort for P1, 6 and 7 are
    // setDevice and openPort for P2, and 8 is the read from P2. The loop below compares 7 with 6
    // and 8 with 7.
    const auto records = calls();
    std::vector<std::string> sequence;
    for (const auto& record : records)
        sequence.push_back(record.serial + " " + record.callKind);
    // The first closePort finds no port open; each switch names the box by its own path.
    EXPECT_EQ(sequence, (std::vector<std::string>{
                            " chip.closePort", "P1 chip.setDevice", "P1 chip.openPort", "P1 chip.AT_Hdmi_Get_HDCP_Mode",
                            "P1 chip.AT_Hdmi_Get_HDCP_Mode",
                            "P1 chip.closePort", "P2 chip.setDevice", "P2 chip.openPort", "P2 chip.AT_Hdmi_Get_HDCP_Mode",
                            "P2 chip.closePort", "P1 chip.setDevice", "P1 chip.openPort", "P1 chip.AT_Hdmi_Get_HDCP_Mode"}));
    // After closePort, the next steps of a switch and the command are 100 ms apart.
    for (std::size_t i = 7; i <= 8; ++i)
        EXPECT_GE(millisecondsOf(records[i], m_start) - millisecondsOf(records[i - 1], m_start), 100) << i;
}

TEST_F(RTKConnectionTest, CommandsOfOneControllerKeepTheirGaps)
{
    const auto device = plug("VX48Pro", "P1");
    auto controller = controllerFor(device);
    ASSERT_EQ(controller->openDevice(device), 0);
    // Taken after openDevice returns, so the first gap measured is the one between the open and
    // the end of the first command.
    const auto opened = m_clock.now();
    m_bench->callLog().clear();
    ASSERT_EQ(controller->setHDCPMode(true), 0);
    const auto afterFirstWrite = m_clock.now();
    ASSERT_EQ(controller->setHDCPMode(false), 0);
    ASSERT_EQ(controller->setHDRToSDR(true), 0);
    const auto writes = calls();
    // Three calls of the port switch come first, so the three writes sit at indexes 3, 4 and 5,
    // and the 200 ms gaps are measured between those.
    ASSERT_EQ(writes.size(), 6u);
    EXPECT_GE(afterFirstWrite - opened, 100ms);
    EXPECT_GE(writes[4].time - writes[3].time, 200ms);
    EXPECT_GE(writes[5].time - writes[4].time, 200ms);
}

TEST_F(RTKConnectionTest, ClosingABoxThatDoesNotHoldThePortLeavesItOpen)
{
    auto first = openBox("VX48Pro", "P1");
    auto second = openBox("VX48Pro", "P2");
    bool hdcp = false;
    ASSERT_EQ(first->getHDCPMode(hdcp), 0);
    second->close();
    ASSERT_EQ(first->getHDCPMode(hdcp), 0);
    const auto kinds = callKinds();
    EXPECT_EQ(kinds.back(), "chip.AT_Hdmi_Get_HDCP_Mode");
    // The single closePort is the opening step of the first switch. Closing the second box added
    // none, and the read after it needed no new switch, so the port was still held by the first
    // box.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "chip.closePort"), 1);
    first->close();
    EXPECT_EQ(callKinds().back(), "chip.closePort");
}

TEST_F(RTKConnectionTest, AFailedSwitchLeavesNoBoxCurrent)
{
    auto controller = openBox("VX48Pro", "P1");
    // Only openPort fails, and only once, so setDevice has already named the box when the switch
    // breaks off.
    m_bench->faults().failNext("P1", "chip.openPort", 1, {});
    bool hdcp = false;
    EXPECT_EQ(controller->getHDCPMode(hdcp), -11);
    EXPECT_EQ(controller->getHDCPMode(hdcp), 0);
    const auto kinds = callKinds();
    // The second setDevice proves that the box was not taken as current after the failure;
    // otherwise the next read would have gone to a port that is not open.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "chip.setDevice"), 2);
}

// The side channel is a USB device of its own (product id b12a on the VX48G2), listed under an
// INSTANCE of its own: it is found as part of its box, never by a serial both devices share.
TEST_F(RTKConnectionTest, EachBoxTakesTheSideChannelOfItsOwnUsbDevice)
{
    auto first = openBox("VX48G2", "G1");
    auto second = openBox("VX48G2", "G2");
    // The box opened last is written first and the other one after it, so a side channel shared
    // between controllers would show up as a wrong serial. Brightness goes over HID alone, so no
    // port switch appears in the list.
    ASSERT_EQ(second->setLEDPatternBrightness(3), 0);
    ASSERT_EQ(first->setLEDPatternBrightness(4), 0);
    std::vector<std::string> sent;
    for (const Sim::CallRecord& record : calls())
        sent.push_back(record.serial + " " + record.callKind);
    EXPECT_EQ(sent, (std::vector<std::string>{"G2 hid.feature.send", "G1 hid.feature.send"}));
}

TEST_F(RTKConnectionTest, SideChannelIsTheFirstInterfaceWithALightingUsagePage)
{
    // Describes one HID interface of the box's side device, in the JSON form the bench reads from
    // the hidInterfaces state.
    const auto sideInterface = [](int number, int usagePage) {
        return nlohmann::json{
            {"productId", "b12a"}, {"interface", number}, {"usagePage", usagePage}, {"ownUsbDevice", true}};
    };
    struct Case {
        const char* serial;
        nlohmann::json interfaces;
        const char* opened;  // the "mi_" field of the interface opened; empty: none
    };
    // L1 skips usage page 0xFF00 and takes 0xFF01 on interface 1, although 0xFF72 follows. L2
    // lists interface 2 first and gets it, so listing order decides and not the interface number.
    // L3 offers just 0xFF00, so nothing is opened.
    const Case cases[] = {
        {"L1", {sideInterface(0, 0xFF00), sideInterface(1, 0xFF01), sideInterface(2, 0xFF72)},
         "mi_01"},
        {"L2", {sideInterface(2, 0xFF72), sideInterface(1, 0xFF01)}, "mi_02"},
        {"L3", {sideInterface(0, 0xFF00)}, ""},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.serial);
        const auto device = plug("VX48G2", testCase.serial, {{"hidInterfaces", testCase.interfaces}});
        auto controller = controllerFor(device);
        // Cleared after plugging and before opening, because hid.open happens inside openDevice
        // and openBox would have wiped it.
        m_bench->callLog().clear();
        ASSERT_EQ(controller->openDevice(device), 0);
        std::vector<std::string> opened;
        for (const Sim::CallRecord& record : calls()) {
            if (record.callKind == "hid.open")
                opened.emplace_back(record.request.begin(), record.request.end());
        }
        // Closing and unplugging come before the checks, so the early continue for L3 does not
        // leave its box on the bench.
        controller->close();
        ASSERT_TRUE(m_bench->unplug(testCase.serial).ok());
        if (*testCase.opened == '\0') {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_NE(opened.front().find(std::string("pid_b12a&") + testCase.opened), std::string::npos) << opened.front();
    }
}

TEST_F(RTKConnectionTest, WithoutTheHidSideChannelItsOperationsAnswerMinus45)
{
    LogCapture log;
    auto controller = openBox("VX48G2", "G1", {{"hidInterfaces", nullptr}});
    KYTSDK::KytString version;
    bool on = false;
    int red = 1;
    int green = 2;
    int blue = 3;
    // The first member is the function name expected in the warning, not the method called: four
    // of the setters report themselves as setLED.
    const std::vector<std::pair<const char*, std::function<KytResult()>>> operations = {
        {"setLED", [&] { return controller->setLEDPattern(KYTSDK::Device::Controller::KYT_LED_PATTERN_STATIC); }},
        {"setLED", [&] { return controller->setLEDPatternSpeed(1); }},
        {"setLED", [&] { return controller->setLEDPatternBrightness(3); }},
        {"setLED", [&] { return controller->setLEDPatternDirection(true); }},
        {"setLEDColor", [&] { return controller->setLEDPatternColor(red, green, blue); }},
        {"getDynamicLighting", [&] { return controller->getDynamicLighting(on); }},
        {"getThirdVersion", [&] { return controller->getThirdVersion(version, 5, 2); }},
    };
    for (const auto& [function, operation] : operations) {
        SCOPED_TRACE(function);
        EXPECT_EQ(operation(), -45);
        EXPECT_EQ(log.records("WARNING").back(),
                  (LogCapture::Record{"WARNING", "RTKDeviceController", function, "HID device is not opened."}));
        EXPECT_TRUE(lockIsFree());
    }
    // The refusals come before any chip or HID call, getThirdVersion included.
    EXPECT_TRUE(calls().empty());
}

TEST_F(RTKConnectionTest, TheLockIsReleasedOnEveryFailurePath)
{
    auto controller = openBox("VX48G2", "G1");
    bool on = false;
    int volume = 0;
    std::uint64_t size = 0;
    KYTSDK::KytString version;
    KYTSDK::Device::Controller::KytDeviceStateInfo deviceState;
    std::vector<std::uint8_t> image(384);
    const std::vector<std::pair<const char*, std::function<KytResult()>>> operations = {
        {"getHDCPMode", [&] { return controller->getHDCPMode(on); }},
        {"getHDMIVolume", [&] { return controller->getHDMIVolume(volume); }},
        {"setHDMIVolumeMute", [&] { return controller->setHDMIVolumeMute(true); }},
        {"getDeviceState", [&] { return controller->getDeviceState(deviceState); }},
        {"getDolbyDevice", [&] { return controller->getDolbyDevice(on); }},
        {"setHDMIVersion", [&] { return controller->setHDMIVersion(KYTSDK::Device::Controller::KYT_HDMI_VERSION_2_0); }},
        {"getMainVersion", [&] { return controller->getMainVersion(version); }},
        {"getEDIDSize", [&] { return controller->getEDIDSize(size); }},
        {"exportEDID", [&] { return controller->exportEDID(image.data(), image.size()); }},
        {"setLinkMode", [&] { return controller->setLinkMode(KYTSDK::Device::Controller::KYT_LINK_MODE_SCALER); }},
        {"getThirdVersion", [&] { return controller->getThirdVersion(version, 5, 2); }},
    };
    // Once with the port switch failing, once with the port in place and the command failing.
    for (const bool selectedFirst : {false, true}) {
        // In the first round every call fails while an operation runs, so the port cannot get
        // selected. In the second, getHDCPMode puts it in place before the faults are set.
        // Clearing the faults after each operation is what lets that selection succeed the next
        // time.
        for (const auto& [name, operation] : operations) {
            SCOPED_TRACE(std::string(name) + (selectedFirst ? " (port selected)" : " (port switch)"));
            if (selectedFirst) {
                ASSERT_EQ(controller->getHDCPMode(on), 0);
            }
            m_bench->faults().failAlways(Sim::FaultPlan::kAny, Sim::FaultPlan::kAny, {});
            EXPECT_NE(operation(), 0);
            EXPECT_TRUE(lockIsFree());
            m_bench->faults().clear();
        }
    }
}

}  // namespace

namespace {

TEST_F(RTKConnectionTest, WithoutItsLockFileTheBoxDoesNotOpen)
{
    // This folder is not created, so the lock file cannot be made in it and the open gives up with
    // -11 before initialize. The SetUp of the next test sets a folder of its own again.
    KYTSDK::RTKChipSession::current()->setLockFolder(m_lockFolder / "missing");
    const auto device = plug("VX48Pro", "P1");
    auto controller = controllerFor(device);
    EXPECT_EQ(controller->openDevice(device), -11);
    EXPECT_TRUE(calls().empty());
}

}  // namespace
