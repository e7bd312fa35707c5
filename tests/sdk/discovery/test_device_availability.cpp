/*
 * Tests how DeviceAvailabilityProbe finds out whether a video or audio source is free. Simulated
 * devices answer as each test scripts them, the probe asks its element and pipeline questions
 * through SimSourceAvailability, and the bench's call log shows which questions were asked. Many
 * tests compare that log as well as the flag, so they fix the route by which an answer was found.
 * Tests that plug several devices clear the log after the set-up and before the probe runs.
 */
#include "ControllerBench.h"
#include "LogCapture.h"
#include "core/Base64.h"
#include "discovery/DeviceAvailabilityProbe.h"
#include "kytsdk/KytAudioSourceDevice.h"
#include "platform/sim/SimSourceAvailability.h"
#include "sim/protocols/AvailabilityProtocol.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using KYTSDK::DeviceAvailabilityProbe;
using KYTSDK::KytResult;
using KYTSDK::Device::KytVideoSourceDevice;
using Record = LogCapture::Record;

constexpr int kVX29 = 11;
constexpr int kVX48 = 16;
constexpr int kVX48G2 = 17;
constexpr int kKM87 = 32;
constexpr int kKM89 = 33;

// The device-state block: byte 1 bit 6 set while another application holds the video path.
std::vector<std::uint8_t> stateBlock(bool busy)
{
    std::vector<std::uint8_t> block(32, 0);
    block[0] = 16;
    block[1] = busy ? 0x40 : 0x00;
    return block;
}

// Pads the text with zeros to the 32 bytes of a block; resize would also cut off a longer text.
std::vector<std::uint8_t> textBlock(const std::string& text)
{
    std::vector<std::uint8_t> block(text.begin(), text.end());
    block.resize(32, 0);
    return block;
}

class DeviceAvailabilityTest : public ::testing::Test {
protected:
    // Plugs a device whose probe checks answer as scripted.
    KytVideoSourceDevice plug(int modelId, const std::string& serial, nlohmann::json availability = {})
    {
        // An omitted availability argument is a null json value, and then the key is left out of
        // the state, so the bench's own defaults apply.
        nlohmann::json state = nlohmann::json::object();
        if (!availability.is_null())
            state["availability"] = std::move(availability);
        // m_device refers to the device plugged last. Tests that set its blocks or read its model
        // must do so before the next plug.
        m_device = m_bench.plugModel(modelId, serial, state);
        return ControllerBench::recordOf(*m_device);
    }

    struct Answer {
        KytResult result;
        std::optional<bool> available;  // nullopt: not written
    };
    // Runs the check twice, with the flag starting as false and then as true. If both keep their
    // starting value, nothing was written and available is nullopt; a written false shows as false
    // and false, a written true as true and true. The result is that of the first run. Calls and
    // warnings are logged for both runs, so callers look at one end of a log rather than at its
    // size.
    Answer probe(const KYTSDK::Device::KytDevice& record, KYTSDK::Device::KytDeviceType type)
    {
        bool available = false;
        bool untouched = true;
        const KytResult result = m_probe.checkDeviceAvailability(record, type, available);
        // A second run from the other starting value tells whether the flag was written.
        bool second = true;
        m_probe.checkDeviceAvailability(record, type, second);
        untouched = !available && second;
        return {result, untouched ? std::nullopt : std::optional<bool>(available)};
    }
    Answer probeVideo(const KytVideoSourceDevice& record)
    {
        return probe(record, KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE);
    }

    // The probe's element checks and pipelines, as "factory property" or the pipeline text.
    std::vector<std::string> checks() const
    {
        std::vector<std::string> asked;
        for (const Sim::CallRecord& call : m_bench.m_bench->callLog().records()) {
            std::string text(call.request.begin(), call.request.end());
            // A property request holds the factory name, a zero byte and the property name. The
            // zero byte is replaced by a blank, which gives texts such as "ksvideosrc
            // check-available".
            if (call.callKind == Sim::AvailabilityProtocol::kProperty)
                asked.push_back(text.replace(text.find('\0'), 1, " "));
            else if (call.callKind == Sim::AvailabilityProtocol::kPipeline)
                asked.push_back(text);
        }
        return asked;
    }

    // Members are built in the order they are declared: m_checks needs the bench inside m_bench,
    // and m_probe needs m_checks. Moving one up would hand it an object that does not exist yet.
    ControllerBench m_bench;
    KYTSDK::Platform::SimSourceAvailability m_checks{m_bench.m_bench};
    DeviceAvailabilityProbe m_probe{m_checks};
    std::shared_ptr<Sim::BenchDevice> m_device;
};

