/*
 * Helpers for logger tests: they provide a place for log files, read the files back and break
 * record lines into fields. They also deal with the logger's threads, by spinning until a
 * condition holds or by moving virtual time while the logger stops. A test would stop the logger
 * before it reads the file, so that queued records have been dealt with.
 */
#pragma once

#include "core/Logger.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace LogTest {

using namespace std::chrono_literals;

// A fresh directory for log files, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp replaces the X characters in place, so pattern becomes the real directory name.
        std::string pattern = (std::filesystem::temp_directory_path() / "kytsdk-log-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary directory";
        }
        m_path = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Expects each line to end in a newline: "a\nb" returns only "a" and records a test failure for
// the rest. Empty text gives no lines.
inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        EXPECT_NE(end, std::string::npos) << "last line has no newline";
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

// A file that cannot be opened gives no lines, just like an empty one.
inline std::vector<std::string> readLines(const std::string& path)
{
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            text.append(buffer, count);
        }
        std::fclose(file);
    }
    return splitLines(text);
}

// The fields of one record line.
struct RecordLine {
    std::string level;  // 8 characters
    std::string threadId;
    std::string tag;
    std::string function;
    std::string line;
    std::string message;
};

inline std::optional<RecordLine> parseRecordLine(const std::string& text)
{
    // Tag and function may not contain a colon, since colons separate them; the message takes the
    // rest of the line, colons included. The level must fill exactly eight characters, and the
    // line number may be negative.
    static const std::regex layout(
        R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] (.{8}) \[(\d+)\] ([^:]*):([^:]*):(-?\d+) (.*)$)");
    std::smatch match;
    if (!std::regex_match(text, match, layout)) {
        return std::nullopt;
    }
    return RecordLine{match[1], match[2], match[3], match[4], match[5], match[6]};
}

// Spins (without sleeping) until another thread makes condition true.
template <typename Condition>
void waitUntil(Condition condition)
{
    // There is no time limit, so the condition must be sure to come true.
    while (!condition()) {
        std::this_thread::yield();
    }
}

// Stops the logger while moving virtual time along, so the flush thread and the
// drain wait wake up as they would in real time.
inline void stopWhileAdvancing(KYTSDK::Logger& logger, Sim::VirtualClock& clock, bool drain)
{
    std::atomic<bool> stopped{false};
    // stop may block on the virtual clock, so it runs on its own thread while this one moves time.
    std::thread stopper([&] {
        logger.stop(drain);
        stopped = true;
    });
    while (!stopped) {
        // Time advances only while some thread sleeps on the clock; otherwise this thread yields
        // so the others can get on.
        if (clock.sleepers() > 0) {
            clock.advance(200ms);
        } else {
            std::this_thread::yield();
        }
    }
    stopper.join();
}

inline void useTimeZone(const char* zone)
{
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ value; the zone then holds for the whole process
    // until it is changed again.
    tzset();
}

}  // namespace LogTest
