/*
 * Puts one simulated PCIe card and a real VX18or16DDeviceController into each test, with the SDK
 * log captured beside them. A test calls open() with a model name and state overrides, drives the
 * controller, then compares the decoded property calls, the card's state and the logged warnings
 * with what it expects. Requests are compared as whole byte buffers, which the free helpers build
 * or cut apart. After each test the fixture also looks for requests that the card refused.
 */
#pragma once

#include "channels/pcie/VX18or16DDeviceController.h"
#include "core/DeviceModelTable.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "sim/Bench.h"
#include "sim/ModelCatalog.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/CardPropertyCall.h"

#include "../LogCapture.h"
#include "InstalledBench.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CardTest {

using Buffer = std::vector<std::uint8_t>;

// The driver's property sets, written out here on their own.
inline constexpr KYTSDK::Guid kSystemSet = {0x1BF3FF28, 0x38E7, 0x43A0, {0x84, 0x0F, 0xCE, 0x94, 0x49, 0x18, 0xE3, 0x18}};
inline constexpr KYTSDK::Guid kSignalSet = {0xA1DFC885, 0x1DFB, 0x4A70, {0x8F, 0x99, 0xA5, 0xCB, 0xAF, 0x52, 0xAC, 0xC4}};
inline constexpr KYTSDK::Guid kLightingSet = {0x1F92A5BF, 0xFFBC, 0x4093, {0x9C, 0x57, 0xBF, 0xC0, 0x23, 0x72, 0x89, 0xDF}};
inline constexpr KYTSDK::Guid kInfoFrameSet = {0x8A80D56F, 0xFAC5, 0x4692, {0xA4, 0x16, 0xCF, 0x20, 0xD4, 0xA1, 0x8F, 0x47}};
inline constexpr KYTSDK::Guid kEdidSet = {0xE1516243, 0x554D, 0x4E04, {0x9A, 0x2E, 0xE5, 0x39, 0x6C, 0xEF, 0xD7, 0x25}};
inline constexpr KYTSDK::Guid kSplitterSet = {0x3BEF700E, 0xCE26, 0x4C62, {0x9B, 0xC8, 0x03, 0x5B, 0x07, 0xF2, 0xCB, 0xCD}};

// Where discovery finds the bench's VX18 with serial VX1800C3.
inline constexpr const char* kVX18Path =
    "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b128e4b2&rev_00#0000:10:00.0#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global";

// A prefixed request of `total` bytes: 24 zero bytes, then the payload starting with `head`.
inline Buffer prefixed(std::size_t total, const Buffer& head)
{
    // The head must fit into total - 24 bytes. prefixed(160, {3, 1}) has 136 payload bytes: 3, 1
    // and 134 zeros.
    Buffer buffer(total, 0);
    std::copy(head.begin(), head.end(), buffer.begin() + 24);
    return buffer;
}

// Reverses the prefix step of prefixed(); the buffer must hold at least 24 bytes.
inline Buffer payloadOf(const Buffer& buffer)
{
    return Buffer(buffer.begin() + 24, buffer.end());
}