TEST_F(DeviceAvailabilityTest, DevicesThatKnowAnswerThemselves)
{
    struct Case {
        const char* name;
        int modelId;
        int selector;
        std::vector<std::uint8_t> block;
        int checkAvailable;
        bool available;
        std::vector<std::string> checks;
    };
    // KM89 and VX29 decide from their own block and ask no element. Both VX29 rows script
    // checkAvailable against the expected flag, so an answer taken from the element would fail.
    // For VX48 an idle block settles the matter, but a busy one does not: the source element is
    // asked next, and its answer wins.
    const Case cases[] = {
        {"KM89 previewing", kKM89, 18, {1}, 1, false, {}},
        {"KM89 idle", kKM89, 18, {0}, 1, true, {}},
        {"VX29 idle", kVX29, 10, stateBlock(false), 0, true, {}},
        {"VX29 busy", kVX29, 10, stateBlock(true), 1, false, {}},
        {"VX48 idle: no element asked", kVX48, 10, stateBlock(false), 0, true, {}},
        {"VX48 busy, source free", kVX48, 10, stateBlock(true), 1, true, {"ksvideosrc check-available"}},
        {"VX48 busy, source held", kVX48, 10, stateBlock(true), 0, false, {"ksvideosrc check-available"}},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = plug(c.modelId, "D" + std::to_string(++serial), {{"checkAvailable", c.checkAvailable}});
        ControllerBench::setBlock(*m_device, c.selector, c.block);
        // Clearing after the set-up leaves just the probe's own calls for the comparison below.
        m_bench.m_bench->callLog().clear();
        // Starting from the opposite value makes the test fail if the probe returns 0 without
        // writing the flag.
        bool available = !c.available;
        EXPECT_EQ(m_probe.isVideoDeviceAvailable(record, available), 0);
        EXPECT_EQ(available, c.available);
        EXPECT_EQ(checks(), c.checks);
    }
}

TEST_F(DeviceAvailabilityTest, DeviceThatCannotAnswerLeavesTheFlag)
{
    const auto km89 = plug(kKM89, "K1");
    // Each block read of K1 now fails, so the probe cannot learn the preview state. It must then
    // return an error and leave the caller's flag as it was.
    m_bench.m_bench->faults().failAlways("K1", "xu.get", Sim::Fault{});
    LogCapture log;
    const Answer answer = probeVideo(km89);
    EXPECT_NE(answer.result, 0);
    EXPECT_EQ(answer.available, std::nullopt);
    EXPECT_EQ(log.records("WARNING").back(),
              (Record{"WARNING", "WinDeviceManager", "isVideoDeviceAvailable", "Failed to get preview state"}));

    const auto km87 = plug(kKM87, "K2");
    // The record was taken before the unplug, so the probe gets the path of a device that is gone
    // and fails one step earlier, when opening it.
    ASSERT_TRUE(m_bench.m_bench->unplug("K2").ok());
    const Answer gone = probeVideo(km87);
    EXPECT_NE(gone.result, 0);
    EXPECT_EQ(gone.available, std::nullopt);
    EXPECT_EQ(log.records("WARNING").back(),
              (Record{"WARNING", "WinDeviceManager", "isVideoDeviceAvailable", "Failed to open device"}));
}

TEST_F(DeviceAvailabilityTest, Km87FirmwareChoosesTheCheck)
{
    // Builds of 0.0.8000 up to 28 are checked by a run, and 29 is the first that is not. Build 3
    // shows that the comparison is numeric: as text, "3" would sort after "28". Another version
    // prefix or an empty build number leads to the plain check.
    const struct {
        const char* version;
        const char* check;
    } cases[] = {{"0.0.8000.28", "ksvideosrc check-available-by-run"},
                 {"0.0.8000.3", "ksvideosrc check-available-by-run"},
                 {"0.0.8000.29", "ksvideosrc check-available"},
                 {"1.0.8000.12", "ksvideosrc check-available"},
                 {"0.0.8000.", "ksvideosrc check-available"}};
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const auto record = plug(kKM87, "K" + std::to_string(++serial));
        // The probe reads the firmware version as text from this block, so it must be set before
        // the check.
        ControllerBench::setBlock(*m_device, 20, textBlock(c.version));
        m_bench.m_bench->callLog().clear();
        bool available = false;
        EXPECT_EQ(m_probe.isVideoDeviceAvailable(record, available), 0);
        EXPECT_TRUE(available);
        EXPECT_EQ(checks(), std::vector<std::string>{c.check});
    }
}

