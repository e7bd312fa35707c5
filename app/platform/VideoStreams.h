#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// A frame rate as a fraction, frames per second = numerator / denominator.
struct VideoRate {
    quint32 numerator = 0;
    quint32 denominator = 0;
};

// One type a video device can deliver: its pixel format ("NV12", "YUY2", "MJPG", ...), and its
// size and rate where the device tells them.
struct VideoType {
    QString pixelFormat;
    std::optional<QSize> frameSize;
    std::optional<VideoRate> rate;
};

// One format a video device announces to the format enumeration.
struct VideoCapability {
    QString pixelFormat;
    int width = 0;
    int height = 0;
    // The time of one frame in 100 ns units.
    qint64 frameTime = 0;
};

// What one read of a reader gave.
struct VideoSample {
    enum class Outcome {
        Frame,   // a sample of `bytes` bytes
        Gap,     // no sample within the time-out, or a stream event
        Failed,  // the stream has ended or broken: no later read gives a sample
    };
    Outcome outcome = Outcome::Failed;
    quint32 bytes = 0;
};

// An open video stream of one device. Used on one thread at a time.
class VideoReader {
public:
    virtual ~VideoReader() = default;

    // Every type the device can deliver, in the device's order.
    virtual QList<VideoType> nativeTypes() const = 0;
    // Makes type the stream's type; before the first read.
    virtual void setType(const VideoType& type) = 0;
    // Waits up to VideoStreams::kReadTimeoutMs for the next sample; copies no frame data.
    virtual VideoSample read() = 0;
};

// The system's video capture devices, for the USB throughput meter. Backends:
// LinuxVideoStreams (GStreamer), SimVideoStreams (the bench's scripted streams).
class VideoStreams {
public:
    // A device that stops sending costs a reader at most this long per read.
    static constexpr int kReadTimeoutMs = 100;

    virtual ~VideoStreams() = default;

    // The formats announced by the first video capture device whose name contains nameFragment
    // (case counts); empty when there is none.
    virtual QList<VideoCapability> capabilitiesOf(const QString& nameFragment) const = 0;
    // A reader on the first video capture device whose name contains nameFragment, ignoring
    // case; null when there is none or it cannot be opened.
    virtual std::unique_ptr<VideoReader> openReader(const QString& nameFragment) const = 0;

    static VideoStreams& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(VideoStreams* streams);
};
