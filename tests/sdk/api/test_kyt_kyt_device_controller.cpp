/*
 * Pins down what the exported controller returns and logs for every feature method, checked
 * against one table of names, failure texts and logging rules. Each call should write "Enter",
 * then a failure text if the rule asks for it, then "Leave", and pass the core's result through
 * unchanged. The fixture captures the log and hands out the controller's records since the last
 * look, so a test discards older records before the call it judges. Later tests drive the shared
 * forwarding function directly with calls that throw, a missing core and chosen results.
 */
#include "api/ExportedCall.h"
#include "core/DeviceModelTable.h"
#include "kytsdk/KytKYTDeviceController.h"

#include "BenchServices.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device::Controller;
using Controller = KytKYTDeviceController;
using Record = LogCapture::Record;

// The one failure whose logging differs between methods; the table's rule column decides it.
constexpr KytResult kNotSupported = -2;
// Expected from the retired methods even on an open controller, and without a failure record.
constexpr KytResult kRetired = -3;
// Expected before open, after close and after a second open. No rule withholds it, so it is always
// expected with a failure record.
constexpr KytResult kNotOpen = -12;

// One of every argument a feature method takes; outputs are shared, since the cases here only
// look at results and log records.
struct Arguments {
    // Members without an initializer here depend on their own type's default construction, while
    // plain values and enumerations are set explicitly, so a call never reads an indeterminate
    // value.
    KytString text;
    KytU16String suffix;
    KytDeviceStateInfo state;
    // Serves as input for the setters and as output for the getters. Some calls pass it more than
    // once, as getLEDPatternCapability does for its four outputs, so its value afterwards says
    // nothing about a single parameter.
    bool flag = false;
    // Shared in the same way: a range method such as getHDMIVolumeRange receives this one variable
    // for all three of its outputs.
    int number = 0;
    // Stays 0 unless a call writes it, so importEDID and exportEDID are called with a valid
    // pointer and a size of zero.
    std::uint64_t size = 0;
    // Real storage, so that the EDID calls never receive a null or dangling pointer.
    std::array<std::uint8_t, 256> edid{};
    KytVideoFormat format{};
    KytResolution resolution;
    KytFrameRate frameRate;
    KytDebugLevel debugLevel{};
    KytUSBDescription usbDescription{};
    KytRTCDateTime dateTime;
    KytMediaCodec codec{};
    KytEncodeQuality quality{};
    KytLinkMode linkMode{};
    KytUSBForceSpeed forceSpeed{};
    KytHDMIVersion hdmiVersion{};
    KytList<KytHDMIVersion> hdmiVersions;
    Graph::HDR::KytHDRMetadata hdrMetadata;
    KytColorRange colorRange{};
    // Passed as input and output of the same call by the detailed timing methods. That is
    // acceptable only because no test here reads the list afterwards.
    KytList<KytEDIDDetailedTiming> timings;
    KytEDIDDetailedTiming timing;
    KytEDIDSplitterMode splitterMode{};
    KytVX92SourceMode sourceMode{};
    KytVX92FreezeScreenMode freezeMode{};
    KytLEDControlType ledControl{};
    KytList<KytLEDPattern> patterns;
    KytLEDPattern pattern{};
    KytLED led{};
    KytVX85LED vx85Led{};
    KytAFSensitivity sensitivity{};
    KytAFStatus framingStatus{};
    KytRect rect;
    KytSettingRange<int> range;
    KytKM87NR km87Level{};
    KytWBStatus wbStatus{};
    KytColorCheckerAWBStatus colorCheckerStatus{};
    KytTZ74Status tz74;
};

// Which results besides 0 a method keeps out of its failure record.
enum Rule { LogsNotSupported, WithholdsNotSupported, WithholdsNoSignal };

// One row of the table: how to call a feature method and what the log must show for it. Adding a
// method to the controller means adding a row, since the tests that speak of every method can only
// cover what the table lists.
struct Method {
    // Has to equal the function name the controller writes in its own records, because
    // expectedRecords compares against it.
    const char* name;
    // Read by logsFailure only. It influences which records are expected, never which result is.
    Rule rule;
    // Compared character for character with the logged message. Several methods share a text, as
    // the version getters do with "Failed to get version.", so the text alone does not tell which
    // method ran.
    const char* failureText;
    // The core's operation the method hands its call to.
    const char* coreOperation;
    // A wrapper with one common signature, since the methods take different numbers and types of
    // arguments and plain member pointers could not share a vector.
    std::function<KytResult(Controller&, Arguments&)> call;
};

