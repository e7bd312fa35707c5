// The frame every capture-box setting runs through: not open, not supported, no channel, a failed
// transfer and a block shorter than the bytes the operation touches.
#include "CaptureBoxFixture.h"

#include <functional>

namespace {

using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytResult;
using Record = LogCapture::Record;
namespace Code = KYTSDK::ResultCode;
namespace Controller = KYTSDK::Device::Controller;

constexpr const char* kTag = "KYTDeviceControllerImpl";
constexpr int kNQ24 = 3;      // an extension-unit box with none of these settings
constexpr int kVX62 = 7;
constexpr int kVX29 = 11;
constexpr int kVX27 = 10;
constexpr int kVX83 = 12;
constexpr int kVX46G2 = 15;
constexpr int kVX92 = 24;
constexpr int kModel25 = 25;
// The block used by factoryReset, which openSupportingBox() has to supply explicitly.
constexpr std::uint32_t kCameraSelector = 21;

// How an operation reports a model that lacks the feature. ThroughRead finds out from
// getExtension, which logs "Not supported.", and then adds its own read failure.
// ThroughReadQuietly adds nothing in that case, though it still logs a read that fails in
// transfer. Explicit checks first and logs "Not supported." under its own name. The result code is
// the same for all three.
enum class Gate { ThroughRead, ThroughReadQuietly, Explicit };

// One operation with what is needed to provoke each failure and to predict its log line. An
// operation appears twice when models keep its field in different bytes, as setDebugState does
// with byte 23 on the VX29 and byte 24 on the VX92.
struct FrameCase {
    const char* operation;
    std::function<KytResult(KYTDeviceControllerImpl&)> call;
    int supportingModel;
    std::uint32_t selector;
    std::size_t lastByte;  // the highest byte the operation reads or writes
    Gate gate;
    // Applies to a failed read alone. A failed write or a block that is too short is expected at
    // WARNING even in rows that say DEBUG here.
    const char* readFailureLevel;
    const char* writeFailureText;  // null for a getter
};

// Arguments shared by the table's lambdas, which can use them without a capture because they live
// at namespace scope. Setters read them and getters take them as outputs, so they cannot be const.
bool flagOn = true;
Controller::KytRTCDateTime dateTime{124, 5, 1, 13, 2, 7};
Controller::KytEncodeQuality quality = Controller::KYT_ENCODE_QUALITY_GOOD;
Controller::KytDebugLevel level{};
// setLinkMode skips the write when the box already has the mode, so this must differ from the
// box's starting mode for the failed write test to reach its write.
Controller::KytLinkMode linkMode = Controller::KYT_LINK_MODE_SCALER;
// Must be H.264 or H.265: setRecordCodec refuses other values after its read and would never get
// to the write that is meant to fail.
KYTSDK::KytMediaCodec codec = KYTSDK::KYT_MEDIA_CODEC_H265;

const std::vector<FrameCase>& frameCases()
{
    using C = KYTDeviceControllerImpl;
    // Built on the first call, so the rows are ready whenever the instantiations below ask for
    // them, whatever the initialisation order of globals.
    static const std::vector<FrameCase> cases = {
        {"setRTCDateTime", [](C& c) { return c.setRTCDateTime(dateTime); }, kVX29, 11, 7, Gate::ThroughRead,
         "WARNING", "Failed to set RTC."},
        {"setH264EncodingQuality", [](C& c) { return c.setH264EncodingQuality(quality); }, kVX62, 11, 8,
         Gate::ThroughRead, "WARNING", "Failed to set h264 encode quality."},
        {"setH265EncodingQuality", [](C& c) { return c.setH265EncodingQuality(quality); }, kVX29, 11, 16,
         Gate::ThroughRead, "WARNING", "Failed to set h265 encode quality."},
        {"setMJPEGEncodingQuality", [](C& c) { return c.setMJPEGEncodingQuality(quality); }, kVX27, 11, 8,
         Gate::ThroughRead, "WARNING", "Failed to set mjpeg encode quality."},
        {"setAPControl", [](C& c) { return c.setAPControl(flagOn); }, kVX29, 11, 17, Gate::ThroughRead, "DEBUG",
         "Failed to AP control."},
        {"startRecording", [](C& c) { return c.startRecording(flagOn); }, kVX29, 11, 18, Gate::ThroughRead,
         "WARNING", "Failed to start recording."},
        {"setLinkMode", [](C& c) { return c.setLinkMode(linkMode); }, kVX46G2, 11, 21, Gate::Explicit, "WARNING",
         "Failed to set link mode."},
        {"setDebugLevel", [](C& c) { return c.setDebugLevel(level); }, kVX83, 11, 23, Gate::ThroughRead, "DEBUG",
         "Failed to set debug level."},
        {"setDebugState", [](C& c) { return c.setDebugState(flagOn); }, kVX29, 11, 23, Gate::Explicit, "WARNING",
         "Failed to set debug state."},
        {"setDebugState", [](C& c) { return c.setDebugState(flagOn); }, kVX92, 11, 24, Gate::Explicit, "WARNING",
         "Failed to set debug state."},
        {"setDebugConnect", [](C& c) { return c.setDebugConnect(flagOn); }, kVX29, 11, 24, Gate::ThroughRead,
         "DEBUG", "Failed to set debug connect."},
        {"setRecordCodec", [](C& c) { return c.setRecordCodec(codec); }, kVX29, 17, 8, Gate::ThroughRead,
         "WARNING", "Failed to set record codec."},
        {"factoryReset", [](C& c) { return c.factoryReset(); }, kModel25, 21, 0, Gate::ThroughRead, "WARNING",
         "Failed to do factory reset."},
        {"getRTCDateTime", [](C& c) { return c.getRTCDateTime(dateTime); }, kVX29, 11, 7, Gate::ThroughRead,
         "WARNING", nullptr},
        {"getAPControl", [](C& c) { return c.getAPControl(flagOn); }, kVX29, 11, 17, Gate::ThroughRead, "DEBUG",
         nullptr},
        {"getDebugLevel", [](C& c) { return c.getDebugLevel(level); }, kVX29, 11, 23, Gate::ThroughRead, "DEBUG",
         nullptr},
        {"getDebugConnect", [](C& c) { return c.getDebugConnect(flagOn); }, kVX92, 11, 24, Gate::ThroughRead,
         "DEBUG", nullptr},
        {"getDebugState", [](C& c) { return c.getDebugState(flagOn); }, kVX83, 11, 23, Gate::Explicit, "WARNING",
         nullptr},
        {"getLinkMode", [](C& c) { return c.getLinkMode(linkMode); }, kVX46G2, 11, 21, Gate::Explicit, "WARNING",
         nullptr},
        {"getH265EncodingQuality", [](C& c) { return c.getH265EncodingQuality(quality); }, kVX29, 11, 16,
         Gate::ThroughReadQuietly, "WARNING", nullptr},
        {"getMJPEGEncodingQuality", [](C& c) { return c.getMJPEGEncodingQuality(quality); }, kVX27, 11, 8,
         Gate::ThroughReadQuietly, "WARNING", nullptr},
        {"getRecordCodec", [](C& c) { return c.getRecordCodec(codec); }, kVX29, 17, 8, Gate::ThroughReadQuietly,
         "WARNING", nullptr},
    };
    return cases;
}

// Test names must be unique within a suite, and the operation alone is not: the model number
// separates setDebugState_model11 from setDebugState_model24.
std::string nameOf(const ::testing::TestParamInfo<std::size_t>& info)
{
    const FrameCase& row = frameCases()[info.param];
    return std::string(row.operation) + "_model" + std::to_string(row.supportingModel);
}

class CaptureSettingsFrame : public CaptureBoxFixture, public ::testing::WithParamInterface<std::size_t> {
protected:
    // The parameter is an index into the shared table, so both suites refer to the same rows.
    const FrameCase& row() const { return frameCases()[GetParam()]; }

