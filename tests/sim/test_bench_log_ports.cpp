#include "BenchTestSupport.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchLogPorts.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct LogPortsTest : ::testing::Test {
    Sim::VirtualClock clock{Sim::VirtualClock::Mode::AutoAdvance};
    Sim::Bench bench{clock};

    void SetUp() override
    {
        ASSERT_TRUE(bench.plug(SimTest::deviceOf("VX48G2", "LP48A")).ok());
        ASSERT_TRUE(bench.plug(SimTest::deviceOf("VX92", "LP92A")).ok());
    }

    void set(const std::string& serial, const json& patch)
    {
        bench.device(serial)->updateState([&](json& state) { state.merge_patch(patch); });
    }

    std::vector<std::uint16_t> listedIds()
    {
        std::vector<std::uint16_t> ids;
        for (const auto& port : bench.logPorts().ports())
            ids.push_back(port.productId);
        return ids;
    }
};

json outputBlock(int debugConnect)
{
    std::vector<int> data(32, 0);
    data[24] = debugConnect;
    return {{"blocks", {{{"unit", 4}, {"selector", 11}, {"data", data}}}}};
}

// What the program reads from a port's path once the bench has written into it.
std::string readFrom(const std::string& path, std::size_t size)
{
    const int terminal = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(terminal, 0) << path;
    std::string read;
    while (read.size() < size) {
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 5000) <= 0)
            break;
        char buffer[256];
        const ssize_t count = ::read(terminal, buffer, sizeof buffer);
        if (count <= 0)
            break;
        read.append(buffer, std::size_t(count));
    }
    close(terminal);
    return read;
}

TEST_F(LogPortsTest, ARealtekBoxListsItsPortWhileItsOutputIsOn)
{
    EXPECT_TRUE(bench.logPorts().ports().empty());
    EXPECT_FALSE(bench.logPorts().write("LP48A", 0xb10c, {'x'}).ok());
    set("LP48A", {{"cdc", 1}});
    const auto ports = bench.logPorts().ports();
    ASSERT_EQ(ports.size(), 1U);
    EXPECT_EQ(ports[0].name, "ttyACM0");
    EXPECT_EQ(ports[0].productId, 0xb10c);
    EXPECT_EQ(ports[0].serialNumber, "LP48A");
    // The terminal through this process's own root, so the port's lock is named after no path
    // another process shares.
    EXPECT_EQ(ports[0].path.rfind("/proc/" + std::to_string(getpid()) + "/root/dev/pts/", 0), 0U) << ports[0].path;
    set("LP48A", {{"cdc", 0}});
    EXPECT_TRUE(bench.logPorts().ports().empty());
    set("LP48A", {{"cdc", 1}});
    EXPECT_EQ(bench.logPorts().ports()[0].path, ports[0].path);
}

// The bytes cross the pseudo-terminal as they are: line ends, tabs and split characters.
TEST_F(LogPortsTest, BytesPassUnchanged)
{
    set("LP48A", {{"cdc", 1}});
    const std::string path = bench.logPorts().ports()[0].path;
    const Sim::Bytes sent{'a', '\n', '\r', '\t', 0xE4, 0xB8, 0xAD, '\n'};
    ASSERT_TRUE(bench.logPorts().write("LP48A", 0xb10c, sent).ok());
    EXPECT_EQ(readFrom(path, sent.size()), std::string(sent.begin(), sent.end()));
}

// A VX92 lists each output's port by its own debug connection, and the microcontroller's by
// the unit's debug state.
TEST_F(LogPortsTest, AVX92ListsAPortPerOutputAndItsMicrocontroller)
{
    set("LP92A", {{"outputs", {{"b11a", outputBlock(1)}, {"b11b", outputBlock(0)}, {"b11c", outputBlock(1)},
                               {"b11d", outputBlock(0)}}}});
    EXPECT_EQ(listedIds(), (std::vector<std::uint16_t>{0xb11a, 0xb11c}));
    set("LP92A", {{"debugState", true}});
    EXPECT_EQ(listedIds(), (std::vector<std::uint16_t>{0xb11a, 0xb11c, Sim::BenchLogPorts::kMicrocontrollerProductId}));
    EXPECT_TRUE(bench.logPorts().write("LP92A", 0xb11c, {'c'}).ok());
    EXPECT_FALSE(bench.logPorts().write("LP92A", 0xb11b, {'b'}).ok());
}

