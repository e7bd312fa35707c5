#pragma once

#include "platform/ProcessLauncher.h"

#include <memory>

namespace Sim {
class Bench;
}

// Programs started on the bench's host: each request goes into the bench's call log and is
// answered from the host's "processes".
class SimProcessLauncher : public ProcessLauncher {
public:
    explicit SimProcessLauncher(std::shared_ptr<Sim::Bench> bench);

    bool startDetached(const ProcessRequest& request) override;
    ProcessOutcome run(const ProcessRequest& request, int timeLimitMs) override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
};
