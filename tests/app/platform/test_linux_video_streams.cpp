#include "platform/GstVideoCaps.h"
#include "platform/linux/LinuxVideoReader.h"

#include <QtTest>

#include <gst/gst.h>

namespace {

QString formatsText(const QList<VideoCapability>& capabilities)
{
    QStringList texts;
    for (const VideoCapability& capability : capabilities)
        texts << QStringLiteral("%1 %2x%3 %4")
                     .arg(capability.pixelFormat)
                     .arg(capability.width)
                     .arg(capability.height)
                     .arg(capability.frameTime);
    return texts.join(u"; ");
}

// A test source of fixed caps in place of a device: 64 x 48 NV12 frames of 4,608 bytes.
constexpr char kTinyCaps[] = "video/x-raw,format=NV12,width=64,height=48,framerate=30/1";
constexpr quint32 kTinyFrameBytes = 64 * 48 * 3 / 2;

// The next read that is no gap: a pipeline that is still starting may give a few first.
VideoSample nextNonGap(LinuxVideoReader& reader)
{
    constexpr int kStartingGaps = 50;
    VideoSample sample = reader.read();
    for (int gap = 0; gap < kStartingGaps && sample.outcome == VideoSample::Outcome::Gap; ++gap)
        sample = reader.read();
    return sample;
}

VideoType tinyType()
{
    return {QStringLiteral("NV12"), QSize(64, 48), VideoRate{30, 1}};
}

} // namespace

class TestLinuxVideoStreams : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gst_init(nullptr, nullptr); }

    // What a device's caps announce: NV12 and YUY2 with a fixed size and rate, lists expanded,
    // the frame time 10^7 x denominator / numerator truncated; MJPEG, other formats and
    // rate ranges skipped.
    void capsGiveTheAnnouncedFormats_data()
    {
        QTest::addColumn<QString>("caps");
        QTest::addColumn<QString>("formats");
        QTest::newRow("format and rate lists")
            << "video/x-raw, format=(string){ NV12, YUY2 }, width=(int)1920, height=(int)1080, "
               "framerate=(fraction){ 60/1, 60000/1001 }"
            << "NV12 1920x1080 166666; YUY2 1920x1080 166666; NV12 1920x1080 166833; YUY2 1920x1080 166833";
        QTest::newRow("MJPEG and RGB skipped")
            << "image/jpeg, width=(int)3840, height=(int)2160, framerate=(fraction)60/1; "
               "video/x-raw, format=(string)RGB, width=(int)640, height=(int)480, framerate=(fraction)30/1; "
               "video/x-raw, format=(string)YUY2, width=(int)640, height=(int)480, framerate=(fraction)30/1"
            << "YUY2 640x480 333333";
        QTest::newRow("a rate range is no rate")
            << "video/x-raw, format=(string)NV12, width=(int)1280, height=(int)720, "
               "framerate=(fraction)[ 1/1, 60/1 ]"
            << "";
        QTest::newRow("no caps") << "" << "";
    }

    void capsGiveTheAnnouncedFormats()
    {
        QFETCH(QString, caps);
        QFETCH(QString, formats);
        QCOMPARE(formatsText(GstVideoCaps::capabilitiesOf(caps)), formats);
    }

    // The reader's native types keep every format, MJPEG as "MJPG", so that the meter chooses.
    void nativeTypesKeepEveryFormat()
    {
        const QList<VideoType> types = GstVideoCaps::typesOf(
            "image/jpeg, width=(int)3840, height=(int)2160, framerate=(fraction)60/1; "
            "video/x-raw, format=(string)NV12, width=(int)3840, height=(int)2160, framerate=(fraction)30/1");
        QCOMPARE(types.size(), 2);
        QCOMPARE(types[0].pixelFormat, "MJPG");
        QCOMPARE(types[1].pixelFormat, "NV12");
        QCOMPARE(types[1].frameSize, QSize(3840, 2160));
        QCOMPARE(types[1].rate->numerator, 30u);
        QCOMPARE(GstVideoCaps::capsOf(types[1]), "video/x-raw,format=NV12,width=3840,height=2160,framerate=30/1");
    }

    // Every sample's size is counted; the end of the stream is a failed read, and stays one.
    void theReaderCountsBuffersAndFailsAtTheEnd()
    {
        LinuxVideoReader reader(QStringLiteral("videotestsrc num-buffers=3 ! %1").arg(kTinyCaps), kTinyCaps);
        QVERIFY(reader.isOpen());
        QCOMPARE(reader.nativeTypes().size(), 1);
        reader.setType(tinyType());
        for (int frame = 0; frame < 3; ++frame) {
            const VideoSample sample = nextNonGap(reader);
            QCOMPARE(sample.outcome, VideoSample::Outcome::Frame);
            QCOMPARE(sample.bytes, kTinyFrameBytes);
        }
        QCOMPARE(nextNonGap(reader).outcome, VideoSample::Outcome::Failed);
        QCOMPARE(reader.read().outcome, VideoSample::Outcome::Failed);
    }

    // A live source slower than the time-out: the read after a frame is a gap, not a failure.
    void aTimeOutIsAGap()
    {
        const QString slow = QStringLiteral("video/x-raw,format=NV12,width=64,height=48,framerate=1/1");
        LinuxVideoReader reader(QStringLiteral("videotestsrc is-live=true num-buffers=2 ! %1").arg(slow), slow);
        reader.setType({QStringLiteral("NV12"), QSize(64, 48), VideoRate{1, 1}});
        QCOMPARE(nextNonGap(reader).outcome, VideoSample::Outcome::Frame);
        QCOMPARE(reader.read().outcome, VideoSample::Outcome::Gap);
    }

    void aBrokenSourceCannotOpen()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot build the video pipeline"));
        LinuxVideoReader reader(QStringLiteral("no-such-element"), QString());
        QVERIFY(!reader.isOpen());
        QCOMPARE(reader.read().outcome, VideoSample::Outcome::Failed);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestLinuxVideoStreams)
#include "test_linux_video_streams.moc"
