#pragma once

#include "platform/ProcessRunner.h"

#include <memory>

namespace KYTSDK::Platform {

// The outside tools the bench stands in for, answered in process from the bench's devices, with
// the time limit waited out on the services' clock. Any other program does not start.
class SimProcessRunner final : public ProcessRunner {
public:
    // services must carry a bench.
    explicit SimProcessRunner(std::shared_ptr<const PlatformServices> services);

    ProcessResult run(const std::string& program, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds timeLimit) override;

private:
    const std::shared_ptr<const PlatformServices> m_services;
};

}  // namespace KYTSDK::Platform
