#pragma once

#include "controller/KYTDeviceControllerImpl.h"
#include "core/DeviceModelTable.h"
#include "sim/ModelCatalog.h"

#include "BenchServices.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A webcam of one SDK model on the bench with an open controller, and the extension-unit traffic
// the controller's operations cause.
class CameraBench {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Record = LogCapture::Record;

    CameraBench() { KYTSDK::buildDeviceModelTable(); }

    // Plugs the model (a new serial each time) and opens a controller on it; the call log starts
    // empty afterwards.
    KYTSDK::KYTDeviceControllerImpl& open(int modelId)
    {
        Sim::DeviceDescription spec;
        const Sim::ModelInfo* model = Sim::ModelCatalog::findById(modelId);
        EXPECT_NE(model, nullptr) << modelId;
        if (model)
            spec.model = *model;
        spec.serial = "CAM" + std::to_string(++m_plugged);
        EXPECT_TRUE(m_bench.m_bench->plug(spec).ok());
        m_device = m_bench.m_bench->device(spec.serial);
        m_controller = std::make_unique<KYTSDK::KYTDeviceControllerImpl>(BenchServices::recordOf(*m_device));
        EXPECT_EQ(m_controller->openDevice(), 0);
        m_bench.m_bench->callLog().clear();
        return *m_controller;
    }

    // Replaces a block's bytes and the length the device reports for it.
    void setBlock(int selector, const Bytes& data)
    {
        editBlock(selector, [&](nlohmann::json& block) {
            block["data"] = data;
            block["length"] = data.size();
        });
    }

    // The bytes the camera-parameter selector holds after a request for command/item.
    void setAnswer(const std::string& group, const Bytes& data)
    {
        editBlock(26, [&](nlohmann::json& block) { block["answers"][group] = data; });
    }

    Bytes blockData(int selector) const
    {
        const nlohmann::json state = m_device->state();
        for (const nlohmann::json& block : state["extensionUnit"]["blocks"]) {
            if (block["selector"] == selector)
                return block["data"].get<Bytes>();
        }
        ADD_FAILURE() << "no block " << selector;
        return {};
    }

    // The data of every write to the selector, in order.
    std::vector<Bytes> writes(int selector) const
    {
        std::vector<Bytes> found;
        for (const Sim::CallRecord& call : m_bench.calls("xu.set")) {
            if (call.request.size() >= 8 && call.request[3] == selector)
                found.emplace_back(call.request.begin() + 8, call.request.end());
        }
        return found;
    }

    // The call kinds that reached the selector, in order.
    std::vector<std::string> traffic(int selector) const
    {
        std::vector<std::string> kinds;
        for (const Sim::CallRecord& call : m_bench.m_bench->callLog().records()) {
            if (call.request.size() >= 8 && call.request[3] == selector)
                kinds.push_back(call.callKind);
        }
        return kinds;
    }

    std::size_t callCount() const { return m_bench.m_bench->callLog().records().size(); }
    std::vector<Sim::CallRecord> calls(const std::string& callKind) const { return m_bench.calls(callKind); }

    Sim::FaultPlan& faults() { return m_bench.m_bench->faults(); }
    const std::string& serial() const { return m_device->serial(); }

    // The controller's own log lines.
    std::vector<Record> lines() const
    {
        std::vector<Record> found;
        for (const Record& record : m_log.records()) {
            if (record.tag == "KYTDeviceControllerImpl")
                found.push_back(record);
        }
        return found;
    }

    static Record warning(const std::string& function, const std::string& message)
    {
        return {"WARNING", "KYTDeviceControllerImpl", function, message};
    }

    static Record debug(const std::string& function, const std::string& message)
    {
        return {"DEBUG", "KYTDeviceControllerImpl", function, message};
    }

    KYTSDK::KYTDeviceControllerImpl& controller() { return *m_controller; }

private:
    template <typename Change>
    void editBlock(int selector, const Change& change)
    {
        m_device->updateState([&](nlohmann::json& state) {
            for (nlohmann::json& block : state["extensionUnit"]["blocks"]) {
                if (block["selector"] == selector)
                    change(block);
            }
        });
    }

    LogCapture m_log;
    BenchServices m_bench;
    std::shared_ptr<Sim::BenchDevice> m_device;
    std::unique_ptr<KYTSDK::KYTDeviceControllerImpl> m_controller;
    int m_plugged = 0;
};