// clang-format off
const std::vector<Method>& featureMethods()
{
    // Built once, on the first call, and shared by all tests through a const reference. The rule
    // is given per method because it follows no simple pattern: most getters withhold -2 while
    // getPreviewState and getLinkMode log it, and most setters log it while setHDMIVersion and
    // setLEDControlType withhold it. When a row is added, copy the behaviour the controller has,
    // not that of a neighbour with a similar name.
    static const std::vector<Method> methods = {
    {"getMainVersion", WithholdsNotSupported, "Failed to get version.", "getMainVersion", [](Controller& c, Arguments& a) { return c.getMainVersion(a.text); }},
    {"getSubVersion", WithholdsNotSupported, "Failed to get version.", "getSubVersion", [](Controller& c, Arguments& a) { return c.getSubVersion(a.text); }},
    {"getThirdVersion", WithholdsNotSupported, "Failed to get version.", "getThirdVersion", [](Controller& c, Arguments& a) { return c.getThirdVersion(a.text); }},
    {"getFourthVersion", WithholdsNotSupported, "Failed to get version.", "getFourthVersion", [](Controller& c, Arguments& a) { return c.getFourthVersion(a.text); }},
    {"getAPVersion", WithholdsNotSupported, "Failed to get version.", "getAPVersion", [](Controller& c, Arguments& a) { return c.getAPVersion(a.text); }},
    {"getDriverVersion", WithholdsNotSupported, "Failed to get version.", "getDriverVersion", [](Controller& c, Arguments& a) { return c.getDriverVersion(a.text); }},
    {"getDeviceState", WithholdsNotSupported, "Failed to get device state.", "getDeviceState", [](Controller& c, Arguments& a) { return c.getDeviceState(a.state); }},
    {"getPreviewState", LogsNotSupported, "Failed to get preview state.", "getPreviewState", [](Controller& c, Arguments& a) { return c.getPreviewState(a.flag); }},
    {"getVideoInfo", WithholdsNoSignal, "Failed to get video info.", "getVideoInfo", [](Controller& c, Arguments& a) { return c.getVideoInfo(a.format, a.resolution, a.frameRate); }},
    {"getDebugState", LogsNotSupported, "Failed to get debug state.", "getDebugState", [](Controller& c, Arguments& a) { return c.getDebugState(a.flag); }},
    {"setDebugState", LogsNotSupported, "Failed to set debug state.", "setDebugState", [](Controller& c, Arguments& a) { return c.setDebugState(a.flag); }},
    {"getDebugLevel", WithholdsNotSupported, "Failed to get debug level.", "getDebugLevel", [](Controller& c, Arguments& a) { return c.getDebugLevel(a.debugLevel); }},
    {"setDebugLevel", LogsNotSupported, "Failed to set debug level.", "setDebugLevel", [](Controller& c, Arguments& a) { return c.setDebugLevel(a.debugLevel); }},
    {"getDebugConnect", WithholdsNotSupported, "Failed to get debug connect.", "getDebugConnect", [](Controller& c, Arguments& a) { return c.getDebugConnect(a.flag); }},
    {"setDebugConnect", LogsNotSupported, "Failed to set debug connect.", "setDebugConnect", [](Controller& c, Arguments& a) { return c.setDebugConnect(a.flag); }},
    {"factoryReset", LogsNotSupported, "Failed to do factory reset.", "factoryReset", [](Controller& c, Arguments&) { return c.factoryReset(); }},
    {"burnUsbDescription", LogsNotSupported, "Failed to burn usb description.", "burnUsbDescription", [](Controller& c, Arguments& a) { return c.burnUsbDescription(a.text, a.usbDescription, a.number); }},
    {"getRTCDateTime", WithholdsNotSupported, "Failed to get rtc.", "getRTCDateTime", [](Controller& c, Arguments& a) { return c.getRTCDateTime(a.dateTime); }},
    {"setRTCDateTime", LogsNotSupported, "Failed to set rtc.", "setRTCDateTime", [](Controller& c, Arguments& a) { return c.setRTCDateTime(a.dateTime); }},
    {"getSuffixName", WithholdsNotSupported, "Failed to get suffix name.", "getSuffixName", [](Controller& c, Arguments& a) { return c.getSuffixName(a.suffix); }},
    {"setSuffixName", LogsNotSupported, "Failed to set suffix name.", "setSuffixName", [](Controller& c, Arguments& a) { return c.setSuffixName(a.suffix); }},
    {"startRecording", LogsNotSupported, "Failed to start recording.", "startRecording", [](Controller& c, Arguments& a) { return c.startRecording(a.flag); }},
    {"getRecordCodec", WithholdsNotSupported, "Failed to get record codec.", "getRecordCodec", [](Controller& c, Arguments& a) { return c.getRecordCodec(a.codec); }},
    {"setRecordCodec", LogsNotSupported, "Failed to set record codec.", "setRecordCodec", [](Controller& c, Arguments& a) { return c.setRecordCodec(a.codec); }},
    {"getH264EncodingQuality", WithholdsNotSupported, "Failed to get h264 encode quality.", "getH264EncodingQuality", [](Controller& c, Arguments& a) { return c.getH264EncodingQuality(a.quality); }},
    {"setH264EncodingQuality", LogsNotSupported, "Failed to set h264 encode quality.", "setH264EncodingQuality", [](Controller& c, Arguments& a) { return c.setH264EncodingQuality(a.quality); }},
    {"getH265EncodingQuality", WithholdsNotSupported, "Failed to get h265 encode quality.", "getH265EncodingQuality", [](Controller& c, Arguments& a) { return c.getH265EncodingQuality(a.quality); }},
    {"setH265EncodingQuality", LogsNotSupported, "Failed to set h265 encode quality.", "setH265EncodingQuality", [](Controller& c, Arguments& a) { return c.setH265EncodingQuality(a.quality); }},
    {"getMJPEGEncodingQuality", WithholdsNotSupported, "Failed to get mjpeg encode quality.", "getMJPEGEncodingQuality", [](Controller& c, Arguments& a) { return c.getMJPEGEncodingQuality(a.quality); }},
    {"setMJPEGEncodingQuality", LogsNotSupported, "Failed to set mjpeg encode quality.", "setMJPEGEncodingQuality", [](Controller& c, Arguments& a) { return c.setMJPEGEncodingQuality(a.quality); }},
    {"getLinkMode", LogsNotSupported, "Failed to get link mode.", "getLinkMode", [](Controller& c, Arguments& a) { return c.getLinkMode(a.linkMode); }},
    {"setLinkMode", LogsNotSupported, "Failed to set link mode.", "setLinkMode", [](Controller& c, Arguments& a) { return c.setLinkMode(a.linkMode); }},
    {"getForceSpeed", WithholdsNotSupported, "Failed to get force speed.", "getForceSpeed", [](Controller& c, Arguments& a) { return c.getForceSpeed(a.forceSpeed); }},
    {"setForceSpeed", LogsNotSupported, "Failed to set force speed.", "setForceSpeed", [](Controller& c, Arguments& a) { return c.setForceSpeed(a.forceSpeed); }},
    {"getAPControl", WithholdsNotSupported, "Failed to get AP control.", "getAPControl", [](Controller& c, Arguments& a) { return c.getAPControl(a.flag); }},
    {"setAPControl", LogsNotSupported, "Failed to set AP control.", "setAPControl", [](Controller& c, Arguments& a) { return c.setAPControl(a.flag); }},
    {"getHDCPMode", WithholdsNotSupported, "Failed to get hdcp mode.", "getHDCPMode", [](Controller& c, Arguments& a) { return c.getHDCPMode(a.flag); }},
    {"setHDCPMode", LogsNotSupported, "Failed to set hdcp mode.", "setHDCPMode", [](Controller& c, Arguments& a) { return c.setHDCPMode(a.flag); }},
    {"getHDMIVersion", WithholdsNotSupported, "Failed to get HDMI verion.", "getHDMIVersion", [](Controller& c, Arguments& a) { return c.getHDMIVersion(a.hdmiVersion); }},
    {"setHDMIVersion", WithholdsNotSupported, "Failed to set HDMI verion.", "setHDMIVersion", [](Controller& c, Arguments& a) { return c.setHDMIVersion(a.hdmiVersion); }},
    {"getSupportedHDMIVersion", WithholdsNotSupported, "Failed to get supported HDMI verion.", "getSupportedHDMIVersion", [](Controller& c, Arguments& a) { return c.getSupportedHDMIVersion(a.hdmiVersions); }},
    {"get4K144", WithholdsNotSupported, "Failed to get 4K144.", "get4K144", [](Controller& c, Arguments& a) { return c.get4K144(a.flag); }},
    {"set4K144", LogsNotSupported, "Failed to set 4K144.", "set4K144", [](Controller& c, Arguments& a) { return c.set4K144(a.flag); }},
    {"getVRRFollowMode", WithholdsNotSupported, "Failed to get VRR follow mode.", "getVRRFollowMode", [](Controller& c, Arguments& a) { return c.getVRRFollowMode(a.flag); }},
    {"setVRRFollowMode", LogsNotSupported, "Failed to set VRR follow mode.", "setVRRFollowMode", [](Controller& c, Arguments& a) { return c.setVRRFollowMode(a.flag); }},
    {"getDolbyOutput", WithholdsNotSupported, "Failed to get dolby output.", "getDolbyOutput", [](Controller& c, Arguments& a) { return c.getDolbyOutput(a.flag); }},
    {"setDolbyOutput", LogsNotSupported, "Failed to set dolby output.", "setDolbyOutput", [](Controller& c, Arguments& a) { return c.setDolbyOutput(a.flag); }},
    {"getDolbyDevice", WithholdsNotSupported, "Failed to get dolby device.", "getDolbyDevice", [](Controller& c, Arguments& a) { return c.getDolbyDevice(a.flag); }},
    {"setDolbyDevice", LogsNotSupported, "Failed to set dolby device.", "setDolbyDevice", [](Controller& c, Arguments& a) { return c.setDolbyDevice(a.flag); }},
    {"getHDRToSDR", WithholdsNotSupported, "Failed to get hdr to sdr state.", "getHDRToSDR", [](Controller& c, Arguments& a) { return c.getHDRToSDR(a.flag); }},
    {"setHDRToSDR", LogsNotSupported, "Failed to set hdr to sdr state.", "setHDRToSDR", [](Controller& c, Arguments& a) { return c.setHDRToSDR(a.flag); }},
    {"getHDRMetadata", WithholdsNotSupported, "Failed to get hdr metadata.", "getHDRMetadata", [](Controller& c, Arguments& a) { return c.getHDRMetadata(a.hdrMetadata); }},
    {"getHDRMode", LogsNotSupported, "Failed to get hdr mode.", "getHDRMode", [](Controller& c, Arguments& a) { return c.getHDRMode(a.flag); }},
    {"setHDRMode", LogsNotSupported, "Failed to set hdr mode.", "setHDRMode", [](Controller& c, Arguments& a) { return c.setHDRMode(a.flag); }},
    {"getColorRange", WithholdsNotSupported, "Failed to get color range.", "getColorRange", [](Controller& c, Arguments& a) { return c.getColorRange(a.colorRange); }},
    {"setColorRange", LogsNotSupported, "Failed to set color range.", "setColorRange", [](Controller& c, Arguments& a) { return c.setColorRange(a.colorRange); }},
    {"getSupportedEDIDDetailedTimings", WithholdsNotSupported, "Failed to get supported EDID detail timing list.", "getSupportedEDIDDetailedTimings", [](Controller& c, Arguments& a) { return c.getSupportedEDIDDetailedTimings(a.timings, a.timings); }},
    {"getEDIDDetailedTimings", WithholdsNotSupported, "Failed to get EDID detail timing list with screen size.", "getEDIDDetailedTimings", [](Controller& c, Arguments& a) { return c.getEDIDDetailedTimings(a.timings, a.number, a.number, a.flag, a.timings); }},
    {"setEDIDDetailedTimings", WithholdsNotSupported, "Failed to set EDID detail timing list with screen size.", "setEDIDDetailedTimings", [](Controller& c, Arguments& a) { return c.setEDIDDetailedTimings(a.timings, a.number, a.number, a.timings); }},
    {"restoreEDIDDetailedTimings", WithholdsNotSupported, "Failed to restore EDID detail timing list.", "restoreEDIDDetailedTimings", [](Controller& c, Arguments&) { return c.restoreEDIDDetailedTimings(); }},
    {"getEDIDDetailedTimingForce", WithholdsNotSupported, "Failed to get EDID detail timing force.", "getEDIDDetailedTimingForce", [](Controller& c, Arguments& a) { return c.getEDIDDetailedTimingForce(a.timing); }},
    {"setEDIDDetailedTimingForce", WithholdsNotSupported, "Failed to set EDID detail timing force.", "setEDIDDetailedTimingForce", [](Controller& c, Arguments& a) { return c.setEDIDDetailedTimingForce(a.timing); }},
    {"getEDIDSize", WithholdsNotSupported, "Failed to get EDID size.", "getEDIDSize", [](Controller& c, Arguments& a) { return c.getEDIDSize(a.size); }},
    {"getEDIDSplitterMode", WithholdsNotSupported, "Failed to get EDID splitter mode.", "getEDIDSplitterMode", [](Controller& c, Arguments& a) { return c.getEDIDSplitterMode(a.splitterMode); }},
    {"setEDIDSplitterMode", WithholdsNotSupported, "Failed to set EDID splitter mode.", "setEDIDSplitterMode", [](Controller& c, Arguments& a) { return c.setEDIDSplitterMode(a.splitterMode); }},
    {"importEDID", WithholdsNotSupported, "Failed to import EDID.", "importEDID", [](Controller& c, Arguments& a) { return c.importEDID(a.edid.data(), a.size); }},
    {"exportEDID", WithholdsNotSupported, "Failed to export EDID.", "exportEDID", [](Controller& c, Arguments& a) { return c.exportEDID(a.edid.data(), a.size); }},
    {"getVX92SourceMode", WithholdsNotSupported, "Failed to get source mode.", "getVX92SourceMode", [](Controller& c, Arguments& a) { return c.getVX92SourceMode(a.sourceMode); }},
    {"getVX92SourceEngineMode", WithholdsNotSupported, "Failed to get source mode.", "getVX92SourceEngineMode", [](Controller& c, Arguments& a) { return c.getVX92SourceEngineMode(a.sourceMode, a.flag); }},
    {"setVX92SourceMode", LogsNotSupported, "Failed to set source mode.", "setVX92SourceMode", [](Controller& c, Arguments& a) { return c.setVX92SourceMode(a.sourceMode); }},
    {"getVX92FreezeScreenMode", WithholdsNotSupported, "Failed to get freeze screen mode.", "getVX92FreezeScreenMode", [](Controller& c, Arguments& a) { return c.getVX92FreezeScreenMode(a.freezeMode); }},
    {"setVX92FreezeScreenMode", LogsNotSupported, "Failed to set freeze screen mode.", "setVX92FreezeScreenMode", [](Controller& c, Arguments& a) { return c.setVX92FreezeScreenMode(a.freezeMode); }},
    {"getHDMIVolumeRange", WithholdsNotSupported, "Failed to get hdmi volume range.", "getHDMIVolumeRange", [](Controller& c, Arguments& a) { return c.getHDMIVolumeRange(a.number, a.number, a.number); }},
    {"getLineInVolumeRange", WithholdsNotSupported, "Failed to get line-in volume range.", "getLineInVolumeRange", [](Controller& c, Arguments& a) { return c.getLineInVolumeRange(a.number, a.number, a.number); }},
    {"getMicVolumeRange", WithholdsNotSupported, "Failed to get microphone volume range.", "getMicVolumeRange", [](Controller& c, Arguments& a) { return c.getMicVolumeRange(a.number, a.number, a.number); }},
    {"getHeadphoneVolumeRange", WithholdsNotSupported, "Failed to get headphone volume range.", "getHeadphoneVolumeRange", [](Controller& c, Arguments& a) { return c.getHeadphoneVolumeRange(a.number, a.number, a.number); }},
    {"getHDMIVolume", WithholdsNotSupported, "Failed to get hdmi volume.", "getHDMIVolume", [](Controller& c, Arguments& a) { return c.getHDMIVolume(a.number); }},
    {"setHDMIVolume", LogsNotSupported, "Failed to set hdmi volume.", "setHDMIVolume", [](Controller& c, Arguments& a) { return c.setHDMIVolume(a.number); }},
    {"getLineInVolume", WithholdsNotSupported, "Failed to get line-in volume.", "getLineInVolume", [](Controller& c, Arguments& a) { return c.getLineInVolume(a.number); }},
    {"setLineInVolume", LogsNotSupported, "Failed to set line-in volume.", "setLineInVolume", [](Controller& c, Arguments& a) { return c.setLineInVolume(a.number); }},
    {"getMicVolume", WithholdsNotSupported, "Failed to get microphone volume.", "getMicVolume", [](Controller& c, Arguments& a) { return c.getMicVolume(a.number); }},
    {"setMicVolume", LogsNotSupported, "Failed to set microphone volume.", "setMicVolume", [](Controller& c, Arguments& a) { return c.setMicVolume(a.number); }},
    {"getHeadphoneVolume", WithholdsNotSupported, "Failed to get headphone volume.", "getHeadphoneVolume", [](Controller& c, Arguments& a) { return c.getHeadphoneVolume(a.number); }},
    {"setHeadphoneVolume", LogsNotSupported, "Failed to set headphone volume.", "setHeadphoneVolume", [](Controller& c, Arguments& a) { return c.setHeadphoneVolume(a.number); }},
    {"getHDMIVolumeMute", WithholdsNotSupported, "Failed to get hdmi volume mute.", "getHDMIVolumeMute", [](Controller& c, Arguments& a) { return c.getHDMIVolumeMute(a.flag); }},
    {"setHDMIVolumeMute", LogsNotSupported, "Failed to set hdmi volume mute.", "setHDMIVolumeMute", [](Controller& c, Arguments& a) { return c.setHDMIVolumeMute(a.flag); }},
    {"getLineInVolumeMute", WithholdsNotSupported, "Failed to get line-in volume mute.", "getLineInVolumeMute", [](Controller& c, Arguments& a) { return c.getLineInVolumeMute(a.flag); }},
    {"setLineInVolumeMute", LogsNotSupported, "Failed to set line-in volume mute.", "setLineInVolumeMute", [](Controller& c, Arguments& a) { return c.setLineInVolumeMute(a.flag, a.flag); }},
    {"getMicVolumeMute", WithholdsNotSupported, "Failed to get microphone volume mute.", "getMicVolumeMute", [](Controller& c, Arguments& a) { return c.getMicVolumeMute(a.flag); }},
    {"setMicVolumeMute", LogsNotSupported, "Failed to set microphone volume mute.", "setMicVolumeMute", [](Controller& c, Arguments& a) { return c.setMicVolumeMute(a.flag); }},
    {"getHeadphoneVolumeMute", WithholdsNotSupported, "Failed to get headphone volume mute.", "getHeadphoneVolumeMute", [](Controller& c, Arguments& a) { return c.getHeadphoneVolumeMute(a.flag); }},
    {"setHeadphoneVolumeMute", LogsNotSupported, "Failed to set headphone volume mute.", "setHeadphoneVolumeMute", [](Controller& c, Arguments& a) { return c.setHeadphoneVolumeMute(a.flag); }},
    {"getLEDControlType", WithholdsNotSupported, "Failed to get led control type.", "getLEDControlType", [](Controller& c, Arguments& a) { return c.getLEDControlType(a.ledControl); }},
    {"setLEDControlType", WithholdsNotSupported, "Failed to set led control type.", "setLEDControlType", [](Controller& c, Arguments& a) { return c.setLEDControlType(a.ledControl); }},
    {"getDynamicLighting", WithholdsNotSupported, "Failed to get dynamic lighting.", "getDynamicLighting", [](Controller& c, Arguments& a) { return c.getDynamicLighting(a.flag); }},
    {"getSupportedLEDPattern", WithholdsNotSupported, "Failed to get supported led pattern.", "getSupportedLEDPattern", [](Controller& c, Arguments& a) { return c.getSupportedLEDPattern(a.patterns); }},
    {"getLEDPattern", WithholdsNotSupported, "Failed to get led pattern.", "getLEDPattern", [](Controller& c, Arguments& a) { return c.getLEDPattern(a.pattern); }},
    {"setLEDPattern", LogsNotSupported, "Failed to set led pattern.", "setLEDPattern", [](Controller& c, Arguments& a) { return c.setLEDPattern(a.pattern); }},
    {"getLEDPatternCapability", WithholdsNotSupported, "Failed to get led pattern capability.", "getLEDPatternCapability", [](Controller& c, Arguments& a) { return c.getLEDPatternCapability(a.pattern, a.flag, a.flag, a.flag, a.flag); }},
    {"getLEDPatternSpeedRange", WithholdsNotSupported, "Failed to get led pattern speed range.", "getLEDPatternSpeedRange", [](Controller& c, Arguments& a) { return c.getLEDPatternSpeedRange(a.number, a.number, a.number); }},
    {"getLEDPatternBrightnessRange", WithholdsNotSupported, "Failed to get led pattern brightness range.", "getLEDPatternBrightnessRange", [](Controller& c, Arguments& a) { return c.getLEDPatternBrightnessRange(a.number, a.number, a.number); }},
    {"setLEDPatternColor", WithholdsNotSupported, "Failed to set led pattern color.", "setLEDPatternColor", [](Controller& c, Arguments& a) { return c.setLEDPatternColor(a.number, a.number, a.number); }},
    {"setLEDPatternSpeed", WithholdsNotSupported, "Failed to set led pattern speed.", "setLEDPatternSpeed", [](Controller& c, Arguments& a) { return c.setLEDPatternSpeed(a.number); }},
    {"setLEDPatternBrightness", WithholdsNotSupported, "Failed to set led pattern brightness.", "setLEDPatternBrightness", [](Controller& c, Arguments& a) { return c.setLEDPatternBrightness(a.number); }},
    {"setLEDPatternDirection", WithholdsNotSupported, "Failed to set led pattern direction.", "setLEDPatternDirection", [](Controller& c, Arguments& a) { return c.setLEDPatternDirection(a.flag); }},
    {"getLED", WithholdsNotSupported, "Failed to get led.", "getLED", [](Controller& c, Arguments& a) { return c.getLED(a.led); }},
    {"setLED", LogsNotSupported, "Failed to set led.", "setLED", [](Controller& c, Arguments& a) { return c.setLED(a.led); }},
    {"getVX85LED", WithholdsNotSupported, "Failed to get vx85 led.", "getVX85LED", [](Controller& c, Arguments& a) { return c.getVX85LED(a.vx85Led); }},
    {"getAutoFramingMode", LogsNotSupported, "Failed to get auto framing mode.", "getAutoFramingMode", [](Controller& c, Arguments& a) { return c.getAutoFramingMode(a.flag); }},
    {"setAutoFramingMode", LogsNotSupported, "Failed to set auto framing mode.", "setAutoFramingMode", [](Controller& c, Arguments& a) { return c.setAutoFramingMode(a.flag); }},
    {"getAutoFramingOSDMode", LogsNotSupported, "Failed to get auto framing osd mode.", "getAutoFramingOSDMode", [](Controller& c, Arguments& a) { return c.getAutoFramingOSDMode(a.flag); }},
    {"setAutoFramingOSDMode", LogsNotSupported, "Failed to set auto framing osd mode.", "setAutoFramingOSDMode", [](Controller& c, Arguments& a) { return c.setAutoFramingOSDMode(a.flag); }},
    {"getAutoFramingSensitivity", LogsNotSupported, "Failed to get auto framing sensitivity.", "getAutoFramingSensitivity", [](Controller& c, Arguments& a) { return c.getAutoFramingSensitivity(a.sensitivity); }},
    {"setAutoFramingSensitivity", LogsNotSupported, "Failed to set auto framing sensitivity.", "setAutoFramingSensitivity", [](Controller& c, Arguments& a) { return c.setAutoFramingSensitivity(a.sensitivity); }},
    {"getAutoFramingStatus", LogsNotSupported, "Failed to get auto framing status.", "getAutoFramingStatus", [](Controller& c, Arguments& a) { return c.getAutoFramingStatus(a.framingStatus); }},
    {"setAutoFramingStatus", LogsNotSupported, "Failed to set auto framing status.", "setAutoFramingStatus", [](Controller& c, Arguments& a) { return c.setAutoFramingStatus(a.framingStatus); }},
    {"getAutoFramingPosition", LogsNotSupported, "Failed to get auto framing position.", "getAutoFramingPosition", [](Controller& c, Arguments& a) { return c.getAutoFramingPosition(a.rect); }},
    {"setAutoFramingPosition", LogsNotSupported, "Failed to set auto framing position.", "setAutoFramingPosition", [](Controller& c, Arguments& a) { return c.setAutoFramingPosition(a.rect); }},
    {"getAutoFramingLastPausedPosition", LogsNotSupported, "Failed to get auto framing last paused position.", "getAutoFramingLastPausedPosition", [](Controller& c, Arguments& a) { return c.getAutoFramingLastPausedPosition(a.rect); }},
    {"getAINRLevel", LogsNotSupported, "Failed to get AI NR level.", "getAINRLevel", [](Controller& c, Arguments& a) { return c.getAINRLevel(a.number); }},
    {"setAINRLevel", LogsNotSupported, "Failed to set AI NR level.", "setAINRLevel", [](Controller& c, Arguments& a) { return c.setAINRLevel(a.number); }},
    {"getAINRLevelRange", LogsNotSupported, "Failed to get AI NR level range.", "getAINRLevelRange", [](Controller& c, Arguments& a) { return c.getAINRLevelRange(a.range); }},
    {"get3DNRMode", LogsNotSupported, "Failed to get 3d noise reduction mode.", "get3DNRMode", [](Controller& c, Arguments& a) { return c.get3DNRMode(a.flag); }},
    {"set3DNRMode", LogsNotSupported, "Failed to set 3d noise reduction mode.", "set3DNRMode", [](Controller& c, Arguments& a) { return c.set3DNRMode(a.flag); }},
    {"getFaceAutoFocusMode", LogsNotSupported, "Failed to get face auto focus mode.", "getFaceAutoFocusMode", [](Controller& c, Arguments& a) { return c.getFaceAutoFocusMode(a.flag); }},
    {"setFaceAutoFocusMode", LogsNotSupported, "Failed to set face auto focus mode.", "setFaceAutoFocusMode", [](Controller& c, Arguments& a) { return c.setFaceAutoFocusMode(a.flag); }},
    {"getActiveNoiseReductionMode", LogsNotSupported, "Failed to get active noise reduction mode.", "getActiveNoiseReductionMode", [](Controller& c, Arguments& a) { return c.getActiveNoiseReductionMode(a.flag); }},
    {"setActiveNoiseReductionMode", LogsNotSupported, "Failed to set noise reduction mode.", "setActiveNoiseReductionMode", [](Controller& c, Arguments& a) { return c.setActiveNoiseReductionMode(a.flag); }},
    {"getBeamformingMode", LogsNotSupported, "Failed to get beamforming mode.", "getBeamformingMode", [](Controller& c, Arguments& a) { return c.getBeamformingMode(a.flag); }},
    {"setBeamformingMode", LogsNotSupported, "Failed to set beamforming mode.", "setBeamformingMode", [](Controller& c, Arguments& a) { return c.setBeamformingMode(a.flag); }},
    {"getHorizontalMirrorMode", LogsNotSupported, "Failed to get horizontal mirror mode.", "getHorizontalMirrorMode", [](Controller& c, Arguments& a) { return c.getHorizontalMirrorMode(a.flag); }},
    {"setHorizontalMirrorMode", LogsNotSupported, "Failed to set horizontal mirror mode.", "setHorizontalMirrorMode", [](Controller& c, Arguments& a) { return c.setHorizontalMirrorMode(a.flag); }},
    {"getVerticalMirrorMode", LogsNotSupported, "Failed to get vertical mirror mode.", "getVerticalMirrorMode", [](Controller& c, Arguments& a) { return c.getVerticalMirrorMode(a.flag); }},
    {"setVerticalMirrorMode", LogsNotSupported, "Failed to set vertiacl mirror mode.", "setVerticalMirrorMode", [](Controller& c, Arguments& a) { return c.setVerticalMirrorMode(a.flag); }},
    {"getKM87NoiseReductionMode", LogsNotSupported, "Failed to get noise reduction mode.", "getKM87NoiseReductionMode", [](Controller& c, Arguments& a) { return c.getKM87NoiseReductionMode(a.km87Level); }},
    {"setKM87NoiseReductionMode", LogsNotSupported, "Failed to set noise reduction mode.", "setKM87NoiseReductionMode", [](Controller& c, Arguments& a) { return c.setKM87NoiseReductionMode(a.km87Level); }},
    {"getAWBParameters", LogsNotSupported, "Failed to get AWB parameters.", "getAWBParameters", [](Controller& c, Arguments& a) { return c.getAWBParameters(a.number, a.number); }},
    {"setAWBParameters", LogsNotSupported, "Failed to set AWB parameters.", "setAWBParameters", [](Controller& c, Arguments& a) { return c.setAWBParameters(a.number, a.number); }},
    {"getWBStatus", LogsNotSupported, "Failed to get whilte balance status.", "getWBStatus", [](Controller& c, Arguments& a) { return c.getWBStatus(a.wbStatus, a.number); }},
    {"startColorCheckerAWB", LogsNotSupported, "Failed to start color checker AWB.", "startColorCheckerAWB", [](Controller& c, Arguments&) { return c.startColorCheckerAWB(); }},
    {"getColorCheckerAWBStatus", LogsNotSupported, "Failed to get color checker AWB status.", "getColorCheckerAWBStatus", [](Controller& c, Arguments& a) { return c.getColorCheckerAWBStatus(a.colorCheckerStatus, a.number); }},
    {"getTZ74Status", LogsNotSupported, "Failed to get TZ74 status.", "getTZ74Status", [](Controller& c, Arguments& a) { return c.getTZ74Status(a.tz74); }},
    };
    return methods;
}
// clang-format on

