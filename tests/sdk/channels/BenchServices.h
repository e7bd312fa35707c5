#pragma once

#include "core/Base64.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "sim/Bench.h"
#include "sim/BenchVideoPath.h"
#include "sim/ModelCatalog.h"
#include "sim/VirtualClock.h"

#include "InstalledBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A bench on a virtual clock that every seam a test reaches serves from, for as long as it lives.
class BenchServices {
public:
    explicit BenchServices(Sim::VirtualClock::Mode mode = Sim::VirtualClock::Mode::AutoAdvance)
        : m_installed(mode)
    {
    }

    // Plugs a catalogue model; state only says what differs from the model's defaults.
    std::shared_ptr<Sim::BenchDevice> plug(const std::string& modelName, const std::string& serial,
                                           nlohmann::json state = nlohmann::json::object())
    {
        Sim::DeviceDescription spec;
        const Sim::ModelInfo* model = Sim::ModelCatalog::findByName(modelName);
        EXPECT_NE(model, nullptr) << modelName;
        if (model)
            spec.model = *model;
        spec.serial = serial;
        spec.state = std::move(state);
        EXPECT_TRUE(m_bench->plug(spec).ok()) << serial;
        return m_bench->device(serial);
    }

    // The device as discovery reports it: its bench path, and an id of its bus ids in decimal.
    static KYTSDK::Device::KytVideoSourceDevice recordOf(const Sim::BenchDevice& device)
    {
        KYTSDK::Device::KytVideoSourceDevice record;
        record.type = KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE;
        const Sim::ModelInfo& model = device.model();
        const bool pci = model.bus == Sim::Bus::Pci;
        record.transport = pci ? KYTSDK::Device::KYT_TRANSPORT_TYPE_PCI : KYTSDK::Device::KYT_TRANSPORT_TYPE_USB;
        const unsigned product = pci ? model.pciDeviceId : device.usbProductIds().front();
        const std::string third = pci ? std::to_string(model.pciSubsystemId) : device.serial();
        record.id.setString(
            KYTSDK::base64Encode(std::to_string(model.vendorId) + "-" + std::to_string(product) + "-" + third).c_str());
        record.path.setString(Sim::BenchVideoPath::of(device).front().c_str());
        return record;
    }

    std::vector<Sim::CallRecord> calls(const std::string& callKind) const
    {
        std::vector<Sim::CallRecord> found;
        for (const Sim::CallRecord& record : m_bench->callLog().records()) {
            if (record.callKind == callKind)
                found.push_back(record);
        }
        return found;
    }

private:
    InstalledBench m_installed;

public:
    const std::shared_ptr<Sim::VirtualClock> m_clock = m_installed.clockPointer();
    const std::shared_ptr<Sim::Bench> m_bench = m_installed.benchPointer();
};
