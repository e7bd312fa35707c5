#pragma once

#include "platform/sim/SimVideoStreams.h"

class FramePacedTime;

// The bench's video outputs for a screenshot run: each stream waits on the run's frame-paced
// time, and the thread that opens a reader runs on a time of its own (FramePacedTime). It
// stands in for the program's video streams while it lives.
class FramePacedStreams : public SimVideoStreams {
public:
    FramePacedStreams(std::shared_ptr<Sim::Bench> bench, FramePacedTime& time);
    ~FramePacedStreams() override;
    FramePacedStreams(const FramePacedStreams&) = delete;
    FramePacedStreams& operator=(const FramePacedStreams&) = delete;

    std::unique_ptr<VideoReader> openReader(const QString& nameFragment) const override;
};
