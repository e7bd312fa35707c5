/*
 * Measures the byte rate of one video source on a worker thread. start ends an old worker,
 * rebuilds the format list on the caller's thread and only then launches run, which opens a
 * reader, has chooseType pick a type and leaves the loop to measure. Two atomics cross the
 * threads: m_running tells the worker to end and m_speed carries the last rate back. The device
 * name and the format list have no lock, so they may change only while no worker runs.
 */
#include "pages/performance-test/UsbSpeedTest.h"

#include "pages/performance-test/PerformanceTestLog.h"
#include "platform/ProgramTime.h"
#include "platform/VideoStreams.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

using std::chrono::milliseconds;

constexpr qint64 kFrameTimeUnitsPerSecond = 10'000'000;
constexpr auto kWindow = std::chrono::seconds(1);
// Formats closer than this in frames per second are the same (strictly).
constexpr float kFpsTolerance = 0.01f;

// Half away from zero, to two decimals, in single precision.
float roundedFps(float fps)
{
    // Both sides of the comparison in chooseType are rounded here, so a rate of 30000/1001 and a
    // frame time of 333,667 both become 29.97 and match.
    return std::round(fps * 100.0f) / 100.0f;
}

float bytesPerPixel(const QString& format)
{
    // Whatever is not NV12 counts as two bytes, so callers must have passed the format through
    // isMeasured first.
    return format == u"NV12" ? 1.5f : 2.0f;
}

bool isMeasured(const QString& format)
{
    return format == u"NV12" || format == u"YUY2";
}

int saturatedRate(double bytesPerSecond)
{
    constexpr double kLargest = std::numeric_limits<int>::max();
    // Held at the largest int, since converting a greater double is undefined.
    return bytesPerSecond >= kLargest ? std::numeric_limits<int>::max() : int(bytesPerSecond);
}

}  // namespace

UsbSpeedTest::UsbSpeedTest(QObject* parent)
    : QObject(parent)
{
}

UsbSpeedTest::~UsbSpeedTest()
{
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    stop();
}

void UsbSpeedTest::setDeviceName(const QString& name)
{
    m_deviceName = name;
}

void UsbSpeedTest::start()
{
    // A worker still held would end the program when replaced.
    stop();
    // Raised before the worker exists; any later, the worker could find it still false and leave
    // its loop at once.
    m_running = true;
    querySupportedFormats();
    m_worker = std::thread([this] { run(); });
}

void UsbSpeedTest::requestStop()
{
    m_running = false;
}

void UsbSpeedTest::stop()
{
    m_running = false;
    if (!m_worker.joinable())
        return;
    // A thread cannot join itself, so lowering the flag is all that happens here.
    if (m_worker.get_id() == std::this_thread::get_id()) {
        qCWarning(lcPerformanceTest) << "A meter cannot wait for its own worker";
        return;
    }
    m_worker.join();
}

int UsbSpeedTest::getSpeed() const
{
    return m_speed;
}

void UsbSpeedTest::querySupportedFormats()
{
    m_formats.clear();
    for (const VideoCapability& capability : VideoStreams::current().capabilitiesOf(m_deviceName)) {
        // A frame time of 0 would divide by zero in the next step.
        if (!isMeasured(capability.pixelFormat) || capability.frameTime <= 0)
            continue;
        // A frame time of 166,833 gives 10,000,000 / 166,833 = 59.9402, stored as 59.94.
        const float fps = float(kFrameTimeUnitsPerSecond) / float(capability.frameTime);
        m_formats.append({capability.width, capability.height, roundedFps(fps), capability.pixelFormat});
    }
}

void UsbSpeedTest::run()
{
    const std::unique_ptr<VideoReader> reader = VideoStreams::current().openReader(m_deviceName);
    // Without a reader the worker ends, and getSpeed goes on returning the last rate.
    if (!reader)
        return;
    // When no type qualifies, the reader is measured in the type it already has.
    if (const std::optional<VideoType> chosen = chooseType(reader->nativeTypes())) {
        reader->setType(*chosen);
        qCDebug(lcPerformanceTest).noquote()
            << QStringLiteral("Current : %1x%2 (%3)")
                   .arg(chosen->frameSize->width())
                   .arg(chosen->frameSize->height())
                   .arg(chosen->pixelFormat);
    }
    measure(*reader);
}

// The type of the highest byte rate among those the device also announces; equal rates keep
// the earlier. A type without a size or a rate is passed over.
std::optional<VideoType> UsbSpeedTest::chooseType(const QList<VideoType>& types) const
{
    std::optional<VideoType> chosen;
    float best = 0;
    for (const VideoType& type : types) {
        if (!isMeasured(type.pixelFormat) || !type.frameSize || !type.rate)
            continue;
        // A zero denominator becomes 0 fps. Its bandwidth of 0 cannot exceed the starting best of
        // 0, so such a type is never chosen.
        const float fps = type.rate->denominator == 0
                              ? 0.0f
                              : roundedFps(float(type.rate->numerator) / float(type.rate->denominator));
        const int width = type.frameSize->width();
        const int height = type.frameSize->height();
        const bool announced = std::any_of(m_formats.cbegin(), m_formats.cend(), [&](const SupportedFormat& format) {
            return format.width == width && format.height == height && format.name == type.pixelFormat
                   && std::fabs(format.fps - fps) < kFpsTolerance;
        });
        if (!announced)
            continue;
        // At 1920x1080 and 60 fps, YUY2 needs 248,832,000 bytes a second and NV12 186,624,000, so
        // YUY2 wins.
        const float bandwidth = float(width) * float(height) * bytesPerPixel(type.pixelFormat) * fps;
        if (bandwidth > best) {
            best = bandwidth;
            chosen = type;
        }
    }
    return chosen;
}

// Reads until asked to stop or the stream fails; a window shorter than a second at the end is
// dropped.
void UsbSpeedTest::measure(VideoReader& reader)
{
    const ProgramTime& time = ProgramTime::current();
    ProgramTime::TimePoint windowStart = time.now();
    qint64 bytes = 0;
    qint64 frames = 0;
    while (m_running) {
        const VideoSample sample = reader.read();
        if (sample.outcome == VideoSample::Outcome::Failed)
            break;
        // Other outcomes add nothing, but the clock is still checked, so a full window without
        // frames publishes 0.
        if (sample.outcome == VideoSample::Outcome::Frame) {
            bytes += sample.bytes;
            ++frames;
        }
        const ProgramTime::TimePoint now = time.now();
        if (now - windowStart < kWindow)
            continue;
        // Divides by the window's real length: 300,000,000 bytes in 1,200 ms are 250,000,000 a
        // second.
        const auto elapsedMs = std::chrono::duration_cast<milliseconds>(now - windowStart).count();
        const double seconds = double(elapsedMs) / 1000.0;
        m_speed = saturatedRate(double(bytes) / seconds);
        qCDebug(lcPerformanceTest) << "Speed:" << m_speed.load() << "bytes/s," << double(frames) / seconds << "fps";
        // The reading that closed this window opens the next, so no time falls between them.
        windowStart = now;
        bytes = 0;
        frames = 0;
    }
}
