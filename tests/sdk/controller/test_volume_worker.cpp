/*
 * Tests the volume block that a controller keeps in memory while a worker thread carries changes
 * to the device. Opening reads the block and starts the worker, setting a byte changes the kept
 * copy, and closing waits for pending changes to be written. The tests watch this through
 * ControllerProbe and the bench's call log. Since writes come from another thread, they close the
 * controller or step a manual clock before they judge the log.
 */
#include "ControllerBench.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using KYTSDK::ControllerProbe;
using KYTSDK::KYTDeviceControllerImpl;

constexpr int kVolumeSelector = 13;
// Bytes that come before the payload in a recorded request.
constexpr std::size_t kSetupSize = 8;
// Index within the eight-byte volume block, counted without the setup bytes.
constexpr std::size_t kHeadphone = 5;

// The volume block as each write carried it.
std::vector<std::vector<std::uint8_t>> volumeWrites(const ControllerBench& bench)
{
    std::vector<std::vector<std::uint8_t>> writes;
    for (const Sim::CallRecord& call : bench.calls("xu.set")) {
        // Byte 3 is the high byte of the setup packet's value field, where the selector travels.
        // The size check comes first so that the byte exists and the payload is not empty.
        if (call.request.size() > kSetupSize && call.request[3] == kVolumeSelector)
            writes.emplace_back(call.request.begin() + kSetupSize, call.request.end());
    }
    return writes;
}

class VolumeWorkerTest : public ::testing::Test {
protected:
    // Returns void because ASSERT_EQ can only be used in functions that do.
    void open(int modelId)
    {
        device = bench.plugModel(modelId, "VOL1");
        controller = std::make_unique<KYTDeviceControllerImpl>(ControllerBench::recordOf(*device));
        ASSERT_EQ(controller->openDevice(), 0);
    }

    // Members are destroyed in reverse order, so the controller goes before the device and the
    // bench it works on.
    ControllerBench bench;
    std::shared_ptr<Sim::BenchDevice> device;
    std::unique_ptr<KYTDeviceControllerImpl> controller;
};

// A change made just before close still reaches the device: the worker ends only once nothing
// is pending.
TEST_F(VolumeWorkerTest, ChangeJustBeforeCloseIsWritten)
{
    open(10);
    ASSERT_EQ(ControllerProbe::setVolumeBlockByte(*controller, kHeadphone, 44), 0);
    controller->closeDevice();
    const auto writes = volumeWrites(bench);
    // Must be fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(writes.empty());
    // The worker sends the whole block, not just the changed byte: index 5 went from 14 to 44, and
    // the other seven bytes are sent along with it.
    EXPECT_EQ(writes.back(), (std::vector<std::uint8_t>{0, 16, 12, 2, 0, 44, 0, 0}));
}

TEST_F(VolumeWorkerTest, IdleCloseWritesNothingAndEndsTheWorker)
{
    open(9);
    EXPECT_TRUE(ControllerProbe::workerRunning(*controller));
    controller->closeDevice();
    EXPECT_FALSE(ControllerProbe::workerRunning(*controller));
    EXPECT_TRUE(volumeWrites(bench).empty());
}

TEST_F(VolumeWorkerTest, CachedBlockAnswersReadsWithoutATransfer)
{
    open(10);
    // Counted after open, so the transfers that load the block are left out.
    const std::size_t transfers = bench.m_bench->callLog().records().size();
    std::uint8_t value = 0;
    EXPECT_EQ(ControllerProbe::readVolumeBlockByte(*controller, kHeadphone, value), 0);
    EXPECT_EQ(value, 14);
    ASSERT_EQ(ControllerProbe::setVolumeBlockByte(*controller, kHeadphone, 51), 0);
    EXPECT_EQ(ControllerProbe::readVolumeBlockByte(*controller, kHeadphone, value), 0);
    EXPECT_EQ(value, 51);
    controller->closeDevice();
    // The one extra transfer is the worker's write of 51; both reads and the set itself add none.
    // Closing first makes sure that write is already in the log.
    EXPECT_EQ(bench.m_bench->callLog().records().size(), transfers + 1);
}

