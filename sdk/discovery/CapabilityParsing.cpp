/*
 * Reads one GStreamer caps structure into one video or audio capability. The video reader settles
 * the format first, then width, height and frame rates; the audio reader checks for raw audio,
 * then takes rate and channels. The first field that cannot be read ends the parse with a warning
 * and false, so fields read before it are already in the record. Both append to lists inside the
 * record, so callers pass a fresh one.
 */
#include "discovery/CapabilityParsing.h"

#include "core/LogSite.h"
#include "core/LogTags.h"
#include "discovery/MediaFormats.h"
#include "kytsdk/KytVideoDeviceFrameRate.h"

#include <string>

namespace KYTSDK {

namespace {

constexpr char kRawVideo[] = "video/x-raw";
constexpr char kRawAudio[] = "audio/x-raw";

// GStreamer fractions are signed; a zero denominator is stored as 0/1.
KytFrameRate frameRateOf(const GValue* value)
{
    // A null or non-fraction value gives 0/1 as well, so an odd list element still yields an entry
    // instead of ending the parse.
    if (value == nullptr || !GST_VALUE_HOLDS_FRACTION(value))
        return KytFrameRate(0, 1);
    const gint denominator = gst_value_get_fraction_denominator(value);
    if (denominator == 0)
        return KytFrameRate(0, 1);
    return KytFrameRate(static_cast<std::uint32_t>(gst_value_get_fraction_numerator(value)),
                        static_cast<std::uint32_t>(denominator));
}

Device::KytVideoDeviceFrameRate rangeOf(KytFrameRate min, KytFrameRate max)
{
    Device::KytVideoDeviceFrameRate rate;
    rate.minFrameRate = min;
    rate.maxFrameRate = max;
    return rate;
}

// A list gives one entry per element and a range gives one entry with both ends: {30/1, 60/1}
// becomes 30-30 and 60-60, while [1/1, 60/1] becomes 1-60. A single fraction is stored as a range
// whose ends are equal.
void appendFrameRates(const GValue* field, Device::KytVideoDeviceCapability& capability)
{
    if (GST_VALUE_HOLDS_LIST(field)) {
        for (guint index = 0; index < gst_value_list_get_size(field); ++index) {
            const KytFrameRate rate = frameRateOf(gst_value_list_get_value(field, index));
            capability.frameRates.pushBack(rangeOf(rate, rate));
        }
    } else if (GST_VALUE_HOLDS_FRACTION_RANGE(field)) {
        capability.frameRates.pushBack(rangeOf(frameRateOf(gst_value_get_fraction_range_min(field)),
                                               frameRateOf(gst_value_get_fraction_range_max(field))));
    } else {
        const KytFrameRate rate = frameRateOf(field);
        capability.frameRates.pushBack(rangeOf(rate, rate));
    }
}

KytVideoFormat videoFormatOf(const GstStructure* structure)
{
    const std::string name = gst_structure_get_name(structure);
    // Encoded video is named by the structure itself, such as image/jpeg; raw video needs its
    // "format" field. gst_structure_get_string() returns null when that field is absent or a list,
    // which ends as an unknown format.
    if (name != kRawVideo)
        return videoFormatOfCapsText(name);
    const gchar* const format = gst_structure_get_string(structure, "format");
    return format ? videoFormatOfCapsText(format) : KYT_VIDEO_FORMAT_UNKNOWN;
}

}  // namespace

bool parseVideoDeviceCapability(const GstStructure* structure, Device::KytVideoDeviceCapability& capability)
{
    capability.format = videoFormatOf(structure);
    if (capability.format == KYT_VIDEO_FORMAT_UNKNOWN) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Unknown video format.");
        return false;
    }
    // gst_structure_get_int() succeeds only for a plain int, so a structure giving a width range
    // is turned down.
    if (!gst_structure_get_int(structure, "width", &capability.width)) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get width.");
        return false;
    }
    if (!gst_structure_get_int(structure, "height", &capability.height)) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get height.");
        return false;
    }
    const GValue* const frameRates = gst_structure_get_value(structure, "framerate");
    if (frameRates == nullptr) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get framerate.");
        return false;
    }
    appendFrameRates(frameRates, capability);
    return true;
}

bool parseAudioDeviceCapability(const GstStructure* structure, Device::KytAudioDeviceCapability& capability)
{
    const gchar* const name = gst_structure_get_name(structure);
    if (std::string(name) != kRawAudio) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Unknown audio format [%s].", name);
        return false;
    }
    // Every capability read from caps is offered as 32-bit float, whatever "format" lists.
    capability.format = KYT_AUDIO_FORMAT_F32LE;
    if (!gst_structure_get_int(structure, "rate", &capability.sampleRate)) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get rate.");
        return false;
    }
    gint channels = 0;
    if (!gst_structure_get_int(structure, "channels", &channels)) {
        KYT_LOG(Log::WARNING, LogTags::kDeviceManager, "Failed to get channels.");
        return false;
    }
    capability.channels.pushBack(channels);
    return true;
}

}  // namespace KYTSDK
