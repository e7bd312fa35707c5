/*
 * Answers a request to run a program by calling the bench's console tool in process and turning
 * the call's status into a process result.
 */
#include "platform/sim/SimProcessRunner.h"

#include "sim/Bench.h"
#include "sim/ConsoleTool.h"

#include <filesystem>

namespace KYTSDK::Platform {

SimProcessRunner::SimProcessRunner(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

ProcessResult SimProcessRunner::run(const std::string& program, const std::vector<std::string>& arguments,
                                    std::chrono::milliseconds timeLimit, const ProcessOutputSink& output)
{
    ProcessResult result;
    const std::filesystem::path path(program);
    // The path must be absolute as well as carry the tool's file name; otherwise the result goes
    // back in its default state.
    if (!path.is_absolute() || path.filename() != Sim::ConsoleTool::kProgramName)
        return result;
    const Sim::CallResult answer = Sim::ConsoleTool::run(*m_bench, arguments);
    if (answer.status == Sim::CallStatus::Timeout) {
        m_bench->clock().sleepFor(timeLimit);
        result.status = ProcessResult::Status::TimedOut;
        return result;
    }
    // Every answer but a time-out counts as a finished run, so a refused call ends as Finished
    // with the sink never called.
    result.status = ProcessResult::Status::Finished;
    if (answer.status == Sim::CallStatus::Ok && !answer.reply.empty())
        output(std::string_view(reinterpret_cast<const char*>(answer.reply.data()), answer.reply.size()));
    return result;
}

}  // namespace KYTSDK::Platform
