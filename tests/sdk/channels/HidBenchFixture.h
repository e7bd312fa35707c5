#pragma once

#include "core/DeviceModelTable.h"
#include "platform/PlatformBackends.h"

#include "sim/Bench.h"
#include "sim/ModelCatalog.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/HidInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ChannelTest {

using Bytes = std::vector<std::uint8_t>;

// A bench on a virtual clock with services that carry it, for the controllers of the HID
// channels; helpers read back what the SDK sent.
class HidBenchFixture : public ::testing::Test {
protected:
    void plug(const std::string& modelName, const std::string& serial, nlohmann::json state = nlohmann::json::object())
    {
        Sim::DeviceDescription spec;
        const Sim::ModelInfo* model = Sim::ModelCatalog::findByName(modelName);
        ASSERT_NE(model, nullptr) << modelName;
        spec.model = *model;
        spec.serial = serial;
        spec.state = std::move(state);
        ASSERT_TRUE(m_bench->plug(spec).ok());
    }

    // Requests of one call kind in the order they were made.
    std::vector<Bytes> sent(const char* callKind) const
    {
        std::vector<Bytes> requests;
        for (const Sim::CallRecord& record : m_bench->callLog().records()) {
            if (record.callKind == callKind)
                requests.push_back(record.request);
        }
        return requests;
    }

    nlohmann::json state(const std::string& serial) const { return m_bench->device(serial)->state(); }

    void failAlways(const std::string& serial, const char* callKind)
    {
        m_bench->faults().failAlways(serial, callKind, {Sim::FaultKind::TransferFails});
    }

    // The model-table row of one of the maker's USB product ids; the controllers take their HID ids from it.
    static KYTSDK::DeviceModelRecord tableRow(std::uint32_t productId)
    {
        KYTSDK::buildDeviceModelTable();
        KYTSDK::DeviceModelRecord row;
        EXPECT_EQ(KYTSDK::findDeviceModelByUSB(1, 0xD7E3, productId, row), 0) << productId;
        return row;
    }

    // A report of the given size whose first bytes are prefix and the rest zero.
    static Bytes report(std::size_t size, const Bytes& prefix)
    {
        Bytes bytes(size, 0);
        std::copy(prefix.begin(), prefix.end(), bytes.begin());
        return bytes;
    }

    std::shared_ptr<Sim::VirtualClock> m_clock = std::make_shared<Sim::VirtualClock>();
    std::shared_ptr<Sim::Bench> m_bench = std::make_shared<Sim::Bench>(*m_clock);
    std::shared_ptr<const KYTSDK::Platform::PlatformBackends> m_services =
        KYTSDK::Platform::PlatformBackends::onBench(m_bench);
};

}  // namespace ChannelTest
