/*
 * Installs itself as the program's video streams while it lives, and puts the opening thread on
 * its own time before the reader is made.
 */
#include "tools/FramePacedStreams.h"

#include "tools/FramePacedTime.h"

FramePacedStreams::FramePacedStreams(std::shared_ptr<Sim::Bench> bench, FramePacedTime& time)
    : SimVideoStreams(std::move(bench), &time)
{
    VideoStreams::install(this);
}

FramePacedStreams::~FramePacedStreams()
{
    VideoStreams::install(nullptr);
}

std::unique_ptr<VideoReader> FramePacedStreams::openReader(const QString& nameFragment) const
{
    FramePacedTime::paceThisThread();
    return SimVideoStreams::openReader(nameFragment);
}
