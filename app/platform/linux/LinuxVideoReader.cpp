#include "platform/linux/LinuxVideoReader.h"

#include "platform/GstVideoCaps.h"
#include "platform/PlatformLog.h"

#include <gst/app/gstappsink.h>

namespace {

// The source of a capture node; the benchmark and a test put a test source in its place.
constexpr char kDeviceSource[] = "v4l2src device=%1";
// Every buffer the sink holds is one the source cannot refill: a capture node's queue has only
// a few, and a test source allocates a new frame for each. So the sink queues one sample, keeps
// no last one, and holds the stream (dropping nothing) until the meter has taken it.
constexpr char kPipelineTail[] =
    " ! capsfilter name=filter ! appsink name=sink sync=false max-buffers=1 enable-last-sample=false";

GstElement* childOf(GstElement* pipeline, const char* name)
{
    return pipeline ? gst_bin_get_by_name(GST_BIN(pipeline), name) : nullptr;
}

}  // namespace

QString LinuxVideoReader::deviceSource(const QString& node)
{
    return QString::fromLatin1(kDeviceSource).arg(node);
}

LinuxVideoReader::LinuxVideoReader(const QString& source, const QString& nativeCaps)
    : m_nativeCaps(nativeCaps)
{
    GError* error = nullptr;
    const QByteArray description = (source + QLatin1String(kPipelineTail)).toUtf8();
    m_pipeline = gst_parse_launch(description.constData(), &error);
    if (error != nullptr) {
        qCWarning(lcPlatform) << "Cannot build the video pipeline" << description << error->message;
        g_error_free(error);
        if (m_pipeline)
            gst_object_unref(m_pipeline);
        m_pipeline = nullptr;
        return;
    }
    m_filter = childOf(m_pipeline, "filter");
    m_sink = childOf(m_pipeline, "sink");
}

LinuxVideoReader::~LinuxVideoReader()
{
    if (m_pipeline)
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
    for (GstElement* element : {m_filter, m_sink, m_pipeline}) {
        if (element)
            gst_object_unref(element);
    }
}

QList<VideoType> LinuxVideoReader::nativeTypes() const
{
    return GstVideoCaps::typesOf(m_nativeCaps);
}

void LinuxVideoReader::setType(const VideoType& type)
{
    GstCaps* const caps = gst_caps_from_string(GstVideoCaps::capsOf(type).toUtf8().constData());
    if (m_filter && caps)
        g_object_set(m_filter, "caps", caps, nullptr);
    if (caps)
        gst_caps_unref(caps);
}

VideoSample LinuxVideoReader::read()
{
    if (!m_sink)
        return {};
    if (!m_started) {
        m_started = true;
        if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
            return {};
    }
    GstSample* const sample =
        gst_app_sink_try_pull_sample(GST_APP_SINK(m_sink), GstClockTime(VideoStreams::kReadTimeoutMs) * GST_MSECOND);
    if (sample == nullptr)
        return {hasFailed() ? VideoSample::Outcome::Failed : VideoSample::Outcome::Gap, 0};
    GstBuffer* const buffer = gst_sample_get_buffer(sample);
    const auto bytes = quint32(buffer ? gst_buffer_get_size(buffer) : 0);
    gst_sample_unref(sample);
    return {VideoSample::Outcome::Frame, bytes};
}

// The stream has ended, or an element reported an error on the bus.
bool LinuxVideoReader::hasFailed() const
{
    if (gst_app_sink_is_eos(GST_APP_SINK(m_sink)))
        return true;
    GstBus* const bus = gst_element_get_bus(m_pipeline);
    GstMessage* const error = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    gst_object_unref(bus);
    if (error == nullptr)
        return false;
    gst_message_unref(error);
    return true;
}
