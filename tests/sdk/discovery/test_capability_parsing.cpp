/*
 * Checks the parsers that turn caps, caps text and format ids into SDK values, and the functions
 * that write devices and capabilities as log text. The caps tests build real GstCaps from strings
 * and pass the first structure to the parser, so they run in a fixture that initialises GStreamer
 * first. The other suites work on plain text, numbers and hand-filled records, and use no fixture.
 */
#include "discovery/CapabilityParsing.h"
#include "discovery/DeviceLogText.h"
#include "discovery/MediaFormats.h"
#include "discovery/PciAudioCaps.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace KYTSDK;

// unique_ptr does not call its deleter for a null pointer, so gst_caps_unref is not reached when a
// text failed to parse.
struct CapsDeleter {
    void operator()(GstCaps* caps) const { gst_caps_unref(caps); }
};
using CapsPointer = std::unique_ptr<GstCaps, CapsDeleter>;

// The caller owns the returned caps. The result is null when GStreamer cannot parse the text,
// which the video test asserts against before it uses them.
CapsPointer capsOf(const char* text)
{
    return CapsPointer(gst_caps_from_string(text));
}

class CapabilityParsing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }
};

TEST_F(CapabilityParsing, VideoStructuresGiveFormatSizeAndRates)
{
    // Each expected rate is a minimum and maximum pair. A list gives one pair per entry with both
    // ends equal, so { 30/1, 60/1 } becomes 30-30 and 60-60, while the range [ 0/1, 60/1 ] stays
    // one pair. An empty list is accepted and gives no rates, but a missing framerate field makes
    // the structure fail. So do a list of formats, a range of widths and a format name in the
    // wrong case.
    const struct {
        const char* caps;
        bool parsed;
        KytVideoFormat format;
        int width;
        int height;
        std::vector<std::pair<KytFrameRate, KytFrameRate>> rates;
    } cases[] = {
        {"image/jpeg, width=(int)1920, height=(int)1080, framerate=(fraction){ 30/1, 60/1 }", true,
         KYT_VIDEO_FORMAT_JPEG, 1920, 1080, {{{30, 1}, {30, 1}}, {{60, 1}, {60, 1}}}},
        {"video/x-raw, format=(string)NV12, width=(int)640, height=(int)480, framerate=(fraction)[ 0/1, 60/1 ]",
         true, KYT_VIDEO_FORMAT_NV12, 640, 480, {{{0, 1}, {60, 1}}}},
        {"video/x-raw, format=(string)BGRx, width=(int)1, height=(int)2, framerate=(fraction)25/1", true,
         KYT_VIDEO_FORMAT_BGRX, 1, 2, {{{25, 1}, {25, 1}}}},
        {"video/x-raw, format=(string)RGB10A2_LE, width=(int)1, height=(int)2, framerate=(fraction)25/1", true,
         KYT_VIDEO_FORMAT_RGB10A2, 1, 2, {{{25, 1}, {25, 1}}}},
        {"video/x-h265, width=(int)3840, height=(int)2160, framerate=(fraction){ }", true, KYT_VIDEO_FORMAT_H265,
         3840, 2160, {}},
        {"video/x-raw, format=(string)nv12, width=(int)1, height=(int)1, framerate=(fraction)1/1", false, {}, 0, 0, {}},
        {"video/x-raw, format=(string){ NV12, YUY2 }, width=(int)1, height=(int)1, framerate=(fraction)1/1", false,
         {}, 0, 0, {}},
        {"video/x-raw, format=(string)NV12, width=(int)[ 1, 100 ], height=(int)1, framerate=(fraction)1/1", false,
         {}, 0, 0, {}},
        {"video/x-raw, format=(string)NV12, width=(int)1, height=(int)1", false, {}, 0, 0, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.caps);
        const auto caps = capsOf(row.caps);
        ASSERT_TRUE(caps);
        // A new record for each row keeps the frame rates of one row out of the next.
        Device::KytVideoDeviceCapability capability;
        ASSERT_EQ(parseVideoDeviceCapability(gst_caps_get_structure(caps.get(), 0), capability), row.parsed);
        // For a refused row the return value is all that counts; what the parser left in the
        // record is not checked.
        if (!row.parsed)
            continue;
        EXPECT_EQ(capability.format, row.format);
        EXPECT_EQ(capability.width, row.width);
        EXPECT_EQ(capability.height, row.height);
        ASSERT_EQ(capability.frameRates.size(), row.rates.size());
        for (std::size_t index = 0; index < row.rates.size(); ++index) {
            EXPECT_EQ(capability.frameRates.at(index).minFrameRate, row.rates[index].first);
            EXPECT_EQ(capability.frameRates.at(index).maxFrameRate, row.rates[index].second);
        }
    }
}

