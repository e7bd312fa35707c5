/*
 * Checks the simulated HID transport against a bench: which interfaces it lists, which box a path
 * or instance opens, and what byte counts and buffers the device calls give back. Calls go from a
 * HidDevice through the transport to the bench, where a handler registered for the device family
 * answers, and the call log shows which box was reached and with which bytes. The tests hold the
 * same bench as the transport, so they can add handlers, inject faults or unplug a box while a
 * device is open.
 */
#include "platform/HidTransport.h"
#include "platform/sim/SimHidTransport.h"

#include "sim/Bench.h"
#include "sim/BenchVideoPath.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/HidInterface.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace std::chrono_literals;
using KYTSDK::Platform::HidDevice;
using KYTSDK::Platform::HidTransport;
using Sim::CallStatus;
using Sim::HidInterface;

constexpr std::uint16_t kVendor = 0xd7e3;
// The Windows interface class for HID devices, with which the HID paths here end. The video paths
// in the tests end with a different class.
constexpr char kHidGuid[] = "{4d1e55b2-f16f-11cf-88cb-001111000030}";

// Two VX92 boxes and a webcam that a test gives a HID interface with answers of its own.
class SimHidTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bench->plug(SimTest::deviceOf("VX92", "Box-A")).ok());
        ASSERT_TRUE(m_bench->plug(SimTest::deviceOf("VX92", "Box-B")).ok());
        Sim::DeviceDescription probe = SimTest::deviceOf("KM63", "Probe");
        // The product id is hexadecimal text. With interface 2 it becomes the pid_0abc and mi_02
        // that openProbe puts in its path.
        probe.state = {{"hidInterfaces", {{{"productId", "0abc"}, {"interface", 2}}}}};
        ASSERT_TRUE(m_bench->plug(probe).ok());
        // Handlers belong to a family and a call kind, not to one box. This one replies with five
        // bytes, one more than the buffer the feature report test offers. Output reports and input
        // reports get no handler here, and two tests depend on that.
        m_bench->protocols().add(Sim::Family::Webcam, HidInterface::kFeatureGet, [](const Sim::CallRequest&) {
            return Sim::CallResult{CallStatus::Ok, {0x00, 0x11, 0x22, 0x33, 0x44}};
        });
        m_bench->protocols().add(Sim::Family::Webcam, HidInterface::kFeatureSend, [](const Sim::CallRequest&) {
            return Sim::CallResult{CallStatus::Ok, {}};
        });
        m_bench->protocols().add(Sim::Family::Webcam, HidInterface::kRead, [](const Sim::CallRequest&) {
            return Sim::CallResult{CallStatus::Timeout, {}};
        });
    }

    // Gives null when the open is refused or the box is gone, so callers check the result before
    // using it.
    std::unique_ptr<HidDevice> openProbe()
    {
        return m_transport->openPath(std::string("\\\\?\\usb#vid_d7e3&pid_0abc&mi_02#probe#") + kHidGuid +
                                     "\\global");
    }

    // Returns a copy of the newest record. A call must have been logged before, since back() on an
    // empty list is undefined.
    Sim::CallRecord lastCall() const { return m_bench->callLog().records().back(); }

    // The order of these three members matters: the bench is built from the clock and the
    // transport from the bench.
    std::shared_ptr<Sim::VirtualClock> m_clock = std::make_shared<Sim::VirtualClock>();
    std::shared_ptr<Sim::Bench> m_bench = std::make_shared<Sim::Bench>(*m_clock);
    std::shared_ptr<HidTransport> m_transport = std::make_shared<KYTSDK::Platform::SimHidTransport>(m_bench);
};

