// What discovery makes of a device in the records it lists, and what those records then lead to:
// the availability check of a bitstream source, the container id of the KM87's second variant.
#include "DiscoveryBenchFixture.h"

#include "core/Base64.h"
#include "core/DeviceModelTable.h"
#include "kytsdk/KytAudioFormat.h"
#include "platform/AudioEndpointId.h"
#include "platform/linux/LinuxSourceAvailability.h"
#include "platform/linux/SoundCardRecording.h"
#include "discovery/PresentedDevice.h"
#include "sim/BenchGstDevice.h"
#include "sim/ModelCatalog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device;
using DiscoveryTest::DiscoveryBenchTest;

// The sound server's answer for every card: whether a client records from it.
class AnsweringRecording final : public Platform::SoundCardRecording {
public:
    // The stored answer is the same for whatever card is asked about, so a test fixes it once for
    // the whole run.
    explicit AnsweringRecording(bool recorded)
        : m_recorded(recorded)
    {
    }
    // The card name is ignored and a value is returned every time, so the empty optional, no
    // answer from the server, does not occur in these tests.
    std::optional<bool> isRecordedFrom(const std::string&) override { return m_recorded; }

private:
    bool m_recorded;
};

// Bench keeps the availability source that startManager prepares; Linux makes startOn put a
// LinuxSourceAvailability in its place.
enum class Backend { Bench, Linux };

// Adds to the bench fixture the model table, a temporary device folder, and helpers to plug a
// named device, choose the availability backend and find a source by its display name.
class DiscoveryRecordsTest : public DiscoveryBenchTest {
protected:
    void SetUp() override
    {
        DiscoveryBenchTest::SetUp();
        buildDeviceModelTable();
        // mkdtemp overwrites the six X characters in place, so it needs this writable string, and
        // folder holds the real name only after the call.
        std::string folder = (std::filesystem::temp_directory_path() / "discovery-records-XXXXXX").string();
        // A failure here ends SetUp with m_deviceRoot still empty, and GoogleTest then skips the
        // test body but still runs TearDown.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_deviceRoot = folder;
    }

    void TearDown() override
    {
        // The base is taken down first, while the folder given to the Linux backend still exists.
        DiscoveryBenchTest::TearDown();
        // With an error_code remove_all reports failure through it instead of throwing, so a
        // folder that can't be removed does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_deviceRoot, ignored);
    }

    // The helper returns void because ASSERT_TRUE needs that. A failed assertion leaves this
    // helper but not the calling test, which goes on and fails again when it looks for its source.
    void plugNamed(const std::string& model, const std::string& serial, const std::string& displayName,
                   nlohmann::json state = nlohmann::json::object())
    {
        Sim::DeviceDescription spec;
        // The lookup result is dereferenced directly, so model must be a name the catalog holds.
        spec.model = *Sim::ModelCatalog::findByName(model);
        spec.serial = serial;
        spec.displayName = displayName;
        spec.state = std::move(state);
        const Sim::Status status = m_bench->plug(spec);
        ASSERT_TRUE(status.ok()) << status.message();
    }

    // The Linux backend reads the bench's sysfs tree and asks a sound server that gives recorded.
    void startOn(Backend backend, bool recorded)
    {
        // The callback changes the backends after startManager has filled them, since it reads
        // sysfsRoot and clock from them. On Bench it changes nothing and recorded has no effect.
        startManager([&](Platform::DiscoveryBackends& backends) {
            if (backend == Backend::Linux)
                backends.availability = std::make_unique<Platform::LinuxSourceAvailability>(
                    backends.sysfsRoot, *backends.clock, m_deviceRoot, std::make_unique<AnsweringRecording>(recorded));
        });
    }

