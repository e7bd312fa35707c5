// Whether the USB throughput meter ever limits the rate it measures: four meters read four
// non-live test sources (3840 x 2160 NV12, as fast as they come) through the Linux reader,
// while four bare pipelines of the same source end in a fakesink that only counts the bytes
// of each buffer, all in the same run. The meters' side counts what their loops read, sample
// by sample: the rate a meter publishes is a signed 32-bit number that stops at 2,147,483,647
// bytes a second, above what a 10 Gbit/s USB output carries but below what a test source
// gives. Prints both byte rates, the mean of the published rates and, last, "ratio: R", the
// meters' total bytes a second over the bare pipelines'. Aim: at least 0.9, so that a slow
// meter never gives a user a false "failed".

#include "IsolatedFolders.h"

#include "pages/performance-test/UsbSpeedTest.h"
#include "platform/GstVideoCaps.h"
#include "platform/linux/LinuxVideoReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gst/gst.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kMeters = 4;
constexpr int kDefaultDurationMs = 6000;
// The first window of a meter includes its pipeline's start; the bare pipelines' count starts
// at the same moment.
constexpr int kWarmUpMs = 1500;
constexpr char kCaps[] = "video/x-raw,format=NV12,width=3840,height=2160,framerate=30/1";
constexpr char kSource[] = "videotestsrc is-live=false pattern=black ! %1";

// What one meter's loop reads: the bytes of every sample the reader hands it.
class CountingReader : public VideoReader {
public:
    CountingReader(std::unique_ptr<VideoReader> reader, std::atomic<qint64>& bytes)
        : m_reader(std::move(reader))
        , m_bytes(bytes)
    {
    }

    QList<VideoType> nativeTypes() const override { return m_reader->nativeTypes(); }
    void setType(const VideoType& type) override { m_reader->setType(type); }

    VideoSample read() override
    {
        const VideoSample sample = m_reader->read();
        if (sample.outcome == VideoSample::Outcome::Frame)
            m_bytes.fetch_add(sample.bytes, std::memory_order_relaxed);
        return sample;
    }

private:
    const std::unique_ptr<VideoReader> m_reader;
    std::atomic<qint64>& m_bytes;
};

// Every meter reads its own test source, whatever the name, and counts what it reads.
class TestSourceStreams : public VideoStreams {
public:
    QList<VideoCapability> capabilitiesOf(const QString&) const override
    {
        return GstVideoCaps::capabilitiesOf(QLatin1String(kCaps));
    }

    std::unique_ptr<VideoReader> openReader(const QString&) const override
    {
        const int index = m_opened.fetch_add(1);
        if (index >= kMeters)
            return nullptr;
        auto reader = std::make_unique<LinuxVideoReader>(QString::fromLatin1(kSource).arg(QLatin1String(kCaps)),
                                                         QLatin1String(kCaps));
        return std::make_unique<CountingReader>(std::move(reader), m_read[index]);
    }

    qint64 bytesRead() const
    {
        qint64 total = 0;
        for (const auto& bytes : m_read)
            total += bytes.load();
        return total;
    }

private:
    mutable std::atomic<int> m_opened{0};
    mutable std::array<std::atomic<qint64>, kMeters> m_read{};
};

// A bare pipeline of the same source, counting the bytes its sink gets.
class BarePipeline {
public:
    BarePipeline()
    {
        const QByteArray description =
            (QString::fromLatin1(kSource).arg(QLatin1String(kCaps)) + " ! fakesink name=sink signal-handoffs=true sync=false")
                .toUtf8();
        m_pipeline = gst_parse_launch(description.constData(), nullptr);
        GstElement* const sink = gst_bin_get_by_name(GST_BIN(m_pipeline), "sink");
        g_signal_connect(sink, "handoff", G_CALLBACK(+[](GstElement*, GstBuffer* buffer, GstPad*, gpointer bytes) {
                             static_cast<std::atomic<qint64>*>(bytes)->fetch_add(qint64(gst_buffer_get_size(buffer)));
                         }),
                         &m_bytes);
        gst_object_unref(sink);
        gst_element_set_state(m_pipeline, GST_STATE_PLAYING);
    }

    ~BarePipeline()
    {
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
    }

    qint64 bytes() const { return m_bytes; }

private:
    GstElement* m_pipeline = nullptr;
    std::atomic<qint64> m_bytes{0};
};

int durationFrom(int argc, char* argv[])
{
    if (argc < 2)
        return kDefaultDurationMs;
    char* end = nullptr;
    const long value = std::strtol(argv[1], &end, 10);
    return (*end == '\0' && value > kWarmUpMs && value <= 600000) ? int(value) : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int durationMs = durationFrom(argc, argv);
    if (durationMs == 0) {
        std::fprintf(stderr, "usage: benchmark_usb_meter [duration-ms above %d]\n", kWarmUpMs);
        return 1;
    }
    // GStreamer's plug-in registry too goes into a cache folder of the benchmark's own.
    const IsolatedFolders folders;
    QCoreApplication application(argc, argv);
    gst_init(&argc, &argv);
    TestSourceStreams streams;
    VideoStreams::install(&streams);

    std::array<std::unique_ptr<UsbSpeedTest>, kMeters> meters;
    std::array<std::unique_ptr<BarePipeline>, kMeters> bare;
    for (int index = 0; index < kMeters; ++index) {
        meters[index] = std::make_unique<UsbSpeedTest>();
        meters[index]->start();
        bare[index] = std::make_unique<BarePipeline>();
    }
    QThread::msleep(kWarmUpMs);
    QElapsedTimer measured;
    measured.start();
    const qint64 readAtStart = streams.bytesRead();
    qint64 bareAtStart = 0;
    for (const auto& pipeline : bare)
        bareAtStart += pipeline->bytes();
    // The published rates, once a second, for the log beside the counted ones.
    double publishedSum = 0;
    int readings = 0;
    while (measured.elapsed() < durationMs - kWarmUpMs) {
        QThread::msleep(1000);
        for (const auto& meter : meters)
            publishedSum += meter->getSpeed();
        ++readings;
    }
    const qint64 readBytes = streams.bytesRead() - readAtStart;
    qint64 bareBytes = -bareAtStart;
    for (const auto& pipeline : bare)
        bareBytes += pipeline->bytes();
    const double elapsedSeconds = double(measured.elapsed()) / 1000.0;
    for (const auto& meter : meters)
        meter->requestStop();
    for (auto& meter : meters)
        meter.reset();
    bare = {};
    VideoStreams::install(nullptr);

    const double meterRate = double(readBytes) / elapsedSeconds;
    const double bareRate = double(bareBytes) / elapsedSeconds;
    std::printf("meters read: %.0f bytes/s\n", meterRate);
    std::printf("meters published: %.0f bytes/s, mean of %d readings\n", readings > 0 ? publishedSum / readings : 0.0,
                readings);
    std::printf("bare pipelines: %.0f bytes/s\n", bareRate);
    std::printf("ratio: %.3f\n", bareRate > 0 ? meterRate / bareRate : 0.0);
    return 0;
}