TEST_F(CapabilityParsing, AudioStructureIsAlwaysFloatWithOneChannelCount)
{
    Device::KytAudioDeviceCapability capability;
    auto caps = capsOf("audio/x-raw, format=(string)S16LE, rate=(int)48000, channels=(int)2");
    ASSERT_TRUE(parseAudioDeviceCapability(gst_caps_get_structure(caps.get(), 0), capability));
    // The caps say S16LE, yet the capability reports F32LE: the format field of the structure does
    // not reach the result.
    EXPECT_EQ(capability.format, KYT_AUDIO_FORMAT_F32LE);
    EXPECT_EQ(capability.sampleRate, 48000);
    ASSERT_EQ(capability.channels.size(), 1u);
    EXPECT_EQ(capability.channels.at(0), 2);

    // A single fixed rate and a single fixed channel count are required: a range for either is
    // refused, and so is an audio/x-ac3 structure without channels.
    for (const char* text : {"audio/x-raw, rate=(int)[ 1, 384000 ], channels=(int)2",
                             "audio/x-raw, rate=(int)48000, channels=(int)[ 1, 32 ]", "audio/x-ac3, rate=(int)48000"}) {
        SCOPED_TRACE(text);
        // Assigning releases the previous caps. A structure belongs to its caps, so it may be used
        // only while caps still holds them.
        caps = capsOf(text);
        Device::KytAudioDeviceCapability skipped;
        EXPECT_FALSE(parseAudioDeviceCapability(gst_caps_get_structure(caps.get(), 0), skipped));
    }
}

TEST(MediaFormats, AudioFormatNames)
{
    const std::pair<int, const char*> raw[] = {
        {1, "S8"},     {2, "U8"},     {3, "S16LE"},     {4, "S16BE"},     {5, "U16LE"},     {6, "U16BE"},
        {7, "S24_32LE"}, {8, "S24_32BE"}, {9, "U24_32LE"}, {10, "U24_32BE"}, {11, "S32LE"}, {12, "S32BE"},
        {13, "U32LE"}, {14, "U32BE"}, {15, "S24LE"},    {18, "U24BE"},    {19, "S20LE"},    {20, "S20BE"},
        {21, "U20LE"}, {22, "U20BE"}, {23, "S18LE"},    {24, "S18BE"},    {25, "U18LE"},    {26, "U18BE"},
        {27, "F32LE"}, {28, "F32BE"}, {29, "F64LE"},    {30, "F64BE"},
    };
    for (const auto& [format, name] : raw)
        EXPECT_EQ(audioFormatToCaps(format), std::make_pair(std::string("audio/x-raw"), std::string(name))) << format;
    // 31 is the one id here with a media type but no format name, since the stream is not raw
    // audio. 16 and 17 lie between raw formats yet give two empty strings, just like ids outside
    // the range.
    EXPECT_EQ(audioFormatToCaps(31), std::make_pair(std::string("audio/x-ac3"), std::string()));
    for (int empty : {0, 16, 17, 32, 99, -1})
        EXPECT_EQ(audioFormatToCaps(empty), std::make_pair(std::string(), std::string())) << empty;
    EXPECT_EQ(videoFormatOfCapsText("P010_10LE"), KYT_VIDEO_FORMAT_P010);
    EXPECT_EQ(videoFormatOfCapsText("video/mpegts"), KYT_VIDEO_FORMAT_TS);
    EXPECT_EQ(videoFormatOfCapsText("bgrx"), KYT_VIDEO_FORMAT_UNKNOWN);
}