// A UVC capture box lists its port while the debug state bit (bit 0 of byte 23 of its settings
// block) is set; the level in the byte's high half lists nothing.
TEST_F(LogPortsTest, AUvcCaptureBoxListsItsPortWhileItsDebugStateIsOn)
{
    const struct {
        const char* model;
        const char* serial;
        std::uint16_t productId;
    } boxes[] = {{"VX29", "LP29A", 0xb108}, {"VX83", "LP83A", 0xb101}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.model);
        ASSERT_TRUE(bench.plug(SimTest::deviceOf(box.model, box.serial)).ok());
        auto setDebugByte = [&](int value) {
            bench.device(box.serial)->updateState([&](json& state) {
                for (auto& block : state.at("extensionUnit").at("blocks")) {
                    if (block.at("selector") == 11)
                        block.at("data").at(23) = value;
                }
            });
        };
        setDebugByte(0x20);
        EXPECT_TRUE(listedIds().empty());
        setDebugByte(0x21);
        ASSERT_EQ(listedIds(), std::vector<std::uint16_t>{box.productId});
        EXPECT_EQ(bench.logPorts().ports()[0].serialNumber, box.serial);
        EXPECT_TRUE(bench.logPorts().write(box.serial, box.productId, {'v'}).ok());
        setDebugByte(0x10);
        EXPECT_TRUE(listedIds().empty());
        EXPECT_FALSE(bench.logPorts().write(box.serial, box.productId, {'v'}).ok());
    }
}

// A hung-up port is what a USB serial port is after its device reset: the side the program
// holds polls POLLHUP and reads end of file for good, the port is not listed and takes no
// bytes. Restored, it has a new path under its name and carries bytes again.
TEST_F(LogPortsTest, AHungUpPortReadsEndOfFileUntilItIsRestoredUnderItsName)
{
    set("LP48A", {{"cdc", 1}});
    const auto before = bench.logPorts().ports();
    ASSERT_EQ(before.size(), 1U);
    const int held = open(before[0].path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(held, 0);
    EXPECT_FALSE(bench.logPorts().restore("LP48A", 0xb10c).ok());

    ASSERT_TRUE(bench.logPorts().hangUp("LP48A", 0xb10c).ok());
    for (int look = 0; look < 2; ++look) {
        pollfd ready{held, POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 5000), 1);
        EXPECT_TRUE(ready.revents & POLLHUP);
        char byte = 0;
        EXPECT_EQ(::read(held, &byte, 1), 0);
    }
    EXPECT_TRUE(bench.logPorts().ports().empty());
    EXPECT_FALSE(bench.logPorts().write("LP48A", 0xb10c, {'x'}).ok());
    EXPECT_FALSE(bench.logPorts().hangUp("LP48A", 0xb10c).ok());
    EXPECT_FALSE(bench.logPorts().hangUp("LP92A", 0xb11a).ok());

    ASSERT_TRUE(bench.logPorts().restore("LP48A", 0xb10c).ok());
    const auto after = bench.logPorts().ports();
    ASSERT_EQ(after.size(), 1U);
    EXPECT_EQ(after[0].name, "ttyACM0");
    EXPECT_NE(after[0].path, before[0].path);
    ASSERT_TRUE(bench.logPorts().write("LP48A", 0xb10c, {'b', 'a', 'c', 'k'}).ok());
    EXPECT_EQ(readFrom(after[0].path, 4), "back");
    char byte = 0;
    EXPECT_EQ(::read(held, &byte, 1), 0);
    close(held);
}

}  // namespace
