// Each exported method reaches its own operation: called on an open device of a model that has the
// feature, it sends the request of that operation, which a wrapper wired to a neighbour's call does not.
#include "core/DeviceModelTable.h"
#include "kytsdk/KytKYTDeviceController.h"

#include "BenchServices.h"
#include "channels/realtek/RTKChipSession.h"
#include "sim/ModelCatalog.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device::Controller;
using Controller = KytKYTDeviceController;
using Xu = Sim::UvcExtensionUnitProtocol;

// Marks a row whose request is matched by call kind alone. sent() tests for it before it looks at
// any request byte, so -1 is not compared with a selector, and a row that uses it gains nothing
// from a written list.
constexpr int kNoSelector = -1;

// A byte of an extension-unit write: the bits of the mask hold the value.
struct WrittenBits {
    // Counted from the first data byte, not from the start of the logged request: carries() adds
    // the eight setup bytes, so index 0 is request[8].
    std::size_t index;
    // Lets two settings packed in one byte be told apart. In byte 8 of the selector 11 write, the
    // H264 quality row checks 0xF0 and the MJPEG row checks 0x0F.
    std::uint8_t mask;
    // Compared with the masked byte as it stands, without a shift, so it must be given in place: 1
    // in the high half is 0x10. A value with a bit outside the mask can't match.
    std::uint8_t value;
};

// One row is one test: the call to make on an open controller and the trace it must leave in the
// bench's call log.
struct Route {
    // Also becomes the last part of the GoogleTest name, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    int modelId;
    // Must return the result of the method under test, since the test expects 0 from it. A
    // preparatory read inside the lambda has its result dropped.
    std::function<KytResult(Controller&)> call;
    const char* callKind;  // the request the operation sends
    // Compared with byte 3 of the request. In a USB setup packet that is the high byte of wValue,
    // where UVC puts the control selector.
    int selector;          // the extension-unit selector of that request, or kNoSelector
    // Bits that tell this write from a neighbour's on the same selector (its command byte, its field).
    std::vector<WrittenBits> written = {};
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Route. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.name;
}