bool logsFailure(const Method& method, KytResult result)
{
    // Success is never logged as a failure, whatever the rule.
    if (result == 0)
        return false;
    // With -2, getMainVersion stays silent and setDebugState logs. getVideoInfo logs it too, as
    // its rule withholds only the missing signal.
    if (result == kNotSupported)
        return method.rule != WithholdsNotSupported;
    // All other results are logged, with -27 under WithholdsNoSignal as the single exception. So
    // -27 is silent for getVideoInfo but would be logged for getMainVersion, and -12 is logged for
    // each rule.
    return !(result == -27 && method.rule == WithholdsNoSignal);
}

// What the exported controller itself writes for one call with this result.
std::vector<Record> expectedRecords(const std::string& function, const char* failureText, bool failureLogged)
{
    // A record holds level, tag, function and message, in that order. The failure text goes
    // between entry and exit, and since vectors compare in order, a failure logged after "Leave"
    // would not pass.
    std::vector<Record> records = {{"DEBUG", "KytKYTDeviceController", function, "Enter"}};
    if (failureLogged)
        records.push_back({"ERROR", "KytKYTDeviceController", function, failureText});
    // Expected on failure as well, so a method that returns early without its exit record is
    // caught.
    records.push_back({"DEBUG", "KytKYTDeviceController", function, "Leave"});
    return records;
}

