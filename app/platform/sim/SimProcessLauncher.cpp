/*
 * Passes program requests to the bench's host and turns its answers into the results that callers
 * of a launcher expect. hostRequestOf() converts on the way in and outcomeOf() on the way out; a
 * detached start needs just the answer's outcome.
 */
#include "platform/sim/SimProcessLauncher.h"

#include "sim/Bench.h"

namespace {

Sim::HostProcessRequest hostRequestOf(const ProcessRequest& request)
{
    Sim::HostProcessRequest hostRequest{request.program.toStdString(), {}, request.workingFolder.toStdString()};
    for (const QString& argument : request.arguments)
        hostRequest.arguments.push_back(argument.toStdString());
    return hostRequest;
}

ProcessOutcome outcomeOf(const Sim::HostProcessAnswer& answer)
{
    using Outcome = Sim::HostProcessAnswer::Outcome;
    ProcessOutcome outcome;
    // A program that fails to start leaves the outcome at its defaults, with the answer's output
    // and exit code ignored.
    if (answer.outcome == Outcome::FailsToStart)
        return outcome;
    outcome.standardOutput = QByteArray::fromStdString(answer.output);
    // Whatever is neither a failed start nor Finishes becomes a time-out: its output is kept, but
    // an exit code of 3 in the answer is given as -1.
    outcome.end = answer.outcome == Outcome::Finishes ? ProcessOutcome::End::Finished : ProcessOutcome::End::TimedOut;
    outcome.exitCode = answer.outcome == Outcome::Finishes ? answer.exitCode : -1;
    return outcome;
}

}  // namespace

SimProcessLauncher::SimProcessLauncher(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

bool SimProcessLauncher::startDetached(const ProcessRequest& request)
{
    const Sim::HostProcessAnswer answer = m_bench->host().startDetached(hostRequestOf(request));
    return answer.outcome != Sim::HostProcessAnswer::Outcome::FailsToStart;
}

ProcessOutcome SimProcessLauncher::run(const ProcessRequest& request, int timeLimitMs)
{
    return outcomeOf(m_bench->host().run(hostRequestOf(request), std::chrono::milliseconds(timeLimitMs)));
}
