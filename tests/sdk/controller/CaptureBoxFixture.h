#pragma once

#include "BenchServices.h"
#include "LogCapture.h"
#include "channels/realtek/RTKChipSession.h"
#include "controller/KYTDeviceControllerImpl.h"
#include "core/DeviceModelTable.h"
#include "core/ResultCode.h"
#include "sim/ModelCatalog.h"
#include "sim/ModelDefaults.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A capture box on the bench with an open controller, and what crossed its extension unit.
class CaptureBoxFixture : public ::testing::Test {
protected:
    static constexpr std::size_t kSetupSize = 8;
    static constexpr const char* kSerial = "BOX1";

    void SetUp() override
    {
        KYTSDK::buildDeviceModelTable();
        std::string folder = (std::filesystem::temp_directory_path() / "capture-box-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_lockFolder = folder;
        KYTSDK::RTKChipSession::current()->setLockFolder(m_lockFolder);
    }

    void TearDown() override
    {
        m_controller.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_lockFolder, ignored);
    }

    // Plugs the SDK model with the state's changes to its defaults and opens a controller on it.
    KYTSDK::KYTDeviceControllerImpl& open(int modelId, nlohmann::json state = nlohmann::json::object())
    {
        return open(modelId, KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE, std::move(state));
    }

    // The same box seen through its serial port: the controller opens with no channel at all.
    KYTSDK::KYTDeviceControllerImpl& openWithoutChannel(int modelId)
    {
        return open(modelId, KYTSDK::Device::KYT_DEVICE_TYPE_SERIAL_PORT, nlohmann::json::object());
    }

    KYTSDK::KYTDeviceControllerImpl& open(int modelId, KYTSDK::Device::KytDeviceType type, nlohmann::json state)
    {
        const Sim::ModelInfo* model = Sim::ModelCatalog::findById(modelId);
        EXPECT_NE(model, nullptr) << modelId;
        Sim::DeviceDescription spec;
        if (model)
            spec.model = *model;
        spec.serial = kSerial;
        spec.state = std::move(state);
        EXPECT_TRUE(m_services.m_bench->plug(spec).ok());
        m_device = m_services.m_bench->device(kSerial);
        KYTSDK::Device::KytVideoSourceDevice record = BenchServices::recordOf(*m_device);
        record.type = type;
        m_controller = std::make_unique<KYTSDK::KYTDeviceControllerImpl>(record);
        EXPECT_EQ(m_controller->openDevice(), KYTSDK::ResultCode::kSuccess) << modelId;
        forgetTraffic();
        return *m_controller;
    }

    // From here on, calls() and logged() show only what follows.
    void forgetTraffic()
    {
        m_services.m_bench->callLog().clear();
        m_logMark = m_log.records().size();
    }

    // The log records of one level since forgetTraffic, or of every level when level is null.
    std::vector<LogCapture::Record> logged(const char* level = nullptr) const
    {
        const std::vector<LogCapture::Record> all = m_log.records();
        std::vector<LogCapture::Record> found;
        for (std::size_t index = m_logMark; index < all.size(); ++index) {
            if (level == nullptr || all[index].level == level)
                found.push_back(all[index]);
        }
        return found;
    }

    // State that gives a box of the model this block in place of its default for the selector.
    static nlohmann::json withBlock(int modelId, std::uint32_t selector, const std::vector<std::uint8_t>& data)
    {
        const Sim::ModelInfo* model = Sim::ModelCatalog::findById(modelId);
        nlohmann::json blocks = nlohmann::json::array();
        if (model != nullptr) {
            const nlohmann::json defaults = Sim::ModelDefaults::builtIn().stateFor(*model, nlohmann::json::object());
            for (const nlohmann::json& block : defaults["extensionUnit"]["blocks"]) {
                if (block["selector"] != selector)
                    blocks.push_back(block);
            }
        }
        blocks.push_back(Sim::UvcExtensionUnitProtocol::blockOnDefaultUnit(static_cast<std::uint8_t>(selector), data));
        return {{"extensionUnit", {{"blocks", blocks}}}};
    }

    // The block as the device holds it now.
    std::vector<std::uint8_t> deviceBlock(std::uint32_t selector) const
    {
        const nlohmann::json state = m_device->state();
        for (const nlohmann::json& block : state["extensionUnit"]["blocks"]) {
            if (block["selector"] == selector)
                return block["data"].get<std::vector<std::uint8_t>>();
        }
        ADD_FAILURE() << "no block for selector " << selector;
        return {};
    }

    // Every block written to the selector, without its setup packet, in order.
    std::vector<std::vector<std::uint8_t>> writes(std::uint32_t selector) const
    {
        std::vector<std::vector<std::uint8_t>> found;
        for (const Sim::CallRecord& record : m_services.calls(Sim::UvcExtensionUnitProtocol::kSet)) {
            if (record.request.size() >= kSetupSize && record.request[3] == selector)
                found.emplace_back(record.request.begin() + kSetupSize, record.request.end());
        }
        return found;
    }

    // Changes bytes of the block the device holds.
    void setDeviceBytes(std::uint32_t selector, std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes)
    {
        m_device->updateState([&](nlohmann::json& state) {
            for (nlohmann::json& block : state["extensionUnit"]["blocks"]) {
                if (block["selector"] == selector)
                    block["data"] = edited(block["data"].get<std::vector<std::uint8_t>>(), changes);
            }
        });
    }

    std::size_t writeCount() const { return m_services.calls(Sim::UvcExtensionUnitProtocol::kSet).size(); }

    // The block with the given bytes changed.
    static std::vector<std::uint8_t> edited(std::vector<std::uint8_t> block,
                                            std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes)
    {
        for (const auto& [index, value] : changes)
            block.at(index) = value;
        return block;
    }

    LogCapture m_log;
    BenchServices m_services;
    std::filesystem::path m_lockFolder;
    std::size_t m_logMark = 0;
    std::shared_ptr<Sim::BenchDevice> m_device;
    std::unique_ptr<KYTSDK::KYTDeviceControllerImpl> m_controller;
};