// Gives each test its own bench, log capture and read position, so records of one test cannot show
// up in the next. It is also the base of the tests that call the forwarding function directly.
class KytKYTDeviceControllerTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the log capture already exists while
    // the table is built. Tests that compare records therefore call newRecords() first to drop
    // whatever came earlier.
    KytKYTDeviceControllerTest() { buildDeviceModelTable(); }

    // The exported controller's records written since the last call; the core's own are not
    // part of this contract.
    std::vector<Record> newRecords()
    {
        // Works on the full list, which keeps growing, and starts at the position reached last
        // time. With 5 records seen and 9 present it examines indexes 5 to 8.
        std::vector<Record> all = m_log.records();
        std::vector<Record> fresh;
        for (std::size_t index = m_seen; index < all.size(); ++index) {
            // Filtering here and not in the position keeps the two apart: records with other tags
            // are skipped but still counted as seen.
            if (all[index].tag == "KytKYTDeviceController")
                fresh.push_back(all[index]);
        }
        // Moves past everything, including records just filtered out. Calling the method and
        // ignoring its result is thus the way to discard old records.
        m_seen = all.size();
        return fresh;
    }

    // Plugs a device of this model and serial into the bench and returns its record by value,
    // ready to construct a controller from. The controller made from it is not open yet.
    Device::KytDevice plugged(const std::string& model, const std::string& serial)
    {
        return BenchServices::recordOf(*m_bench.plug(model, serial));
    }

    // Every feature method answers `result` from the core, logged by its own rule.
    void expectEveryMethodAnswers(Controller& controller, KytResult result,
                                  const std::vector<std::string>& except = {})
    {
        // Drops the records of open() and other preparation, which would otherwise be counted
        // against the first method of the table.
        newRecords();
        for (const Method& method : featureMethods()) {
            // The names in the list must match the table's spelling. A name that matches no row is
            // ignored without notice, and the method meant by it is then checked like the rest.
            if (std::find(except.begin(), except.end(), method.name) != except.end())
                continue;
            SCOPED_TRACE(method.name);
            // Fresh for each method, so an output written by one call cannot become the input of
            // the next.
            Arguments arguments;
            // A mismatch does not stop the loop, so one run reports every method that deviates,
            // each under the name given to SCOPED_TRACE.
            EXPECT_EQ(method.call(controller, arguments), result);
            // Reading the records also advances the position, which leaves the next method with
            // only its own. The result passed to logsFailure is the expected one, so the log is
            // checked against the contract even when the call returned something else.
            EXPECT_EQ(newRecords(), expectedRecords(method.name, method.failureText, logsFailure(method, result)));
        }
    }

    // Source of the plugged devices. Declared before the log capture, so it is constructed first
    // and destroyed last of the three.
    BenchServices m_bench;
    LogCapture m_log;
    // Number of captured records already examined, counting every tag and not just the
    // controller's. It is an index into the full list and must never be compared with the size of
    // a filtered one.
    std::size_t m_seen = 0;
};

