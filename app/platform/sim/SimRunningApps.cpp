/*
 * Passes the question to the bench's host on each call and caches nothing.
 */
#include "platform/sim/SimRunningApps.h"

#include "sim/Bench.h"

SimRunningApps::SimRunningApps(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

bool SimRunningApps::isRunning(const QString& name) const
{
    return m_bench->host().isRunning(name.toStdString());
}