TEST_F(SimHidTransportTest, EnumerationListsEachInterfaceWithItsPath)
{
    const auto found = m_transport->enumerate(kVendor, 0xb120);
    ASSERT_EQ(found.size(), 2u);
    // The instance part of the path is the serial number in lower case with the dash turned into
    // an underscore: Box-A becomes box_a.
    EXPECT_EQ(found[0].path, std::string("\\\\?\\usb#vid_d7e3&pid_b120&mi_00#box_a#") + kHidGuid + "\\global");
    EXPECT_EQ(found[0].serialNumber, "Box-A");
    EXPECT_EQ(found[0].instance, "box_a");
    EXPECT_EQ(found[1].instance, "box_b");
    // With both ids left open, the two VX92 controllers and the probe are found, three in all.
    EXPECT_EQ(m_transport->enumerate(HidTransport::kAnyId, HidTransport::kAnyId).size(), 3u);
    EXPECT_TRUE(m_transport->enumerate(0x1234, HidTransport::kAnyId).empty());
}

TEST_F(SimHidTransportTest, VideoPathOpensTheControllerOfTheSameBox)
{
    // The path names the video product b11b while the controller is b120, so only the instance
    // box_b links them. Box-B is listed second, which means that simply taking the first match
    // would fail.
    auto device = m_transport->openForDevice(
        "\\\\?\\usb#vid_d7e3&pid_b11b&mi_00#box_b#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global", kVendor, 0xb120);
    ASSERT_NE(device, nullptr);
    const std::array<std::uint8_t, 2> report{0x00, 0xC2};
    // The opened device is told apart by sending something through it and reading the serial
    // number from the log.
    device->sendFeatureReport(report.data(), report.size());
    EXPECT_EQ(lastCall().serial, "Box-B");
}

TEST_F(SimHidTransportTest, VideoPathOfNoBoxOpensNothing)
{
    // An instance that is not plugged in, a plugged instance under a product id that does not lead
    // to its controller, and a text that is no path at all.
    const char* const paths[] = {
        "\\\\?\\usb#vid_d7e3&pid_b11b&mi_00#box_c#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global",
        "\\\\?\\usb#vid_d7e3&pid_b110&mi_00#box_b#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global",
        "not a device path",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(m_transport->openForDevice(path, kVendor, 0xb120), nullptr);
    }
}

TEST_F(SimHidTransportTest, InstanceOpenIgnoresLetterCase)
{
    EXPECT_NE(m_transport->openForInstance(kVendor, 0xb120, "BOX_A"), nullptr);
    EXPECT_EQ(m_transport->openForInstance(kVendor, 0xb120, "box_c"), nullptr);
}

// The Realtek side channel is a USB device of its own: its own product id, no serial string and
// so an INSTANCE of its own, found as part of its box from the box's video path.
TEST_F(SimHidTransportTest, SideChannelIsASeparateDeviceOfItsBox)
{
    ASSERT_TRUE(m_bench->plug(SimTest::deviceOf("VX48G2", "Light-1")).ok());
    ASSERT_TRUE(m_bench->plug(SimTest::deviceOf("VX48G2", "Light-2")).ok());
    const auto listed = m_transport->enumerate(kVendor, 0xb12a);
    ASSERT_EQ(listed.size(), 2u);
    // The instance is the one made from the serial number with the product id added, light_1 and
    // b12a, although the serial string itself is empty.
    EXPECT_EQ(listed[0].instance, "light_1_b12a");
    EXPECT_EQ(listed[0].serialNumber, "");
    EXPECT_EQ(listed[0].path, std::string("\\\\?\\usb#vid_d7e3&pid_b12a&mi_03#light_1_b12a#") + kHidGuid + "\\global");

    // front() needs the box to have at least one video path.
    const std::string videoPath = Sim::BenchVideoPath::of(*m_bench->device("Light-2")).front();
    const auto found = m_transport->enumerateForDevice(videoPath, kVendor, 0xb12a);
    ASSERT_EQ(found.size(), 1u);
    // Light-2 was plugged second, so its side channel must be the second entry of the full listing
    // and not the first.
    EXPECT_EQ(found[0].path, listed[1].path);
    EXPECT_EQ(found[0].usagePage, 0xFF72);
    EXPECT_TRUE(m_transport->enumerateForDevice(videoPath, kVendor, 0xb129).empty());
}

