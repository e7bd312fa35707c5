// Time from process start to the first painted main window: Ordwell on the demo bench
// against a bare Qt Widgets program with one empty QMainWindow, started alike, in turns,
// each with the first-paint report preloaded.
// Prints the median of each and, last, "ratio: R" with R = Ordwell / bare.

#include "IsolatedFolders.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kRuns = 7;

// Reads the rest of the program's output, so that it never writes into a closed pipe
// while it shuts down.
void drain(int pipeEnd)
{
    char buffer[256];
    while (read(pipeEnd, buffer, sizeof buffer) > 0) {
    }
}

// Starts the program and waits for its "painted" line; milliseconds from the spawn.
double timeToFirstPaint(const std::string& program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(1);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[64];
    ssize_t got = 0;
    while (output.find("painted") == std::string::npos && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(got));
    const auto painted = std::chrono::steady_clock::now();
    drain(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (output.find("painted") == std::string::npos) {
        std::fprintf(stderr, "%s ended without painting\n", program.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(painted - start).count();
}

// Where the program's folders lie: inside the session's runtime folder or, without a session
// (CI, a container), in the shared-memory folder; in memory, so that no start waits for a disk.
std::filesystem::path inMemoryFolder()
{
    const char* session = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path sharedMemory = "/dev/shm";
    if (session && *session)
        return session;
    return std::filesystem::is_directory(sharedMemory) ? sharedMemory : std::filesystem::temp_directory_path();
}

// The loader parts LD_PRELOAD at blanks, which a checkout's path may hold, and LD_LIBRARY_PATH
// at colons only: the report is named alone and found in its folder.
void preloadFirstPaintReport()
{
    const std::filesystem::path report = ORDWELL_FIRST_PAINT;
    std::string libraryPath = report.parent_path().string();
    const char* kept = std::getenv("LD_LIBRARY_PATH");
    if (kept && *kept)
        libraryPath += std::string(":") + kept;
    setenv("LD_LIBRARY_PATH", libraryPath.c_str(), 1);
    setenv("LD_PRELOAD", report.filename().c_str(), 1);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int, char* argv[])
{
    const std::filesystem::path folder = std::filesystem::absolute(argv[0]).parent_path();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KYTSDK_SIM_BENCH", ORDWELL_DEMO_BENCH, 1);
    preloadFirstPaintReport();
    // Static, so that the std::exit of a failed start removes them too.
    static const IsolatedFolders folders(inMemoryFolder());

    std::vector<double> ordwell;
    std::vector<double> bare;
    const std::string bareProgram = (folder / "startup_bare").string();
    timeToFirstPaint(ORDWELL_PROGRAM);  // warm the caches alike
    timeToFirstPaint(bareProgram);
    for (int run = 0; run < kRuns; ++run) {
        ordwell.push_back(timeToFirstPaint(ORDWELL_PROGRAM));
        bare.push_back(timeToFirstPaint(bareProgram));
    }
    const double ours = median(ordwell);
    const double reference = median(bare);
    std::printf("ordwell on the demo bench: %.1f ms (median of %d)\n", ours, kRuns);
    std::printf("bare QMainWindow: %.1f ms (median of %d)\n", reference, kRuns);
    std::printf("ratio: %.2f\n", ours / reference);
    return 0;
}
