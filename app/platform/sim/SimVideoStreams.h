#pragma once

#include "platform/VideoStreams.h"
#include "shared/Clock.h"

#include <memory>

namespace Sim {
class Bench;
}

// The bench's video outputs, named as discovery names the bench's video nodes, each reading
// the stream its device scripts (sim/ScriptedVideoStream.h). The bench's GStreamer devices make
// no elements, so nothing of GStreamer runs here.
class SimVideoStreams : public VideoStreams {
public:
    // pacing: the clock the streams run on; null for the bench's. A test paces them on the
    // program's virtual time while the SDK keeps the bench's.
    explicit SimVideoStreams(std::shared_ptr<Sim::Bench> bench, KYTSDK::Platform::Clock* pacing = nullptr);

    QList<VideoCapability> capabilitiesOf(const QString& nameFragment) const override;
    std::unique_ptr<VideoReader> openReader(const QString& nameFragment) const override;

private:
    std::shared_ptr<Sim::Bench> m_bench;
    KYTSDK::Platform::Clock& m_pacing;
};
