/*
 * Copies each device's JSON state by serial in keep and writes the copies back in restore, so keep
 * has to run first.
 */
#include "BenchStates.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/FaultPlan.h"

void BenchStates::keep(Sim::Bench& bench)
{
    m_states.clear();
    for (const auto& device : bench.devices())
        m_states[device->serial()] = device->state();
}

void BenchStates::restore(Sim::Bench& bench) const
{
    for (const auto& [serial, state] : m_states)
        bench.device(serial)->updateState([&state](nlohmann::json& current) { current = state; });
    bench.faults().clear();
    bench.callLog().clear();
}

const nlohmann::json& BenchStates::of(const std::string& serial) const
{
    // Throws std::out_of_range for a serial that was not kept.
    return m_states.at(serial);
}