    // Returns the first record with that display name, or nullptr. The pointer refers into list,
    // so the caller has to keep the list in a variable for as long as it uses the record.
    const KytAudioSourceDevice* audioSourceNamed(const AudioSourceList& list, const std::string& name)
    {
        const auto found = std::find_if(list.begin(), list.end(), [&](const KytAudioSourceDevice& record) {
            return name == record.displayName.getString();
        });
        return found == list.end() ? nullptr : &*found;
    }

    // Passed to the Linux backend as its device folder; the tests here put nothing in it.
    std::filesystem::path m_deviceRoot;
};

// Builds the expected capture path: endpoint GUID, "&&", endpoint id, both derived from one server
// name. Serial VX4800A1 gives the name bench_input.VX4800A1. The serial keeps its case here,
// unlike in the interface path, where the test expects vx4800a1.
std::string capturePathOf(const std::string& serial)
{
    const std::string server = "bench_input." + serial;
    return Platform::endpointGuidOf(Platform::AudioFlow::Capture, server) + "&&" +
           Platform::endpointIdOf(Platform::AudioFlow::Capture, server);
}

// One availability question: which backend answers, what each of the two answerers would say, and
// what the manager has to report.
struct BitstreamCase {
    const char* name;
    Backend backend;
    // In the Linux cases this contradicts the expected result, so such a case passes only if the
    // sound server's answer is used and not the bench's.
    int benchAnswer;  // the bench's "audioCheckAvailable"
    bool recorded;    // the sound server's answer, for the Linux backend
    bool available;
};

// GoogleTest finds this overload by argument type and prints the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const BitstreamCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class BitstreamSource : public DiscoveryRecordsTest, public ::testing::WithParamInterface<BitstreamCase> {};

// Plugs a device whose display name makes discovery treat it as a bitstream source, checks the
// appended path and the replaced capability, then asks the manager for availability by the
// record's id. OrdinarySourceIsAvailableWithoutAsking uses the same model and serial, so the
// display name is what makes the difference.
TEST_P(BitstreamSource, IsAskedThroughTheInterfacePathDiscoveryAppends)
{
    const BitstreamCase& testCase = GetParam();
    plugNamed("VX48", "VX4800A1", "Not To Use (Brightrun Zenith)", {{"availability", {{"audioCheckAvailable", testCase.benchAnswer}}}});
    startOn(testCase.backend, testCase.recorded);

    const auto sources = m_manager->getAudioSourceDeviceList();
    const auto* source = audioSourceNamed(sources, "Not To Use (Brightrun Zenith)");
    // Stops here if discovery lists no such source, since the lines below dereference the pointer.
    ASSERT_NE(source, nullptr);
    // The audio interface's path, cut before its class.
    EXPECT_EQ(source->path.getString(), capturePathOf("VX4800A1") + "&&\\\\?\\usb#vid_d7e3&pid_b103&mi_01#vx4800a1");
    // The bitstream's one fixed capability replaces what the caps gave.
    ASSERT_EQ(source->capabilities.size(), 1u);
    EXPECT_EQ(source->capabilities.at(0).format, KYTSDK::KYT_AUDIO_FORMAT_AC3);
    EXPECT_EQ(source->capabilities.at(0).sampleRate, 48000);
    ASSERT_EQ(source->capabilities.at(0).channels.size(), 1u);
    EXPECT_EQ(source->capabilities.at(0).channels.at(0), 6);

    // Starts at the opposite of the expected answer, so a call that returns 0 without writing the
    // result fails the test. For BenchFree it starts false and has to become true.
    bool available = !testCase.available;
    // The return value is 0 for a held source as well as a free one; the answer itself comes back
    // through available.
    EXPECT_EQ(m_manager->isDeviceAvailable(KYT_DEVICE_TYPE_AUDIO_SOURCE, source->id.getString(), available), 0);
    EXPECT_EQ(available, testCase.available);
}

