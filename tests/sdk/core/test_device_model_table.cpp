/*
 * Compares the SDK's device model table with a second copy written out by hand, then checks the
 * lookups that read the table. An expected row supplies bus ids, GUID and version range, and its
 * model id leads to a list of flag names, which kFlagNames turns into record members. Channels and
 * quirks are checked the same way from maps of the models that differ from a default. The fixture
 * builds the table before each of its tests, as the lookups need it filled. The last test does
 * without the fixture and builds from several threads at once.
 */
#include "SetDifference.h"

#include "core/Base64.h"
#include "core/DeviceModelTable.h"
#include "kytsdk/KytDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace KYTSDK;

using Flag = std::uint8_t DeviceModelRecord::*;

// Every one-byte feature flag of a row, in record order, under its name in the model list.
const std::vector<std::pair<std::string, Flag>> kFlagNames = {
    {"device-state", &DeviceModelRecord::deviceStateFlag},
    {"colour-space", &DeviceModelRecord::colourSpaceFlag},
    {"bit-depth", &DeviceModelRecord::bitDepthFlag},
    {"HDR-state", &DeviceModelRecord::hdrStateFlag},
    {"signal-code-A", &DeviceModelRecord::signalCodeAFlag},
    {"audio-rate", &DeviceModelRecord::audioRateFlag},
    {"status-code", &DeviceModelRecord::statusCodeFlag},
    {"status-bits", &DeviceModelRecord::statusBitsFlag},
    {"RTC", &DeviceModelRecord::rtcFlag},
    {"LED-control-type", &DeviceModelRecord::ledControlTypeFlag},
    {"dynamic-lighting", &DeviceModelRecord::dynamicLightingFlag},
    {"LED-pattern", &DeviceModelRecord::ledPatternFlag},
    {"LED", &DeviceModelRecord::ledFlag},
    {"H.264-quality", &DeviceModelRecord::h264QualityFlag},
    {"H.265-quality", &DeviceModelRecord::h265QualityFlag},
    {"MJPEG-quality", &DeviceModelRecord::mjpegQualityFlag},
    {"HDCP", &DeviceModelRecord::hdcpFlag},
    {"HDR-to-SDR", &DeviceModelRecord::hdrToSdrFlag},
    {"recording-codec", &DeviceModelRecord::recordingCodecFlag},
    {"recording", &DeviceModelRecord::recordingFlag},
    {"AP-control", &DeviceModelRecord::apControlFlag},
    {"main-version", &DeviceModelRecord::mainVersionFlag},
    {"sub-version", &DeviceModelRecord::subVersionFlag},
    {"third-version", &DeviceModelRecord::thirdVersionFlag},
    {"AP-version", &DeviceModelRecord::apVersionFlag},
    {"driver-version", &DeviceModelRecord::driverVersionFlag},
    {"volume-worker", &DeviceModelRecord::volumeWorkerFlag},
    {"HDMI-volume", &DeviceModelRecord::hdmiVolumeFlag},
    {"line-in-volume", &DeviceModelRecord::lineInVolumeFlag},
    {"microphone-volume", &DeviceModelRecord::microphoneVolumeFlag},
    {"headphone-volume", &DeviceModelRecord::headphoneVolumeFlag},
    {"HDMI-mute", &DeviceModelRecord::hdmiMuteFlag},
    {"line-in-mute", &DeviceModelRecord::lineInMuteFlag},
    {"microphone-mute", &DeviceModelRecord::microphoneMuteFlag},
    {"headphone-mute", &DeviceModelRecord::headphoneMuteFlag},
    {"colour-range", &DeviceModelRecord::colourRangeFlag},
    {"TZ74", &DeviceModelRecord::tz74Flag},
    {"preview", &DeviceModelRecord::previewFlag},
    {"video-info", &DeviceModelRecord::videoInfoFlag},
    {"auto-framing", &DeviceModelRecord::autoFramingFlag},
    {"HDR", &DeviceModelRecord::hdrFlag},
    {"3DNR", &DeviceModelRecord::threeDNRFlag},
    {"face auto-focus", &DeviceModelRecord::faceAutoFocusFlag},
    {"active-noise-reduction", &DeviceModelRecord::activeNoiseReductionFlag},
    {"horizontal-mirror", &DeviceModelRecord::horizontalMirrorFlag},
    {"vertical-mirror", &DeviceModelRecord::verticalMirrorFlag},
    {"link-mode", &DeviceModelRecord::linkModeFlag},
    {"HID-EDID", &DeviceModelRecord::hidEdidFlag},
    {"AWB", &DeviceModelRecord::awbFlag},
    {"AI NR", &DeviceModelRecord::aiNrFlag},
    {"framing-position", &DeviceModelRecord::framingPositionFlag},
    {"factory-reset", &DeviceModelRecord::factoryResetFlag},
    {"beamforming", &DeviceModelRecord::beamformingFlag},
    {"colour-checker", &DeviceModelRecord::colourCheckerFlag},
    {"Realtek", &DeviceModelRecord::realtekFlag},
    {"EDID-timings", &DeviceModelRecord::edidTimingsFlag},
    {"EDID-splitter", &DeviceModelRecord::edidSplitterFlag},
    {"EDID-export", &DeviceModelRecord::edidExportFlag},
    {"EDID-import", &DeviceModelRecord::edidImportFlag},
    {"debug-state", &DeviceModelRecord::debugStateFlag},
    {"debug-level", &DeviceModelRecord::debugLevelFlag},
    {"debug-connect", &DeviceModelRecord::debugConnectFlag},
    {"4K144", &DeviceModelRecord::fourK144Flag},
    {"Dolby-output", &DeviceModelRecord::dolbyOutputFlag},
    {"Dolby-device", &DeviceModelRecord::dolbyDeviceFlag},
    {"USB-description", &DeviceModelRecord::usbDescriptionFlag},
    {"audio-format", &DeviceModelRecord::audioFormatFlag},
    {"HDMI-version", &DeviceModelRecord::hdmiVersionFlag},
    {"HDMI-2.1", &DeviceModelRecord::hdmi21Flag},
    {"VRR-follow", &DeviceModelRecord::vrrFollowFlag},
    {"force-speed", &DeviceModelRecord::forceSpeedFlag},
    {"suffix-name", &DeviceModelRecord::suffixNameFlag},
    {"VX92 source-mode", &DeviceModelRecord::vx92SourceModeFlag},
    {"VX92 freeze", &DeviceModelRecord::vx92FreezeFlag},
};

