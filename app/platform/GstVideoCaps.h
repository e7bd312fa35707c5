#pragma once

#include "platform/VideoStreams.h"

#include <QList>
#include <QString>

// The types and formats in a GStreamer caps text, as the video-stream seam gives them.
namespace GstVideoCaps {

// Every fixed type of the caps, lists expanded, in order: raw video under its format name,
// "image/jpeg" as "MJPG"; a size or rate that is missing or not fixed (a range) is left out.
QList<VideoType> typesOf(const QString& capsText);
// The NV12 and YUY2 types with a size and a rate, as announced formats: the frame time is
// 10^7 x denominator / numerator, truncated. Every other format is skipped.
QList<VideoCapability> capabilitiesOf(const QString& capsText);
// The caps text that fixes a stream to type.
QString capsOf(const VideoType& type);

}  // namespace GstVideoCaps
