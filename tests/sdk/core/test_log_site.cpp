/*
 * Checks what the logging macros hand to the process-wide logger and what reaches its file. Each
 * test starts the logger on a file in its own temporary directory, logs through a macro, then
 * reads the file back and parses it into records. Because the logger is shared and ignores a start
 * while it runs, every run has to be stopped before the next, in TearDown or at the end of a loop
 * pass.
 */
#include "LogTestSupport.h"

#include "core/LogHexDump.h"
#include "core/LogScope.h"
#include "core/LogSite.h"
#include "core/Logger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

using KYTSDK::Logger;
namespace Log = KYTSDK::Log;

namespace {

// Logging sites write to the process-wide logger; REALTIME keeps them free of
// the flush thread, so every line is in the file when the call returns.
class LogSiteTest : public ::testing::Test {
protected:
    void TearDown() override { Logger::instance().stop(true); }

    void startAt(Log::KytLogLevel level)
    {
        Logger::instance().start(level, Log::REALTIME, path);
    }
    // Parses the whole file again on each call, so counts cover everything written since the last
    // start. A line that does not parse fails the test but is left out, so the remaining records
    // can still be compared.
    std::vector<LogTest::RecordLine> records() const
    {
        std::vector<LogTest::RecordLine> parsed;
        for (const std::string& text : LogTest::readLines(path)) {
            const auto record = LogTest::parseRecordLine(text);
            EXPECT_TRUE(record) << text;
            if (record) {
                parsed.push_back(*record);
            }
        }
        return parsed;
    }

    LogTest::TempDir directory;
    // Built from directory, so it must stay declared after it: members are initialised in
    // declaration order.
    const std::string path = directory.file("sdk.log");
};

TEST_F(LogSiteTest, RecordCarriesCallerThreadFunctionAndLine)
{
    startAt(Log::DEBUG);
    // Both statements share one source line so that __LINE__ equals the line the macro records;
    // splitting them breaks the check.
    const int line = __LINE__; KYT_LOG(Log::WARNING, "Tag", "value %d of %s", 7, "x");

    const auto written = records();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].level, "WARNING ");
    EXPECT_EQ(written[0].threadId, std::to_string(::gettid()));
    EXPECT_EQ(written[0].tag, "Tag");
    EXPECT_EQ(written[0].function, "TestBody");
    EXPECT_EQ(written[0].line, std::to_string(line));
    EXPECT_EQ(written[0].message, "value 7 of x");
}

TEST_F(LogSiteTest, DisabledLevelEvaluatesNothing)
{
    startAt(Log::WARNING);
    int evaluations = 0;
    const auto argument = [&] { return ++evaluations; };

    // The lambda counts its own calls, so a macro that formatted first and filtered later would
    // show up as 1 here.
    KYT_LOG(Log::INFO, "Tag", "%d", argument());
    EXPECT_EQ(evaluations, 0);
    EXPECT_TRUE(records().empty());

    KYT_LOG(Log::WARNING, "Tag", "%d", argument());
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(LogSiteTest, MessageIsCutAt1022Characters)
{
    // The lengths sit on both sides of the limit: 1021 and 1022 come through whole, while 1023 and
    // 2000 both end up as 1022 characters.
    for (const std::size_t length : {1021u, 1022u, 1023u, 2000u}) {
        SCOPED_TRACE(length);
        startAt(Log::DEBUG);
        const std::string text(length, 'm');
        KYT_LOG(Log::ERROR, "Tag", "%s", text.c_str());
        const auto written = records();
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].message, text.substr(0, 1022));
        // Ends this pass's run; otherwise the next start would be ignored and its record would be
        // appended as a second line.
        Logger::instance().stop(true);
    }
}

TEST_F(LogSiteTest, HexDumpShowsDirectionCountAndBytesAtDebug)
{
    struct Case {
        const char* direction;
        std::vector<std::uint8_t> bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"send", {0x01, 0xA0, 0xFF, 0x00}, "send [4]: 01 A0 FF 00"},
        {"recv", {0x7e}, "recv [1]: 7E"},
        {"recv", {}, "recv [0]:"},
    };
    startAt(Log::DEBUG);
    for (const Case& dumpCase : cases) {
        // The last case passes a count of 0, and data() of an empty vector may be null, so the
        // dump must not depend on the pointer.
        KYT_LOG_BYTES("Tag", dumpCase.direction, dumpCase.bytes.data(), dumpCase.bytes.size());
    }
    const auto written = records();
    ASSERT_EQ(written.size(), std::size(cases));
    for (std::size_t index = 0; index < written.size(); ++index) {
        EXPECT_EQ(written[index].level, "DEBUG   ");
        EXPECT_EQ(written[index].function, "TestBody");
        EXPECT_EQ(written[index].message, cases[index].expected);
    }
}

TEST_F(LogSiteTest, HexDumpOfALongBlockFillsOneMessage)
{
    std::vector<std::uint8_t> block(4096);
    for (std::size_t index = 0; index < block.size(); ++index) {
        block[index] = static_cast<std::uint8_t>(index);
    }
    startAt(Log::DEBUG);
    KYT_LOG_BYTES("Tag", "send", block.data(), block.size());

    const auto written = records();
    ASSERT_EQ(written.size(), 1u);
    // At three characters a byte, 4096 bytes would need over 12,000 characters, so the dump has to
    // stop at the message limit.
    EXPECT_EQ(written[0].message.size(), 1022u);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The count
    // in brackets is the full block size, not the number of bytes shown.
    EXPECT_EQ(written[0].message.rfind("send [4096]: 00 01 02 ", 0), 0u);
}

TEST_F(LogSiteTest, HexDumpIsSilentAboveDebug)
{
    const std::uint8_t bytes[] = {1, 2};
    startAt(Log::INFO);
    KYT_LOG_BYTES("Tag", "send", bytes, sizeof bytes);
    EXPECT_TRUE(records().empty());
}

// A named function rather than inline test code, because the records are expected to carry its
// name. Renaming it means changing the expectation in the test below.
void failingOperation()
{
    KYT_LOG_SCOPE("Tag");
    KYT_LOG(Log::ERROR, "Tag", "Failed to do it.");
}

TEST_F(LogSiteTest, ScopeWritesEnterAndLeaveAroundTheBody)
{
    struct Case {
        Log::KytLogLevel level;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {Log::DEBUG, {"Enter", "Failed to do it.", "Leave"}},
        {Log::ERROR, {"Failed to do it."}},
    };
    for (const Case& scopeCase : cases) {
        SCOPED_TRACE(scopeCase.level);
        startAt(scopeCase.level);
        failingOperation();
        std::vector<std::string> messages;
        for (const auto& record : records()) {
            EXPECT_EQ(record.function, "failingOperation");
            messages.push_back(record.message);
        }
        // At ERROR the scope's own two records are filtered out and only the body's message
        // remains; at DEBUG the order matters as well.
        EXPECT_EQ(messages, scopeCase.messages);
        Logger::instance().stop(true);
    }
}

}  // namespace
