#pragma once

#include "shared/Clock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

class Bench;
class BenchDevice;

// The video that one USB output of a bench device streams, as the device's state key
// "videoStreams" scripts it by output ("b11a"):
//   {"types": [{"format": "NV12", "width": 3840, "height": 2160, "rate": [30, 1]}],
//    "frameBytes": 12441600, "framePeriodMs": 33.3, "gapEvery": 0, "failAfterFrames": 100,
//    "stallAfterFrames": 50}
// - types: what the output can deliver and announces, in order; a type without "width"/"height"
//   or "rate" has none; "announced": false leaves it out of the format enumeration and
//   "native": false out of what a reader can be set to (both default true).
// - frameBytes: the bytes of each frame (default: the chosen type's frame in its format,
//   NV12 1.5 and YUY2 2 bytes a pixel); framePeriodMs: the time between frames (default: the
//   chosen type's rate, else 30 frames a second).
// - gapEvery N: every N-th read waits a frame period and brings no frame.
// - failAfterFrames N: after N frames every read fails (a broken stream).
// - stallAfterFrames N: after N frames the output sends nothing: each read waits its time-out.
// An unplugged device fails every read.
class ScriptedVideoStream {
public:
    using Duration = KYTSDK::Platform::Clock::Duration;

    struct Type {
        std::string format;
        std::optional<std::pair<int, int>> size;                      // width, height
        std::optional<std::pair<std::uint32_t, std::uint32_t>> rate;  // numerator, denominator
        bool announced = true;
        bool native = true;
    };

    struct Read {
        enum class Outcome { Frame, Gap, Failed };
        Outcome outcome = Outcome::Failed;
        std::uint32_t bytes = 0;
    };

    // Nullopt when the device is not plugged or scripts no stream for the output.
    static std::optional<ScriptedVideoStream> open(const std::shared_ptr<Bench>& bench, const std::string& serial,
                                                   std::uint16_t productId);

    const std::vector<Type>& types() const { return m_types; }
    // Makes the type at index (of types()) the stream's; an index out of range is ignored.
    void choose(std::size_t index);
    // The next frame, waiting on clock (the bench's, or a test's virtual time) as the script
    // says; a stall waits timeout.
    Read read(KYTSDK::Platform::Clock& clock, Duration timeout);

private:
    ScriptedVideoStream(std::shared_ptr<Bench> bench, std::shared_ptr<BenchDevice> device);

    bool isPlugged() const;
    Duration framePeriod() const;
    std::uint32_t frameBytes() const;

    std::shared_ptr<Bench> m_bench;
    std::shared_ptr<BenchDevice> m_device;
    std::vector<Type> m_types;
    std::size_t m_chosen = 0;
    std::optional<std::uint32_t> m_frameBytes;
    std::optional<double> m_framePeriodMs;
    long long m_gapEvery = 0;
    std::optional<long long> m_failAfterFrames;
    std::optional<long long> m_stallAfterFrames;
    long long m_reads = 0;
    long long m_frames = 0;
};

}  // namespace Sim
