#pragma once

#include "kytsdk/KytLog.h"
#include "shared/TimeSource.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace KYTSDK {

// One log record, stamped when the logging call is made, not when it is written.
struct LogRecord {
    std::int64_t timestamp = 0;  // 100 ns ticks of UTC wall time since 1970-01-01
    std::int32_t level = Log::NONE;
    std::string threadId;  // decimal OS thread id of the logging thread
    std::string tag;
    std::string function;  // unqualified method name
    std::string message;
    std::int32_t line = 0;
};

// The SDK's diagnostic log: filters by level and writes one line per record to
// the log file, or to standard output when there is none. REALTIME writes on the
// calling thread; DELAYED queues and a flush thread writes every 200 ms.
class Logger {
public:
    explicit Logger(TimeSource& timeSource);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // The process-wide logger every logging site writes to; never destroyed, so
    // that code running at exit can still log safely.
    static Logger& instance();

    // The flush periods of DELAYED pass on this source; the SDK's start installs the
    // platform's clock. Without one, a DELAYED start writes every record at once.
    void useTimeSource(TimeSource& timeSource);

    // Logging sites test this before formatting anything. Kept after stop.
    std::int32_t level() const;

    // Opens path (truncating it) when not empty; falls back to standard output
    // with a warning when it cannot be opened. Ignored when already started.
    void start(Log::KytLogLevel level, Log::KytLogType type, const std::string& path);

    // With drain, first waits in 200 ms steps until the flush thread has emptied the
    // queue. Records still queued when the flush thread has stopped are discarded;
    // calls made after the stop write nothing until the next start.
    void stop(bool drain);

    void log(std::int32_t level, std::uint32_t threadId, std::string_view tag,
             std::string_view function, std::int32_t line, std::string_view message);

    // A timestamped line without level or queue (the start-up banner).
    void printLine(std::string_view text);

    static std::string formatRecord(const LogRecord& record);

private:
    Logger() = default;

    static void appendRecord(std::string& line, const LogRecord& record);
    void openTarget(const std::string& path);
    void warnOpenFailure(const std::string& path);
    void closeTarget();
    void flushLoop();
    void writeQueuedRecords();
    void waitUntilDrained();
    void discardRemainingRecords();
    void writeRecords(const std::list<LogRecord>& records);
    void writeRecord(const LogRecord& record);
    void writeLine(std::string_view text);

    TimeSource* m_timeSource = nullptr;  // set under m_lifecycleMutex
    std::atomic<std::int32_t> m_level{Log::NONE};
    std::atomic<std::int32_t> m_type{Log::DELAYED};
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_running{false};

    // Serialises start and stop with each other.
    std::mutex m_lifecycleMutex;

    // Guards m_queue. Never held while writing, so that logging threads do not
    // wait for the file.
    std::mutex m_queueMutex;
    std::list<LogRecord> m_queue;
    // A batch taken off the queue and not yet written still counts as queued for a drain.
    bool m_batchInFlight = false;

    // Guards the target and every line written to it; lines appear in the order
    // this mutex (for REALTIME and banner lines) or m_queueMutex (for queued
    // records) was taken.
    std::mutex m_outputMutex;
    std::FILE* m_file = nullptr;
    std::string m_line;  // reused for every record line

    std::thread m_flushThread;
};

// "YYYY-MM-DD hh:mm:ss.mmm" in local time for a tick count of LogRecord::timestamp.
std::string formatTimestamp(std::int64_t ticks);

// The level's name, padded to 8 characters when padded is set ("UNKNOWN" for other values).
const char* logLevelToString(std::int32_t level, bool padded);

// "DELAYED", "REALTIME" or "UNKNOWN".
const char* logTypeToString(std::int32_t type);

}  // namespace KYTSDK