TEST_F(KytKYTDeviceControllerTest, ClosedControllerAnswersNotOpenToEveryMethodAndLogsItsFailure)
{
    Controller controller(plugged("KM87", "KM8700A1"));
    // First round: the controller was constructed for a present device but never opened.
    expectEveryMethodAnswers(controller, kNotOpen);

    // Second round: a controller that has been open must fall back to the same answers after
    // close(). The assertion stops the test here if open fails, since the second round would then
    // only repeat the first.
    ASSERT_EQ(controller.open(), 0);
    controller.close();
    expectEveryMethodAnswers(controller, kNotOpen);
}

// A closed core refuses every operation in a record under the operation's own name, so the
// records show which operation a method reached: one wired to its neighbour's (getMicVolume to
// getLineInVolume) shows the neighbour.
TEST_F(KytKYTDeviceControllerTest, EveryMethodReachesItsOwnCoreOperation)
{
    // All known operation names are gathered before any call, so that a call landing on the wrong
    // operation is recognized by name and not just missed.
    std::set<std::string> operations;
    for (const Method& method : featureMethods())
        operations.insert(method.coreOperation);
    // Left closed on purpose. The refusal is what makes the core write a record under the
    // operation's name, and no device traffic is needed for it.
    Controller controller(plugged("KM87", "KM8700A1"));
    for (const Method& method : featureMethods()) {
        SCOPED_TRACE(method.name);
        // Uses the raw record count and not newRecords(), because that helper keeps only the
        // exported controller's records while this test needs those of the core.
        const std::size_t seen = m_log.records().size();
        Arguments arguments;
        EXPECT_EQ(method.call(controller, arguments), kNotOpen);
        const std::vector<Record> all = m_log.records();
        // A set, so an operation that logs several records for one call still counts once.
        std::set<std::string> reached;
        for (std::size_t index = seen; index < all.size(); ++index) {
            // Records of the core under names outside the table are ignored, which lets it log
            // helper functions without breaking the test.
            if (all[index].tag == "KYTDeviceControllerImpl" && operations.count(all[index].function) != 0)
                reached.insert(all[index].function);
        }
        // Equality of sets catches three errors: a method that reaches nothing, one that reaches
        // another operation, and one that reaches its own and a second one besides.
        EXPECT_EQ(reached, std::set<std::string>{method.coreOperation});
    }
}

