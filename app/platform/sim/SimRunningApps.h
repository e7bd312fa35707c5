#pragma once

#include "platform/RunningApps.h"

#include <memory>

namespace Sim {
class Bench;
}

// The programs the bench's host runs: its "runningApps", changeable at run time.
class SimRunningApps : public RunningApps {
public:
    explicit SimRunningApps(std::shared_ptr<Sim::Bench> bench);

    bool isRunning(const QString& name) const override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
};
