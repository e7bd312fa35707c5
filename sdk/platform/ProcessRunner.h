#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace KYTSDK::Platform {

struct ProcessResult {
    enum class Status {
        Finished,    // the program ran to its end; output holds what it wrote
        NotStarted,  // no such program, or it could not be started
        PipeFailed,  // no pipe for its output could be made
        TimedOut,    // it did not end within the time limit and was killed
    };
    Status status = Status::NotStarted;
    std::string output;  // standard output
};

// Runs an outside program and collects its standard output: by absolute path, with an
// argument list (never through a shell), in a private temporary working folder that is removed
// afterwards, with standard input and error closed, and with a time limit.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;

    virtual ProcessResult run(const std::string& program, const std::vector<std::string>& arguments,
                              std::chrono::milliseconds timeLimit) = 0;
};

}  // namespace KYTSDK::Platform
