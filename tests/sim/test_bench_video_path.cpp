/*
 * Checks the device paths by which video devices on a bench are found. BenchVideoPath::of()
 * derives the paths from a device, while productIdOf() and find() lead back from a path to an
 * output or a plugged device, so most tests feed them what of() returned. The last test makes that
 * round trip for a whole demo bench and needs ORDWELL_TEST_DATA to be set in the environment.
 */
#include "sim/Bench.h"
#include "sim/BenchFile.h"
#include "sim/BenchVideoPath.h"
#include "sim/VirtualClock.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Sim::BenchVideoPath;

namespace {

constexpr const char* kVideoGuid = "{6994ad05-93ef-11d0-a3cc-00a0c9223196}";

class BenchVideoPathTest : public ::testing::Test {
protected:
    // Uses EXPECT_TRUE because the fatal ASSERT macros only work in functions that return void.
    std::shared_ptr<Sim::BenchDevice> plug(const std::string& model, const std::string& serial)
    {
        EXPECT_TRUE(m_bench.plug(SimTest::deviceOf(model, serial)).ok());
        return m_bench.device(serial);
    }

    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
};

}  // namespace

TEST_F(BenchVideoPathTest, PathsHaveTheShapeDiscoveryBuilds)
{
    struct Case {
        const char* model;
        const char* serial;
        std::vector<std::string> paths;
    };
    const std::string tail = std::string("#") + kVideoGuid + "\\global";
    // Serials appear in lower case. A VX92 has a path for each of its outputs, b11a to b11d in
    // that order, and HZ40 has none.
    const Case cases[] = {
        {"KM89", "KM8900G7", {"\\\\?\\usb#vid_d7e3&pid_b119&mi_00#km8900g7" + tail}},
        // The instance field cannot carry "-": the device-id parser splits at it.
        {"VX27", "Ab-1", {"\\\\?\\usb#vid_d7e3&pid_b121&mi_00#ab_1" + tail}},
        {"VX92",
         "V1",
         {"\\\\?\\usb#vid_d7e3&pid_b11a&mi_00#v1" + tail, "\\\\?\\usb#vid_d7e3&pid_b11b&mi_00#v1" + tail,
          "\\\\?\\usb#vid_d7e3&pid_b11c&mi_00#v1" + tail, "\\\\?\\usb#vid_d7e3&pid_b11d&mi_00#v1" + tail}},
        // A card is named by its PCI address, the bus of the first card plugged on a bench.
        {"VX16D", "C1", {"\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_00#0000:10:00.0" + tail}},
        {"HZ40", "M1", {}},
    };
    // The cases share one bench and their devices stay plugged, so the card's expected address
    // relies on no other card coming earlier in the list.
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.model);
        EXPECT_EQ(BenchVideoPath::of(*plug(testCase.model, testCase.serial)), testCase.paths);
    }
}

// Each of a VX92's outputs is told by its path; a card or another device's path names none.
TEST_F(BenchVideoPathTest, NamesTheOutputAPathBelongsTo)
{
    const auto vx92 = plug("VX92", "V1");
    const auto card = plug("VX16D", "C1");
    const std::vector<std::string> paths = BenchVideoPath::of(*vx92);
    // Fatal, since the lines below index up to paths[3].
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(BenchVideoPath::productIdOf(*vx92, paths[0]), 0xb11a);
    EXPECT_EQ(BenchVideoPath::productIdOf(*vx92, paths[3]), 0xb11d);
    // Product id 0 means that the path names no output of the device, even when it is the card's
    // own path.
    EXPECT_EQ(BenchVideoPath::productIdOf(*card, BenchVideoPath::of(*card).front()), 0);
    EXPECT_EQ(BenchVideoPath::productIdOf(*card, paths[0]), 0);
}

TEST_F(BenchVideoPathTest, FindsPluggedDevicesOnlyWithTheirLetterCase)
{
    // Two devices of one model have paths that differ only in the serial, so a match on the model
    // alone could return the wrong one.
    const auto first = plug("KM89", "K1");
    const auto second = plug("KM89", "K2");
    const std::string path = BenchVideoPath::of(*second).front();
    std::string upper = path;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });

    EXPECT_EQ(BenchVideoPath::find(m_bench, path), second);
    EXPECT_EQ(BenchVideoPath::find(m_bench, upper), nullptr);
    // One character short of the full path must not match.
    EXPECT_EQ(BenchVideoPath::find(m_bench, path.substr(0, path.size() - 1)), nullptr);
    ASSERT_TRUE(m_bench.unplug("K2").ok());
    // The variable second still keeps the device object alive, but find() goes by what is plugged.
    EXPECT_EQ(BenchVideoPath::find(m_bench, path), nullptr);
}

TEST(BenchVideoPath, EveryVideoDeviceOfTheDemoBenchIsFoundByEachOfItsPaths)
{
    Sim::VirtualClock clock;
    Sim::Bench bench(clock);
    const Sim::BenchFile demo =
        Sim::BenchFile::read(std::string(std::getenv("ORDWELL_TEST_DATA")) + "/../sim/benches/demo.json");
    ASSERT_TRUE(demo.status().ok()) << demo.status().message();
    ASSERT_TRUE(bench.plugAll(demo.devices()).ok());

    int webcams = 0;
    for (const auto& device : bench.devices()) {
        SCOPED_TRACE(device->serial());
        webcams += device->model().family == Sim::Family::Webcam;
        for (const std::string& path : BenchVideoPath::of(*device))
            EXPECT_EQ(BenchVideoPath::find(bench, path), device);
        // Holds both ways: microphones have no path, and every other device has at least one.
        EXPECT_EQ(BenchVideoPath::of(*device).empty(), device->model().family == Sim::Family::Microphone);
    }
    // Keeps the loop from passing on a bench without a webcam.
    EXPECT_GE(webcams, 1);
}