inline std::string hex(const Buffer& bytes)
{
    std::string text;
    // Two hex digits and the terminating null.
    char digits[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

// One PCIe card on a bench of its own, and a controller for it built from the model table.
class CardFixture : public ::testing::Test {
protected:
    // Both models are plugged under this one serial, so a test that changes cards has to unplug
    // the first one before it opens the next.
    static constexpr const char* kSerial = "VX1800C3";

    // The card checks every request against its driver's layouts; none may have been refused.
    void TearDown() override
    {
        // A test may end with its card unplugged; then there is no state to look at.
        if (const auto card = m_bench->device(kSerial)) {
            EXPECT_FALSE(card->state().contains("rejections")) << card->state()["rejections"].dump();
        }
    }

    // Plugs the card with the state overrides and builds its controller.
    void plug(const std::string& modelName, const nlohmann::json& state = nlohmann::json::object())
    {
        Sim::DeviceDescription spec;
        // The name must be in the catalogue, as the result is dereferenced unchecked.
        spec.model = *Sim::ModelCatalog::findByName(modelName);
        spec.serial = kSerial;
        spec.state = state;
        ASSERT_TRUE(m_bench->plug(spec).ok());
        // The model table has to be filled before the lookup below can find a row.
        KYTSDK::buildDeviceModelTable();
        // Vendor and device id are the same for both models; only the subsystem id tells them
        // apart. Any name other than "VX18" gets the second one.
        const std::uint32_t subsystem = modelName == "VX18" ? 0xB128E4B2 : 0xB11FE4B2;
        ASSERT_EQ(KYTSDK::findDeviceModelByPCI(4, 0xE4B2, 0xB11E, subsystem, m_model), 0);
        // A repeated plug() destroys the previous controller here, so references to it must not be
        // kept.
        m_controller = std::make_unique<KYTSDK::VX18or16DDeviceController>(m_model);
    }

    // Plugs, opens, and forgets the calls of the open.
    void open(const std::string& modelName, const nlohmann::json& state = nlohmann::json::object())
    {
        plug(modelName, state);
        ASSERT_EQ(m_controller->openDevice(device(pathOf(modelName).c_str())), 0);
        // Call counts in a test start after the open. The captured log is not cleared, so
        // warnings() would still show a warning from opening.
        m_bench->callLog().clear();
    }

    static std::string pathOf(const std::string& modelName)
    {
        // The two paths differ only in the subsystem field, b128 against b11f.
        return modelName == "VX18" ? kPath
                                   : "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b11fe4b2&rev_00#0000:10:00.0#"
                                     "{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global";
    }

    static KYTSDK::Device::KytVideoSourceDevice device(const char* path = kPath)
    {
        // Only the path is filled in; opening the controller in these tests needs no other field
        // set here.
        KYTSDK::Device::KytVideoSourceDevice record;
        record.path.setString(path);
        return record;
    }

    // Returns a copy, so changing it does not change the card. The card must be plugged.
    nlohmann::json state() const { return m_bench->device(kSerial)->state(); }

    // The decoded calls of one kind ("ks.property.get", ...), in order.
    std::vector<Sim::CardPropertyCall> calls(const std::string& kind) const
    {
        std::vector<Sim::CardPropertyCall> found;
        for (const Sim::CallRecord& record : m_bench->callLog().records()) {
            if (record.callKind == kind)
                found.push_back(*Sim::CardPropertyCall::decode(record.request));
        }
        return found;
    }

    std::vector<Sim::CardPropertyCall> sets() const { return calls("ks.property.set"); }
    std::vector<Sim::CardPropertyCall> gets() const { return calls("ks.property.get"); }

    void failCall(const std::string& kind, int callNumber)
    {
        // Numbers start at 1 and count from the moment the fault is armed: a test that has already
        // sent one set can arm call 1 and see its next set fail.
        m_bench->faults().failCall(kSerial, kind, callNumber, Sim::Fault{});
    }

    std::vector<LogCapture::Record> warnings() const { return m_log.records("WARNING"); }

    static LogCapture::Record warning(const char* function, const std::string& message)
    {
        // The tag is the controller's class name; function is the method that logged, which can be
        // an inner one rather than the method the test called.
        return {"WARNING", "VX18or16DDeviceController", function, message};
    }

    static constexpr const char* kPath = kVX18Path;

    // Members are destroyed in reverse order. Declared first, the log capture outlives the
    // controller and the bench and still records what they log while going away.
    LogCapture m_log;
    InstalledBench m_installed;
    // Clock and bench are taken from m_installed and must stay declared after it.
    const std::shared_ptr<Sim::VirtualClock> m_clock = m_installed.clockPointer();
    const std::shared_ptr<Sim::Bench> m_bench = m_installed.benchPointer();
    KYTSDK::DeviceModelRecord m_model;
    std::unique_ptr<KYTSDK::VX18or16DDeviceController> m_controller;
};

}  // namespace CardTest