// In LinuxFree the bench says 0 but the server reports no recording, so the source is available;
// LinuxHeld reverses both. The last argument turns the case name into the test name, so names must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, BitstreamSource,
                         ::testing::Values(BitstreamCase{"BenchFree", Backend::Bench, 1, false, true},
                                           BitstreamCase{"BenchHeld", Backend::Bench, 0, false, false},
                                           BitstreamCase{"LinuxFree", Backend::Linux, 0, false, true},
                                           BitstreamCase{"LinuxHeld", Backend::Linux, 1, true, false}),
                         [](const ::testing::TestParamInfo<BitstreamCase>& test) { return std::string(test.param.name); });

// The bench would answer 0, yet the source has to be reported available: for a path without the
// appended interface part that answer must not count.
TEST_F(DiscoveryRecordsTest, OrdinarySourceIsAvailableWithoutAsking)
{
    plugNamed("VX48", "VX4800A1", "Brightrun Zenith", {{"availability", {{"audioCheckAvailable", 0}}}});
    startOn(Backend::Bench, false);
    const auto sources = m_manager->getAudioSourceDeviceList();
    const auto* source = audioSourceNamed(sources, "Brightrun Zenith");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->path.getString(), capturePathOf("VX4800A1"));
    // at(0) throws on an empty list, so this line also demands that the source has at least one
    // capability.
    EXPECT_NE(source->capabilities.at(0).format, KYTSDK::KYT_AUDIO_FORMAT_AC3);
    bool available = false;
    EXPECT_EQ(m_manager->isDeviceAvailable(KYT_DEVICE_TYPE_AUDIO_SOURCE, source->id.getString(), available), 0);
    EXPECT_TRUE(available);
}

// Ids a camera shows on USB, and the id and container id expected for it after Base64 decoding.
struct ContainerCase {
    const char* name;
    std::uint16_t vendorId;
    std::uint16_t productId;
    // Vendor and product in decimal, then the serial in lower case: 0xd7e3 is 55267 and 0xb123 is
    // 45347, so KM8700B1 gives 55267-45347-km8700b1.
    const char* idText;
    const char* containerText;
};