TEST_F(DeviceAvailabilityTest, TrialPipelinesDecideForRealtekAndMediaFoundationDevices)
{
    struct Case {
        const char* name;
        int modelId;
        const char* api;  // third id field; null keeps the bench's id
        const char* pipeline;
        bool available;
        std::vector<std::string> checks;
    };
    // These devices are judged by whether a trial pipeline plays. The api field of the id comes
    // first: with "mediafoundation" the source is mfvideosrc, for the Realtek box and also for
    // KM87, whose firmware check is then not used.
    const Case cases[] = {
        {"Realtek box plays", kVX48G2, nullptr, "plays", true, {"ksvideosrc name=src ! fakesink"}},
        {"Realtek box refuses", kVX48G2, nullptr, "fails", false, {"ksvideosrc name=src ! fakesink"}},
        {"Media Foundation wins over Realtek", kVX48G2, "mediafoundation", "plays", true,
         {"mfvideosrc name=src ! fakesink"}},
        {"Media Foundation KM87", kKM87, "mediafoundation", "fails", false, {"mfvideosrc name=src ! fakesink"}},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = plug(c.modelId, "R" + std::to_string(++serial), {{"pipeline", c.pipeline}});
        if (c.api) {
            // Rebuilds the id with its third field replaced, for example
            // vendor-product-mediafoundation-&&R3 in the third row, and encodes it in Base64 as
            // the probe expects it. The path is unchanged and still leads to the plugged device.
            const std::string id = std::to_string(m_device->model().vendorId) + "-" +
                                   std::to_string(m_device->usbProductIds().front()) + "-" + c.api + "-&&" +
                                   m_device->serial();
            record.id.setString(KYTSDK::base64Encode(id).c_str());
        }
        m_bench.m_bench->callLog().clear();
        bool available = !c.available;
        EXPECT_EQ(m_probe.isVideoDeviceAvailable(record, available), 0);
        EXPECT_EQ(available, c.available);
        EXPECT_EQ(checks(), c.checks);
    }
}

TEST_F(DeviceAvailabilityTest, PipelineThatNeverStartsTimesOutAfterThreeSeconds)
{
    const auto record = plug(kVX48G2, "R1", {{"pipeline", "hangs"}});
    // Time is read from the bench's clock and taken as a difference, so that anything slept while
    // plugging is not counted. Running into the limit is an answer, not an error: the result is 0
    // and the flag false.
    const auto before = m_bench.m_clock->slept();
    bool available = true;
    EXPECT_EQ(m_probe.isVideoDeviceAvailable(record, available), 0);
    EXPECT_FALSE(available);
    EXPECT_EQ(m_bench.m_clock->slept() - before, 3s);
}

TEST_F(DeviceAvailabilityTest, DeviceWithoutRowIsAskedThroughTheSourceElement)
{
    auto record = plug(kKM89, "W1", {{"checkAvailable", 0}});
    // A webcam of another maker on the same path shape: no row in the model table.
    record.id.setString(KYTSDK::base64Encode("4660-22136-w1").c_str());
    // The new id takes the device off the KM89 route, while its path still leads to the plugged
    // device, whose scripted 0 gives false.
    bool available = true;
    EXPECT_EQ(m_probe.isVideoDeviceAvailable(record, available), 0);
    EXPECT_FALSE(available);
    EXPECT_EQ(checks(), std::vector<std::string>{"ksvideosrc check-available"});

    // A source element that cannot be made counts as not available.
    record.path.setString("\\\\?\\usb#vid_1234&pid_5678&mi_00#nobody#{x}\\global");
    // Set back to true, so that the false expected below must come from this second call and not
    // from the one before.
    available = true;
    EXPECT_EQ(m_probe.isVideoDeviceAvailable(record, available), 0);
    EXPECT_FALSE(available);
}

TEST_F(DeviceAvailabilityTest, AudioSourcesNamedNotToUseAskTheirInterface)
{
    // The scripted 0 reaches the bitstream source alone. The display name chooses the route: an
    // ordinary microphone counts as available without a question, even with no path set, while
    // "Not To Use" leads to a check of the audio element.
    plug(kVX48, "A1", {{"audioCheckAvailable", 0}});
    KYTSDK::Device::KytAudioSourceDevice microphone;
    microphone.displayName.setString("Microphone (Brightrun Zenith)");
    KYTSDK::Device::KytAudioSourceDevice bitstream;
    bitstream.displayName.setString("Not To Use (Brightrun Zenith)");
    const std::string interfacePath =
        "\\\\?\\usb#vid_d7e3&pid_b103&mi_01#a1#{6994ad04-93ef-11d0-a3cc-00a0c9223196}\\global";
    // The path joins an endpoint id and a device interface path with "&&strid&&"; the part after
    // it names the plugged device by its serial, a1.
    bitstream.path.setString(("{0.0.1.00000000}.{guid}&&strid&&" + interfacePath).c_str());

    EXPECT_EQ(probe(microphone, KYTSDK::Device::KYT_DEVICE_TYPE_AUDIO_SOURCE).available, true);
    EXPECT_TRUE(checks().empty());
    EXPECT_EQ(probe(bitstream, KYTSDK::Device::KYT_DEVICE_TYPE_AUDIO_SOURCE).available, false);
    // probe runs the check twice, so the log holds more than one entry and the first is compared.
    EXPECT_EQ(checks().front(), "kytwdmaudiosrc check-available");
}

// "2x" is refused although 2 lies within the builds checked by a run: the whole last field must be
// digits. An empty version takes the plain check too.
TEST(DeviceAvailabilityProbe, Km87BuildNumberMustBeDecimal)
{
    EXPECT_TRUE(DeviceAvailabilityProbe::needsCheckByRun("0.0.8000.0"));
    EXPECT_FALSE(DeviceAvailabilityProbe::needsCheckByRun("0.0.8000.2x"));
    EXPECT_FALSE(DeviceAvailabilityProbe::needsCheckByRun(""));
}

}  // namespace