    // The camera block is the camera's own; the box here has a small one.
    void openSupportingBox()
    {
        const bool cameraBlock = row().selector == kCameraSelector;
        open(row().supportingModel,
             cameraBlock ? withBlock(row().supportingModel, kCameraSelector, {0, 3, 5, 7}) : nlohmann::json::object());
    }

    // Length queries count too, so zero means that the operation did not even ask for the block's
    // size.
    std::size_t transfers() const
    {
        return m_services.calls(Sim::UvcExtensionUnitProtocol::kLength).size()
            + m_services.calls(Sim::UvcExtensionUnitProtocol::kGet).size() + writeCount();
    }

    // A box whose block for the selector ends just before the operation's last byte.
    void openWithShortBlock()
    {
        // A vector of lastByte elements ends at index lastByte - 1. For setRTCDateTime, whose last
        // byte is 7, the block has seven bytes, 0 to 6.
        open(row().supportingModel, withBlock(row().supportingModel, row().selector, std::vector<std::uint8_t>(row().lastByte, 0x5A)));
    }
};

TEST_P(CaptureSettingsFrame, ClosedControllerAnswersNotOpenBeforeAnythingElse)
{
    openSupportingBox();
    m_controller->closeDevice();
    // Drops what opening and closing recorded, so the checks below see the operation alone.
    forgetTraffic();
    EXPECT_EQ(row().call(*m_controller), Code::kNotOpen);
    EXPECT_EQ(logged("WARNING"), (std::vector<Record>{{"WARNING", kTag, row().operation, "Device is not opened"}}));
    EXPECT_EQ(transfers(), 0u);
}

TEST_P(CaptureSettingsFrame, ModelWithoutTheFeatureAnswersNotSupportedWithoutATransfer)
{
    open(kNQ24);
    EXPECT_EQ(row().call(*m_controller), Code::kNotSupported);
    EXPECT_EQ(transfers(), 0u);
    std::vector<Record> expected;
    if (row().gate == Gate::Explicit) {
        expected = {{"DEBUG", kTag, row().operation, "Not supported."}};
    } else {
        // The order matters: the inner getExtension line comes before the operation's own one.
        expected = {{"DEBUG", kTag, "getExtension", "Not supported."}};
        if (row().gate == Gate::ThroughRead)
            expected.push_back({row().readFailureLevel, kTag, row().operation, "Failed to get extension."});
    }
    std::vector<Record> found;
    // Keeps just the two levels these failures use, so records at other levels cannot break the
    // exact comparison.
    for (const Record& record : logged()) {
        if (record.level == "DEBUG" || record.level == "WARNING")
            found.push_back(record);
    }
    EXPECT_EQ(found, expected);
}

TEST_P(CaptureSettingsFrame, BoxWithoutAChannelAnswersNotOpen)
{
    if (row().supportingModel == kVX27)
        GTEST_SKIP() << "the VX27 caches its volume block at open, so it never opens without its extension unit";
    // The VX92 rows, setDebugState and getDebugConnect, run on a VX83 instead; it supports both
    // operations, so they still get as far as the missing channel.
    openWithoutChannel(row().supportingModel == kVX92 ? kVX83 : row().supportingModel);
    EXPECT_EQ(row().call(*m_controller), Code::kNotOpen);
    // Checks the first warning, since an operation may add its own afterwards. This text ends in a
    // full stop, unlike the one for a closed controller.
    const std::vector<Record> warnings = logged("WARNING");
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front().message, "Device is not opened.");
}