// Each row is found by its bus ids, which no two rows share; the rows' order decides nothing.
struct ExpectedRow {
    // Key into kModelFlags. Several rows may share it: b121 and b116 are both model 10 and so get
    // the same expected flags.
    std::uint32_t modelId;
    // Goes into failure messages only; no check compares it with the record, so "-" is allowed and
    // need not be unique.
    const char* model;
    // "PCI" selects the card checks in expectBusIds; any other text is handled as USB.
    const char* bus;
    // Must be spelled exactly as busIdsOf prints a record, in lower-case hex with leading zeros,
    // because rows are matched as text. "B121" would match nothing.
    const char* ids;   // USB product id, or PCI "device / subsystem"
    // Compared as text with the output of guidText, so the hex digits are upper case and the
    // braces belong to it.
    const char* guid;  // empty: no extension unit
    std::int32_t thirdVersionOffset;
    // Above 0 exactly in the rows whose flags include third-version. The offset cannot tell the
    // two apart: b11a has the range 0, 5, while b11c has 0, 0 and no such flag.
    std::int32_t thirdVersionLength;
};

// Flags of every model, in the wording of the flag list (kFlagNames above).
const std::map<std::uint32_t, std::string> kModelFlags = {
    {1, "device-state, status-code, HDCP, main-version, sub-version, AP-version"},
    {2, "device-state, status-code, main-version, sub-version, AP-version"},
    {3, "device-state, bit-depth, HDR-state, signal-code-A, audio-rate, status-code, LED, HDCP, HDR-to-SDR, main-version, sub-version, third-version, AP-version"},
    {4, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, LED, HDCP, main-version, AP-version, link-mode, Realtek, EDID-timings, EDID-splitter, EDID-export, EDID-import, debug-state, USB-description, HDMI-version"},
    {5, "AP-version"},
    {6, "HDCP, AP-version"},
    {7, "device-state, colour-space, signal-code-A, audio-rate, status-code, RTC, LED, H.264-quality, HDCP, main-version, sub-version, third-version, AP-version, colour-range"},
    {8, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, LED, HDCP, HDR-to-SDR, main-version, sub-version, AP-version, HDMI-volume, HDMI-mute, Realtek, EDID-timings, EDID-splitter, EDID-export, EDID-import, debug-state, USB-description, HDMI-version"},
    {9, "device-state, colour-space, signal-code-A, audio-rate, status-code, status-bits, RTC, LED, H.264-quality, MJPEG-quality, HDCP, main-version, sub-version, third-version, AP-version, volume-worker, HDMI-volume, line-in-volume, microphone-volume, headphone-volume, colour-range"},
    {10, "device-state, colour-space, signal-code-A, audio-rate, status-code, status-bits, RTC, LED, H.264-quality, MJPEG-quality, HDCP, main-version, sub-version, third-version, AP-version, volume-worker, HDMI-volume, line-in-volume, microphone-volume, headphone-volume, colour-range"},
    {11, "device-state, colour-space, signal-code-A, audio-rate, status-code, RTC, LED-pattern, H.264-quality, H.265-quality, HDCP, recording-codec, recording, AP-control, main-version, sub-version, third-version, AP-version, headphone-volume, headphone-mute, EDID-timings, EDID-splitter, debug-state, debug-level, debug-connect"},
    {12, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, status-code, LED, HDCP, HDR-to-SDR, main-version, sub-version, third-version, AP-version, colour-range, HID-EDID, EDID-timings, EDID-export, EDID-import, debug-state, debug-level, debug-connect"},
    {13, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, LED, HDCP, HDR-to-SDR, main-version, sub-version, AP-version, HDMI-volume, HDMI-mute, HID-EDID, Realtek, EDID-timings, EDID-splitter, EDID-export, EDID-import, debug-state, Dolby-output, Dolby-device, USB-description, audio-format, HDMI-version, VRR-follow, force-speed, suffix-name"},
    {14, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, LED-pattern, HDCP, HDR-to-SDR, main-version, sub-version, third-version, AP-version, HDMI-volume, line-in-volume, microphone-volume, headphone-volume, HDMI-mute, line-in-mute, microphone-mute, headphone-mute, HID-EDID, Realtek, EDID-timings, EDID-splitter, EDID-export, EDID-import, debug-state, USB-description, audio-format, HDMI-version, HDMI-2.1, VRR-follow, force-speed, suffix-name"},
    {15, "device-state, bit-depth, HDR-state, signal-code-A, audio-rate, LED, HDCP, HDR-to-SDR, sub-version, AP-version, link-mode, HID-EDID, EDID-splitter"},
    {16, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, status-code, LED, HDCP, HDR-to-SDR, main-version, sub-version, third-version, AP-version, colour-range, HID-EDID, EDID-timings, EDID-export, EDID-import"},
    {17, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, LED-control-type, dynamic-lighting, LED-pattern, HDCP, HDR-to-SDR, main-version, sub-version, third-version, AP-version, HDMI-volume, line-in-volume, microphone-volume, headphone-volume, HDMI-mute, line-in-mute, microphone-mute, headphone-mute, HID-EDID, Realtek, EDID-timings, EDID-splitter, EDID-export, EDID-import, debug-state, 4K144, Dolby-output, Dolby-device, USB-description, audio-format, HDMI-version, HDMI-2.1, VRR-follow, force-speed"},
    {18, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, LED, HDCP, HDR-to-SDR, main-version, sub-version, AP-version, HDMI-volume, HDMI-mute, HID-EDID, Realtek, EDID-timings, EDID-splitter, EDID-export, EDID-import, debug-state, Dolby-output, Dolby-device, USB-description, audio-format, HDMI-version, VRR-follow, force-speed"},
    {20, "device-state, colour-space, bit-depth, HDR-state, audio-rate, LED-pattern, HDCP, HDR-to-SDR, AP-version, driver-version, EDID-timings, EDID-splitter, EDID-export, EDID-import"},
    {21, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, HDCP, main-version, AP-version, HDMI-volume, HDMI-mute, Realtek, EDID-timings, EDID-splitter, EDID-export, EDID-import, debug-state, USB-description, HDMI-version"},
    {22, "device-state, colour-space, bit-depth, HDR-state, audio-rate, LED-pattern, HDCP, HDR-to-SDR, AP-version, driver-version, EDID-timings, EDID-splitter, EDID-export, EDID-import"},
    {23, "device-state, colour-space, bit-depth, HDR-state, signal-code-A, audio-rate, LED-control-type, dynamic-lighting, LED-pattern, HDCP, HDR-to-SDR, main-version, sub-version, third-version, AP-version, HDMI-volume, HDMI-mute, HID-EDID, Realtek, EDID-timings, EDID-splitter, EDID-export, EDID-import, debug-state, 4K144, Dolby-output, USB-description, audio-format, HDMI-version, HDMI-2.1, VRR-follow, force-speed"},
    {24, "device-state, bit-depth, HDR-state, signal-code-A, audio-rate, HDR-to-SDR, main-version, AP-version, debug-state, debug-connect, VX92 freeze"},
    {25, "main-version, sub-version, third-version, AP-version, TZ74, preview, video-info, auto-framing, HDR, 3DNR, face auto-focus, active-noise-reduction, horizontal-mirror, vertical-mirror, AWB, AI NR, framing-position, factory-reset, beamforming"},
    {26, "main-version, sub-version, third-version, AP-version, TZ74, preview, video-info, auto-framing, HDR, 3DNR, face auto-focus, active-noise-reduction, horizontal-mirror, vertical-mirror, AWB, AI NR, framing-position, factory-reset"},
    {27, ""},
    {28, ""},
    {29, ""},
    {30, ""},
    {31, ""},
    {32, "AP-version"},
    {33, "main-version, sub-version, third-version, AP-version, preview, video-info, auto-framing, HDR, 3DNR, face auto-focus, active-noise-reduction, colour-checker"},
};

// VX92 rows b11a and b11b carry these on top of the flags of model 24.
const std::string kVX92FirstOutputFlags = "HDCP, third-version, EDID-timings, EDID-splitter, HDMI-version, VX92 source-mode";

// A row added to the SDK's table needs its counterpart here, and a new model id also needs an
// entry in kModelFlags. An entry with empty text, as for model 27, means that all flags are 0; a
// missing entry is reported as a failure.
const ExpectedRow kExpectedRows[] = {
    {10, "VX27", "USB", "b121", "{63610682-5070-49AB-B8CC-B3855E8D221D}", 26, 4},
    {10, "VX27", "USB", "b116", "{63610682-5070-49AB-B8CC-B3855E8D221D}", 26, 4},
    {9, "-", "USB", "b122", "{63610682-5070-49AB-B8CC-B3855E8D221D}", 26, 4},
    {7, "VX62", "USB", "b107", "{63610682-5070-49AB-B8CC-B3855E8D221D}", 26, 4},
    {7, "VX62", "USB", "b115", "{63610682-5070-49AB-B8CC-B3855E8D221D}", 26, 4},
    {16, "VX48", "USB", "b103", "{C835261B-FF1C-4C9A-B2F7-93C91FCFBE77}", 26, 2},
    {12, "VX83", "USB", "b101", "{C835261B-FF1C-4C9A-B2F7-93C91FCFBE77}", 26, 2},
    {13, "VX83V2", "USB", "b109", "", 0, 0},
    {28, "KM63", "USB", "b111", "", 0, 0},
    {27, "KM60P", "USB", "b10d", "", 0, 0},
    {31, "KM65", "USB", "b114", "", 0, 0},
    {29, "KM63L", "USB", "b113", "", 0, 0},
    {30, "KM63R", "USB", "b112", "", 0, 0},
    {32, "KM87", "USB", "b118", "{366966CB-266E-47A0-8451-96ECF60330D6}", 0, 0},
    {32, "KM87", "USB", "b123", "{366966CB-266E-47A0-8451-96ECF60330D6}", 0, 0},
    {1, "-", "USB", "b124", "{C66D125B-0480-0844-8C26-B8363A84DE63}", 0, 0},
    {2, "-", "USB", "b125", "{C66D125B-0480-0844-8C26-B8363A84DE63}", 0, 0},
    {3, "NQ24", "USB", "b106", "{7CA138CF-71F2-4EC5-8D4C-F087741CABAE}", 26, 2},
    {4, "NQ24G2", "USB", "b10b", "", 0, 0},
    {33, "KM89", "USB", "b119", "{23E49ED0-1178-4F31-AE52-D2FB8A8D3B48}", 26, 4},
    {15, "VX46G2", "USB", "b117", "{7CA138CF-71F2-4EC5-8D4C-F087741CABAE}", 0, 0},
    {25, "-", "USB", "b126", "{23E49ED0-1178-4F31-AE52-D2FB8A8D3B48}", 26, 4},
    {26, "-", "USB", "b127", "{23E49ED0-1178-4F31-AE52-D2FB8A8D3B48}", 26, 4},
    {17, "VX48G2", "USB", "b10c", "", 5, 2},
    {23, "VX19", "USB", "b105", "", 5, 2},
    {14, "VX85", "USB", "b102", "", 5, 2},
    {18, "VX48Pro", "USB", "b10a", "", 0, 0},
    {8, "VX62G2", "USB", "b10e", "", 0, 0},
    {21, "VX17", "USB", "b104", "", 0, 0},
    {11, "VX29", "USB", "b108", "{55BE8E1C-2FDB-4F7A-BD8D-B9B1108D20C3}", 25, 6},
    {22, "VX18", "PCI", "b11e / b128e4b2", "", 0, 0},
    {20, "VX16D", "PCI", "b11e / b11fe4b2", "", 0, 0},
    {6, "VX64PRO", "USB", "b110", "", 0, 0},
    {5, "VX64", "USB", "b10f", "", 0, 0},
    {24, "VX92", "USB", "b11a", "{7CA138CF-71F2-4EC5-8D4C-F087741CABAE}", 0, 5},
    {24, "VX92", "USB", "b11b", "{7CA138CF-71F2-4EC5-8D4C-F087741CABAE}", 0, 5},
    {24, "VX92", "USB", "b11c", "{7CA138CF-71F2-4EC5-8D4C-F087741CABAE}", 0, 0},
    {24, "VX92", "USB", "b11d", "{7CA138CF-71F2-4EC5-8D4C-F087741CABAE}", 0, 0},
};

// "VX48 b103": the model an expected row names before its ids, so that a row the SDK's table
// lacks is named by its model.
std::string modelAndIds(const std::string& ids)
{
    // The comparison is by content, not by pointer, because the searched ids are a std::string.
    const auto* row = std::find_if(std::begin(kExpectedRows), std::end(kExpectedRows),
                                   [&](const ExpectedRow& expected) { return expected.ids == ids; });
    // Ids that no expected row holds come back unchanged, so an unexpected row of the SDK's table
    // can still be named in the message.
    return row == std::end(kExpectedRows) ? ids : std::string(row->model) + " " + ids;
}

// Splits at commas and strips blanks only in front of a name, so names with inner blanks such as
// "face auto-focus" stay whole. "LED, AI NR" gives the two names "LED" and "AI NR". Empty text
// gives an empty set, and a repeated name counts once.
std::set<std::string> splitNames(const std::string& list)
{
    std::set<std::string> names;
    std::stringstream stream(list);
    for (std::string name; std::getline(stream, name, ',');) {
        // For a piece made of blanks alone the search returns npos, so erase removes all of it and
        // the test below drops the piece.
        name.erase(0, name.find_first_not_of(' '));
        if (!name.empty()) {
            names.insert(name);
        }
    }
    return names;
}

// Returns the flag names a row must have set: those of its model, plus the extra ones for two of
// the four VX92 rows. That makes this the one place where the flags depend on the ids and not on
// the model alone.
std::set<std::string> expectedFlags(const ExpectedRow& row)
{
    const auto flags = kModelFlags.find(row.modelId);
    if (flags == kModelFlags.end()) {
        // Records the failure and goes on. A fatal assertion is not possible here, since
        // googletest allows those only in functions that return void.
        ADD_FAILURE() << "kModelFlags holds no flags of model " << row.modelId;
        return {};
    }
    std::string list = flags->second;
    const std::string ids = row.ids;
    if (ids == "b11a" || ids == "b11b") {
        // The comma in front is needed because the model's list ends without one; otherwise its
        // last name would fuse into "VX92 freezeHDCP".
        list += ", " + kVX92FirstOutputFlags;
    }
    return splitNames(list);
}

std::string guidText(const Guid& guid)
{
    // The text is 38 characters long: 32 hex digits, four hyphens and two braces. With the
    // terminating zero it takes 39 of the 40 bytes.
    char text[40];
    // The first two bytes of data4 form the fourth group and the other six the last one, as in the
    // usual written form of a GUID.
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.data1, guid.data2,
                  guid.data3, guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5],
                  guid.data4[6], guid.data4[7]);
    return text;
}

std::uint32_t hexNumber(const std::string& text)
{
    // Base 16 accepts the digits without a prefix, so "b121" gives 0xB121. Text that does not
    // start with a number makes stoul throw, which fails the test. Eight digits such as b128e4b2
    // fit, as unsigned long has at least 32 bits.
    return static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
}

// A row's ids as the expected rows write them: "b121", or "b11e / b128e4b2" for a card.
std::string busIdsOf(const DeviceModelRecord& row)
{
    // The longer form, for a card, takes 4 + 3 + 8 = 15 characters and the terminating zero.
    char text[24];
    // Bus type 4 is the value that expectBusIds demands of the PCI rows. The casts below give
    // snprintf the unsigned int that %x reads, whatever the width of the record's fields.
    if (row.busType == 4U)
        std::snprintf(text, sizeof text, "%04x / %08x", unsigned(row.pciDeviceId), unsigned(row.pciSubsystemId));
    else
        std::snprintf(text, sizeof text, "%04x", unsigned(row.usbProductId));
    return text;
}

class DeviceModelTableTest : public ::testing::Test {
protected:
    // Runs before each test of this fixture, so any of them can be run alone. It relies on
    // repeated builds leaving a filled table as it is, which ConcurrentFirstBuildsFillTheTableOnce
    // checks.
    void SetUp() override { buildDeviceModelTable(); }
};

// Checks the ids of the row's own bus and also that those of the other bus are 0, so that a record
// never carries both kinds.
void expectBusIds(const ExpectedRow& expected, const DeviceModelRecord& record)
{
    const std::string ids = expected.ids;
    if (std::string(expected.bus) == "PCI") {
        EXPECT_EQ(record.busType, 4U);
        EXPECT_EQ(record.pciVendorId, 0xE4B2U);
        // In "b11e / b128e4b2" the separator is found at 4, so the first four characters are the
        // device id. The next line skips the separator's three characters to reach the subsystem
        // id.
        EXPECT_EQ(record.pciDeviceId, hexNumber(ids.substr(0, ids.find(" / "))));
        EXPECT_EQ(record.pciSubsystemId, hexNumber(ids.substr(ids.find(" / ") + 3)));
        EXPECT_EQ(record.usbVendorId, 0U);
        EXPECT_EQ(record.usbProductId, 0U);
    } else {
        EXPECT_EQ(record.busType, 1U);
        // 0xD7E3 is 55267 in decimal, the first field of the decoded USB ids in kDevices below.
        EXPECT_EQ(record.usbVendorId, 0xD7E3U);
        EXPECT_EQ(record.usbProductId, hexNumber(ids));
        EXPECT_EQ(record.pciVendorId, 0U);
        EXPECT_EQ(record.pciDeviceId, 0U);
        EXPECT_EQ(record.pciSubsystemId, 0U);
    }
}

void expectFlags(const ExpectedRow& expected, const DeviceModelRecord& record)
{
    const std::set<std::string> names = expectedFlags(expected);
    // The loop after this one walks kFlagNames alone, so a misspelt name in kModelFlags would go
    // unseen there; this one reports it.
    for (const std::string& name : names) {
        EXPECT_TRUE(std::any_of(kFlagNames.begin(), kFlagNames.end(), [&](const auto& flag) { return flag.first == name; }))
            << "unknown flag name " << name;
    }
    for (const auto& [name, flag] : kFlagNames) {
        // Checks both directions: a listed flag must be exactly 1, and one that is not listed must
        // be 0. A flag set in the SDK's table but absent from the model's list therefore fails
        // too.
        EXPECT_EQ(record.*flag, names.count(name) != 0 ? 1 : 0) << name << " flag";
    }
}

// Works in two steps. It first compares the sets of ids, so that a missing or extra row is
// reported by name, and then compares each expected row with the one record that has its ids.
TEST_F(DeviceModelTableTest, EveryRowHoldsItsModelIdsGuidVersionRangesAndFlags)
{
    const auto& table = deviceModelTable();
    std::set<std::string> expectedIds;
    for (const ExpectedRow& expected : kExpectedRows)
        expectedIds.insert(expected.ids);
    std::set<std::string> ids;
    for (const DeviceModelRecord& row : table)
        ids.insert(busIdsOf(row));
    // Stops the test here, since the row checks below make sense only when both sides hold the
    // same ids. Sets hide duplicates, so a row entered twice passes this line and is caught by the
    // count below.
    ASSERT_EQ(ids, expectedIds) << setDifference(expectedIds, ids, modelAndIds)
                                << " (missing: expected rows that sdk/core/DeviceModelTable.cpp's kRows lacks;"
                                   " unexpected: rows of kRows without their expected row in kExpectedRows)";
    for (const ExpectedRow& expected : kExpectedRows) {
        SCOPED_TRACE(std::string(expected.model) + " " + expected.ids);
        const auto rows = std::count_if(table.begin(), table.end(),
                                        [&](const DeviceModelRecord& row) { return busIdsOf(row) == expected.ids; });
        // Must be fatal: with no matching row, the find_if below would return end(), and that must
        // not be dereferenced.
        ASSERT_EQ(rows, 1) << "rows with these ids";
        const DeviceModelRecord& record = *std::find_if(
            table.begin(), table.end(), [&](const DeviceModelRecord& row) { return busIdsOf(row) == expected.ids; });
        EXPECT_EQ(record.modelId, expected.modelId);
        expectBusIds(expected, record);
        const std::string guid = expected.guid;
        EXPECT_EQ(record.hasExtensionUnit, guid.empty() ? 0 : 1);
        // A row without an extension unit must hold the same GUID as a default Guid, so leftover
        // bytes fail even when hasExtensionUnit is 0.
        EXPECT_EQ(guidText(record.extensionUnitGuid), guid.empty() ? guidText(Guid{}) : guid);
        EXPECT_EQ(record.thirdVersionOffset, expected.thirdVersionOffset);
        EXPECT_EQ(record.thirdVersionLength, expected.thirdVersionLength);
        // No row has a fourth version range, so the expected rows have no column for it. A model
        // that gets one needs that column here first.
        EXPECT_EQ(record.fourthVersionOffset, 0);
        EXPECT_EQ(record.fourthVersionLength, 0);
        expectFlags(expected, record);
    }
}

TEST_F(DeviceModelTableTest, ModelNineteenIsNeverAssigned)
{
    // The numbering goes from 18 to 20, and kModelFlags has no entry for 19 either.
    for (const DeviceModelRecord& record : deviceModelTable()) {
        EXPECT_NE(record.modelId, 19U);
    }
}

TEST_F(DeviceModelTableTest, RealtekModelsAreExactlyTheRowsWithTheRealtekFlag)
{
    // Held as signed numbers because isRTKModel is called with negative ids below. The same eight
    // models have ChipChannel::kRealtek in the chips map further down, so a new one must be
    // entered in both places.
    const std::set<std::int32_t> realtekModels = {4, 8, 13, 14, 17, 18, 21, 23};
    for (const DeviceModelRecord& record : deviceModelTable()) {
        EXPECT_EQ(record.realtekFlag, realtekModels.count(static_cast<std::int32_t>(record.modelId)) != 0 ? 1 : 0)
            << record.modelId;
    }
    // The range reaches past both ends of the model ids in use, 1 to 33, so that negative numbers,
    // 0, the gap at 19 and ids beyond the last model are asked too.
    for (std::int32_t modelId = -4; modelId <= 40; ++modelId) {
        EXPECT_EQ(isRTKModel(modelId), realtekModels.count(modelId) != 0) << modelId;
    }
}

struct UsbLookupCase {
    std::uint32_t busType;
    std::uint32_t productId;
    std::uint32_t modelId;  // 0: no row
};

// Product b116 appears with the bus types 1, 2 and 4 and is found only with 1, which shows that
// the bus type is part of the key and not just the product id.
const UsbLookupCase kUsbLookups[] = {
    {1, 0xB116, 10},
    {1, 0xB122, 9},
    {1, 0xB11C, 24},
    {1, 0xB10C, 17},
    {1, 0xFFFF, 0},  // unknown product
    {2, 0xB116, 0},  // Thunderbolt never matches a USB row
    {4, 0xB116, 0},
};

TEST_F(DeviceModelTableTest, FindsUsbRowsByBusVendorAndProduct)
{
    for (const UsbLookupCase& entry : kUsbLookups) {
        SCOPED_TRACE(std::to_string(entry.busType) + "/" + std::to_string(entry.productId));
        DeviceModelRecord record;
        // No model has the id 99, so finding it after a failed lookup shows that the record was
        // not touched.
        record.modelId = 99;
        const KytResult result = findDeviceModelByUSB(entry.busType, 0xD7E3, entry.productId, record);
        // The two lookups report a missing row differently: findDeviceModelByUSB returns -2, while
        // getModelIdByUSB has no error code and answers model 0.
        EXPECT_EQ(result, entry.modelId == 0 ? -2 : 0);
        EXPECT_EQ(record.modelId, entry.modelId == 0 ? 99U : entry.modelId);
        EXPECT_EQ(getModelIdByUSB(entry.busType, 0xD7E3, entry.productId), entry.modelId);
    }
    // The product id exists in the table, so the foreign vendor id alone must prevent the match.
    EXPECT_EQ(getModelIdByUSB(1, 0x1234, 0xB116), 0U);
}

TEST_F(DeviceModelTableTest, VX92LaterOutputsHaveNoSourceMode)
{
    DeviceModelRecord record;
    ASSERT_EQ(findDeviceModelByUSB(1, 0xD7E3, 0xB11C, record), 0);
    EXPECT_EQ(record.vx92SourceModeFlag, 0);
    EXPECT_EQ(record.vx92FreezeFlag, 1);
    // The record still holds the b11c row at this point. The flag changing from 0 to 1 shows that
    // a successful lookup replaces what was there.
    ASSERT_EQ(findDeviceModelByUSB(1, 0xD7E3, 0xB11A, record), 0);
    EXPECT_EQ(record.vx92SourceModeFlag, 1);
}

TEST_F(DeviceModelTableTest, FindsPciRowsByVendorDeviceAndSubsystem)
{
    DeviceModelRecord record;
    // Both cards have the same vendor and device id, and the subsystem id alone separates them:
    // 0xB128E4B2 is model 22 and 0xB11FE4B2 is model 20.
    ASSERT_EQ(findDeviceModelByPCI(4, 0xE4B2, 0xB11E, 0xB128E4B2, record), 0);
    EXPECT_EQ(record.modelId, 22U);
    ASSERT_EQ(findDeviceModelByPCI(4, 0xE4B2, 0xB11E, 0xB11FE4B2, record), 0);
    EXPECT_EQ(record.modelId, 20U);
    // Replaces the 20 left by the lookup above, so that the last check can tell an untouched
    // record from a rewritten one.
    record.modelId = 99;
    // The first miss has a subsystem id that no row holds, the second has the right ids under the
    // USB bus type. Neither may fall back to a row that matches in part.
    EXPECT_EQ(findDeviceModelByPCI(4, 0xE4B2, 0xB11E, 0xB129E4B2, record), -2);
    EXPECT_EQ(findDeviceModelByPCI(1, 0xE4B2, 0xB11E, 0xB128E4B2, record), -2);
    EXPECT_EQ(record.modelId, 99U);
}

// Compares ids, GUID, version ranges and the flags of kFlagNames. containerProductId must stay out
// of it, since b123 holds 0xB118 there and b118 holds 0; that column is checked row by row in
// EveryRowCarriesTheChannelsAndQuirksOfItsModel.
void expectSameRecordApartFromProductId(const DeviceModelRecord& a, const DeviceModelRecord& b)
{
    EXPECT_EQ(a.modelId, b.modelId);
    EXPECT_EQ(a.busType, b.busType);
    EXPECT_EQ(a.usbVendorId, b.usbVendorId);
    EXPECT_EQ(a.pciVendorId, b.pciVendorId);
    EXPECT_EQ(a.pciDeviceId, b.pciDeviceId);
    EXPECT_EQ(a.pciSubsystemId, b.pciSubsystemId);
    EXPECT_EQ(a.hasExtensionUnit, b.hasExtensionUnit);
    EXPECT_EQ(a.extensionUnitGuid, b.extensionUnitGuid);
    EXPECT_EQ(a.thirdVersionOffset, b.thirdVersionOffset);
    EXPECT_EQ(a.thirdVersionLength, b.thirdVersionLength);
    EXPECT_EQ(a.fourthVersionOffset, b.fourthVersionOffset);
    EXPECT_EQ(a.fourthVersionLength, b.fourthVersionLength);
    for (const auto& [name, flag] : kFlagNames) {
        EXPECT_EQ(a.*flag, b.*flag) << name << " flag";
    }
}

TEST_F(DeviceModelTableTest, RowsOfOneModelDifferOnlyInTheirProductId)
{
    // The pairs are two rows of model 32 and two of model 10. The VX92 rows could not all be
    // paired this way, because b11a and b11c differ in flags and version range although both are
    // model 24.
    for (const auto& [first, second] : {std::pair{0xB118U, 0xB123U}, std::pair{0xB121U, 0xB116U}}) {
        SCOPED_TRACE(std::to_string(first) + " and " + std::to_string(second));
        DeviceModelRecord a;
        DeviceModelRecord b;
        ASSERT_EQ(findDeviceModelByUSB(1, 0xD7E3, first, a), 0);
        ASSERT_EQ(findDeviceModelByUSB(1, 0xD7E3, second, b), 0);
        // Makes sure that two separate rows were found; comparing one row with itself would prove
        // nothing.
        EXPECT_NE(a.usbProductId, b.usbProductId);
        expectSameRecordApartFromProductId(a, b);
    }
}

// The models that differ from a column's default, written out from what each model needs.
template <typename Value>
Value columnOf(const std::map<std::uint32_t, Value>& models, std::uint32_t modelId, Value otherwise)
{
    // Uses find because the map is const and because a model without an entry is the normal case.
    // With the hidEdid map below, model 12 gives kRestoring and model 7 gives the passed default
    // kNone.
    const auto found = models.find(modelId);
    return found != models.end() ? found->second : otherwise;
}

// Each map lists just the models that differ from the default named in the check below, and each
// row is compared either way. A value set for a further model in the SDK's table therefore fails
// until the model is entered here. The keys are model ids, so rows of one model must agree.
TEST_F(DeviceModelTableTest, EveryRowCarriesTheChannelsAndQuirksOfItsModel)
{
    const std::map<std::uint32_t, ChipChannel> chips = {
        {4, ChipChannel::kRealtek},   {8, ChipChannel::kRealtek},       {13, ChipChannel::kRealtek},
        {14, ChipChannel::kRealtek},  {17, ChipChannel::kRealtek},      {18, ChipChannel::kRealtek},
        {21, ChipChannel::kRealtek},  {23, ChipChannel::kRealtek},      {5, ChipChannel::kVX64Console},
        {6, ChipChannel::kVX64ProHid}, {20, ChipChannel::kPcieCard},    {22, ChipChannel::kPcieCard}};
    // The eight models on the Realtek channel all use kKernelStreamingTrial. Models without an
    // entry, among them both PCIe cards, are expected to have kElement.
    const std::map<std::uint32_t, AvailabilityCheck> availability = {
        {4, AvailabilityCheck::kKernelStreamingTrial},  {8, AvailabilityCheck::kKernelStreamingTrial},
        {13, AvailabilityCheck::kKernelStreamingTrial}, {14, AvailabilityCheck::kKernelStreamingTrial},
        {17, AvailabilityCheck::kKernelStreamingTrial}, {18, AvailabilityCheck::kKernelStreamingTrial},
        {21, AvailabilityCheck::kKernelStreamingTrial}, {23, AvailabilityCheck::kKernelStreamingTrial},
        {25, AvailabilityCheck::kPreviewState},         {26, AvailabilityCheck::kPreviewState},
        {33, AvailabilityCheck::kPreviewState},         {11, AvailabilityCheck::kStatusCode},
        {12, AvailabilityCheck::kStatusCodeThenElement}, {16, AvailabilityCheck::kStatusCodeThenElement},
        {32, AvailabilityCheck::kElementByVersion}};
    const std::map<std::uint32_t, VersionBlock> versionBlocks = {
        {25, VersionBlock::kCamera}, {26, VersionBlock::kCamera}, {33, VersionBlock::kCamera},
        {32, VersionBlock::kCameraText}};
    const std::map<std::uint32_t, HidEdidChannel> hidEdid = {{12, HidEdidChannel::kRestoring},
                                                             {16, HidEdidChannel::kRestoringFromVersion}};
    // The two cards differ here: model 20 has no camera settings, while model 22 is not listed and
    // so must have the default kAll.
    const std::map<std::uint32_t, CameraSettings> cameraSettings = {{7, CameraSettings::kWithoutImageControls},
                                                                    {20, CameraSettings::kNone}};
    // None of these product ids belongs to a row of kExpectedRows, so a lookup by such an id finds
    // no model. Models without an entry must hold 0.
    const std::map<std::uint32_t, std::uint16_t> sideChannels = {{14, 0xB129}, {17, 0xB12A}, {23, 0xB12B}, {24, 0xB120}};
    // Returns 1 or 0 as a number, so that the result compares directly with the flag columns
    // below.
    const auto onlyFor = [](std::set<std::uint32_t> models, std::uint32_t modelId) { return models.count(modelId) ? 1 : 0; };

    for (const DeviceModelRecord& record : deviceModelTable()) {
        const std::uint32_t id = record.modelId;
        SCOPED_TRACE("model " + std::to_string(id) + " ids " + busIdsOf(record) +
                     " (a model whose value is not the default has its entry in the maps above)");
        EXPECT_EQ(record.chipChannel, columnOf(chips, id, ChipChannel::kNone));
        EXPECT_EQ(record.availabilityCheck, columnOf(availability, id, AvailabilityCheck::kElement));
        EXPECT_EQ(record.versionBlock, columnOf(versionBlocks, id, VersionBlock::kCapture));
        EXPECT_EQ(record.hidEdidChannel, columnOf(hidEdid, id, HidEdidChannel::kNone));
        EXPECT_EQ(record.cameraSettings, columnOf(cameraSettings, id, CameraSettings::kAll));
        // The type of the default must be spelled out: Value is deduced from the map and from this
        // argument, and a plain 0 would make it int and fail to compile.
        EXPECT_EQ(record.sideChannelProductId, columnOf(sideChannels, id, std::uint16_t{0}));
        EXPECT_EQ(record.extensionUnitLayout, id == 11 ? ExtensionUnitLayout::kVX29 : ExtensionUnitLayout::kCommon);
        EXPECT_EQ(record.fallbackHidProductId, id == 6 ? 0x0001 : 0);
        // The one column here that depends on the row and not on its model: b118 and b123 are both
        // model 32, but only b123 refers to the other.
        EXPECT_EQ(record.containerProductId, record.usbProductId == 0xB123 ? 0xB118U : 0U);
        EXPECT_EQ(record.vx92ChannelFlag, onlyFor({24}, id));
        EXPECT_EQ(record.settlingArrivalFlag, onlyFor({11}, id));
        EXPECT_EQ(record.serialLedFlag, onlyFor({4, 8}, id));
        EXPECT_EQ(record.hdmi20Without100HzFlag, onlyFor({4}, id));
        EXPECT_EQ(record.cardExtrasFlag, onlyFor({22}, id));
        EXPECT_EQ(record.km87NoiseReductionFlag, onlyFor({32}, id));
        EXPECT_EQ(record.vx85LedFlag, onlyFor({14}, id));
    }
}

// Encodes the readable id, so the cases can show their fields in plain decimal. The result holds
// just transport and id, which is what getModelId is tested with here.
Device::KytDevice deviceWith(Device::KytTransportType transport, const std::string& decodedId)
{
    Device::KytDevice device;
    device.transport = transport;
    device.id.setString(base64Encode(decodedId).c_str());
    return device;
}

struct DeviceCase {
    const char* name;
    Device::KytTransportType transport;
    std::string decodedId;
    // 0 when the device is expected to match no row.
    std::uint32_t modelId;
};

// 55267-45324 is 0xD7E3 and 0xB10C, the VX48G2 row. The same text under Thunderbolt or the virtual
// transport must give 0, so the transport decides whether the ids count. For PCIe, 2972247218 is
// 0xB128E4B2, the subsystem of the VX18.
const DeviceCase kDevices[] = {
    {"USB VX48G2", Device::KYT_TRANSPORT_TYPE_USB, "55267-45324-SERIAL", 17},
    {"Thunderbolt with a USB row's ids", Device::KYT_TRANSPORT_TYPE_THUNDERBOLT, "55267-45324-SERIAL", 0},
    {"PCIe VX18", Device::KYT_TRANSPORT_TYPE_PCI, "58546-45342-2972247218-1", 22},
    {"PCIe VX16D", Device::KYT_TRANSPORT_TYPE_PCI, "58546-45342-2971657394-1", 20},
    {"PCIe id without subsystem", Device::KYT_TRANSPORT_TYPE_PCI, "58546-45342", 0},
    {"unparseable USB id", Device::KYT_TRANSPORT_TYPE_USB, "VX48G2", 0},
    {"virtual transport", Device::KYT_TRANSPORT_TYPE_VIRTUAL, "55267-45324-SERIAL", 0},
};

TEST_F(DeviceModelTableTest, TellsTheModelOfADiscoveredDevice)
{
    for (const DeviceCase& entry : kDevices) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(getModelId(deviceWith(entry.transport, entry.decodedId)), entry.modelId);
    }
    // Built by hand because deviceWith encodes whatever it is given and cannot produce a malformed
    // id. Five characters are no valid base64 length, and the answer must be 0, not an exception.
    Device::KytDevice notBase64;
    notBase64.transport = Device::KYT_TRANSPORT_TYPE_USB;
    notBase64.id.setString("abcde");
    EXPECT_EQ(getModelId(notBase64), 0U);
}

// A plain TEST, so no SetUp builds the table in this test ahead of the threads.
TEST(DeviceModelTableBuild, ConcurrentFirstBuildsFillTheTableOnce)
{
    std::vector<std::thread> builders;
    for (int i = 0; i < 8; ++i) {
        builders.emplace_back(buildDeviceModelTable);
    }
    // All threads must be finished before the table is read below, and destroying a thread that
    // was not joined would end the program.
    for (std::thread& builder : builders) {
        builder.join();
    }
    // One more build, after the others are done, must not add rows either. If each build appended
    // its rows, the size below would be a multiple of the expected one.
    buildDeviceModelTable();
    EXPECT_EQ(deviceModelTable().size(), std::size(kExpectedRows)) << "a row without its expected row fails EveryRowHoldsItsModelIdsGuidVersionRangesAndFlags by its ids";
}

}  // namespace
