#pragma once

#include "BenchServices.h"
#include "LogCapture.h"

#include "channels/realtek/RTKChipSession.h"
#include "controller/KYTDeviceControllerImpl.h"
#include "core/DeviceModelTable.h"
#include "sim/Bench.h"
#include "sim/ModelCatalog.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Controllers opened on bench devices of any model, with the SDK log captured. The clock is
// manual only for the fixtures that step the volume worker by hand.
class AudioLightingBench : public ::testing::Test {
protected:
    using Controller = KYTSDK::KYTDeviceControllerImpl;
    using Operation = std::function<KYTSDK::KytResult(Controller&)>;

    // One operation with the name it logs under.
    struct NamedOperation {
        const char* name;
        Operation call;
    };

    static constexpr int kUnit = 4;

    explicit AudioLightingBench(Sim::VirtualClock::Mode mode = Sim::VirtualClock::Mode::AutoAdvance)
        : m_installed(mode)
    {
    }

    void SetUp() override
    {
        KYTSDK::buildDeviceModelTable();
        std::string folder = (std::filesystem::temp_directory_path() / "controller-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_lockFolder = folder;
        KYTSDK::RTKChipSession::current()->setLockFolder(m_lockFolder);
    }

    void TearDown() override
    {
        m_controllers.clear();
        std::error_code ignored;
        std::filesystem::remove_all(m_lockFolder, ignored);
    }

    // Plugs a device of the SDK model and opens a controller for it; the call log and the log
    // records of the open are dropped.
    Controller& open(int modelId, const std::string& serial, const nlohmann::json& state = nlohmann::json::object())
    {
        Controller& controller = controllerFor(modelId, serial, state);
        EXPECT_EQ(controller.openDevice(), 0) << "model " << modelId;
        m_bench->callLog().clear();
        m_logStart = m_log.records().size();
        return controller;
    }

    // Plugs a device and makes its controller without opening it.
    Controller& controllerFor(int modelId, const std::string& serial,
                              const nlohmann::json& state = nlohmann::json::object())
    {
        Sim::DeviceDescription spec;
        const Sim::ModelInfo* model = Sim::ModelCatalog::findById(modelId);
        EXPECT_NE(model, nullptr) << modelId;
        if (model != nullptr)
            spec.model = *model;
        spec.serial = serial;
        spec.state = state;
        EXPECT_TRUE(m_bench->plug(spec).ok()) << serial;
        m_controllers.push_back(std::make_unique<Controller>(BenchServices::recordOf(*m_bench->device(serial))));
        return *m_controllers.back();
    }

    // A state whose extension unit has exactly these blocks on the model's unit.
    static nlohmann::json blocks(const std::vector<std::pair<int, Sim::Bytes>>& selectorsAndData)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [selector, data] : selectorsAndData)
            list.push_back({{"unit", kUnit}, {"selector", selector}, {"data", data}});
        return {{"extensionUnit", {{"blocks", list}}}};
    }

    Sim::Bytes blockOf(const std::string& serial, int selector) const
    {
        const nlohmann::json state = m_bench->device(serial)->state();
        for (const nlohmann::json& block : state["extensionUnit"]["blocks"]) {
            if (block["selector"] == selector)
                return block["data"].get<Sim::Bytes>();
        }
        return {};
    }

    // The blocks written to one selector, without their setup packets.
    std::vector<Sim::Bytes> writesTo(int selector) const
    {
        std::vector<Sim::Bytes> written;
        for (const Sim::CallRecord& record : m_bench->callLog().records()) {
            if (record.callKind == "xu.set" && record.request.size() >= 8 && record.request[3] == selector)
                written.emplace_back(record.request.begin() + 8, record.request.end());
        }
        return written;
    }

    std::vector<std::string> callKinds() const
    {
        std::vector<std::string> kinds;
        for (const Sim::CallRecord& record : m_bench->callLog().records())
            kinds.push_back(record.callKind);
        return kinds;
    }

    // The controller's own records since the last open, at one level.
    std::vector<LogCapture::Record> logged(const std::string& level) const
    {
        std::vector<LogCapture::Record> found;
        const std::vector<LogCapture::Record> all = m_log.records();
        for (std::size_t index = m_logStart; index < all.size(); ++index) {
            if (all[index].level == level && all[index].tag == "KYTDeviceControllerImpl")
                found.push_back(all[index]);
        }
        return found;
    }

    void forgetLog() { m_logStart = m_log.records().size(); }

    static LogCapture::Record record(const char* level, const std::string& function, const std::string& message)
    {
        return {level, "KYTDeviceControllerImpl", function, message};
    }

    void failNext(const std::string& serial, const std::string& callKind)
    {
        m_bench->faults().failNext(serial, callKind, 1, Sim::Fault{});
    }

    // Each operation answers `result` with exactly one record of `level` and `message` under its
    // own name.
    void expectEach(Controller& controller, const std::vector<NamedOperation>& operations, KYTSDK::KytResult result,
                    const char* level, const std::string& message)
    {
        for (const NamedOperation& operation : operations) {
            SCOPED_TRACE(operation.name);
            forgetLog();
            EXPECT_EQ(operation.call(controller), result);
            EXPECT_EQ(logged(level), (std::vector{record(level, operation.name, message)}));
        }
    }

    LogCapture m_log;
    InstalledBench m_installed;
    const std::shared_ptr<Sim::VirtualClock> m_clock = m_installed.clockPointer();
    const std::shared_ptr<Sim::Bench> m_bench = m_installed.benchPointer();
    std::filesystem::path m_lockFolder;
    std::vector<std::unique_ptr<Controller>> m_controllers;
    std::size_t m_logStart = 0;
};
