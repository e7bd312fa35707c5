/*
 * Reaches the video backend through InstalledSeam, where ProgramBackends::videoStreams stands in
 * whenever no test has installed another.
 */
#include "platform/VideoStreams.h"

#include "platform/InstalledSeam.h"

VideoStreams& VideoStreams::current()
{
    return InstalledSeam<VideoStreams>::current(&ProgramBackends::videoStreams);
}

void VideoStreams::install(VideoStreams* streams)
{
    InstalledSeam<VideoStreams>::install(streams);
}
