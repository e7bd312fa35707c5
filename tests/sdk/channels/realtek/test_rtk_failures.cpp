// Each failure path of the Realtek chip controller, reached through the bench's fault plan:
// one chip or side-channel call fails, and the operation answers its code and warns with the
// text and under the name of the operation that failed.
#include "RealtekBench.h"

#include "../../core/EdidImageBuilder.h"
#include "../LogCapture.h"
#include "core/EDIDBytes.h"

#include <functional>
#include <ostream>

namespace {

using namespace KYTSDK::Device::Controller;
using Controller = KYTSDK::RTKDeviceController;

// One row is one test: open a box of the given model, let the first call of one kind fail, run the
// operation, then compare its code and its warning. The rows hold literals, a json value and a
// std::function, so copying a row into the test framework leaves no pointer to a temporary behind.
struct ChipFault {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The model can decide which call an operation makes. getLED is made to fail at
    // chip.AT_System_Get_ExternalMCU_cmd on VX48G2, but at chip.rtk_sendATCommand on NQ24G2, so
    // the same operation needs a row for each.
    const char* model;
    nlohmann::json state;  // changes to the model's defaults the path needs
    // Takes the controller as an argument because the table is built before a box is open. A row
    // that needs a buffer, a file name or an EDID image creates it inside its lambda, so that it
    // lives exactly as long as the call.
    std::function<KYTSDK::KytResult(Controller&)> operation;
    const char* callKind;  // the call that fails, the first of its kind the operation makes
    // Belongs to the operation, not to the failing call: a failed
    // chip.AT_System_Get_ExternalMCU_cmd is answered with -1 by getLEDControlType but with -13 by
    // getLED. Even one operation can use both, as setMicVolumeMute does with -1 for its first
    // mixer write and -13 for its second.
    KYTSDK::KytResult expected;
    // Not necessarily the method the row calls. LEDColourReport calls setLEDPatternColor, yet the
    // warning is logged under setLEDColor.
    const char* function;  // the warning's operation
    const char* warning;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct has no printer, and a failure would show the row as raw bytes instead of its name.
void PrintTo(const ChipFault& row, std::ostream* out)
{
    *out << row.name;
}

// An EDID image for the EDIDTableWrite row. importEDID must accept it and get as far as
// chip.AT_EDID_Flash_Set_table; an image refused earlier would leave the armed fault unused and
// answer some other code.
Bytes importableImage()
{
    EdidImageBuilder builder;
    // Read in the units of an EDID detailed timing, 14850 is 148.5 MHz, and the totals are 1920 +
    // 280 = 2200 by 1080 + 45 = 1125. That gives 148,500,000 / (2200 * 1125) = 60 frames per
    // second.
    builder.ctaDescriptor(EdidImageBuilder::detailedTiming(14850, 1920, 280, 1080, 45));
    Bytes image = builder.build();
    // Runs on the finished bytes, in place, because a change made to a block afterwards could
    // spoil its checksum. EDID asks for the 128 bytes of each block to add up to 0 modulo 256.
    KYTSDK::fixEDIDChecksums(image.data(), image.size());
    return image;
}

// For rows that run on the model's defaults. It is spelled as an empty object because a
// default-constructed json value is null, not an object without members.
const nlohmann::json kNoState = nlohmann::json::object();
// An input that is connected and stable, so the controller goes on to read its timing and VRR mode.
const nlohmann::json kStableInput = {{"cableConnected", 1}, {"videoStable", 1}};

// clang-format off
const std::vector<ChipFault>& chipFaults()
{
    // Targets for the getters' out-parameters. They are static so that the lambdas can name them
    // without a capture and still find them alive when the tests run, long after this function has
    // returned; references to ordinary locals would dangle by then. Rows share them and nothing
    // resets them in between, so no check may rely on their contents.
    static bool flag = false;
    static int number = 0;
    static std::uint8_t byte = 0;
    static KytDeviceStateInfo state;
    static KytHDMIVersion version{};
    static KytUSBForceSpeed speed{};
    static KytLinkMode linkMode{};
    static KytLEDControlType controlType{};
    static KytEDIDSplitterMode splitterMode{};
    static KYTSDK::Graph::HDR::KytHDRMetadata metadata;
    static KYTSDK::KytString text;
    // Each row must bring its operation as far as the failing call. getVRRFollowMode shows the
    // steps: the cable query fails on the defaults, but the rows for the stability query and the
    // mode read start from kStableInput, since without a connected input the operation would not
    // get there. When an operation makes several calls, the row picks one by its kind, so a new
    // row needs a callKind whose first use is the call meant to fail.
    static const std::vector<ChipFault> table = {
        // Audio.
        {"HDMIVolumeRead", "VX48G2", kNoState, [](Controller& c) { return c.getHDMIVolume(number); }, "chip.AT_Audio_Get_HdmiDPRX_VolumeGain", -13, "getHDMIVolume", "Failed to get volume"},
        {"MicVolumeWrite", "VX48G2", kNoState, [](Controller& c) { return c.setMicVolume(3); }, "chip.AT_Audio_Set_ADC_VolumeGain", -13, "setMicVolume", "Failed to set volume"},
        {"HDMIMuteMixerRead", "VX48G2", kNoState, [](Controller& c) { return c.getHDMIVolumeMute(flag); }, "chip.AT_Audio_Get_UacOut2_MixerSource", -13, "getHDMIVolumeMute", "Failed to get mixer source"},
        {"MicMuteFirstMixerWrite", "VX48G2", kNoState, [](Controller& c) { return c.setMicVolumeMute(true); }, "chip.AT_Audio_Set_UacOut2_MixerSource", -1, "setMicVolumeMute", "Failed to set mixer source"},
        {"MicMuteSecondMixerWrite", "VX48G2", kNoState, [](Controller& c) { return c.setMicVolumeMute(true); }, "chip.AT_Audio_Set_I2SOut_MixerSource", -13, "setMicVolumeMute", "Failed to set mixer source"},
        {"HDMIMuteSecondMixerRead", "VX48G2", kNoState, [](Controller& c) { return c.setHDMIVolumeMute(true); }, "chip.AT_Audio_Get_DACHP_MixerSource", -13, "setHDMIVolumeMute", "Failed to get mixer source"},
        {"HeadphoneMuteRead", "VX48G2", kNoState, [](Controller& c) { return c.getHeadphoneVolumeMute(flag); }, "chip.AT_Audio_Get_DACHP_Mute", -1, "getHeadphoneVolumeMute", "Failed to get headphone mute"},
        {"HeadphoneMuteWrite", "VX48G2", kNoState, [](Controller& c) { return c.setHeadphoneVolumeMute(true); }, "chip.AT_Audio_Set_DACHP_Mute", -1, "setHeadphoneVolumeMute", "Failed to set headphone mute"},
        {"DolbyOutputRead", "VX48G2", kNoState, [](Controller& c) { return c.getDolbyOutput(flag); }, "chip.AT_Audio_CSR_Get_Send_Non_Pcm_Data_On_off", -1, "getDolbyOutput", "Failed to get dolby output"},
        {"DolbyOutputWrite", "VX48G2", kNoState, [](Controller& c) { return c.setDolbyOutput(true); }, "chip.AT_Audio_Send_Non_Pcm_Data", -1, "setDolbyOutput", "Failed to set dolby output"},
        // Input state and video switches.
        {"StateJackPin", "VX48G2", kNoState, [](Controller& c) { return c.getDeviceState(state); }, "chip.AT_GPIO_Get_Param", -1, "getDeviceState", "Failed to get GPIO"},
        {"StateVideoStable", "VX48G2", kNoState, [](Controller& c) { return c.getDeviceState(state); }, "chip.AT_HdmiRX_Get_VideoStable", -1, "getDeviceState", "Failed to get video stable"},
        {"StateRawTiming", "VX48G2", kStableInput, [](Controller& c) { return c.getDeviceState(state); }, "chip.AT_HdmiRX_GetRawTimingInfo", -1, "getDeviceState", "Failed to get raw timing info"},
        {"StateAudioSamplingRate", "VX48G2", kNoState, [](Controller& c) { return c.getDeviceState(state); }, "chip.AT_Audio_Get_HdmiRX_AudioSamplingRate", -1, "getDeviceState", "Failed to get audio sampling rate"},
        {"StateAudioFormat", "VX48G2", kNoState, [](Controller& c) { return c.getDeviceState(state); }, "chip.AT_Audio_Get_HdmiRX_AudioFormat", -1, "getDeviceState", "Failed to get audio format"},
        {"HDCPWrite", "VX48G2", kNoState, [](Controller& c) { return c.setHDCPMode(true); }, "chip.AT_SetHDMI_HDCP_OnOff", -1, "setHDCPMode", "Failed to set HDCP mode"},
        {"HDMIVersionTableRead", "VX48G2", kNoState, [](Controller& c) { return c.getHDMIVersion(version); }, "chip.AT_EDID_Flash_Get_Default_table", -1, "getHDMIVersion", "Failed to get default EDID table"},
        {"HDMIVersionTableWrite", "VX48G2", kNoState, [](Controller& c) { return c.setHDMIVersion(KYT_HDMI_VERSION_2_0); }, "chip.AT_EDID_Flash_Set_Default_table", -1, "setHDMIVersion", "Failed to set default EDID table"},
        {"HDRToSDRRead", "VX48G2", kNoState, [](Controller& c) { return c.getHDRToSDR(flag); }, "chip.AT_HDR2SDR_Status", -1, "getHDRToSDR", "Failed to get HDR to SDR"},
        {"HDRToSDRWrite", "VX48G2", kNoState, [](Controller& c) { return c.setHDRToSDR(true); }, "chip.AT_HDR2SDR_OnOff", -1, "setHDRToSDR", "Failed to set HDR to SDR"},
        {"HDRMetadataRead", "VX48G2", kNoState, [](Controller& c) { return c.getHDRMetadata(metadata); }, "chip.AT_System_Get_HDRmetadata_cmd", -1, "getHDRMetadata", "Failed to get HDR metadata"},
        {"VRRCableConnect", "VX48G2", kNoState, [](Controller& c) { return c.getVRRFollowMode(flag); }, "chip.AT_HdmiRX_Get_Cable_Connect", -1, "getVRRFollowMode", "Failed to get cable connect"},
        {"VRRVideoStable", "VX48G2", kStableInput, [](Controller& c) { return c.getVRRFollowMode(flag); }, "chip.AT_HdmiRX_Get_VideoStable", -1, "getVRRFollowMode", "Failed to get video stable"},
        {"VRRModeRead", "VX48G2", kStableInput, [](Controller& c) { return c.getVRRFollowMode(flag); }, "chip.AT_Get_VRR_follow_mode", -1, "getVRRFollowMode", "Failed to get VRR follow mode"},
        {"VRRModeWrite", "VX48G2", kNoState, [](Controller& c) { return c.setVRRFollowMode(true); }, "chip.AT_Set_VRR_follow_mode", -1, "setVRRFollowMode", "Failed to set VRR follow mode"},
        // System.
        {"MainVersion", "VX48G2", kNoState, [](Controller& c) { return c.getMainVersion(text); }, "chip.AT_Get_System_Info", -15, "getMainVersion", "Failed to get system info"},
        {"APVersion", "VX48G2", kNoState, [](Controller& c) { return c.getAPVersion(text); }, "chip.AT_Get_Customer_Ver", -15, "getAPVersion", "Failed to get customer version"},
        {"DebugStateRead", "VX48G2", kNoState, [](Controller& c) { return c.getDebugState(flag); }, "chip.AT_USB_Get_CDC_OnOff", -1, "getDebugState", "Failed to get debug state"},
        {"DebugStateWrite", "VX48G2", kNoState, [](Controller& c) { return c.setDebugState(true); }, "chip.AT_USB_CDC_OnOff", -1, "setDebugState", "Failed to set debug state"},
        {"DescriptionIndexRead", "VX48G2", kNoState, [](Controller& c) { return c.get4K144(flag); }, "chip.AT_Get_USB_decription_Index", -1, "get4K144", "Failed to get USB description index"},
        {"DescriptionIndexWrite", "VX48G2", kNoState, [](Controller& c) { return c.set4K144(true); }, "chip.AT_Set_USB_decription_Index", -1, "set4K144", "Failed to set USB description index"},
        {"ForceSpeedRead", "VX48G2", kNoState, [](Controller& c) { return c.getForceSpeed(speed); }, "chip.AT_USB_Get_Force_Speed", -1, "getForceSpeed", "Failed to get force speed"},
        {"ForceSpeedWrite", "VX48G2", kNoState, [](Controller& c) { return c.setForceSpeed(static_cast<KytUSBForceSpeed>(2)); }, "chip.AT_USB_Set_Force_Speed", -1, "setForceSpeed", "Failed to set force speed"},
        {"BurnDescription", "VX48G2", kNoState, [](Controller& c) { KYTSDK::KytString file; file.setString("/tmp/description.bin"); return c.burnUsbDescription(file, static_cast<KytUSBDescription>(1), 0); }, "chip.burnUSBDesription", -1, "burnUsbDescription", "Failed to burn USB description"},
        {"CustomerBlockRead", "VX48G2", kNoState, [](Controller& c) { return c.getLinkMode(linkMode); }, "chip.AT_Flash_Get_CustomerProprietary", -13, "getLinkMode", "Failed to get customer proprietary"},
        {"CustomerBlockWrite", "VX48G2", kNoState, [](Controller& c) { return c.setLinkMode(static_cast<KytLinkMode>(1)); }, "chip.AT_Flash_Set_CustomerProprietary", -13, "setLinkMode", "Failed to set customer proprietary"},
        // Lighting: the microcontroller's registers, the serial LED commands and the side channel.
        {"ControlTypeRead", "VX48G2", kNoState, [](Controller& c) { return c.getLEDControlType(controlType); }, "chip.AT_System_Get_ExternalMCU_cmd", -1, "getLEDControlType", "Failed to get LED control type"},
        {"ControlTypeWrite", "VX48G2", kNoState, [](Controller& c) { return c.setLEDControlType(static_cast<KytLEDControlType>(1)); }, "chip.AT_System_Send_ExternalMCU_cmd", -1, "setLEDControlType", "Failed to set LED control type"},
        {"LEDRegisterRead", "VX48G2", kNoState, [](Controller& c) { return c.getLED(byte); }, "chip.AT_System_Get_ExternalMCU_cmd", -13, "getLED", "Failed to get LED."},
        {"LEDRegisterWrite", "VX48G2", kNoState, [](Controller& c) { return c.setLED(1); }, "chip.AT_System_Send_ExternalMCU_cmd", -13, "setLED", "Failed to set LED."},
        {"LEDSerialRead", "NQ24G2", kNoState, [](Controller& c) { return c.getLED(byte); }, "chip.rtk_sendATCommand", -13, "getLED", "Failed to get LED."},
        {"LEDSerialWrite", "NQ24G2", kNoState, [](Controller& c) { return c.setLED(1); }, "chip.rtk_sendATCommand", -13, "setLED", "Failed to set LED."},
        {"DynamicLightingRequest", "VX48G2", kNoState, [](Controller& c) { return c.getDynamicLighting(flag); }, "hid.feature.send", -13, "getDynamicLighting", "Failed to send feature"},
        {"DynamicLightingAnswer", "VX48G2", kNoState, [](Controller& c) { return c.getDynamicLighting(flag); }, "hid.input.get", -13, "getDynamicLighting", "Failed to get report"},
        {"LEDColourReport", "VX48G2", kNoState, [](Controller& c) { int red = 1, green = 2, blue = 3; return c.setLEDPatternColor(red, green, blue); }, "hid.write", -13, "setLEDColor", "Failed to send report"},
        // EDID.
        {"EDIDTableRead", "VX48G2", kNoState, [](Controller& c) { Bytes buffer(256); return c.exportEDID(buffer.data(), buffer.size()); }, "chip.AT_EDID_Flash_Get_table", -13, "exportEDID", "Failed to get EDID"},
        {"EDIDTableWrite", "VX48G2", kNoState, [](Controller& c) { Bytes image = importableImage(); return c.importEDID(image.data(), image.size()); }, "chip.AT_EDID_Flash_Set_table", -13, "importEDID", "Failed to set EDID"},
        {"EDIDTimingsRead", "VX48G2", kNoState, [](Controller& c) { KYTSDK::KytList<KytEDIDDetailedTiming> timings, displayId; int width = 0, height = 0; bool vrr = false; return c.getEDIDDetailedTimings(timings, width, height, vrr, displayId); }, "chip.AT_EDID_Flash_Get_table", -13, "getEDIDDetailedTimings", "Failed to get EDID"},
        {"SplitterModeRead", "VX48G2", kNoState, [](Controller& c) { return c.getEDIDSplitterMode(splitterMode); }, "chip.AT_EDID_Get_EDID_mode", -13, "getEDIDSplitterMode", "Failed to get EDID mode"},
        {"SplitterModeWrite", "VX48G2", kNoState, [](Controller& c) { return c.setEDIDSplitterMode(KYT_EDID_SPLITTER_MODE_COPY); }, "chip.AT_EDID_Set_EDID_mode", -13, "setEDIDSplitterMode", "Failed to set EDID mode"},
    };
    // Built once, on the first call, and then shared. ValuesIn copies the rows out of it, so
    // GetParam refers to the framework's copy and not to this vector.
    return table;
}
// clang-format on

class RTKChipFaults : public RealtekBench, public ::testing::WithParamInterface<ChipFault> {};

// The order of the setup matters: the box is opened first, the log capture starts next and the
// fault is armed last, directly before the operation. A fault armed before openBox could be used
// up by a call of the same kind made while opening, and the operation would then succeed.
TEST_P(RTKChipFaults, AnswerAndWarningNameTheFailedCall)
{
    const ChipFault& row = GetParam();
    // The serial "R1" ties the box to the fault below; both places must use the same one, or the
    // fault would wait for a box that is not there.
    auto controller = openBox(row.model, "R1", row.state);
    // Started only after the box is open, so that the comparison at the end is about the operation
    // and not about opening.
    LogCapture log;
    // Just one call fails. If the operation uses the same kind again, the later call goes through,
    // so the code and the warning must stem from the first.
    m_bench->faults().failNext("R1", row.callKind, 1, {Sim::FaultKind::TransferFails});
    EXPECT_EQ(row.operation(*controller), row.expected);
    // Compares the whole list, not just its last entry. A second warning, for instance from a
    // caller that reports the same failure again under its own name, fails the test as surely as a
    // missing one.
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<LogCapture::Record>{{"WARNING", "RTKDeviceController", row.function, row.warning}}));
}

// The name function replaces the default numbering, so a row can be run by name, as in
// Calls/RTKChipFaults.AnswerAndWarningNameTheFailedCall/HDMIVolumeRead, and keeps that name when
// rows are added above it.
INSTANTIATE_TEST_SUITE_P(Calls, RTKChipFaults, ::testing::ValuesIn(chipFaults()),
                         [](const ::testing::TestParamInfo<ChipFault>& test) { return std::string(test.param.name); });

}  // namespace
