#pragma once

#include "platform/ProcessRunner.h"

#include <memory>

namespace Sim {
class Bench;
}

namespace KYTSDK::Platform {

// The outside tools the bench stands in for, answered in process from the bench's devices, with
// the time limit waited out on the bench's clock. Any other program does not start.
class SimProcessRunner final : public ProcessRunner {
public:
    explicit SimProcessRunner(std::shared_ptr<Sim::Bench> bench);

    ProcessResult run(const std::string& program, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds timeLimit, const ProcessOutputSink& output) override;

private:
    const std::shared_ptr<Sim::Bench> m_bench;
};

}  // namespace KYTSDK::Platform
