#include "ControllerBench.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using KYTSDK::ControllerProbe;
using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytResult;
using KYTSDK::KytString;

constexpr int kOpenCycles = 150;
constexpr std::size_t kHeadphone = 5;

// The program calls one controller from its GUI thread and from workers: getters, volume
// changes and version reads race an open/close loop. Every answer is either the device's or
// "not opened"; built with ORDWELL_TSAN the run must also report no data race.
TEST(ControllerStressTest, GettersRaceOpenAndClose)
{
    ControllerBench bench;
    const auto device = bench.plugModel(10, "STRESS");
    KYTDeviceControllerImpl controller(ControllerBench::recordOf(*device));
    std::atomic<bool> done{false};
    std::atomic<int> unexpected{0};
    const auto expectOpenOrClosed = [&](KytResult result) {
        if (result != 0 && result != -12)
            ++unexpected;
    };

    std::vector<std::thread> callers;
    callers.emplace_back([&] {
        KYTSDK::Device::Controller::KytDeviceStateInfo state;
        while (!done)
            expectOpenOrClosed(controller.getDeviceState(state));
    });
    callers.emplace_back([&] {
        KytString version;
        while (!done) {
            expectOpenOrClosed(controller.getMainVersion(version));
            expectOpenOrClosed(controller.getAPVersion(version));
        }
    });
    callers.emplace_back([&] {
        std::uint8_t volume = 0;
        while (!done) {
            const KytResult changed = ControllerProbe::setVolumeBlockByte(controller, kHeadphone, ++volume);
            if (changed != 0 && changed != -2)
                ++unexpected;
        }
    });
    callers.emplace_back([&] {
        KytString version;
        bool previewing = false;
        while (!done) {
            expectOpenOrClosed(controller.getThirdVersion(version));
            if (controller.getPreviewState(previewing) == 0)
                ++unexpected;  // the VX27 has no preview state
        }
    });

    int failedOpens = 0;
    for (int cycle = 0; cycle < kOpenCycles; ++cycle) {
        failedOpens += controller.openDevice() != 0;
        controller.closeDevice();
    }
    done = true;
    for (std::thread& caller : callers)
        caller.join();

    EXPECT_EQ(failedOpens, 0);
    EXPECT_EQ(unexpected, 0);
    KytString version;
    ASSERT_EQ(controller.openDevice(), 0);
    EXPECT_EQ(controller.getMainVersion(version), 0);
    EXPECT_STREQ(version.getString(), "1.2.0.5");
}

}  // namespace
