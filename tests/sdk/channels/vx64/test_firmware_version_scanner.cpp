/*
 * Compares FirmwareVersionScanner with a regular expression over short tool outputs, each fed once
 * whole and once byte by byte. Long inputs are checked against literal results instead, since a
 * backtracking matcher can exhaust the stack on them.
 */
#include "channels/vx64/FirmwareVersionScanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

namespace {

using KYTSDK::Device::Controller::FirmwareVersionScanner;

// The tool's documented pattern, as the reference for short outputs.
std::optional<std::string> firstMatch(const std::string& output)
{
    static const std::regex pattern(R"(FW_VER:\s*(\d+\.\d+\.\d+))", std::regex::ECMAScript);
    std::smatch match;
    if (!std::regex_search(output, match, pattern))
        return std::nullopt;
    return match[1].str();
}

std::optional<std::string> scanWhole(const std::string& output)
{
    FirmwareVersionScanner scanner;
    scanner.feed(output);
    return scanner.version();
}

// The pipe may cut the output anywhere, the marker and the version included.
std::optional<std::string> scanByteByByte(const std::string& output)
{
    FirmwareVersionScanner scanner;
    // The view covers the loop variable and ends with the iteration, so the scanner has to carry a
    // half-read marker or number over in its own state.
    for (const char character : output)
        scanner.feed(std::string_view(&character, 1));
    return scanner.version();
}

TEST(FirmwareVersionScanner, GivesThePatternsFirstMatchHoweverTheOutputIsCut)
{
    const char* const outputs[] = {
        "FW_VER: 1.2.3",
        "FW_VER:\t10.0.25 build 7",
        "FW_VER: 1.2.3.4",
        "banner\r\nFW_VER:7.8.9\r\n",
        "FW_VER: 3.1.4\nFW_VER: 9.9.9\n",
        "FW_VER: 1.2",
        "FW_VER: 1.2\nFW_VER: 5.6.7",
        "FW_VER: 1..2.3 FW_VER: 4.5.6",
        "FW_VER:FW_VER: 8.9.10",
        "FFW_VER: 2.3.4",
        "FW_VEFW_VER: 3.4.5",
        "fw_ver: 1.2.3",
        "FW_VER : 1.2.3",
        "FW_VER:\v\f\r\n 0.0.1",
        "FW_VER: 1.2.x FW_VER: 6.6.6x",
        "FW_VER: .1.2.3",
        "",
    };
    for (const std::string output : outputs) {
        SCOPED_TRACE(output);
        EXPECT_EQ(scanWhole(output), firstMatch(output));
        EXPECT_EQ(scanByteByByte(output), firstMatch(output));
    }
}

TEST(FirmwareVersionScanner, LongRunsOfBlanksOrDigitsCostNoBacktracking)
{
    EXPECT_EQ(scanWhole("FW_VER:" + std::string(1 << 20, ' ') + "1.2.3"), "1.2.3");
    EXPECT_EQ(scanWhole("FW_VER: 1" + std::string(1 << 20, '.')), std::nullopt);
    EXPECT_EQ(scanWhole(std::string(1 << 20, 'F') + "FW_VER: 4.5.6"), "4.5.6");
}

TEST(FirmwareVersionScanner, FirstVersionTooLongForAVersionTextIsNone)
{
    // The prefix 1.2. has 4 characters, so this text is exactly kLongestVersion long. One more
    // digit gives none, rather than a shortened version or the later 4.5.6.
    const std::string longest = "1.2." + std::string(FirmwareVersionScanner::kLongestVersion - 4, '3');
    EXPECT_EQ(scanWhole("FW_VER: " + longest + " FW_VER: 4.5.6"), longest);
    EXPECT_EQ(scanWhole("FW_VER: " + longest + "3 FW_VER: 4.5.6"), std::nullopt) << "the first match wins";
}

}  // namespace
