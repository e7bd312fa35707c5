/*
 * Checks the logger itself: first the pure formatting functions, then whole runs that write to a
 * file or to stdout. The fixture gives each test its own logger on a manually driven clock, so the
 * flush thread of a DELAYED run moves only when a test advances time. Tests start a run, log into
 * it, and either read the file at once or stop with draining first. REALTIME runs need no clock
 * steps, since their lines are in the file when the call returns.
 */
#include "LogTestSupport.h"

#include "core/Logger.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using KYTSDK::LogRecord;
using KYTSDK::Logger;
namespace Log = KYTSDK::Log;

namespace {

// 2024-05-01 13:02:07.045 UTC.
constexpr std::int64_t kExampleTicks = 17145685270450000;

struct LayoutCase {
    const char* name;
    std::int32_t level;
    std::int32_t line;
    const char* expected;
};

// The level name fills eight columns, so the thread id starts at the same place in each row.
// Levels outside -1 to 5 print as UNKNOWN instead of failing, and the line number is printed
// signed, as in the -7 row.
const LayoutCase kLayoutCases[] = {
    {"none", Log::NONE, 118,
     "[2024-05-01 13:02:07.045] NONE     [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"critical", Log::CRITICAL, 118,
     "[2024-05-01 13:02:07.045] CRITICAL [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"error", Log::ERROR, 118,
     "[2024-05-01 13:02:07.045] ERROR    [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"warning", Log::WARNING, 118,
     "[2024-05-01 13:02:07.045] WARNING  [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"info", Log::INFO, 118,
     "[2024-05-01 13:02:07.045] INFO     [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"debug", Log::DEBUG, 118,
     "[2024-05-01 13:02:07.045] DEBUG    [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"debug2", Log::DEBUG2, 118,
     "[2024-05-01 13:02:07.045] DEBUG2   [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"above range", 6, 118,
     "[2024-05-01 13:02:07.045] UNKNOWN  [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"below range", -2, 118,
     "[2024-05-01 13:02:07.045] UNKNOWN  [11244] KytModuleInfo:loadModule:118 Unloaded module"},
    {"negative line", Log::WARNING, -7,
     "[2024-05-01 13:02:07.045] WARNING  [11244] KytModuleInfo:loadModule:-7 Unloaded module"},
};

TEST(LoggerFormat, RecordLineLayout)
{
    // Timestamps are formatted in local time, so the zone has to be fixed before the expected text
    // can match.
    LogTest::useTimeZone("UTC");
    for (const LayoutCase& layoutCase : kLayoutCases) {
        SCOPED_TRACE(layoutCase.name);
        const LogRecord record{kExampleTicks, layoutCase.level, "11244",          "KytModuleInfo",
                               "loadModule",  "Unloaded module", layoutCase.line};
        EXPECT_EQ(Logger::formatRecord(record), layoutCase.expected);
    }
}

TEST(LoggerFormat, TimestampInLocalTimeWithMilliseconds)
{
    struct Case {
        const char* zone;
        std::int64_t ticks;
        const char* expected;
    };
    // A tick is 100 ns counted from the Unix epoch, so 10,000 ticks make one millisecond. The
    // remainder is dropped, not rounded: 9,999 ticks still give .000, and the 1999 row stays at
    // .999 instead of moving into the next year. In the POSIX zone text the sign counts westward,
    // so -2 lies ahead of UTC.
    const Case cases[] = {
        {"UTC", 0, "1970-01-01 00:00:00.000"},
        {"UTC", 9'999, "1970-01-01 00:00:00.000"},  // below one millisecond
        {"UTC", 10'000, "1970-01-01 00:00:00.001"},
        {"UTC", 9466847999999999, "1999-12-31 23:59:59.999"},
        {"UTC", kExampleTicks, "2024-05-01 13:02:07.045"},
        {"XST-2", kExampleTicks, "2024-05-01 15:02:07.045"},  // two hours east of UTC
    };
    for (const Case& timestampCase : cases) {
        SCOPED_TRACE(std::string(timestampCase.zone) + " " + std::to_string(timestampCase.ticks));
        LogTest::useTimeZone(timestampCase.zone);
        EXPECT_EQ(KYTSDK::formatTimestamp(timestampCase.ticks), timestampCase.expected);
    }
}

TEST(LoggerFormat, LevelAndTypeNames)
{
    struct LevelCase {
        std::int32_t level;
        const char* padded;
        const char* plain;
    };
    // NONE is -1 and DEBUG2 is 5, so 6 and -2 are the first values outside the range on either
    // side. The padded form is eight characters wide, the length of CRITICAL.
    const LevelCase levels[] = {
        {-1, "NONE    ", "NONE"},   {0, "CRITICAL", "CRITICAL"}, {1, "ERROR   ", "ERROR"},
        {2, "WARNING ", "WARNING"}, {3, "INFO    ", "INFO"},     {4, "DEBUG   ", "DEBUG"},
        {5, "DEBUG2  ", "DEBUG2"},  {6, "UNKNOWN ", "UNKNOWN"},  {-2, "UNKNOWN ", "UNKNOWN"},
    };
    for (const LevelCase& levelCase : levels) {
        SCOPED_TRACE(levelCase.level);
        EXPECT_STREQ(KYTSDK::logLevelToString(levelCase.level, true), levelCase.padded);
        EXPECT_STREQ(KYTSDK::logLevelToString(levelCase.level, false), levelCase.plain);
    }
    EXPECT_STREQ(KYTSDK::logTypeToString(0), "DELAYED");
    EXPECT_STREQ(KYTSDK::logTypeToString(1), "REALTIME");
    EXPECT_STREQ(KYTSDK::logTypeToString(2), "UNKNOWN");
    EXPECT_STREQ(KYTSDK::logTypeToString(-1), "UNKNOWN");
}

class LoggerTest : public ::testing::Test {
protected:
    // Also runs after tests that have already stopped the logger, so a repeated stop has to be
    // harmless.
    void TearDown() override { stop(false); }

    // A flush thread asleep on the manual clock wakes only when time moves, so stopping goes
    // through a helper that also receives the clock. With drain set, queued records are written
    // before the run ends.
    void stop(bool drain) { LogTest::stopWhileAdvancing(logger, clock, drain); }
    std::vector<std::string> lines() const { return LogTest::readLines(path); }
    void logWarning(std::string_view message)
    {
        logger.log(Log::WARNING, 42, "Tag", "operation", 10, message);
    }

    // Declared before logger, which is constructed from it, and therefore destroyed after it. The
    // directory goes away before the logger does, but TearDown has ended the run by then.
    Sim::VirtualClock clock{Sim::VirtualClock::Mode::Manual};
    Logger logger{clock};
    LogTest::TempDir directory;
    const std::string path = directory.file("sdk.log");
};

TEST_F(LoggerTest, RecordLineCarriesEveryField)
{
    logger.start(Log::DEBUG, Log::REALTIME, path);
    logger.log(Log::INFO, 11244, "KytModuleInfo", "loadModule", 118, "Unloaded module");

    const auto written = lines();
    ASSERT_EQ(written.size(), 1u);
    const auto record = LogTest::parseRecordLine(written[0]);
    ASSERT_TRUE(record) << written[0];
    EXPECT_EQ(record->level, "INFO    ");
    EXPECT_EQ(record->threadId, "11244");
    EXPECT_EQ(record->tag, "KytModuleInfo");
    EXPECT_EQ(record->function, "loadModule");
    EXPECT_EQ(record->line, "118");
    EXPECT_EQ(record->message, "Unloaded module");
}

TEST_F(LoggerTest, LongMessageIsNotCutByTheLogger)
{
    logger.start(Log::DEBUG, Log::REALTIME, path);
    // Far beyond the 1022 characters at which the logging macros cut a message: the limit belongs
    // to the macros, not to log().
    const std::string message(5000, 'x');
    logWarning(message);

    const auto written = lines();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(LogTest::parseRecordLine(written[0])->message, message);
}

TEST_F(LoggerTest, LevelFilterIsPlainComparison)
{
    struct Case {
        std::int32_t configured;
        std::int32_t record;
        bool written;
    };
    // A record is written when its level is less than or equal to the configured one, with no
    // range check on either side. So 6 passes a configured 9, and -2 passes WARNING (2), while
    // CRITICAL (0) fails against both NONE (-1) and -3.
    const Case cases[] = {
        {Log::NONE, Log::CRITICAL, false}, {Log::CRITICAL, Log::CRITICAL, true},
        {Log::CRITICAL, Log::ERROR, false}, {Log::WARNING, Log::WARNING, true},
        {Log::WARNING, Log::INFO, false},  {Log::DEBUG2, Log::DEBUG2, true},
        {Log::DEBUG2, 6, false},           {9, 6, true},
        {-3, Log::CRITICAL, false},        {Log::WARNING, -2, true},
    };
    for (const Case& filterCase : cases) {
        SCOPED_TRACE(std::to_string(filterCase.configured) + " / " + std::to_string(filterCase.record));
        logger.start(static_cast<Log::KytLogLevel>(filterCase.configured), Log::REALTIME, path);
        EXPECT_EQ(logger.level(), filterCase.configured);
        logger.log(filterCase.record, 1, "Tag", "operation", 1, "message");
        // Needed before the next pass, because a start during a run is ignored. The next start
        // empties the file, so each count covers one case only.
        stop(true);
        EXPECT_EQ(lines().size(), filterCase.written ? 1u : 0u);
    }
}

TEST_F(LoggerTest, NothingIsWrittenAfterStop)
{
    for (const Log::KytLogType type : {Log::DELAYED, Log::REALTIME}) {
        SCOPED_TRACE(KYTSDK::logTypeToString(type));
        logger.start(Log::DEBUG, type, path);
        stop(true);
        // Captured because stdout is the logger's fallback output: a late record must not turn up
        // there either.
        testing::internal::CaptureStdout();
        logWarning("too late");
        logger.printLine("too late");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_TRUE(lines().empty());
        // Sites keep formatting: the level survives the stop.
        EXPECT_EQ(logger.level(), Log::DEBUG);
    }
}

TEST_F(LoggerTest, RealtimeWritesBeforeLogReturnsWithoutAThread)
{
    // 7 is not a named type, yet it has to behave like REALTIME: written at once and without a
    // flush thread.
    for (const std::int32_t type : {1, 7}) {
        SCOPED_TRACE(type);
        logger.start(Log::DEBUG, static_cast<Log::KytLogType>(type), path);
        logWarning("first");
        EXPECT_EQ(lines().size(), 1u);
        logWarning("second");
        EXPECT_EQ(lines().size(), 2u);
        // A flush thread would be sleeping on this clock between batches.
        EXPECT_EQ(clock.sleepers(), 0);
        stop(true);
    }
    EXPECT_EQ(clock.slept(), 0ms);
}

TEST_F(LoggerTest, DelayedWritesTheQueueAtTheFlushTick)
{
    logger.start(Log::DEBUG, Log::DELAYED, path);
    // Time may only be advanced once the flush thread is asleep; otherwise the step could pass
    // before its sleep began and the tick would come later than the test expects.
    clock.waitForSleepers(1);
    logWarning("one");
    logWarning("two");
    logWarning("three");
    // One millisecond short of the 200 ms flush interval, so the three records must still be
    // queued.
    clock.advance(199ms);
    EXPECT_TRUE(lines().empty());

    clock.advance(1ms);
    // Only 200 ms have passed on the clock, so slept() counts a sleep from its start: 200 for the
    // finished one plus 200 for the one just begun. Reaching 400 therefore means the batch between
    // them has been written.
    LogTest::waitUntil([&] { return clock.slept() == 400ms; });  // asleep again after the batch
    const auto written = lines();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(LogTest::parseRecordLine(written[0])->message, "one");
    EXPECT_EQ(LogTest::parseRecordLine(written[2])->message, "three");
}

TEST_F(LoggerTest, BannerIsWrittenAtOnceAheadOfQueuedRecords)
{
    // The clock is not advanced before the first read, so the queued record cannot have been
    // flushed and the banner must be the only line.
    logger.start(Log::DEBUG, Log::DELAYED, path);
    logWarning("queued");
    logger.printLine("KytCore: v1.35.5");

    auto written = lines();
    ASSERT_EQ(written.size(), 1u);
    // A banner line has the timestamp without brackets, and no level, thread id or source
    // position.
    EXPECT_TRUE(std::regex_match(
        written[0], std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} KytCore: v1\.35\.5)")))
        << written[0];

    // Draining writes the older record after the banner, so file order is not call order when the
    // two kinds are mixed.
    stop(true);
    written = lines();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(LogTest::parseRecordLine(written[1])->message, "queued");
}

TEST_F(LoggerTest, RestartTruncatesTheFile)
{
    for (const char* message : {"first run", "second run"}) {
        logger.start(Log::DEBUG, Log::DELAYED, path);
        logWarning(message);
        stop(true);
    }
    const auto written = lines();
    // One line, not two: the second start emptied the file that the first run had filled.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(LogTest::parseRecordLine(written[0])->message, "second run");
}

TEST_F(LoggerTest, SecondStartIsIgnored)
{
    const std::string secondPath = directory.file("second.log");
    logger.start(Log::WARNING, Log::REALTIME, path);
    // Differs from the first start in level, type and path, so each check below shows that one of
    // the first run's settings was kept.
    logger.start(Log::DEBUG2, Log::DELAYED, secondPath);

    EXPECT_EQ(logger.level(), Log::WARNING);
    logger.log(Log::DEBUG, 1, "Tag", "operation", 1, "filtered");
    logWarning("kept");
    EXPECT_EQ(lines().size(), 1u);  // still REALTIME
    EXPECT_EQ(clock.sleepers(), 0);  // no flush thread
    EXPECT_FALSE(std::filesystem::exists(secondPath));
}

TEST_F(LoggerTest, UnopenableFileFallsBackToStdoutWithWarning)
{
    // The parent directory is never created, so opening the file fails.
    const std::string badPath = directory.file("missing/sdk.log");
    testing::internal::CaptureStdout();
    // The warning is written whatever the level, even NONE; records are still filtered.
    logger.start(Log::NONE, Log::REALTIME, badPath);
    logger.log(Log::CRITICAL, 1, "Tag", "operation", 1, "filtered");
    logger.printLine("banner");
    stop(true);
    const auto written = LogTest::splitLines(testing::internal::GetCapturedStdout());

    ASSERT_EQ(written.size(), 2u);
    const auto warning = LogTest::parseRecordLine(written[0]);
    ASSERT_TRUE(warning) << written[0];
    EXPECT_EQ(warning->level, "WARNING ");
    // The warning is written inside start(), so it carries the id of the calling thread.
    EXPECT_EQ(warning->threadId, std::to_string(::gettid()));
    EXPECT_EQ(warning->tag, "Logger");
    EXPECT_EQ(warning->function, "start");
    // A fixed number, so this expectation has to be updated whenever the line reported by the
    // warning changes.
    EXPECT_EQ(warning->line, "36");
    EXPECT_EQ(warning->message, "Failed to open \"" + badPath + "\"! Logs will be output to stdout.");
    // The timestamp takes 23 characters (10 for the date, a space, 12 for the time), and what
    // follows is the banner text.
    EXPECT_EQ(written[1].substr(23), " banner");
}

TEST_F(LoggerTest, EmptyPathWritesToStdoutWithoutWarning)
{
    // Capturing begins before start, so a warning printed there would raise the count above one.
    testing::internal::CaptureStdout();
    logger.start(Log::INFO, Log::REALTIME, "");
    logWarning("to stdout");
    stop(true);
    const auto written = LogTest::splitLines(testing::internal::GetCapturedStdout());

    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(LogTest::parseRecordLine(written[0])->message, "to stdout");
}

TEST_F(LoggerTest, RecordsRacingAStopNeverReachTheNextRun)
{
    logger.start(Log::DEBUG, Log::DELAYED, path);
    std::atomic<bool> logging{true};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            while (logging) {
                logWarning("first run");
            }
        });
    }
    // Stops without draining while the four threads are still logging, so their calls fall before,
    // during and after the stop.
    stop(false);
    logging = false;
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The threads have been joined by now, so a line in the new file could only come from a record
    // left in the queue by the first run.
    const std::string nextPath = directory.file("next.log");
    logger.start(Log::DEBUG, Log::DELAYED, nextPath);
    stop(true);

