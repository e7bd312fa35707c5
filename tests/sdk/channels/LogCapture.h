#pragma once

#include "core/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// Runs the SDK logger at DEBUG, written at once into a private file, for as long as it lives.
class LogCapture {
public:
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

    LogCapture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kytsdk-channel-log-XXXXXX").string();
        const int descriptor = mkstemp(pattern.data());
        EXPECT_GE(descriptor, 0);
        m_path = pattern;
        KYTSDK::Logger::instance().start(KYTSDK::Log::DEBUG, KYTSDK::Log::REALTIME, m_path);
    }

    ~LogCapture()
    {
        KYTSDK::Logger::instance().stop(true);
        std::filesystem::remove(m_path);
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Record> records() const
    {
        static const std::regex layout(R"(^\[[^\]]*\] (\S+) +\[\d+\] ([^:]*):([^:]*):-?\d+ (.*)$)");
        std::vector<Record> found;
        std::ifstream file(m_path);
        std::smatch match;
        for (std::string line; std::getline(file, line);) {
            if (std::regex_match(line, match, layout))
                found.push_back({match[1], match[2], match[3], match[4]});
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
    std::string m_path;
};

inline std::ostream& operator<<(std::ostream& stream, const LogCapture::Record& record)
{
    return stream << record.level << " " << record.tag << ":" << record.function << " " << record.message;
}
