#include "platform/sim/SimLogPorts.h"

#include "sim/Bench.h"
#include "sim/BenchLogPorts.h"

SimLogPorts::SimLogPorts(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

QList<LogPortInfo> SimLogPorts::availablePorts() const
{
    QList<LogPortInfo> ports;
    for (const auto& port : m_bench->logPorts().ports())
        ports.append({QString::fromStdString(port.name), QString::fromStdString(port.path),
                      QString::fromStdString(port.serialNumber), true, port.productId});
    return ports;
}
