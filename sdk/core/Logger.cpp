/*
 * Turns logging calls into text lines in a file or on standard output. A call that passes the
 * level filter becomes a timestamped record, which is either written at once under m_outputMutex
 * or linked into m_queue for the flush thread. That thread swaps the whole queue out under
 * m_queueMutex and writes the batch under m_outputMutex, so the two locks are not held together.
 * Start and stop are serialised by m_lifecycleMutex, and m_running is what makes writers and the
 * flush thread give up once a stop has begun.
 */
#include "core/Logger.h"

#include "core/LogTags.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>

namespace KYTSDK {

namespace {

using namespace std::chrono_literals;

constexpr TimeSource::Duration kFlushPeriod = 200ms;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMillisecond = 10'000;

// The open-failure warning has always carried this line number; log readers
// match on the whole prefix, so it stays fixed.
constexpr std::int32_t kOpenFailureLine = 36;

std::int64_t currentTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// 23 characters for a four-digit year, plus the terminating zero.
using TimestampText = std::array<char, 24>;

TimestampText timestampText(std::int64_t ticks)
{
    const std::time_t seconds = ticks / kTicksPerSecond;
    // The remainder below one second is cut to whole milliseconds, not rounded:
    // 17,000,000,001,234,567 ticks give 1,700,000,000 seconds, a remainder of 1,234,567 ticks, and
    // so 123 ms.
    const auto milliseconds = static_cast<unsigned>(ticks % kTicksPerSecond / kTicksPerMillisecond);
    std::tm local{};
    // localtime_r fills the caller's own struct, so threads formatting at the same moment do not
    // overwrite each other's result. It counts years from 1900 and months from 0, hence the
    // additions below.
    localtime_r(&seconds, &local);
    TimestampText text{};
    std::snprintf(text.data(), text.size(), "%04u-%02u-%02u %02u:%02u:%02u.%03u",
                  static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                  static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                  static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec), milliseconds);
    return text;
}

struct LevelNames {
    std::int32_t level;
    const char* padded;
    const char* plain;
};

// CRITICAL, at 8 characters, sets the width of the padded column. A level without a row here is
// printed as UNKNOWN.
constexpr LevelNames kLevelNames[] = {
    {Log::NONE, "NONE    ", "NONE"},         {Log::CRITICAL, "CRITICAL", "CRITICAL"},
    {Log::ERROR, "ERROR   ", "ERROR"},       {Log::WARNING, "WARNING ", "WARNING"},
    {Log::INFO, "INFO    ", "INFO"},         {Log::DEBUG, "DEBUG   ", "DEBUG"},
    {Log::DEBUG2, "DEBUG2  ", "DEBUG2"},
};

}  // namespace

Logger::Logger(TimeSource& timeSource)
    : m_timeSource(&timeSource)
{
}

Logger::~Logger()
{
    // Records still queued are dropped, not written. The stop is needed even so, because
    // destroying a std::thread that is still joinable ends the process.
    stop(false);
}

Logger& Logger::instance()
{
    static Logger* const logger = new Logger;
    return *logger;
}

void Logger::useTimeSource(TimeSource& timeSource)
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
    m_timeSource = &timeSource;
}

std::int32_t Logger::level() const
{
    return m_level;
}

void Logger::start(Log::KytLogLevel level, Log::KytLogType type, const std::string& path)
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
    if (m_started) {
        return;
    }
    // The target is opened before m_started is set, so no logging call gets past its first test
    // until the file or the fallback is settled.
    openTarget(path);
    m_level = level;
    // flushLoop and waitUntilDrained use m_timeSource without a null test; forcing REALTIME here
    // keeps both from ever sleeping on a missing source.
    m_type = m_timeSource != nullptr ? type : Log::REALTIME;
    // Must be set before the flush thread is created, since flushLoop would otherwise find it
    // false and return at once.
    m_running = true;
    m_started = true;
    if (m_type == Log::DELAYED) {
        m_flushThread = std::thread(&Logger::flushLoop, this);
    }
}

void Logger::stop(bool drain)
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
    if (!m_started) {
        return;
    }
    // The drain has to come before m_running is cleared: after that the flush thread takes no
    // further batch and the queue would never become empty.
    if (drain) {
        waitUntilDrained();
    }
    m_running = false;
    if (m_flushThread.joinable()) {
        // The flush thread may be in the middle of a sleep, so the join can last until that sleep
        // ends. Only after it is the file closed.
        m_flushThread.join();
    }
    discardRemainingRecords();
    closeTarget();
    m_started = false;
}

void Logger::log(std::int32_t level, std::uint32_t threadId, std::string_view tag,
                 std::string_view function, std::int32_t line, std::string_view message)
{
    // A level equal to the threshold passes; only a numerically greater one is dropped.
    if (!m_started || level > m_level) {
        return;
    }
    // The record is built in its own list node before the lock is taken, so the
    // queue lock covers only linking the node in.
    std::list<LogRecord> node;
    node.push_back({currentTicks(), level, std::to_string(threadId), std::string(tag),
                    std::string(function), std::string(message), line});
    if (m_type == Log::DELAYED) {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Tested under the lock: a record that slips past a concurrent stop is
        // refused rather than left in the queue for the next start.
        if (m_running) {
            m_queue.splice(m_queue.end(), node);
        }
        return;
    }
    std::lock_guard<std::mutex> lock(m_outputMutex);
    // Tested again under the output lock, because a stop may have closed the file since the first
    // test and writeLine would then send the record to standard output.
    if (m_running) {
        writeRecord(node.front());
    }
}

