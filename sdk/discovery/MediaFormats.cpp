/*
 * Translates between GStreamer format names and the SDK's format ids using two constant tables.
 * Video goes from text to id by a linear search, and audio goes from id to text by position.
 */
#include "discovery/MediaFormats.h"

#include <array>
#include <string_view>

namespace KYTSDK {

namespace {

struct VideoFormatName {
    std::string_view capsText;
    KytVideoFormat format;
};

// Mixes raw format names with media types of encoded streams, so one lookup serves both. The order
// of entries has no meaning, unlike in the audio table.
constexpr std::array<VideoFormatName, 17> kVideoFormatNames{{
    {"YUY2", KYT_VIDEO_FORMAT_YUY2},
    {"UYVY", KYT_VIDEO_FORMAT_UYVY},
    {"I420", KYT_VIDEO_FORMAT_I420},
    {"YV12", KYT_VIDEO_FORMAT_YV12},
    {"NV12", KYT_VIDEO_FORMAT_NV12},
    {"NV21", KYT_VIDEO_FORMAT_NV21},
    {"P010_10LE", KYT_VIDEO_FORMAT_P010},
    {"RGB", KYT_VIDEO_FORMAT_RGB},
    {"BGR", KYT_VIDEO_FORMAT_BGR},
    {"image/jpeg", KYT_VIDEO_FORMAT_JPEG},
    {"video/x-h264", KYT_VIDEO_FORMAT_H264},
    {"video/x-h265", KYT_VIDEO_FORMAT_H265},
    {"video/mpegts", KYT_VIDEO_FORMAT_TS},
    {"RGBA", KYT_VIDEO_FORMAT_RGBA},
    {"BGRA", KYT_VIDEO_FORMAT_BGRA},
    {"BGRx", KYT_VIDEO_FORMAT_BGRX},
    {"RGB10A2_LE", KYT_VIDEO_FORMAT_RGB10A2},
}};

// GStreamer's raw audio format names in GStreamer's order, starting at id 1; ids 16 and 17
// have no entry.
constexpr std::array<std::string_view, 30> kRawAudioFormatNames{
    "S8",    "U8",    "S16LE", "S16BE", "U16LE", "U16BE", "S24_32LE", "S24_32BE", "U24_32LE", "U24_32BE",
    "S32LE", "S32BE", "U32LE", "U32BE", "S24LE", "",      "",         "U24BE",    "S20LE",    "S20BE",
    "U20LE", "U20BE", "S18LE", "S18BE", "U18LE", "U18BE", "F32LE",    "F32BE",    "F64LE",    "F64BE",
};

}  // namespace

KytVideoFormat videoFormatOfCapsText(const std::string& text)
{
    for (const auto& entry : kVideoFormatNames) {
        if (entry.capsText == text)
            return entry.format;
    }
    return KYT_VIDEO_FORMAT_UNKNOWN;
}

std::pair<std::string, std::string> audioFormatToCaps(std::int32_t format)
{
    // Handled before the range check because AC3 has a media type of its own and no entry in the
    // raw table.
    if (format == KYT_AUDIO_FORMAT_AC3)
        return {"audio/x-ac3", ""};
    if (format < 1 || format > static_cast<std::int32_t>(kRawAudioFormatNames.size()))
        return {};
    // Ids start at 1 and the index at 0: id 3 reads index 2, "S16LE", and id 18 reads index 17,
    // "U24BE".
    const auto name = kRawAudioFormatNames[static_cast<std::size_t>(format - 1)];
    // Ids 16 and 17 land on the blank entries, which hold the later names in place.
    if (name.empty())
        return {};
    return {"audio/x-raw", std::string(name)};
}

}  // namespace KYTSDK
