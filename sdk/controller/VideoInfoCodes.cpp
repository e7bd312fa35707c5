/*
 * Turns the codes of a video-info report into a pixel format, a resolution and a frame rate. Each
 * decoder uses the code as an index into its own table, so the order of the entries is part of the
 * device protocol, and a code past the end is refused before the output is touched.
 */
#include "controller/VideoInfoCodes.h"

#include <array>

namespace KYTSDK {

namespace {

constexpr std::array<KytVideoFormat, 3> kFormats = {KYT_VIDEO_FORMAT_YUY2, KYT_VIDEO_FORMAT_JPEG,
                                                    KYT_VIDEO_FORMAT_NV12};

// Not sorted by size: code 6 is 1920x1080 but code 7 is 1600x896. A four-bit field can also carry
// 12 to 15, which have no entry.
constexpr std::array<KytResolution, 12> kResolutions = {{{0, 0},
                                                         {640, 360},
                                                         {640, 480},
                                                         {800, 600},
                                                         {1024, 576},
                                                         {1280, 720},
                                                         {1920, 1080},
                                                         {1600, 896},
                                                         {2560, 1440},
                                                         {3840, 2160},
                                                         {480, 270},
                                                         {960, 540}}};

constexpr std::array<std::uint32_t, 9> kFramesPerSecond = {0, 5, 10, 15, 20, 24, 30, 40, 60};

}  // namespace

bool VideoInfoCodes::decodeFormat(std::uint8_t code, KytVideoFormat& format)
{
    if (code >= kFormats.size())
        return false;
    format = kFormats[code];
    return true;
}

bool VideoInfoCodes::decodeResolution(std::uint8_t code, KytResolution& resolution)
{
    if (code >= kResolutions.size())
        return false;
    resolution = kResolutions[code];
    return true;
}

bool VideoInfoCodes::decodeFrameRate(std::uint8_t code, KytFrameRate& frameRate)
{
    if (code >= kFramesPerSecond.size())
        return false;
    // The table holds whole frames per second, hence the 1: code 5 gives 24 over 1.
    frameRate = KytFrameRate(kFramesPerSecond[code], 1);
    return true;
}

}  // namespace KYTSDK
