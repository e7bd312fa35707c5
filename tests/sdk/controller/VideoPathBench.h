#pragma once

#include "controller/KYTDeviceControllerImpl.h"
#include "core/Base64.h"
#include "core/DeviceModelTable.h"
#include "sim/BenchVideoPath.h"

#include "BenchServices.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Controllers opened on bench boxes, with the extension-unit blocks and the calls each box saw.
class VideoPathBench : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;
    using json = nlohmann::json;
    using Controller = KYTSDK::KYTDeviceControllerImpl;

    explicit VideoPathBench(Sim::VirtualClock::Mode mode = Sim::VirtualClock::Mode::AutoAdvance)
        : m_bench(mode)
    {
        KYTSDK::buildDeviceModelTable();
    }

    // The "extensionUnit" state of a box whose unit carries exactly these blocks.
    static json blocks(const std::vector<std::pair<int, Bytes>>& selectorBlocks)
    {
        json list = json::array();
        for (const auto& [selector, data] : selectorBlocks)
            list.push_back({{"unit", 4}, {"selector", selector}, {"data", data}});
        return {{"extensionUnit", {{"blocks", list}}}};
    }

    // Plugs a box of the model and opens a controller on it; the call log starts empty after.
    Controller& open(const std::string& model, json state = json::object(), std::uint16_t productId = 0)
    {
        m_box = m_bench.plug(model, "S" + std::to_string(++m_boxes), std::move(state));
        m_controller = std::make_unique<Controller>(recordOf(*m_box, productId));
        EXPECT_EQ(m_controller->openDevice(), 0) << model;
        m_bench.m_bench->callLog().clear();
        return *m_controller;
    }

    // The record discovery gives the box's video function of that product id (0: its first).
    static KYTSDK::Device::KytVideoSourceDevice recordOf(const Sim::BenchDevice& box, std::uint16_t productId)
    {
        auto record = BenchServices::recordOf(box);
        if (productId == 0)
            return record;
        const std::string fields = std::to_string(box.model().vendorId) + "-" + std::to_string(productId) + "-"
            + box.serial();
        record.id.setString(KYTSDK::base64Encode(fields).c_str());
        char pid[16];
        std::snprintf(pid, sizeof pid, "pid_%04x", productId);
        for (const std::string& path : Sim::BenchVideoPath::of(box)) {
            if (path.find(pid) != std::string::npos)
                record.path.setString(path.c_str());
        }
        return record;
    }

    Bytes block(int selector) const
    {
        for (const json& entry : m_box->state()["extensionUnit"]["blocks"]) {
            if (entry["selector"] == selector)
                return entry["data"].get<Bytes>();
        }
        ADD_FAILURE() << "no block " << selector;
        return {};
    }

    void setBlock(int selector, const Bytes& data)
    {
        m_box->updateState([&](json& state) {
            for (json& entry : state["extensionUnit"]["blocks"]) {
                if (entry["selector"] == selector)
                    entry["data"] = data;
            }
        });
    }

    // Every call the box saw since it was opened, by kind.
    std::vector<std::string> callKinds() const
    {
        std::vector<std::string> kinds;
        for (const Sim::CallRecord& record : m_bench.m_bench->callLog().records())
            kinds.push_back(record.callKind);
        return kinds;
    }

    // The blocks written through the extension unit, without their setup packets.
    std::vector<Bytes> blocksWritten() const
    {
        std::vector<Bytes> written;
        for (const Sim::CallRecord& record : m_bench.calls("xu.set"))
            written.emplace_back(record.request.begin() + 8, record.request.end());
        return written;
    }

    void failCall(const std::string& callKind, int callNumber)
    {
        m_bench.m_bench->faults().failCall(m_box->serial(), callKind, callNumber, Sim::Fault{});
    }

    static LogCapture::Record warning(const char* function, const std::string& message)
    {
        return {"WARNING", "KYTDeviceControllerImpl", function, message};
    }

    bool logged(const LogCapture::Record& record) const
    {
        const auto records = m_log.records();
        return std::find(records.begin(), records.end(), record) != records.end();
    }

    LogCapture m_log;
    BenchServices m_bench;
    std::shared_ptr<Sim::BenchDevice> m_box;
    std::unique_ptr<Controller> m_controller;
    int m_boxes = 0;
};

// Which channel a route reached, told by the kinds of call the box saw.
enum class Channel { None, Chip, Card, Hid, ExtensionUnit };

inline Channel channelOf(const std::vector<std::string>& kinds)
{
    if (kinds.empty())
        return Channel::None;
    const std::string& kind = kinds.front();
    if (kind.rfind("chip.", 0) == 0)
        return Channel::Chip;
    if (kind.rfind("ks.", 0) == 0)
        return Channel::Card;
    if (kind.rfind("hid.", 0) == 0)
        return Channel::Hid;
    return kind.rfind("xu.", 0) == 0 ? Channel::ExtensionUnit : Channel::None;
}

inline const char* nameOf(Channel channel)
{
    static const char* const names[] = {"none", "chip", "card", "hid", "extension unit"};
    return names[static_cast<int>(channel)];
}

// One model's expected answer to an operation: its result and the channel that carried it.
struct Route {
    const char* model;
    KYTSDK::KytResult result;
    Channel channel;
    nlohmann::json state = nlohmann::json::object();
};

// Runs the operation on a fresh box of each model of the table.
class RoutingBench : public VideoPathBench {
protected:
    void expectRoutes(const std::function<KYTSDK::KytResult(Controller&)>& operation, const std::vector<Route>& table)
    {
        for (const Route& route : table) {
            SCOPED_TRACE(route.model);
            Controller& controller = open(route.model, route.state);
            EXPECT_EQ(operation(controller), route.result);
            const std::vector<std::string> kinds = callKinds();
            EXPECT_EQ(nameOf(channelOf(kinds)), std::string(nameOf(route.channel)));
            for (const std::string& kind : kinds)
                EXPECT_EQ(nameOf(channelOf({kind})), std::string(nameOf(route.channel))) << kind;
        }
    }
};
