/*
 * Starts other programs through QProcess, either left on their own or waited for with a time
 * limit. Both ways first refuse a relative program path, then set up a fresh QProcess from the
 * request. A waited run blocks the calling thread and gives back the output together with how the
 * program ended.
 */
#include "platform/linux/LinuxProcessLauncher.h"

#include "platform/PlatformLog.h"

#include <QDir>
#include <QProcess>

namespace {

// A relative path would be looked up in the search path, where another program of the
// same name could stand first.
bool isStartable(const ProcessRequest& request)
{
    if (QDir::isAbsolutePath(request.program))
        return true;
    qCWarning(lcPlatform) << "Failed to start" << request.program << ": not an absolute path";
    return false;
}

void prepare(QProcess& process, const ProcessRequest& request)
{
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    process.setWorkingDirectory(request.workingFolder);
}

}  // namespace

bool LinuxProcessLauncher::startDetached(const ProcessRequest& request)
{
    if (!isStartable(request))
        return false;
    QProcess process;
    prepare(process, request);
    // The null device on all three streams keeps the detached program from reading this program's
    // input or writing into its output.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

ProcessOutcome LinuxProcessLauncher::run(const ProcessRequest& request, int timeLimitMs)
{
    ProcessOutcome outcome;
    if (!isStartable(request))
        return outcome;
    QProcess process;
    prepare(process, request);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted()) {
        qCWarning(lcPlatform) << "Failed to start" << request.program << ":" << process.errorString();
        return outcome;
    }
    const bool finished = process.waitForFinished(timeLimitMs);
    if (!finished) {
        // After the kill, the second wait lets the process really end, so that the output it wrote
        // before is collected below.
        process.kill();
        process.waitForFinished();
    }
    outcome.standardOutput = process.readAllStandardOutput();
    outcome.end = finished ? ProcessOutcome::End::Finished : ProcessOutcome::End::TimedOut;
    // A crash within the limit still counts as Finished but gives -1, since exitCode() means
    // something only after a normal exit.
    outcome.exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return outcome;
}