TEST_P(CaptureSettingsFrame, FailedReadComesBackUnchangedAndWritesNothing)
{
    openSupportingBox();
    // Fails one get and leaves length queries alone, so the operation gets past the size check and
    // stops at the read.
    m_services.m_bench->faults().failNext(kSerial, Sim::UvcExtensionUnitProtocol::kGet, 1, {});
    EXPECT_EQ(row().call(*m_controller), Code::kTransferFailed);
    EXPECT_EQ(writes(row().selector).size(), 0u);
    const std::vector<Record> found = logged(row().readFailureLevel);
    // Searches the records instead of comparing the list, because lower layers may log the same
    // failure at this level.
    EXPECT_NE(std::find(found.begin(), found.end(),
                        Record{row().readFailureLevel, kTag, row().operation, "Failed to get extension."}),
              found.end());
}

// The rows of the setters.
class CaptureSettingsWrite : public CaptureSettingsFrame {};

// Setters are recognised by having a write failure text. The result holds table indices, not
// copies of rows, so row() works unchanged in the derived suite.
std::vector<std::size_t> setterRows()
{
    std::vector<std::size_t> rows;
    for (std::size_t index = 0; index < frameCases().size(); ++index) {
        if (frameCases()[index].writeFailureText != nullptr)
            rows.push_back(index);
    }
    return rows;
}

TEST_P(CaptureSettingsWrite, FailedWriteIsLoggedWithTheSettersText)
{
    openSupportingBox();
    // Only the set fails, so the read before it succeeds and the error must come from the write.
    m_services.m_bench->faults().failNext(kSerial, Sim::UvcExtensionUnitProtocol::kSet, 1, {});
    EXPECT_EQ(row().call(*m_controller), Code::kTransferFailed);
    const std::vector<Record> warnings = logged("WARNING");
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), (Record{"WARNING", kTag, row().operation, row().writeFailureText}));
}

TEST_P(CaptureSettingsFrame, BlockShorterThanTheOperationsLastByteIsRefused)
{
    if (row().lastByte == 0)
        GTEST_SKIP() << "a device that reports no bytes fails the size query itself";
    openWithShortBlock();
    EXPECT_EQ(row().call(*m_controller), Code::kTransferFailed);
    EXPECT_EQ(writeCount(), 0u);
    // For setRTCDateTime this reads "Selector: 11, Size: 7, Needed: 8": the needed size is one
    // more than the highest index.
    const std::string text = "Extension block is too short. [Selector: " + std::to_string(row().selector)
        + ", Size: " + std::to_string(row().lastByte) + ", Needed: " + std::to_string(row().lastByte + 1) + "]";
    const std::vector<Record> warnings = logged("WARNING");
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), (Record{"WARNING", kTag, row().operation, text}));
}

// The range excludes its end, so indices run from 0 to the last row. Tests of the base suite are
// not inherited by CaptureSettingsWrite, which therefore runs just its own test on the setter
// rows.
INSTANTIATE_TEST_SUITE_P(Operations, CaptureSettingsFrame, ::testing::Range<std::size_t>(0, frameCases().size()),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(Setters, CaptureSettingsWrite, ::testing::ValuesIn(setterRows()), nameOf);

}  // namespace
