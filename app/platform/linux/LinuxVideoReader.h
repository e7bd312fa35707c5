#pragma once

#include "platform/VideoStreams.h"

#include <gst/gst.h>

// A video stream through GStreamer: the source, a caps filter with the chosen type, and an
// appsink that does not sync to the clock, pulled one sample at a time; only each buffer's
// size is taken. The pipeline starts at the first read.
class LinuxVideoReader : public VideoReader {
public:
    // The source element of a capture node.
    static QString deviceSource(const QString& node);

    // source: a pipeline description that ends in the source ("v4l2src device=/dev/video0");
    // nativeCaps: the caps text of what it can deliver.
    LinuxVideoReader(const QString& source, const QString& nativeCaps);
    ~LinuxVideoReader() override;
    LinuxVideoReader(const LinuxVideoReader&) = delete;
    LinuxVideoReader& operator=(const LinuxVideoReader&) = delete;

    // False when the pipeline could not be built.
    bool isOpen() const { return m_pipeline != nullptr; }

    QList<VideoType> nativeTypes() const override;
    void setType(const VideoType& type) override;
    VideoSample read() override;

private:
    bool hasFailed() const;

    const QString m_nativeCaps;
    GstElement* m_pipeline = nullptr;
    GstElement* m_filter = nullptr;
    GstElement* m_sink = nullptr;
    bool m_started = false;
};