// clang-format off
const std::vector<Route>& routes()
{
    // These statics are the arguments of the calls below. Static storage lets the lambdas use them
    // without a capture and keeps them alive after routes() returns. They are shared by the rows,
    // so a value read by one test stays for later ones in the same process. What a getter stores
    // here is not checked, only its result code and its request.
    static bool flag = false;
    static int number = 0;
    static KytRTCDateTime dateTime;
    static KytMediaCodec codec{};
    static KytEncodeQuality quality{};
    static KytDebugLevel debugLevel{};
    static KytLinkMode linkMode{};
    static KytLED led{};
    static KytColorRange colorRange{};
    static KytVX92FreezeScreenMode freezeMode{};
    static KytDeviceStateInfo state;
    static KytVideoFormat format{};
    static KytResolution resolution;
    static KytFrameRate frameRate;
    static KytAFSensitivity sensitivity{};
    static KytAFStatus framingStatus{};
    static KytKM87NR km87Level{};
    static KytRect rect;
    static Graph::HDR::KytHDRMetadata hdrMetadata;
    // Getter rows list no written bits, so kind and selector decide. Many setters share selector
    // 11 and need the bits: startRecording must write 2 at byte 15 and 1 at byte 18, while
    // setAPControl writes 4 at byte 15 and 1 at byte 17. Some setters, such as setHDCPMode and
    // setLED, first read the current value and ask for a different one, so the call is a real
    // change whatever state the device starts in. That extra read is logged as a get and can't
    // satisfy a row that expects a set.
    static const std::vector<Route> table = {
        // Capture-box settings block.
        {"getRTCDateTime", 11, [](Controller& c) { return c.getRTCDateTime(dateTime); }, Xu::kGet, 11},
        {"setRTCDateTime", 11, [](Controller& c) { return c.setRTCDateTime({120, 1, 2, 3, 4, 5}); }, Xu::kSet, 11, {{0, 0xFF, 2}}},
        {"startRecording", 11, [](Controller& c) { return c.startRecording(true); }, Xu::kSet, 11, {{15, 0xFF, 2}, {18, 0xFF, 1}}},
        {"getAPControl", 11, [](Controller& c) { return c.getAPControl(flag); }, Xu::kGet, 11},
        {"setAPControl", 11, [](Controller& c) { return c.setAPControl(true); }, Xu::kSet, 11, {{15, 0xFF, 4}, {17, 0xFF, 1}}},
        {"getH264EncodingQuality", 10, [](Controller& c) { return c.getH264EncodingQuality(quality); }, Xu::kGet, 11},
        {"setH264EncodingQuality", 10, [](Controller& c) { return c.setH264EncodingQuality(KYT_ENCODE_QUALITY_GOOD); }, Xu::kSet, 11, {{0, 0xFF, 4}, {8, 0xF0, 0x10}}},
        {"getMJPEGEncodingQuality", 10, [](Controller& c) { return c.getMJPEGEncodingQuality(quality); }, Xu::kGet, 11},
        {"setMJPEGEncodingQuality", 10, [](Controller& c) { return c.setMJPEGEncodingQuality(KYT_ENCODE_QUALITY_GOOD); }, Xu::kSet, 11, {{0, 0xFF, 4}, {8, 0x0F, 0x01}}},
        {"getH265EncodingQuality", 11, [](Controller& c) { return c.getH265EncodingQuality(quality); }, Xu::kGet, 11},
        {"setH265EncodingQuality", 11, [](Controller& c) { return c.setH265EncodingQuality(KYT_ENCODE_QUALITY_GOOD); }, Xu::kSet, 11, {{0, 0xFF, 4}, {16, 0xF0, 0x10}}},
        {"getDebugLevel", 11, [](Controller& c) { return c.getDebugLevel(debugLevel); }, Xu::kGet, 11},
        {"setDebugLevel", 11, [](Controller& c) { return c.setDebugLevel(debugLevel); }, Xu::kSet, 11, {{20, 0xFF, 4}, {23, 0xF0, 0x10}}},
        {"getDebugConnect", 11, [](Controller& c) { return c.getDebugConnect(flag); }, Xu::kGet, 11},
        {"setDebugConnect", 11, [](Controller& c) { return c.setDebugConnect(true); }, Xu::kSet, 11, {{20, 0xFF, 8}, {24, 0xFF, 1}}},
        {"getDebugState", 11, [](Controller& c) { return c.getDebugState(flag); }, Xu::kGet, 11},
        {"setDebugState", 11, [](Controller& c) { return c.setDebugState(true); }, Xu::kSet, 11, {{20, 0xFF, 4}, {23, 0x01, 1}}},
        {"getHDCPMode", 12, [](Controller& c) { return c.getHDCPMode(flag); }, Xu::kGet, 11},
        {"setHDCPMode", 12, [](Controller& c) { bool on = true; c.getHDCPMode(on); return c.setHDCPMode(!on); }, Xu::kSet, 11, {{0, 0xFF, 16}}},
        {"getHDRToSDR", 12, [](Controller& c) { return c.getHDRToSDR(flag); }, Xu::kGet, 11},
        {"setHDRToSDR", 12, [](Controller& c) { bool on = true; c.getHDRToSDR(on); return c.setHDRToSDR(!on); }, Xu::kSet, 11, {{15, 0xFF, 2}}},
        {"getLED", 7, [](Controller& c) { return c.getLED(led); }, Xu::kGet, 11},
        {"setLED", 7, [](Controller& c) { KytLED now{}; c.getLED(now); return c.setLED(static_cast<KytLED>(now == 5 ? 6 : 5)); }, Xu::kSet, 11, {{0, 0xFF, 1}}},
        {"getLinkMode", 15, [](Controller& c) { return c.getLinkMode(linkMode); }, Xu::kGet, 11},
        {"setLinkMode", 15, [](Controller& c) { KytLinkMode now{}; c.getLinkMode(now); return c.setLinkMode(static_cast<KytLinkMode>(now == 0 ? 1 : 0)); }, Xu::kSet, 11, {{20, 0xFF, 1}}},
        {"getVX92FreezeScreenMode", 24, [](Controller& c) { return c.getVX92FreezeScreenMode(freezeMode); }, Xu::kGet, 11},
        {"setVX92FreezeScreenMode", 24, [](Controller& c) { return c.setVX92FreezeScreenMode(KYT_VX92_LAST_FRAME_NO); }, Xu::kSet, 11, {{20, 0xFF, 64}, {27, 0xFF, 1}}},
        // Codec and headphone block.
        {"getRecordCodec", 11, [](Controller& c) { return c.getRecordCodec(codec); }, Xu::kGet, 17},
        {"setRecordCodec", 11, [](Controller& c) { return c.setRecordCodec(KYT_MEDIA_CODEC_H265); }, Xu::kSet, 17, {{8, 0xFF, 1}}},
        {"getHeadphoneVolume", 11, [](Controller& c) { return c.getHeadphoneVolume(number); }, Xu::kGet, 17},
        {"setHeadphoneVolume", 11, [](Controller& c) { return c.setHeadphoneVolume(20); }, Xu::kSet, 17, {{9, 0x7F, 20}}},
        {"getHeadphoneVolumeMute", 11, [](Controller& c) { return c.getHeadphoneVolumeMute(flag); }, Xu::kGet, 17},
        {"setHeadphoneVolumeMute", 11, [](Controller& c) { return c.setHeadphoneVolumeMute(true); }, Xu::kSet, 17, {{9, 0x80, 0x80}}},
        // Input state, colour range and HDR metadata.
        {"getDeviceState", 7, [](Controller& c) { return c.getDeviceState(state); }, Xu::kGet, 10},
        {"getColorRange", 12, [](Controller& c) { return c.getColorRange(colorRange); }, Xu::kGet, 16},
        {"setColorRange", 12, [](Controller& c) { KytColorRange now{}; c.getColorRange(now); return c.setColorRange(static_cast<KytColorRange>(now == 1 ? 2 : 1)); }, Xu::kSet, 16},
        {"getHDRMetadata", 12, [](Controller& c) { return c.getHDRMetadata(hdrMetadata); }, Xu::kGet, 19},
        // Webcams.
        {"getVideoInfo", 25, [](Controller& c) { return c.getVideoInfo(format, resolution, frameRate); }, Xu::kGet, 18},
        {"getPreviewState", 25, [](Controller& c) { return c.getPreviewState(flag); }, Xu::kGet, 18},
        {"setHDRMode", 25, [](Controller& c) { return c.setHDRMode(true); }, Xu::kSet, 21, {{0, 0x20, 0x20}}},
        {"setAutoFramingSensitivity", 25, [](Controller& c) { return c.setAutoFramingSensitivity(sensitivity); }, Xu::kSet, 21},
        {"getAutoFramingStatus", 25, [](Controller& c) { return c.getAutoFramingStatus(framingStatus); }, Xu::kGet, 24},
        {"setAutoFramingStatus", 25, [](Controller& c) { return c.setAutoFramingStatus(static_cast<KytAFStatus>(1)); }, Xu::kSet, 24, {{0, 0x01, 1}}},
        {"setAINRLevel", 25, [](Controller& c) { return c.setAINRLevel(3); }, Xu::kSet, 26, {{0, 0xFF, 6}, {2, 0xFF, 3}}},
        {"setAutoFramingPosition", 25, [](Controller& c) { return c.setAutoFramingPosition(rect); }, Xu::kSet, 26, {{0, 0xFF, 5}}},
        {"startColorCheckerAWB", 33, [](Controller& c) { return c.startColorCheckerAWB(); }, Xu::kSet, 26, {{0, 0xFF, 5}, {1, 0xFF, 0}}},
        {"getKM87NoiseReductionMode", 32, [](Controller& c) { return c.getKM87NoiseReductionMode(km87Level); }, Xu::kGet, 14},
        {"setKM87NoiseReductionMode", 32, [](Controller& c) { KytKM87NR now{}; c.getKM87NoiseReductionMode(now); return c.setKM87NoiseReductionMode(static_cast<KytKM87NR>(now == 1 ? 2 : 1)); }, Xu::kSet, 14},
        // The Realtek chip's own calls (VX48G2).
        {"getHDCPModeOnTheChip", 17, [](Controller& c) { return c.getHDCPMode(flag); }, "chip.AT_Hdmi_Get_HDCP_Mode", kNoSelector},
        {"setHDCPModeOnTheChip", 17, [](Controller& c) { return c.setHDCPMode(true); }, "chip.AT_SetHDMI_HDCP_OnOff", kNoSelector},
        {"getHDRToSDROnTheChip", 17, [](Controller& c) { return c.getHDRToSDR(flag); }, "chip.AT_HDR2SDR_Status", kNoSelector},
        {"setHDRToSDROnTheChip", 17, [](Controller& c) { return c.setHDRToSDR(true); }, "chip.AT_HDR2SDR_OnOff", kNoSelector},
        {"getHDRMetadataOnTheChip", 17, [](Controller& c) { return c.getHDRMetadata(hdrMetadata); }, "chip.AT_System_Get_HDRmetadata_cmd", kNoSelector},
        {"setHDMIVolumeOnTheChip", 17, [](Controller& c) { return c.setHDMIVolume(10); }, "chip.AT_Audio_Set_HdmiDPRX_VolumeGain", kNoSelector},
        {"setLineInVolumeOnTheChip", 17, [](Controller& c) { return c.setLineInVolume(10); }, "chip.AT_Set_Aux_In_Volume", kNoSelector},
        {"setMicVolumeOnTheChip", 17, [](Controller& c) { return c.setMicVolume(10); }, "chip.AT_Audio_Set_ADC_VolumeGain", kNoSelector},
        {"setHeadphoneVolumeOnTheChip", 17, [](Controller& c) { return c.setHeadphoneVolume(10); }, "chip.AT_Audio_Set_HPOUTgain", kNoSelector},
        {"getHeadphoneVolumeMuteOnTheChip", 17, [](Controller& c) { return c.getHeadphoneVolumeMute(flag); }, "chip.AT_Audio_Get_DACHP_Mute", kNoSelector},
        {"setHeadphoneVolumeMuteOnTheChip", 17, [](Controller& c) { return c.setHeadphoneVolumeMute(true); }, "chip.AT_Audio_Set_DACHP_Mute", kNoSelector},
        {"getForceSpeedOnTheChip", 17, [](Controller& c) { KytUSBForceSpeed speed{}; return c.getForceSpeed(speed); }, "chip.AT_USB_Get_Force_Speed", kNoSelector},
        {"setForceSpeedOnTheChip", 17, [](Controller& c) { return c.setForceSpeed(static_cast<KytUSBForceSpeed>(2)); }, "chip.AT_USB_Set_Force_Speed", kNoSelector},
    };
    return table;
}
// clang-format on

