#pragma once

#include "BenchServices.h"
#include "channels/pcie/VX18or16DDeviceController.h"
#include "channels/realtek/RTKDeviceController.h"
#include "channels/vx64/VX64DeviceController.h"
#include "channels/vx64/VX64ProDeviceController.h"
#include "controller/KYTDeviceControllerImpl.h"
#include "core/DeviceModelTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace KYTSDK {

// What an open controller holds, and the volume block as the volume setters reach it.
class ControllerProbe {
public:
    // The chip controller's kind: "none", "realtek", "pcie", "vx64", "vx64pro".
    static std::string chipKind(const KYTDeviceControllerImpl& controller)
    {
        const KYTDeviceControllerBase* chip = controller.m_chip.get();
        if (chip == nullptr)
            return "none";
        if (dynamic_cast<const RTKDeviceController*>(chip))
            return "realtek";
        if (dynamic_cast<const VX18or16DDeviceController*>(chip))
            return "pcie";
        if (dynamic_cast<const Device::Controller::VX64ProDeviceController*>(chip))
            return "vx64pro";
        if (dynamic_cast<const Device::Controller::VX64DeviceController*>(chip))
            return "vx64";
        return "other";
    }
    static bool hasExtensionUnit(const KYTDeviceControllerImpl& controller) { return controller.m_extensionUnit != nullptr; }
    static bool hasVX92(const KYTDeviceControllerImpl& controller) { return controller.m_vx92 != nullptr; }
    static bool hasHidEdid(const KYTDeviceControllerImpl& controller) { return controller.m_hidEdid != nullptr; }
    static bool workerRunning(const KYTDeviceControllerImpl& controller) { return controller.m_volumeWorker.joinable(); }

    static KytResult restoreHidEdid(KYTDeviceControllerImpl& controller)
    {
        return controller.m_hidEdid->restoreEDIDDetailedTimings();
    }

    static KytResult setVolumeBlockByte(KYTDeviceControllerImpl& controller, std::size_t index, std::uint8_t value)
    {
        return controller.setVolumeBlockByte(index, value);
    }
    static KytResult readVolumeBlockByte(KYTDeviceControllerImpl& controller, std::size_t index, std::uint8_t& value)
    {
        return controller.readVolumeBlockByte("getHeadphoneVolume", index, value);
    }
};

}  // namespace KYTSDK

// A bench on a virtual clock that plugs any row of the supported-model table.
class ControllerBench : public BenchServices {
public:
    ControllerBench() { KYTSDK::buildDeviceModelTable(); }

    // Plugs the catalogue model of the row, in the hardware variant that carries its product id.
    std::shared_ptr<Sim::BenchDevice> plugModel(int modelId, const std::string& serial,
                                                nlohmann::json state = nlohmann::json::object(),
                                                std::uint16_t productId = 0)
    {
        const Sim::ModelInfo* model = Sim::ModelCatalog::findById(modelId);
        if (model == nullptr)
            stop("the bench has no model of SDK model id " + std::to_string(modelId)
                 + ": a model the tests plug needs its row in sim/ModelCatalog.cpp");
        Sim::DeviceDescription spec;
        spec.model = *model;
        spec.serial = serial;
        spec.state = std::move(state);
        for (const auto& set : spec.model.usbProductIdSets) {
            if (std::find(set.begin(), set.end(), productId) != set.end())
                spec.usbProductIds = set;
        }
        const Sim::Status plugged = m_bench->plug(spec);
        if (!plugged.ok())
            stop("cannot plug " + serial + " of SDK model id " + std::to_string(modelId) + ": " + plugged.message());
        return m_bench->device(serial);
    }

    // Ends the test at once, where going on would crash the test program: gtest reports an
    // exception out of a test body as that test's failure, with its text, and runs the next test.
    [[noreturn]] static void stop(const std::string& why) { throw std::runtime_error(why); }

    // The device's record as discovery gives it, for one of its product ids (0: its first).
    static KYTSDK::Device::KytVideoSourceDevice recordOf(const Sim::BenchDevice& device, std::uint16_t productId = 0)
    {
        KYTSDK::Device::KytVideoSourceDevice record = BenchServices::recordOf(device);
        const auto& products = device.usbProductIds();
        const auto found = std::find(products.begin(), products.end(), productId);
        if (productId == 0 || found == products.end())
            return record;
        const auto index = static_cast<std::size_t>(found - products.begin());
        record.id.setString(KYTSDK::base64Encode(std::to_string(device.model().vendorId) + "-"
                                                 + std::to_string(productId) + "-" + device.serial())
                                .c_str());
        record.path.setString(Sim::BenchVideoPath::of(device).at(index).c_str());
        return record;
    }

    // Replaces one extension-unit block of a plugged device (unit 4), or adds it.
    static void setBlock(Sim::BenchDevice& device, int selector, const std::vector<std::uint8_t>& data)
    {
        device.updateState([&](nlohmann::json& state) {
            nlohmann::json& blocks = state["extensionUnit"]["blocks"];
            for (auto block = blocks.begin(); block != blocks.end(); ++block) {
                if ((*block)["selector"] == selector) {
                    blocks.erase(block);
                    break;
                }
            }
            blocks.push_back({{"unit", 4}, {"selector", selector}, {"data", data}});
        });
    }
};
