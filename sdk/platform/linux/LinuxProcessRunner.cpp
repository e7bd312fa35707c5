/*
 * Runs a program until it ends or its time is up, in a temporary folder of its own, and passes on
 * its standard output piece by piece. The run starts the child with a pipe as its output and reads
 * that pipe until end of file or the deadline. A child past the deadline is killed; in both cases
 * it is reaped before the status is worked out. The folder is removed when the run returns.
 */
#include "platform/linux/LinuxProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace KYTSDK::Platform {

namespace {

namespace fs = std::filesystem;

class PrivateFolder {
public:
    PrivateFolder()
    {
        // mkdtemp writes the real name over the six X in place. If it fails, m_path stays empty,
        // which run takes as a failure.
        std::string pattern = (fs::temp_directory_path() / "kytsdk-tool-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~PrivateFolder()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        if (!m_path.empty())
            fs::remove_all(m_path, error);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

class Pipe {
public:
    // Close-on-exec keeps both ends out of the program; the copy that dup2 puts on its standard
    // output does not inherit the flag.
    Pipe() { m_ok = ::pipe2(m_ends, O_CLOEXEC) == 0; }
    ~Pipe()
    {
        closeEnd(0);
        closeEnd(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool ok() const { return m_ok; }
    int end(int which) const { return m_ends[which]; }
    void closeEnd(int which)
    {
        if (m_ok && m_ends[which] >= 0)
            ::close(m_ends[which]);
        // Marks the end as closed, so the destructor does not close a descriptor number that may
        // since have been given to another file.
        m_ends[which] = -1;
    }

private:
    int m_ends[2] = {-1, -1};
    bool m_ok = false;
};

bool spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
           int outputEnd, pid_t& child)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputEnd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Files the program writes under relative names land in the private folder and go away with
    // it.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> argv;
    // By convention the first argument is the program itself: "/bin/x" with {"-a"} becomes
    // {"/bin/x", "-a", null}.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0;
}

// The child's wait status; a signal does not cut the wait short.
int waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

LinuxProcessRunner::LinuxProcessRunner(Clock& clock)
    : m_clock(clock)
{
}

ProcessResult LinuxProcessRunner::run(const std::string& program, const std::vector<std::string>& arguments,
                                      std::chrono::milliseconds timeLimit, const ProcessOutputSink& output)
{
    ProcessResult result;
    // A relative path would be looked up from the private folder, because the child changes
    // directory before it executes.
    if (!fs::path(program).is_absolute())
        return result;
    PrivateFolder folder;
    Pipe pipe;
    if (!pipe.ok() || folder.path().empty()) {
        result.status = ProcessResult::Status::PipeFailed;
        return result;
    }
    pid_t child = -1;
    if (!spawn(program, arguments, folder.path(), pipe.end(1), child))
        return result;
    // While this process holds a write end, the pipe never reports end of file, and drain would
    // run to the deadline even after the child exits.
    pipe.closeEnd(1);

    bool wroteAnything = false;
    const bool timedOut = !drain(pipe.end(0), m_clock.now() + timeLimit, [&](std::string_view piece) {
        wroteAnything = true;
        output(piece);
    });
    // Must come before the wait, which would otherwise last as long as the program does.
    if (timedOut)
        ::kill(child, SIGKILL);
    const int status = waitFor(child);
    // posix_spawn reports an exec failure as exit status 127 of the child.
    const bool execFailed = WIFEXITED(status) && WEXITSTATUS(status) == 127 && !wroteAnything;
    result.status = timedOut     ? ProcessResult::Status::TimedOut
                    : execFailed ? ProcessResult::Status::NotStarted
                                 : ProcessResult::Status::Finished;
    return result;
}

bool LinuxProcessRunner::drain(int readEnd, Clock::TimePoint deadline, const ProcessOutputSink& output) const
{
    char chunk[4096];
    for (;;) {
        // Rounds down to whole milliseconds, so with less than 1 ms left the time counts as up.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - m_clock.now());
        if (left.count() <= 0)
            return false;
        pollfd waiting{readEnd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::min<std::int64_t>(left.count(), INT_MAX)));
        // A signal cuts the wait short: wait again for what is left of the same deadline.
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll that fails for good cannot keep the time limit: give the program up.
        if (ready <= 0)
            return false;
        // Once the writers are gone, read first hands out what is still in the pipe and then
        // returns 0. A read error also ends the output.
        const ssize_t count = ::read(readEnd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return true;
        // The view points into chunk, which the next read overwrites, so a sink must copy what it
        // keeps.
        output(std::string_view(chunk, static_cast<std::size_t>(count)));
    }
}

}  // namespace KYTSDK::Platform
