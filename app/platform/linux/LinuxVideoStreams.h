#pragma once

#include "platform/VideoStreams.h"

// The capture nodes of GStreamer's device monitor (the v4l2 provider), named as discovery
// names them (shared/CaptureNodeNames.h), read through LinuxVideoReader.
class LinuxVideoStreams : public VideoStreams {
public:
    LinuxVideoStreams();

    QList<VideoCapability> capabilitiesOf(const QString& nameFragment) const override;
    std::unique_ptr<VideoReader> openReader(const QString& nameFragment) const override;
};