// Each caps text the table knows, with its format id; any other text, however close, is 0.
TEST(MediaFormats, EveryVideoCapsTextGivesItsFormat)
{
    // Raw formats are looked up by their caps format name and encoded ones by media type. Neither
    // need equal the display name: P010 is found as "P010_10LE" and BGRX as "BGRx", so the display
    // names themselves give 0.
    const std::pair<const char*, int> cases[] = {
        {"YUY2", 1},          {"UYVY", 2},          {"I420", 3},           {"YV12", 4},         {"NV12", 5},
        {"NV21", 6},          {"P010_10LE", 7},     {"RGB", 8},            {"BGR", 9},          {"image/jpeg", 10},
        {"video/x-h264", 11}, {"video/x-h265", 12}, {"video/mpegts", 13},  {"RGBA", 14},        {"BGRA", 15},
        {"BGRx", 16},         {"RGB10A2_LE", 17},   {"P010", 0},           {"video/x-raw", 0},  {"JPEG", 0},
        {"H.264", 0},         {"BGRX", 0},          {"yuy2", 0},           {"NV12 ", 0},        {"", 0},
    };
    for (const auto& [text, format] : cases)
        EXPECT_EQ(static_cast<int>(videoFormatOfCapsText(text)), format) << text;
}

TEST(PciAudioCaps, RatesAndChannelCountsAscendingWithBadItemsSkipped)
{
    using Map = std::map<int, std::set<int>>;
    // Items are separated by "-" and hold a rate and a channel count joined by ":". The map merges
    // repeated rates and the set repeated counts, which also gives the ascending order. In "
    // 48000: 2x-32000:2:9" the leading blanks, the "x" and the third field are ignored, leaving
    // 48000 with 2 and 32000 with 2. An item is dropped when a number is missing, zero or above
    // 2147483647; that value itself still passes, as does a plus sign.
    const struct {
        const char* text;
        Map expected;
    } cases[] = {
        {"48000:2-48000:8-44100:2", {{44100, {2}}, {48000, {2, 8}}}},
        {"48000:2-48000:2", {{48000, {2}}}},
        {"", {}},
        {" 48000: 2x-32000:2:9", {{32000, {2}}, {48000, {2}}}},
        {"abc:2-48000:-44100:0-0:2-2147483648:2-48000:2147483648", {}},
        {"2147483647:1-+16000:1", {{16000, {1}}, {2147483647, {1}}}},
        {"48000", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(parsePciAudioCaps(row.text), row.expected);
    }
}

TEST(DeviceLogText, RecordsAndCapabilities)
{
    Device::KytVideoSourceDevice video;
    video.displayName.setString("Cam");
    video.id.setString("ID");
    video.containerId.setString("C");
    video.transport = Device::KYT_TRANSPORT_TYPE_PCI;
    Device::KytVideoDeviceCapability capability;
    capability.format = KYT_VIDEO_FORMAT_BGRX;
    capability.width = 1920;
    capability.height = 1080;
    video.capabilities.pushBack(capability);
    // The PCI transport is written as UNKNOWN, and the trailing blank is part of the text, because
    // each capability ends with one.
    EXPECT_EQ(videoDeviceToString(video), "Display Name: Cam ID: ID Container ID: C Transport Type: UNKNOWN "
                                          "Built-In: False Caps: Format: BGRX Resolution: 1920x1080 ");
    Device::KytAudioDeviceCapability audio;
    audio.format = KYT_AUDIO_FORMAT_AC3;
    audio.sampleRate = 48000;
    // AC3 adds no format name, which leaves two blanks after "Format:". Channel counts are written
    // in the order they were added, 6 before 2, without sorting.
    EXPECT_EQ(audioCapabilityToString(audio), "Format:  Sample Rate: 48000 Channels: ");
    audio.channels.pushBack(6);
    audio.channels.pushBack(2);
    EXPECT_EQ(audioCapabilityToString(audio), "Format:  Sample Rate: 48000 Channels: 6 2 ");
    EXPECT_STREQ(deviceEventToString(Device::KYT_DEVICE_EVENT_REMOVED), "REMOVED");
}

}  // namespace