void PrintTo(const ContainerCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class Km87Container : public DiscoveryRecordsTest, public ::testing::WithParamInterface<ContainerCase> {};

// Both variants of the KM87 share the container of b118, whichever vendor id the camera shows.
TEST_P(Km87Container, SecondVariantTakesTheContainerOfTheFirst)
{
    const ContainerCase& testCase = GetParam();
    Sim::DeviceDescription spec;
    spec.model = *Sim::ModelCatalog::findByName("KM87");
    // spec.model is a copy of the catalog entry, so the changed vendor id stays within this test.
    spec.model.vendorId = testCase.vendorId;
    spec.serial = "KM8700B1";
    spec.usbProductIds = {testCase.productId};
    ASSERT_TRUE(m_bench->plug(spec).ok());
    startManager();

    const auto videos = m_manager->getVideoSourceDeviceList();
    // The exact count guards the indexing below and shows that the camera is listed once.
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(base64Decode(videos[0].id.getString()), testCase.idText);
    EXPECT_EQ(base64Decode(videos[0].containerId.getString()), testCase.containerText);
}

// For b123 the id keeps 45347 while the container carries 45336, the decimal form of b118. The
// b118 case is the control, where both texts agree. In the third case the container keeps the
// foreign vendor, 6699, so only the product part is replaced.
INSTANTIATE_TEST_SUITE_P(Variants, Km87Container,
                         ::testing::Values(ContainerCase{"B123OfTheMaker", 0xd7e3, 0xb123, "55267-45347-km8700b1", "55267-45336-km8700b1"},
                                           ContainerCase{"B118OfTheMaker", 0xd7e3, 0xb118, "55267-45336-km8700b1", "55267-45336-km8700b1"},
                                           ContainerCase{"B123OfAnotherVendor", 0x1a2b, 0xb123, "6699-45347-km8700b1", "6699-45336-km8700b1"}),
                         [](const ::testing::TestParamInfo<ContainerCase>& test) { return std::string(test.param.name); });

// Devices as the Windows providers list them, each given to the builder of its kind as a
// removal would (no capabilities read): whether it gives a record, and its transport and id.
struct ParsedCase {
    const char* name;
    KytDeviceType type;
    const char* displayName;
    // Property name and value pairs of the provider's structure.
    std::vector<std::pair<const char*, std::string>> properties;
    // When this is false the test ends after checking it, so transport and idText of that case are
    // not compared.
    bool listed;
    KytTransportType transport;
    std::string idText;
};

void PrintTo(const ParsedCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// Derives from the bench fixture directly, so the model table and temporary folder of
// DiscoveryRecordsTest are not set up for these cases.
class ParsedDevice : public DiscoveryBenchTest, public ::testing::WithParamInterface<ParsedCase> {};

// Wraps a hand-made GStreamer device in a PresentedDevice and calls the manager's builder for the
// case's type directly, without starting discovery.
TEST_P(ParsedDevice, IsListedByItsProviderAndItsIdLength)
{
    const ParsedCase& testCase = GetParam();
    m_manager = std::make_unique<KYTSDK::WinDeviceManager>(Platform::DiscoveryBackends::onBench(m_bench));
    GstStructure* const properties = gst_structure_new_empty("properties");
    // gst_structure_set takes a variable argument list, which the closing nullptr ends; the
    // structure stores its own copy of the string.
    for (const auto& [name, value] : testCase.properties)
        gst_structure_set(properties, name, G_TYPE_STRING, value.c_str(), nullptr);
    // The class is "Audio/Sink" even for cameras and microphones, because the switch below picks
    // the builder from testCase.type.
    GstDevice* const gstDevice =
        Sim::newBenchGstDevice(testCase.displayName, "Audio/Sink", nullptr, properties, "");
    const PresentedDevice presented(gstDevice, properties, std::nullopt);
    // Gives up the test's own reference; from here on the device is reached through presented.
    gst_object_unref(gstDevice);

    // One record of each kind exists, but just the one chosen below is filled. record points to
    // its common base, so the final checks are the same for the three kinds.
    KytVideoSourceDevice video;
    KytAudioSourceDevice source;
    KytAudioSinkDevice sink;
    bool listed = false;
    const KytDevice* record = nullptr;
    switch (testCase.type) {
    case KYT_DEVICE_TYPE_VIDEO_SOURCE:
        // The builder gets a record whose display name is already set, as in the other two
        // branches.
        video.displayName.setString(testCase.displayName);
        listed = m_manager->onGetVideoSourceDevice(presented, video, true);
        record = &video;
        break;
    case KYT_DEVICE_TYPE_AUDIO_SOURCE:
        source.displayName.setString(testCase.displayName);
        listed = m_manager->onGetAudioSourceDevice(presented, source, true);
        record = &source;
        break;
    default:
        sink.displayName.setString(testCase.displayName);
        listed = m_manager->onGetAudioSinkDevice(presented, sink, true);
        record = &sink;
        break;
    }
    ASSERT_EQ(listed, testCase.listed);
    if (!listed)
        return;
    EXPECT_EQ(record->transport, testCase.transport);
    EXPECT_EQ(base64Decode(record->id.getString()), testCase.idText);
}

// Properties of a Media Foundation camera. In the cases below the path decides the transport,
// vendor and product, while the unique id ends the id text.
std::vector<std::pair<const char*, std::string>> camera(const std::string& path, const std::string& uniqueId)
{
    return {{"device.api", "mediafoundation"}, {"device.path", path}, {"device.uniqueid", uniqueId}};
}

// Without a USB path the vendor and product are 0, so these properties lead to the id 0-0-D.
const std::vector<std::pair<const char*, std::string>> kSinkProperties = {{"device.api", "wasapi2"},
                                                                          {"device.id", "D"}};
// The id is expected to come from device.guid; "S" from device.strid must not show up in it.
const std::vector<std::pair<const char*, std::string>> kSourceProperties = {
    {"device.api", "wasapi"}, {"device.guid", "{0.0.1.00000000}.{g}"}, {"device.strid", "S"}};

// The placeholder is refused on an exact match of the whole name, case included. Sinks need the
// api wasapi2 and sources wasapi. The USB prefix counts in lower case only: there 1a2b and 3c4d
// become 6699 and 15437, otherwise both are 0. The fixed part of a camera id has 22 characters, so
// 167 more give 189, which is listed, and 168 give 190, which is not. In Base64 these are 252 and
// 256 characters.
INSTANTIATE_TEST_SUITE_P(
    Devices, ParsedDevice,
    ::testing::Values(
        ParsedCase{"RenderPlaceholder", KYT_DEVICE_TYPE_AUDIO_SINK, "Default Audio Render Device", kSinkProperties,
                   false, KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        ParsedCase{"PlaceholderInOtherCase", KYT_DEVICE_TYPE_AUDIO_SINK, "default audio render device",
                   kSinkProperties, true, KYT_TRANSPORT_TYPE_UNKNOWN, "0-0-D"},
        ParsedCase{"LongerThanThePlaceholder", KYT_DEVICE_TYPE_AUDIO_SINK, "Default Audio Render Devices",
                   kSinkProperties, true, KYT_TRANSPORT_TYPE_UNKNOWN, "0-0-D"},
        ParsedCase{"SinkOfTheSourceProvider", KYT_DEVICE_TYPE_AUDIO_SINK, "Speakers",
                   {{"device.api", "wasapi"}, {"device.id", "D"}}, false, KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        ParsedCase{"SourceOfItsProvider", KYT_DEVICE_TYPE_AUDIO_SOURCE, "Microphone", kSourceProperties, true,
                   KYT_TRANSPORT_TYPE_UNKNOWN, "0-0-{0.0.1.00000000}.{g}"},
        ParsedCase{"SourceOfTheSinkProvider", KYT_DEVICE_TYPE_AUDIO_SOURCE, "Microphone",
                   {{"device.api", "wasapi2"}, {"device.guid", "G"}, {"device.strid", "S"}}, false,
                   KYT_TRANSPORT_TYPE_UNKNOWN, ""},
        ParsedCase{"UpperCaseUsbPrefix", KYT_DEVICE_TYPE_VIDEO_SOURCE, "Camera",
                   camera("\\\\?\\USB#VID_1A2B&PID_3C4D&MI_00#7&1#{x}\\global", "U"), true,
                   KYT_TRANSPORT_TYPE_UNKNOWN, "0-0-mediafoundation-&&U"},
        ParsedCase{"LowerCaseUsbPrefix", KYT_DEVICE_TYPE_VIDEO_SOURCE, "Camera",
                   camera("\\\\?\\usb#vid_1a2b&pid_3c4d&mi_00#7&1#{x}\\global", "U"), true,
                   KYT_TRANSPORT_TYPE_USB, "6699-15437-mediafoundation-&&U"},
        // "0-0-mediafoundation-&&" and the unique id: 189 characters in all, then 190.
        ParsedCase{"IdOf189Characters", KYT_DEVICE_TYPE_VIDEO_SOURCE, "Camera",
                   camera("\\\\?\\root#camera#0000#{x}", std::string(167, 'u')), true,
                   KYT_TRANSPORT_TYPE_UNKNOWN, "0-0-mediafoundation-&&" + std::string(167, 'u')},
        ParsedCase{"IdOf190Characters", KYT_DEVICE_TYPE_VIDEO_SOURCE, "Camera",
                   camera("\\\\?\\root#camera#0000#{x}", std::string(168, 'u')), false,
                   KYT_TRANSPORT_TYPE_UNKNOWN, ""}),
    [](const ::testing::TestParamInfo<ParsedCase>& test) { return std::string(test.param.name); });

}  // namespace