TEST_F(SimHidTransportTest, FeatureReportCarriesTheBytesBothWays)
{
    auto device = openProbe();
    ASSERT_NE(device, nullptr);
    const std::array<std::uint8_t, 3> sent{0x00, 0xB5, 0xF0};
    // The count returned includes the leading report id, and the handler sees all three bytes.
    EXPECT_EQ(device->sendFeatureReport(sent.data(), sent.size()), 3);
    EXPECT_EQ(lastCall().request, Sim::Bytes(sent.begin(), sent.end()));

    // The 0xEE filler shows which bytes the call overwrites.
    std::array<std::uint8_t, 4> buffer{0x00, 0xEE, 0xEE, 0xEE};
    // The handler offers five bytes but the buffer holds four: 0x44 is dropped and the result is
    // 4.
    EXPECT_EQ(device->getFeatureReport(buffer.data(), buffer.size()), 4);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 4>{0x00, 0x11, 0x22, 0x33}));
    EXPECT_EQ(lastCall().callKind, HidInterface::kFeatureGet);
    // Only the report id from the start of the buffer goes out with the request, not the filler
    // after it.
    EXPECT_EQ(lastCall().request, Sim::Bytes{0x00});
}

TEST_F(SimHidTransportTest, EmptyReplyMovesNoBytes)
{
    m_bench->protocols().add(Sim::Family::Webcam, HidInterface::kInputGet, [](const Sim::CallRequest&) {
        return Sim::CallResult{CallStatus::Ok, {}};
    });
    auto device = openProbe();
    ASSERT_NE(device, nullptr);
    std::array<std::uint8_t, 4> buffer{0x00, 0xEE, 0xEE, 0xEE};
    // An Ok answer without bytes gives 0, not the -1 of a failure, and leaves the buffer as it
    // was.
    EXPECT_EQ(device->getInputReport(buffer.data(), buffer.size()), 0);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 4>{0x00, 0xEE, 0xEE, 0xEE}));
}

TEST_F(SimHidTransportTest, ReadWithoutReportWaitsOutItsTimeOut)
{
    auto device = openProbe();
    ASSERT_NE(device, nullptr);
    std::array<std::uint8_t, 8> buffer{};
    const auto before = m_clock->now();
    // The handler answers Timeout, which a read reports as 0. The wait is spent on the virtual
    // clock, so the test itself does not take two seconds.
    EXPECT_EQ(device->read(buffer.data(), buffer.size(), 2000ms), 0);
    EXPECT_EQ(m_clock->now() - before, 2000ms);
}

TEST_F(SimHidTransportTest, FailuresGiveMinusOne)
{
    auto device = openProbe();
    ASSERT_NE(device, nullptr);
    std::array<std::uint8_t, 4> buffer{};

    // The fault is meant for one call of this kind to this box and is used up by it, so the next
    // fault starts afresh.
    m_bench->faults().failNext("Probe", HidInterface::kFeatureGet, 1, {Sim::FaultKind::TransferFails});
    EXPECT_EQ(device->getFeatureReport(buffer.data(), buffer.size()), -1);

    const auto before = m_clock->now();
    // A device that stops answering also gives -1, but only after 5000 ms of virtual time.
    m_bench->faults().failNext("Probe", HidInterface::kFeatureGet, 1, {Sim::FaultKind::StopsAnswering});
    EXPECT_EQ(device->getFeatureReport(buffer.data(), buffer.size()), -1);
    EXPECT_EQ(m_clock->now() - before, 5000ms);

    EXPECT_EQ(device->write(buffer.data(), buffer.size()), -1) << "no protocol side for output reports";

    // The device opened earlier outlives the unplugging: its calls fail with -1, and a new open
    // finds nothing.
    ASSERT_TRUE(m_bench->unplug("Probe").ok());
    EXPECT_EQ(device->sendFeatureReport(buffer.data(), buffer.size()), -1);
    EXPECT_EQ(openProbe(), nullptr);
}

TEST_F(SimHidTransportTest, RefusedOpenGivesNoDevice)
{
    m_bench->faults().failNext("Probe", HidInterface::kOpen, 1, {Sim::FaultKind::TransferFails});
    EXPECT_EQ(openProbe(), nullptr);
    // The single fault was spent on the first open, so the second one succeeds.
    EXPECT_NE(openProbe(), nullptr);
}

}  // namespace
