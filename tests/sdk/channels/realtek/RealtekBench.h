#pragma once

#include "channels/realtek/RTKDeviceController.h"
#include "sim/Bench.h"
#include "sim/VirtualClock.h"

#include "InstalledBench.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace KYTSDK::Device {
class KytVideoSourceDevice;
}

// A bench of Realtek boxes on a virtual clock, installed as the process bench, with the chip
// lock in a private folder.
class RealtekBench : public ::testing::Test {
protected:
    using Controller = KYTSDK::RTKDeviceController;

    void SetUp() override;
    void TearDown() override;

    // Plugs a box of the model and answers the record discovery would give it.
    KYTSDK::Device::KytVideoSourceDevice plug(const std::string& modelName, const std::string& serial,
                                              const nlohmann::json& state = nlohmann::json::object());
    // The record discovery gives the box plugged under the serial now.
    KYTSDK::Device::KytVideoSourceDevice recordOf(const std::string& serial) const;
    std::unique_ptr<Controller> controllerFor(const KYTSDK::Device::KytVideoSourceDevice& device);
    // Plugs and opens; the call log starts empty afterwards.
    std::unique_ptr<Controller> openBox(const std::string& modelName, const std::string& serial,
                                        const nlohmann::json& state = nlohmann::json::object());

    // Chip and HID calls, in order (the lock probe and bench bookkeeping left out).
    std::vector<Sim::CallRecord> calls() const;
    std::vector<std::string> callKinds() const;
    nlohmann::json state(const std::string& serial) const;
    void setState(const std::string& serial, const std::string& key, const nlohmann::json& value);
    // Milliseconds since the bench started, on the virtual clock.
    static std::int64_t millisecondsOf(const Sim::CallRecord& record, KYTSDK::Platform::Clock::TimePoint start);
    // True when no thread or process holds the chip lock.
    bool lockIsFree() const;

    InstalledBench m_installed;
    Sim::VirtualClock& m_clock = m_installed.clock();
    const std::shared_ptr<Sim::Bench> m_bench = m_installed.benchPointer();
    std::filesystem::path m_lockFolder;
    KYTSDK::Platform::Clock::TimePoint m_start;
};