// KM87 has no feature of the capture cards, the lights or the other webcams: -2 passes through,
// logged only by the methods whose rule does not withhold it.
TEST_F(KytKYTDeviceControllerTest, FeatureTheModelLacksAnswersNotSupportedLoggedByEachMethodsRule)
{
    Controller controller(plugged("KM87", "KM8700A1"));
    // The controller has to be open, otherwise every method would answer -12 and the question of
    // support would never come up.
    ASSERT_EQ(controller.open(), 0);
    // The three names left out are not expected to answer -2 on this model, so the blanket check
    // does not apply to them. All other rows must return -2, and the rule column then decides on
    // the failure record: getMicVolume stays silent, setMicVolume logs.
    expectEveryMethodAnswers(controller, kNotSupported,
                             {"getAPVersion", "getKM87NoiseReductionMode", "setKM87NoiseReductionMode"});
}

TEST_F(KytKYTDeviceControllerTest, FailedVersionReadLeavesTheCallersTextEmpty)
{
    Controller controller(plugged("KM87", "KM8700A1"));
    KytString version;
    // The text is filled first because a new string might be empty anyway. Only a value that
    // disappears shows that the call cleared it.
    version.setString("1.2.3.4");
    EXPECT_EQ(controller.getMainVersion(version), kNotOpen);
    EXPECT_STREQ(version.getString(), "");

    // The second half repeats the check for a different failure. On the open controller the read
    // is refused with -2 and not -12, and the text must be emptied again.
    ASSERT_EQ(controller.open(), 0);
    // Set again, since the first call has already emptied it.
    version.setString("1.2.3.4");
    EXPECT_EQ(controller.getMainVersion(version), kNotSupported);
    EXPECT_STREQ(version.getString(), "");
}

