#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Sim {
class Bench;
}

// The bench devices' states as the test found them, so that every case starts from them: no
// case sees what an earlier one wrote, nor its faults or calls.
class BenchStates {
public:
    // Every device's state now, once the devices are set up.
    void keep(Sim::Bench& bench);
    // Each kept state back on its device, the faults cleared and the call log emptied.
    void restore(Sim::Bench& bench) const;
    const nlohmann::json& of(const std::string& serial) const;

private:
    std::map<std::string, nlohmann::json> m_states;
};
