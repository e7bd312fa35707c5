/*
 * Checks the SDK's enum-to-text functions, splitString and replaceAll against tables of inputs and
 * expected results. Each test walks its tables and puts the current row into a SCOPED_TRACE, so
 * that a failure names the row behind it. Enum rows hold plain integers which checkNames casts, so
 * the tables can also cover values that have no enumerator name.
 */
#include "core/TextUtilities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace KYTSDK;
using Device::KytDeviceType;
using Device::Controller::KytDeviceSetting;

namespace {

// No member uses Enum; it marks which enum a table belongs to, so that checkNames can deduce the
// type to cast value to.
template <typename Enum>
struct NameCase {
    int value;
    const char* text;
};

const std::vector<NameCase<KytDeviceSetting>> kSettingNames = {
    {0, "Brightness"}, {1, "Contrast"}, {2, "Saturation"}, {3, "Hue"}, {4, "Gamma"},
    {5, "Sharpness"}, {6, "White Balance"}, {7, "Gain"}, {8, "Power line frequency"},
    {9, "Backlight compensation"}, {10, "Exposure"}, {11, "Focus"},
    {12, "Low light compensation"}, {13, "Zoom"}, {14, "Pan"}, {15, "Tilt"},
    {-1, "UNKNOWN"}, {16, "UNKNOWN"},
};

const std::vector<NameCase<KytDeviceType>> kTypeNames = {
    {1, "VIDEO SOURCE"}, {2, "AUDIO SOURCE"}, {0, "UNKNOWN"}, {3, "UNKNOWN"}, {4, "UNKNOWN"},
    {5, "UNKNOWN"},
};

// 17 is in use as a format id (the caps-text table gives it for RGB10A2_LE), yet it has no name
// here.
const std::vector<NameCase<KytVideoFormat>> kFormatNames = {
    {1, "YUY2"}, {2, "UYVY"}, {3, "I420"}, {4, "YV12"}, {5, "NV12"}, {6, "NV21"},
    {7, "P010"}, {8, "RGB"}, {9, "BGR"}, {10, "JPEG"}, {11, "H.264"}, {12, "H.265"},
    {13, "TS"}, {14, "RGBA"}, {15, "BGRA"}, {16, "BGRX"}, {0, "UNKNOWN"}, {17, "UNKNOWN"},
    {-5, "UNKNOWN"}, {INT32_MIN, "UNKNOWN"},
};

template <typename Enum, typename Function>
void checkNames(const std::vector<NameCase<Enum>>& cases, Function toString)
{
    for (const NameCase<Enum>& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_STREQ(toString(static_cast<Enum>(c.value)), c.text);
    }
}

struct SplitCase {
    const char* text;
    const char* delimiter;
    std::vector<std::string> pieces;
};

// The delimiter is matched as a whole string, so "a::b::::c" splits at "::" and the doubled one
// adds no piece. An empty delimiter gives the whole text back as one piece.
const std::vector<SplitCase> kSplitCases = {
    {"1.5.11", ".", {"1", "5", "11"}},
    {".1..2.", ".", {"1", "2"}},
    {"", ".", {}},
    {"whole", ".", {"whole"}},
    {"...", ".", {}},
    {"MTIzNA-b-c", "-", {"MTIzNA", "b", "c"}},
    {"a::b::::c", "::", {"a", "b", "c"}},
    {"abc", "", {"abc"}},
};

struct ReplaceCase {
    const wchar_t* text;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* result;
};

// In the first row each "a" becomes "aa" and the search goes on behind the insertion, giving
// "aaaa"; searching the inserted text again would never end. An empty search text leaves the
// string unchanged.
const std::vector<ReplaceCase> kReplaceCases = {
    {L"aa", L"a", L"aa", L"aaaa"},
    {L"USB\\VID_D7E3&PID_B10C\\1", L"\\", L"#", L"USB#VID_D7E3&PID_B10C#1"},
    {L"abcabc", L"abc", L"", L""},
    {L"nothing here", L"x", L"y", L"nothing here"},
    {L"text", L"", L"y", L"text"},
    {L"", L"a", L"b", L""},
};

}  // namespace

TEST(TextUtilities, EnumerationNames)
{
    checkNames(kSettingNames, deviceSettingToString);
    checkNames(kTypeNames, deviceTypeToString);
    checkNames(kFormatNames, videoFormatToString);
}

TEST(TextUtilities, SplitStringGivesOnlyNonEmptyPieces)
{
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(std::string(c.text) + " at " + c.delimiter);
        EXPECT_EQ(splitString(c.text, c.delimiter), c.pieces);
    }
}

TEST(TextUtilities, ReplaceAllNeverSearchesInsertedText)
{
    for (std::size_t index = 0; index < kReplaceCases.size(); ++index) {
        SCOPED_TRACE(index);
        const ReplaceCase& c = kReplaceCases[index];
        std::wstring text = c.text;
        replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result);
    }
}