TEST_F(KytKYTDeviceControllerTest, SecondOpenAnswersAlreadyOpenAndLeavesTheControllerClosed)
{
    Controller controller(plugged("KM87", "KM8700A1"));
    // Discards what constructing the controller and plugging the device may have logged.
    newRecords();
    EXPECT_EQ(controller.open(), 0);
    // With the last argument false the failure text is not used, so an empty one will do.
    EXPECT_EQ(newRecords(), expectedRecords("open", "", false));

    // The refused second open also ends the first one. Callers cannot treat -23 as harmless and
    // carry on with the controller.
    EXPECT_EQ(controller.open(), -23);
    EXPECT_EQ(newRecords(), expectedRecords("open", "Failed to open device.", true));
    KytKM87NR level{};
    // Chosen because this method belongs to the KM87 itself. On an open controller it would not
    // fail for lack of support, so -12 points to the closed state.
    EXPECT_EQ(controller.getKM87NoiseReductionMode(level), kNotOpen);

    // The state is recoverable: after the refused call a further open succeeds as on a new
    // controller.
    EXPECT_EQ(controller.open(), 0);
}

TEST_F(KytKYTDeviceControllerTest, OpenLogsItsFailureExceptForAnUnsupportedDevice)
{
    // A path for the constructor, the result expected from open() and whether the failure text
    // should appear in the log.
    struct Case {
        const char* path;
        KytResult result;
        bool failureLogged;
    };
    // The first three rows, the null path among them, answer -2 without a failure record. The last
    // one answers -5 and is logged, which shows that open() treats only -2 as unremarkable. The
    // paths are raw strings, so their backslashes are literal.
    const Case cases[] = {
        {R"(\\?\usb#vid_1234&pid_5678#0001#{e5323777-f976-4f5b-9b55-b94699c46e44})", kNotSupported, false},
        {R"(\\?\USB#VID_D7E3&PID_B118#0001#{e5323777-f976-4f5b-9b55-b94699c46e44})", kNotSupported, false},
        {nullptr, kNotSupported, false},
        {R"(\\?\pci#ven_1cd7&dev_0010&subsys_00011cd7#4&1)", -5, true},
    };
    for (const Case& test : cases) {
        // Streaming a null char pointer as text is not allowed, so the null row gets a readable
        // label.
        SCOPED_TRACE(test.path ? test.path : "null");
        Controller controller(test.path);
        // Called after the constructor so that only the records of open() are compared.
        newRecords();
        EXPECT_EQ(controller.open(), test.result);
        EXPECT_EQ(newRecords(), expectedRecords("open", "Failed to open device.", test.failureLogged));
    }
}

TEST_F(KytKYTDeviceControllerTest, CloseOnANeverOpenedControllerOnlyEntersAndLeaves)
{
    Controller controller(plugged("KM87", "KM8700A1"));
    newRecords();
    controller.close();
    // Closing something that was never open is not an error: no failure record is expected, only
    // the frame around the call.
    EXPECT_EQ(newRecords(), expectedRecords("close", "", false));
}

TEST_F(KytKYTDeviceControllerTest, RetiredMethodsAnswerRetiredAndTouchNoArgument)
{
    Controller controller(plugged("KM87", "KM8700A1"));
    // An open controller rules out -12 as the reason for the refusal, so -3 can only come from the
    // methods being retired.
    ASSERT_EQ(controller.open(), 0);
    KytString text;
    text.setString("kept");
    // A value set by a cast, so that a write by one of the getters, even of zero, would be
    // noticed.
    KytVX49LED led = static_cast<KytVX49LED>(5);
    // The four numbers all differ, so a swap between two of them is detected as well as an
    // overwrite.
    int first = 11;
    int second = 12;
    int third = 13;
    int fourth = 14;
    // The two flags start with opposite values. A method that set both outputs to the same value
    // would change at least one of them.
    bool color = true;
    bool speed = false;
    using Retired = std::function<KytResult()>;
    // The lambdas capture by reference and work on the variables above, so any write made by a
    // call remains visible for the checks after the loop. setVX49LED is listed twice because it
    // has two overloads, one taking only the mode and one taking four numbers as well; both log
    // under the same name.
    const std::vector<std::pair<const char*, Retired>> retired = {
        {"getVX49DriverVersion", [&] { return controller.getVX49DriverVersion(text); }},
        {"getVX49FirmwareVersion", [&] { return controller.getVX49FirmwareVersion(text); }},
        {"getVX49LED", [&] { return controller.getVX49LED(led, first, second, third, fourth); }},
        {"getVX49LEDCapability", [&] { return controller.getVX49LEDCapability(led, color, speed); }},
        {"getVX49LEDSpeedRange", [&] { return controller.getVX49LEDSpeedRange(first, second, third); }},
        {"getVX49StartUpLED", [&] { return controller.getVX49StartUpLED(led, first, second, third, fourth); }},
        {"setVX49LED", [&] { return controller.setVX49LED(led); }},
        {"setVX49LED", [&] { return controller.setVX49LED(led, first, second, third, fourth); }},
        {"setVX49StartUpLED", [&] { return controller.setVX49StartUpLED(led, 1, 2, 3, 4); }},
    };
    newRecords();
    for (const auto& [name, call] : retired) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(), kRetired);
        // Although -3 is not success, no failure record is expected. The general rules in
        // logsFailure do not cover the retired methods, so the flag is given here directly.
        EXPECT_EQ(newRecords(), expectedRecords(name, "", false));
    }
    // Checked once after the loop and not per call: every argument must have survived the whole
    // sequence.
    EXPECT_STREQ(text.getString(), "kept");
    EXPECT_EQ(led, static_cast<KytVX49LED>(5));
    EXPECT_EQ(std::vector<int>({first, second, third, fourth}), std::vector<int>({11, 12, 13, 14}));
    EXPECT_TRUE(color);
    EXPECT_FALSE(speed);
}