TEST_F(VolumeWorkerTest, ByteOutsideTheBlockIsRefused)
{
    open(10);
    LogCapture log;
    std::uint8_t value = 7;
    // Index 8 is the first one past the eight-byte block, hence "Needed: 9" in the warning. Read
    // and set each log one warning, and the refused set must leave nothing for the worker to
    // write.
    EXPECT_EQ(ControllerProbe::readVolumeBlockByte(*controller, 8, value), -13);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(ControllerProbe::setVolumeBlockByte(*controller, 8, 1), -13);
    const auto warnings = log.records("WARNING");
    ASSERT_EQ(warnings.size(), 2U);
    EXPECT_EQ(warnings[0].message, "Extension block is too short. [Selector: 13, Size: 8, Needed: 9]");
    controller->closeDevice();
    EXPECT_TRUE(volumeWrites(bench).empty());
}

TEST_F(VolumeWorkerTest, ModelWithoutVolumeBlockAnswersNotSupported)
{
    // Opening still succeeds on this model; the absence shows only as -2 from each access.
    open(7);
    std::uint8_t value = 0;
    EXPECT_EQ(ControllerProbe::readVolumeBlockByte(*controller, kHeadphone, value), -2);
    EXPECT_EQ(ControllerProbe::setVolumeBlockByte(*controller, kHeadphone, 1), -2);
}

TEST_F(VolumeWorkerTest, OpenFailsWhenTheVolumeBlockCannotBeRead)
{
    struct Case {
        const char* callKind;
        const char* text;
    };
    // Opening asks for the block's length and then its data; each case makes one of these calls
    // fail, and a failed open must leave neither a worker nor an extension unit behind.
    const Case cases[] = {{"xu.length", "Failed to get extension size"}, {"xu.get", "Failed to get volume data"}};
    device = bench.plugModel(10, "VOL2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callKind);
        LogCapture log;
        bench.m_bench->faults().failNext("VOL2", c.callKind, 1, {});
        KYTDeviceControllerImpl failing(ControllerBench::recordOf(*device));
        EXPECT_EQ(failing.openDevice(), -13);
        EXPECT_FALSE(ControllerProbe::workerRunning(failing));
        EXPECT_FALSE(ControllerProbe::hasExtensionUnit(failing));
        const auto warnings = log.records("WARNING");
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [&](const LogCapture::Record& record) { return record.message == c.text; }));
    }
}

// The worker on a device that takes 10 ms per command, stepped on a manual clock.
class SteppedVolumeWorkerTest : public ::testing::Test {
protected:
    SteppedVolumeWorkerTest() { KYTSDK::buildDeviceModelTable(); }

    // Declared first because the clock and the bench below are taken from it.
    InstalledBench installed{Sim::VirtualClock::Mode::Manual};
    const std::shared_ptr<Sim::VirtualClock> clock = installed.clockPointer();
    const std::shared_ptr<Sim::Bench> bench = installed.benchPointer();
};

TEST_F(SteppedVolumeWorkerTest, EveryChangeIsWrittenAsItComes)
{
    Sim::DeviceDescription spec;
    spec.model = *Sim::ModelCatalog::findByName("VX27");
    spec.serial = "VOL3";
    ASSERT_TRUE(bench->plug(spec).ok());
    const auto device = bench->device("VOL3");
    KYTDeviceControllerImpl controller(BenchServices::recordOf(*device));
    ASSERT_EQ(controller.openDevice(), 0);
    // Set only after openDevice: on a manual clock a delayed command waits for an advance, which
    // this same thread could not make while it is still opening.
    device->setLatency(10ms);

    for (const std::uint8_t volume : {20, 21}) {
        ASSERT_EQ(ControllerProbe::setVolumeBlockByte(controller, kHeadphone, volume), 0);
        // Without this wait the clock could move before the worker sleeps, or 21 could replace 20
        // before it was sent. Once the worker is asleep in its transfer, 10 ms lets that transfer
        // finish.
        clock->waitForSleepers(1);  // the worker is sending the block
        clock->advance(10ms);
    }
    controller.closeDevice();

    std::vector<std::uint8_t> blocks;
    for (const Sim::CallRecord& call : bench->callLog().records()) {
        if (call.callKind == "xu.set") {
            ASSERT_EQ(call.request.size(), kSetupSize + 8);
            // The volume is at 8 + 5 = 13 in the recorded request.
            blocks.push_back(call.request[kSetupSize + kHeadphone]);
        }
    }
    EXPECT_EQ(blocks, (std::vector<std::uint8_t>{20, 21}));
}

}  // namespace
