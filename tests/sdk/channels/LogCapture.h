/*
 * Turns the text that the SDK logger writes back into records a test can compare field by field.
 * Construction creates an empty temporary file and starts the logger on it; destruction stops the
 * logger and deletes the file. Each call of records() opens the file anew and parses it from the
 * top, so it answers with what has been logged up to then. Every capture drives the same
 * Logger::instance(), so the lifetimes of two captures must not overlap.
 */
#pragma once

#include "core/Logger.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Runs the SDK logger at DEBUG, or the level given, written at once into a private file, for as
// long as it lives.
class LogCapture {
public:
    // Leaves out the time, thread and line number of a log line, so equality does not depend on
    // when or where it was logged.
    struct Record {
        std::string level;  // "WARNING", "ERROR", ... without padding
        std::string tag;
        std::string function;
        std::string message;

        bool operator==(const Record& other) const
        {
            return level == other.level && tag == other.tag && function == other.function
                && message == other.message;
        }
    };

    explicit LogCapture(KYTSDK::Log::KytLogLevel level = KYTSDK::Log::DEBUG)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kytsdk-channel-log-XXXXXX").string();
        // mkstemp overwrites the six X characters in place, so the template has to be a writable
        // string, and it holds the real path only after this call.
        const int descriptor = mkstemp(pattern.data());
        EXPECT_GE(descriptor, 0);
        m_path = pattern;
        KYTSDK::Logger::instance().start(level, KYTSDK::Log::REALTIME, m_path);
    }

    ~LogCapture()
    {
        // The logger has to stop before its file is removed.
        KYTSDK::Logger::instance().stop(true);
        std::filesystem::remove(m_path);
    }

    // A copy would stop the logger and remove the file a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Record> records() const
    {
        std::vector<Record> found;
        std::ifstream file(m_path);
        for (std::string line; std::getline(file, line);) {
            // A line that does not fit the layout is dropped without an error.
            if (std::optional<Record> record = parse(line))
                found.push_back(*record);
        }
        return found;
    }

    // The records of one level, for tests that ignore the Enter/Leave frame.
    std::vector<Record> records(const std::string& level) const
    {
        std::vector<Record> found;
        for (const Record& record : records()) {
            if (record.level == level)
                found.push_back(record);
        }
        return found;
    }

private:
    // One line of the logger's layout, "[time] LEVEL   [thread] tag:function:line message", read
    // by hand: <regex> would cost each test file that includes this a few seconds to compile.
    static std::optional<Record> parse(std::string_view line)
    {
        // Consumes the text only when the line starts with it; otherwise the line stays as it was.
        const auto skip = [&line](std::string_view text) {
            if (!line.starts_with(text))
                return false;
            line.remove_prefix(text.size());
            return true;
        };
        // Consumes the longest leading run of matching characters. The run may be empty, so
        // callers that need at least one character test for that.
        const auto take = [&line](auto belongs) {
            std::size_t length = 0;
            while (length < line.size() && belongs(static_cast<unsigned char>(line[length])))
                ++length;
            std::string run(line.substr(0, length));
            line.remove_prefix(length);
            return run;
        };
        const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
        const auto until = [](char end) { return [end](unsigned char c) { return c != end; }; };

        Record record;
        if (!skip("["))
            return std::nullopt;
        take(until(']'));
        if (!skip("] "))
            return std::nullopt;
        record.level = take([](unsigned char c) { return std::isspace(c) == 0; });
        // Each call consumes part of the line, so the order of these operands follows the layout:
        // padding, then a thread id of decimal digits in brackets.
        if (record.level.empty() || take([](unsigned char c) { return c == ' '; }).empty() || !skip("[")
            || take(digit).empty() || !skip("] "))
            return std::nullopt;
        record.tag = take(until(':'));
        if (!skip(":"))
            return std::nullopt;
        record.function = take(until(':'));
        if (!skip(":"))
            return std::nullopt;
        // The result is ignored because the minus sign is optional: both "42" and "-1" pass as
        // line numbers.
        skip("-");
        if (take(digit).empty() || !skip(" "))
            return std::nullopt;
        // Whatever is left is the message, so it may contain colons or be empty.
        record.message = line;
        return record;
    }

    std::string m_path;
};

// Lets GoogleTest print a record in readable form when a comparison fails.
inline std::ostream& operator<<(std::ostream& stream, const LogCapture::Record& record)
{
    return stream << record.level << " " << record.tag << ":" << record.function << " " << record.message;
}