// A failed call on a closed controller writes its entry and exit from DEBUG on and its failure
// from ERROR on; below ERROR the facade writes nothing.
TEST(KytKYTDeviceControllerLogLevels, EachLevelHoldsBackTheFacadesRecordsBelowIt)
{
    // For one log level, whether the entry and exit records are written (frame) and whether the
    // failure record is (failure).
    struct Case {
        Log::KytLogLevel level;
        bool frame;
        bool failure;
    };
    // The frame appears only at DEBUG2 and DEBUG, the failure also at INFO, WARNING and ERROR. At
    // INFO, for example, a failed call leaves one record, and at CRITICAL or NONE it leaves none.
    const Case cases[] = {
        {Log::DEBUG2, true, true},   {Log::DEBUG, true, true},     {Log::INFO, false, true}, {Log::WARNING, false, true},
        {Log::ERROR, false, true},   {Log::CRITICAL, false, false}, {Log::NONE, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        // Lives outside the inner block, because the capture ends with that block while the
        // comparison comes after it.
        std::vector<Record> written;
        {
            // This test does not use the fixture, since it needs a capture with its own level for
            // each row. It is declared before the controller and is therefore destroyed after it,
            // so records from the controller's destructor still have somewhere to go.
            const LogCapture log(test.level);
            // Made from an empty device record and never opened, which is enough for a sure
            // failure: setHDCPMode answers -12 and its rule logs that.
            Controller controller{Device::KytDevice()};
            EXPECT_EQ(controller.setHDCPMode(true), kNotOpen);
            for (const Record& record : log.records()) {
                // The core may write records of its own at these levels. They are left out, as
                // only the exported controller's output is under test.
                if (record.tag == "KytKYTDeviceController")
                    written.push_back(record);
            }
        }
        // Built in the order of writing: entry, failure, exit. At DEBUG all three are present, at
        // ERROR only the middle one.
        std::vector<Record> expected;
        if (test.frame)
            expected.push_back({"DEBUG", "KytKYTDeviceController", "setHDCPMode", "Enter"});
        if (test.failure)
            expected.push_back({"ERROR", "KytKYTDeviceController", "setHDCPMode", "Failed to set hdcp mode."});
        if (test.frame)
            expected.push_back({"DEBUG", "KytKYTDeviceController", "setHDCPMode", "Leave"});
        EXPECT_EQ(written, expected);
    }
}

// The frame itself, driven with calls that throw as a failing core could.
class ExportedCallTest : public KytKYTDeviceControllerTest {
protected:
    // Stands for a core that is present. The calls the tests pass in ignore it, so an empty device
    // record is sufficient and it is never opened.
    KYTDeviceControllerImpl m_core{Device::KytDevice()};
};

TEST_F(ExportedCallTest, AnExceptionBecomesFailedLoggedWithTheMethodsText)
{
    // A call that throws and the complete message expected for it. The name serves only to label a
    // failing row.
    struct Case {
        const char* name;
        std::function<KytResult(KYTDeviceControllerImpl&)> call;
        const char* message;
    };
    // An exception derived from std::exception adds its what() text to the message. Anything else,
    // such as the thrown 42, has no text to offer and is reported as "unknown".
    const Case cases[] = {
        {"standard", [](KYTDeviceControllerImpl&) -> KytResult { throw std::runtime_error("bus gone"); },
         "Failed to set hdcp mode. [Exception: bus gone]"},
        {"other", [](KYTDeviceControllerImpl&) -> KytResult { throw 42; },
         "Failed to set hdcp mode. [Exception: unknown]"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        newRecords();
        // The exception must not leave the forwarding function, because the caller on the other
        // side of the library only expects a result. It comes back as -1 for both kinds.
        EXPECT_EQ(ExportedCall::forward(&m_core, "setHDCPMode", ExportedCall::Withheld::OnlySuccess,
                                        "Failed to set hdcp mode.", test.call),
                  -1);
        // Written out in full since expectedRecords would do as well only with the message passed
        // in; the point here is that the exit record follows even when the call was cut short by
        // an exception.
        EXPECT_EQ(newRecords(), (std::vector<Record>{{"DEBUG", "KytKYTDeviceController", "setHDCPMode", "Enter"},
                                                     {"ERROR", "KytKYTDeviceController", "setHDCPMode", test.message},
                                                     {"DEBUG", "KytKYTDeviceController", "setHDCPMode", "Leave"}}));
    }
}

TEST_F(ExportedCallTest, AMissingCoreAnswersNotOpenWithoutCalling)
{
    // Set by the call itself, so the test can tell a call that was skipped from one whose result
    // was replaced.
    bool called = false;
    newRecords();
    // The null core is the case under test. The rule given withholds only -2, so the resulting -12
    // must still be logged.
    EXPECT_EQ(ExportedCall::forward(nullptr, "getHDCPMode", ExportedCall::Withheld::NotSupported,
                                    "Failed to get hdcp mode.",
                                    [&](KYTDeviceControllerImpl&) {
                                        // If this did run it would return 0, so both the flag and
                                        // the result would reveal it.
                                        called = true;
                                        return 0;
                                    }),
              kNotOpen);
    EXPECT_FALSE(called);
    EXPECT_EQ(newRecords(), expectedRecords("getHDCPMode", "Failed to get hdcp mode.", true));
}

TEST_F(ExportedCallTest, AThrowingVersionReadLeavesTheCallersTextEmpty)
{
    KytString version;
    // An old value in the caller's string, which must not survive a failed read and pass for a
    // current version.
    version.setString("1.0.8.0");
    const auto throwingRead = [](KYTDeviceControllerImpl&, KytString& fresh) -> KytResult {
        fresh.setString("half");
        throw std::runtime_error("transfer cut");
    };
    // The version reads go through forwardText, which takes the caller's string as well as the
    // call. It turns the exception into -1 just as forward does.
    EXPECT_EQ(ExportedCall::forwardText(&m_core, "getAPVersion", version, throwingRead), -1);
    EXPECT_STREQ(version.getString(), "");
}

TEST_F(ExportedCallTest, TheResultPassesThroughUnderEveryRule)
{
    // A rule, a result the call returns and whether that pair should leave a failure record.
    struct Case {
        ExportedCall::Withheld rule;
        KytResult result;
        bool failureLogged;
    };
    // Each rule appears with a result it withholds and one it does not. For example, -2 is silent
    // under NotSupported but logged under OnlySuccess and NoSignal, and -27 is silent only under
    // NoSignal. The 7 shows that a positive result counts as a failure too, since only 0 means
    // success.
    const Case cases[] = {
        {ExportedCall::Withheld::OnlySuccess, 0, false},  {ExportedCall::Withheld::OnlySuccess, -2, true},
        {ExportedCall::Withheld::NotSupported, -2, false}, {ExportedCall::Withheld::NotSupported, -13, true},
        {ExportedCall::Withheld::NoSignal, -27, false},   {ExportedCall::Withheld::NoSignal, -2, true},
        {ExportedCall::Withheld::NotSupported, -27, true}, {ExportedCall::Withheld::OnlySuccess, 7, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.result);
        // Clears the position for each row, so a record left by the row before cannot satisfy or
        // spoil the comparison.
        newRecords();
        // The call does nothing but return the row's value, so any difference in the answer comes
        // from the forwarding function. The rule may affect the log but never the result.
        EXPECT_EQ(ExportedCall::forward(&m_core, "getVideoInfo", test.rule, "Failed to get video info.",
                                        [&](KYTDeviceControllerImpl&) { return test.result; }),
                  test.result);
        EXPECT_EQ(newRecords(), expectedRecords("getVideoInfo", "Failed to get video info.", test.failureLogged));
    }
}

}  // namespace
