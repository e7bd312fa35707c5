#pragma once

#include "platform/ProcessRunner.h"
#include "shared/Clock.h"

namespace KYTSDK::Platform {

// Real processes through posix_spawn, their output read through a pipe until they end.
class LinuxProcessRunner final : public ProcessRunner {
public:
    // clock measures the time limit; a real process runs on the system clock.
    explicit LinuxProcessRunner(Clock& clock);

    ProcessResult run(const std::string& program, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds timeLimit, const ProcessOutputSink& output) override;

private:
    // Hands the pipe's contents to output until the program closes its end; false when the
    // deadline passed first.
    bool drain(int readEnd, Clock::TimePoint deadline, const ProcessOutputSink& output) const;

    Clock& m_clock;
};

}  // namespace KYTSDK::Platform