void Logger::printLine(std::string_view text)
{
    if (!m_started) {
        return;
    }
    std::string line = formatTimestamp(currentTicks());
    line += ' ';
    line += text;
    std::lock_guard<std::mutex> lock(m_outputMutex);
    if (m_running) {
        writeLine(line);
    }
}

std::string Logger::formatRecord(const LogRecord& record)
{
    std::string line;
    appendRecord(line, record);
    return line;
}

// Appends instead of returning a string so that writeRecord can reuse one buffer. A finished line
// looks like "[2024-01-02 03:04:05.678] WARNING  [4242] Logger:start:36 text", where the second
// space after WARNING is its padding.
void Logger::appendRecord(std::string& line, const LogRecord& record)
{
    line += '[';
    line += timestampText(record.timestamp).data();
    line += "] ";
    line += logLevelToString(record.level, true);
    line += " [";
    line += record.threadId;
    line += "] ";
    line += record.tag;
    line += ':';
    line += record.function;
    line += ':';
    line += std::to_string(record.line);
    line += ' ';
    line += record.message;
}

void Logger::openTarget(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        // m_file stays null on this path, which is what makes writeLine choose standard output.
        warnOpenFailure(path);
        return;
    }
    std::lock_guard<std::mutex> lock(m_outputMutex);
    m_file = file;
}

void Logger::warnOpenFailure(const std::string& path)
{
    const LogRecord record{currentTicks(),
                           Log::WARNING,
                           std::to_string(::gettid()),
                           LogTags::kLogger,
                           "start",
                           "Failed to open \"" + path + "\"! Logs will be output to stdout.",
                           kOpenFailureLine};
    std::lock_guard<std::mutex> lock(m_outputMutex);
    // Written directly because log() would refuse it: m_started is still false during start. The
    // warning therefore also ignores the requested level.
    writeRecord(record);
}

void Logger::closeTarget()
{
    std::lock_guard<std::mutex> lock(m_outputMutex);
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void Logger::flushLoop()
{
    while (m_running) {
        // A plain sleep, not a wait a log call could end early: batches stay 200 ms apart.
        m_timeSource->sleepFor(kFlushPeriod);
        writeQueuedRecords();
    }
}

void Logger::writeQueuedRecords()
{
    // Logging threads keep appending while a batch is written, so the queue is
    // taken again until it is found empty; only then does the thread sleep.
    for (;;) {
        std::list<LogRecord> batch;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            // The flag is cleared only here, on the pass after a batch was written, and set below
            // under the same lock as the swap. A drain therefore cannot see an empty queue while
            // its last records are still unwritten.
            if (!m_running || m_queue.empty()) {
                m_batchInFlight = false;
                return;
            }
            batch.swap(m_queue);
            m_batchInFlight = true;
        }
        writeRecords(batch);
    }
}

void Logger::waitUntilDrained()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_queue.empty() && !m_batchInFlight) {
                return;
            }
        }
        // Sleeps with the queue lock released, so the flush thread can take the batch being waited
        // for. Threads that go on logging can prolong the wait.
        m_timeSource->sleepFor(kFlushPeriod);
    }
}

void Logger::discardRemainingRecords()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.clear();
}

void Logger::writeRecords(const std::list<LogRecord>& records)
{
    // A stop lets the record being written finish and drops the rest, unwritten.
    std::lock_guard<std::mutex> lock(m_outputMutex);
    for (const LogRecord& record : records) {
        if (!m_running) {
            return;
        }
        writeRecord(record);
    }
}

// The caller must hold m_outputMutex, which guards both m_line and the target.
void Logger::writeRecord(const LogRecord& record)
{
    m_line.clear();
    appendRecord(m_line, record);
    writeLine(m_line);
}

void Logger::writeLine(std::string_view text)
{
    std::FILE* const target = m_file != nullptr ? m_file : stdout;
    std::fwrite(text.data(), 1, text.size(), target);
    std::fputc('\n', target);
    // Every line reaches the file at once, so a crash loses nothing already logged.
    std::fflush(target);
}

std::string formatTimestamp(std::int64_t ticks)
{
    return timestampText(ticks).data();
}

const char* logLevelToString(std::int32_t level, bool padded)
{
    for (const LevelNames& names : kLevelNames) {
        if (names.level == level) {
            return padded ? names.padded : names.plain;
        }
    }
    // Padded by one space to the same 8 characters as the table's names.
    return padded ? "UNKNOWN " : "UNKNOWN";
}

const char* logTypeToString(std::int32_t type)
{
    switch (type) {
    case Log::DELAYED:
        return "DELAYED";
    case Log::REALTIME:
        return "REALTIME";
    default:
        return "UNKNOWN";
    }
}

}  // namespace KYTSDK
