#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KYTSDK::Platform {

struct ProcessResult {
    enum class Status {
        Finished,    // the program ran to its end; the sink was handed all it wrote
        NotStarted,  // no such program, or it could not be started
        PipeFailed,  // no pipe for its output could be made
        TimedOut,    // it did not end within the time limit and was killed
    };
    Status status = Status::NotStarted;
};

// Receives a program's standard output piece by piece, in the order it was written.
using ProcessOutputSink = std::function<void(std::string_view)>;

// Runs an outside program and hands its standard output to a sink as it arrives: by absolute
// path, with an argument list (never through a shell), in a private temporary working folder
// that is removed afterwards, with standard input and error closed, and with a time limit.
// Nothing of the output is kept here, so a program that writes without end costs no memory; the
// output is read to its end either way, so the program never stalls on a full pipe.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;

    virtual ProcessResult run(const std::string& program, const std::vector<std::string>& arguments,
                              std::chrono::milliseconds timeLimit, const ProcessOutputSink& output) = 0;
};

}  // namespace KYTSDK::Platform
