// Links what the program links: the shared SDK and the shared bench. The SDK and a second user
// of the process bench in the same process must meet one bench, one call log and one clock.
#include "kytsdk/KytCore.h"
#include "kytsdk/KytDeviceController.h"
#include "sim/BenchVideoPath.h"
#include "sim/ModelCatalog.h"

#include "InstalledBench.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using KYTSDK::Device::Controller::KytDeviceController;
using KYTSDK::Device::Controller::KYT_DEVICE_SETTING_BRIGHTNESS;

class OneProcessBenchTest : public ::testing::Test {
protected:
    OneProcessBenchTest()
    {
        Sim::DeviceDescription webcam;
        webcam.model = *Sim::ModelCatalog::findByName("KM89");
        webcam.serial = "KM89A1";
        EXPECT_TRUE(m_installed.bench().plug(webcam).ok());
        // The SDK chooses its backends when it starts: from the bench just installed.
        EXPECT_EQ(KYTSDK::KytCore::init(KYTSDK::Log::WARNING, KYTSDK::Log::REALTIME, nullptr), 0);
    }

    ~OneProcessBenchTest() override { KYTSDK::KytCore::uninit(); }

    // A brightness read through the SDK's public controller.
    static void readBrightnessThroughTheSdk(const std::string& path)
    {
        KytDeviceController controller(path.c_str());
        ASSERT_EQ(controller.open(), 0);
        int brightness = -1;
        EXPECT_EQ(controller.getValue(KYT_DEVICE_SETTING_BRIGHTNESS, brightness), 0);
        controller.close();
    }

    InstalledBench m_installed;
};

TEST_F(OneProcessBenchTest, TheSdkAndAnotherUserShareOneCallLogInOrderWithTheirThreads)
{
    const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
    ASSERT_EQ(bench.get(), &m_installed.bench());
    const auto webcam = bench->device("KM89A1");
    const std::string path = Sim::BenchVideoPath::of(*webcam).front();

    std::thread::id worker;
    std::thread([&] {
        worker = std::this_thread::get_id();
        readBrightnessThroughTheSdk(path);
    }).join();
    const std::size_t sdkCalls = bench->callLog().records().size();
    ASSERT_GT(sdkCalls, 0u);
    // The program's side reaches the same device through the same bench.
    const Sim::Bytes request = bench->callLog().records().back().request;
    const std::string callKind = bench->callLog().records().back().callKind;
    EXPECT_EQ(bench->call(*webcam, callKind, request).status, Sim::CallStatus::Ok);
    readBrightnessThroughTheSdk(path);

    const std::vector<Sim::CallRecord> records = bench->callLog().records();
    ASSERT_EQ(records.size(), 2 * sdkCalls + 1);
    for (std::size_t index = 0; index < records.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(records[index].serial, "KM89A1");
        EXPECT_EQ(records[index].thread, index < sdkCalls ? worker : std::this_thread::get_id());
    }
    EXPECT_EQ(records[sdkCalls].callKind, callKind);
    EXPECT_EQ(records[sdkCalls].request, request);
    EXPECT_NE(worker, std::this_thread::get_id());
}

}  // namespace
