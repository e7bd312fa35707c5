// Lines per second of the SDK's DELAYED file logger against spdlog's async file
// logger, both fed the same lines by four threads. Each run counts from the first
// logging call until its logger has stopped and every line is in the file.
#include "core/LogSite.h"
#include "core/Logger.h"
#include "shared/Clock.h"

#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace Log = KYTSDK::Log;

constexpr int kThreads = 4;
constexpr int kLinesPerThread = 50'000;
// 4 x 50,000 = 200,000 lines, the count each file must reach before its rate is printed.
constexpr long kTotalLines = static_cast<long>(kThreads) * kLinesPerThread;

// Runs writeLines(0) to writeLines(3) at once, then finish, and returns the seconds for both
// together. Starting the threads is timed too, alike for either logger.
double secondsFor(const std::function<void(int)>& writeLines, const std::function<void()>& finish)
{
    const auto begin = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back(writeLines, thread);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Every writer has been joined by now, so no thread still logs while finish stops its logger.
    finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Counts newline bytes, so a last line without one is left out. A file that cannot be opened gives
// 0, which the caller treats as a failed run.
long countLines(const std::string& path)
{
    long lines = 0;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[1 << 16];
        std::size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            lines += std::count(buffer, buffer + count, '\n');
        }
        std::fclose(file);
    }
    return lines;
}

double linesPerSecond(const char* name, const std::string& path, double seconds)
{
    const long written = countLines(path);
    // A logger that lost lines would show a rate it had not earned, so a wrong count ends the
    // program. 200,000 lines in 0.5 s give 400,000 lines/s.
    if (written != kTotalLines) {
        std::fprintf(stderr, "%s wrote %ld of %ld lines\n", name, written, kTotalLines);
        std::exit(1);
    }
    const double rate = static_cast<double>(kTotalLines) / seconds;
    std::printf("%s: %.0f lines/s (%.3f s)\n", name, rate, seconds);
    return rate;
}

double runKytsdk(const std::string& path)
{
    KYTSDK::Logger& logger = KYTSDK::Logger::instance();
    logger.useTimeSource(KYTSDK::Platform::Clock::system());
    logger.start(Log::INFO, Log::DELAYED, path);
    const double seconds = secondsFor(
        [](int thread) {
            for (int line = 0; line < kLinesPerThread; ++line) {
                KYT_LOG(Log::INFO, "Bench", "bench line %d from thread %d", line, thread);
            }
        },
        [&] { logger.stop(true); });
    return linesPerSecond("kytsdk DELAYED file logger", path, seconds);
}

double runSpdlog(const std::string& path)
{
    // The async factory's default policy makes a writer wait while the queue is full instead of
    // dropping its line.
    auto logger = spdlog::basic_logger_mt<spdlog::async_factory>("bench", path, true);
    logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %-8!l [%t] Bench:%!:%# %v");
    const double seconds = secondsFor(
        [&](int thread) {
            for (int line = 0; line < kLinesPerThread; ++line) {
                SPDLOG_LOGGER_INFO(logger, "bench line {} from thread {}", line, thread);
            }
        },
        [&] {
            // The local reference goes first; shutdown then drops the registry's and waits for the
            // worker to empty the queue. With no reference left the file closes, so its buffered
            // lines are written before they are counted.
            logger.reset();
            spdlog::shutdown();
        });
    return linesPerSecond("spdlog async file logger", path, seconds);
}

}  // namespace

int main()
{
    std::string directory =
        (std::filesystem::temp_directory_path() / "benchmark-logger-XXXXXX").string();
    // mkdtemp replaces the X's in place, so directory holds the real name afterwards.
    if (mkdtemp(directory.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    std::printf("%ld lines from %d threads\n", kTotalLines, kThreads);
    const double ours = runKytsdk(directory + "/kytsdk.log");
    const double theirs = runSpdlog(directory + "/spdlog.log");
    std::filesystem::remove_all(directory);
    // Above 1 the SDK's logger is the faster: 600,000 against 400,000 lines/s prints 1.50.
    std::printf("ratio: %.2f\n", ours / theirs);
    return 0;
}