class ExportedRouting : public ::testing::TestWithParam<Route> {
protected:
    // Runs for each row on a fresh fixture, before the test body creates its controller. A fatal
    // failure here makes GoogleTest skip the body but still run TearDown().
    void SetUp() override
    {
        buildDeviceModelTable();
        // mkdtemp() replaces the six X characters in place, so the string must be writable. The
        // unique result keeps test processes that run side by side from sharing a lock folder.
        std::string folder = (std::filesystem::temp_directory_path() / "routing-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_lockFolder = folder;
        // The session is reached through a static accessor and not owned by the fixture, so it is
        // pointed at the new folder in each test.
        RTKChipSession::current()->setLockFolder(m_lockFolder);
    }

    void TearDown() override
    {
        // The error_code overload reports a failed removal here instead of throwing, so leftover
        // files do not fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(m_lockFolder, ignored);
    }

    // Plugs a simulated device of the model into the bench and returns the record from which the
    // test builds its controller.
    Device::KytVideoSourceDevice plugged(int modelId)
    {
        const Sim::ModelInfo* model = Sim::ModelCatalog::findById(modelId);
        // EXPECT is used because the ASSERT macros return without a value, which does not compile
        // in a function that returns a device. An unknown id is therefore reported and the code
        // goes on with the default model.
        EXPECT_NE(model, nullptr) << modelId;
        Sim::DeviceDescription spec;
        if (model)
            spec.model = *model;
        // One fixed serial is enough, as each test has its own bench with a single device. It is
        // also the key by which the device is fetched again below.
        spec.serial = "ROUTE1";
        EXPECT_TRUE(m_services.m_bench->plug(spec).ok());
        return BenchServices::recordOf(*m_services.m_bench->device(spec.serial));
    }

    // Whether the call log holds the request: its kind and, for an extension-unit transfer, its
    // selector and the written bits after the setup packet.
    bool sent(const Route& route) const
    {
        // One matching record is enough; its position and any other requests around it do not
        // matter. With no record of this kind the loop is skipped and the answer is false.
        for (const Sim::CallRecord& record : m_services.calls(route.callKind)) {
            if (route.selector == kNoSelector)
                return true;
            // The size test must come first, since it guards the read of byte 3. Selector and bits
            // have to match in the same record, so two different writes can't add up to a pass.
            if (record.request.size() > 3 && record.request[3] == route.selector && carries(record.request, route.written))
                return true;
        }
        return false;
    }

    // All listed bits must match. An empty list gives true, which is what getters and setters
    // without listed bits rely on.
    static bool carries(const Sim::Bytes& request, const std::vector<WrittenBits>& written)
    {
        // A USB control transfer starts with a setup packet of eight bytes; the data follows it.
        constexpr std::size_t kSetupSize = 8;
        for (const WrittenBits& bits : written) {
            // For setHeadphoneVolume, index 9 becomes request[17]; masked with 0x7F it must be 20.
            // The mute row checks the remaining bit, 0x80, of the same byte.
            const std::size_t at = kSetupSize + bits.index;
            // A request too short to hold the byte counts as no match, and the bounds test keeps
            // the read inside the buffer.
            if (at >= request.size() || (request[at] & bits.mask) != bits.value)
                return false;
        }
        return true;
    }

    // Builds the list for the failure message from the whole log, not just the expected kind, so a
    // call that went to a neighbour shows up. Requests longer than three bytes get byte 3 appended
    // after a colon, such as ":11".
    std::vector<std::string> kindsSent() const
    {
        std::vector<std::string> kinds;
        for (const Sim::CallRecord& record : m_services.m_bench->callLog().records())
            kinds.push_back(record.callKind + (record.request.size() > 3 ? ":" + std::to_string(record.request[3]) : ""));
        return kinds;
    }

    // Created anew with each fixture, so devices and logged calls do not carry over between rows.
    // It outlives the controller, which is local to the test body.
    BenchServices m_services;
    std::filesystem::path m_lockFolder;
};

TEST_P(ExportedRouting, ReachesItsOwnOperation)
{
    const Route& route = GetParam();
    Controller controller(plugged(route.modelId));
    // Fatal, because without an open device the routed call would say nothing about its wiring.
    ASSERT_EQ(controller.open(), 0);
    // Must come after open() and before the call, so that requests made while opening can't pass
    // for the one under test.
    m_services.m_bench->callLog().clear();

    // Not fatal: the log is still checked after an error code, which shows whether the call failed
    // on its own route or went elsewhere.
    EXPECT_EQ(route.call(controller), 0);
    controller.close();  // lets a worker write what is pending
    // Read only after close(), as a write still pending would otherwise be missing from the log.
    EXPECT_TRUE(sent(route))
        << route.callKind << " " << route.selector << " not among: " << ::testing::PrintToString(kindsSent());
}

// Makes one test for each row, named after it. Methods tested on two models need two names, hence
// getHDCPMode for model 12 and getHDCPModeOnTheChip for model 17.
INSTANTIATE_TEST_SUITE_P(Methods, ExportedRouting, ::testing::ValuesIn(routes()),
                         [](const ::testing::TestParamInfo<Route>& test) { return std::string(test.param.name); });

}  // namespace