    EXPECT_TRUE(LogTest::readLines(nextPath).empty());
}

// Several threads log while the flush thread writes batches; a draining stop
// writes every record they logged, in each thread's own order.
TEST_F(LoggerTest, DrainWritesEveryRecordLoggedBeforeStop)
{
    constexpr int kThreads = 4;
    constexpr int kRecordsPerThread = 500;
    logger.start(Log::DEBUG, Log::DELAYED, path);

    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int record = 0; record < kRecordsPerThread; ++record) {
                // The thread's number goes in as the thread id and the record's index as the line,
                // which lets the checks below rebuild each thread's order from the file.
                logger.log(Log::INFO, static_cast<std::uint32_t>(thread), "Tag", "operation", record,
                           "record");
            }
            --running;
        });
    }
    // Drives the clock while the threads log, so that batches are written in between. Time moves
    // only when the flush thread is asleep; otherwise this thread yields to let it finish its
    // batch.
    while (running > 0) {
        if (clock.sleepers() > 0) {
            clock.advance(200ms);
        } else {
            std::this_thread::yield();
        }
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    stop(true);

    // Starting at -1 makes 0 the first line accepted for each thread. Every further record must be
    // exactly one higher, so a lost, repeated or reordered record fails, while threads may
    // interleave freely.
    std::vector<int> lastLine(kThreads, -1);
    const auto written = lines();
    ASSERT_EQ(written.size(), static_cast<std::size_t>(kThreads * kRecordsPerThread));
    for (const std::string& text : written) {
        const auto record = LogTest::parseRecordLine(text);
        ASSERT_TRUE(record) << text;
        const int thread = std::stoi(record->threadId);
        const int line = std::stoi(record->line);
        ASSERT_EQ(line, lastLine[thread] + 1) << "thread " << thread;
        lastLine[thread] = line;
    }
}

}  // namespace
