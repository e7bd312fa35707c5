// A hostile device: a bench device of any model whose every reply comes from the fuzz input,
// driven through the exported controller's operations. The input picks the model, whether the
// device turns hostile before or after the controller opens it, and then, in turn, the operations
// to run (with their arguments) and each reply the device gives: its status, and bytes of its
// own or the bench's real reply with bytes flipped. Whatever the device says, no operation may
// crash, read or write outside its buffers, or throw out of the controller (a throw on the
// volume worker's thread would end the process).
#include "InstalledBench.h"
#include "channels/realtek/RTKChipSession.h"
#include "core/Base64.h"
#include "core/DeviceModelTable.h"
#include "kytsdk/KytKYTDeviceController.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "sim/BenchVideoPath.h"
#include "sim/ModelCatalog.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace KYTSDK;
using namespace KYTSDK::Device::Controller;
using Controller = KytKYTDeviceController;

// The operations and the device's replies draw on one input; the volume worker replies from its
// own thread, so every draw takes the lock.
class HostileInput {
public:
    // The provider keeps a pointer to the data and does not copy it, so the input must stay alive
    // as long as this object.
    HostileInput(const std::uint8_t* data, std::size_t size)
        : m_provider(data, size)
    {
    }

    // Covers the whole range of T. Once the input is spent, the provider answers with the lowest
    // value, which is 0 for an unsigned type and the most negative number for a signed one.
    template <typename T>
    T number()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_provider.ConsumeIntegral<T>();
    }

    // Both ends are included, and lowest must not exceed highest. A spent input gives lowest, so
    // an index drawn from 0 to size - 1 stays valid even then.
    template <typename T>
    T numberIn(T lowest, T highest)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_provider.ConsumeIntegralInRange<T>(lowest, highest);
    }

    // Uses a whole byte and keeps its lowest bit: 7 gives true, 8 gives false, and a spent input
    // gives false. The lock is taken inside number; taking it here as well would lock a std::mutex
    // twice on one thread.
    bool flag() { return number<std::uint8_t>() & 1U; }

    // The cast is unchecked, so the controller can be handed a number that no enumerator has. Like
    // flag, this leaves the locking to the method it calls.
    template <typename Enum>
    Enum choice()
    {
        return static_cast<Enum>(numberIn<std::int32_t>(-1, 12));
    }

    // May return fewer than count bytes, or none, when the input runs short; callers must go by
    // the size of the result.
    Sim::Bytes bytes(std::size_t count)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_provider.ConsumeBytes<std::uint8_t>(count);
    }

    // The answer can be out of date at once, since the other thread may draw the last bytes after
    // the lock is released. That does no harm, because each draw copes with a spent input.
    bool exhausted()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_provider.remaining_bytes() == 0;
    }

private:
    // Guards m_provider, whose position moves with every draw.
    std::mutex m_mutex;
    FuzzedDataProvider m_provider;
};

// The longest reply a device gives: a whole EDID image with room to spare.
constexpr std::size_t kLongestReply = 1024;

// One draw picks the kind of reply: 0 to 2 are failures without bytes, 3 is the bench's own reply
// damaged, and 4 to 7 are invented bytes marked Ok. Half of the range thus reports success with
// made-up content, which is what gets past a caller's status check and into its parsing.
Sim::CallResult hostileReply(HostileInput& input, const Sim::ProtocolTable::Handler& real,
                             const Sim::CallRequest& request)
{
    // A spent input makes each further call fail, so an operation that is still running, or the
    // final close, gets an answer and can finish.
    if (input.exhausted()) {
        return {Sim::CallStatus::TransferFailed, {}};
    }
    switch (input.numberIn<int>(0, 7)) {
    case 0:
        return {Sim::CallStatus::TransferFailed, {}};
    case 1:
        return {Sim::CallStatus::Timeout, {}};
    case 2:
        return {Sim::CallStatus::Busy, {}};
    case 3: {
        // The real answer, with some of its bytes changed and possibly cut or lengthened.
        Sim::CallResult result = real(request);
        // The changes are read in pairs, a position and then a mask. The pair 5, 0x80 on a
        // four-byte reply flips the top bit of byte 1, as 5 % 4 is 1. A mask of 0 changes nothing
        // and an odd last byte is unused. The test for an empty reply keeps the modulo from
        // dividing by zero.
        const Sim::Bytes changes = input.bytes(input.numberIn<std::size_t>(0, 16));
        for (std::size_t index = 0; index + 1 < changes.size() && !result.reply.empty(); index += 2) {
            result.reply[changes[index] % result.reply.size()] ^= changes[index + 1];
        }
        // The new length runs from 0 to eight bytes more than the real one: a four-byte reply ends
        // up with 0 to 12 bytes, and bytes added at the end are zero.
        result.reply.resize(input.numberIn<std::size_t>(0, result.reply.size() + 8));
        return result;
    }
    // The real handler does not run here, so a write can be answered with Ok although the bench
    // device never changed. The reply may be shorter than the length drawn when little input is
    // left.
    default:
        return {Sim::CallStatus::Ok, input.bytes(input.numberIn<std::size_t>(0, kLongestReply))};
    }
}

// Puts a wrapper around the handler of each call kind in the family. The input is held by
// reference, so it must outlive every call the bench can still receive.
void makeHostile(Sim::Bench& bench, Sim::Family family, HostileInput& input)
{
    Sim::ProtocolTable& protocols = bench.protocols();
    for (const std::string& kind : protocols.callKinds(family)) {
        // Fetched before the wrapper is registered under the same family and kind, and captured by
        // value. A lookup made later, from inside the wrapper, would find the wrapper itself and
        // recurse.
        Sim::ProtocolTable::Handler real = protocols.find(family, kind);
        protocols.add(family, kind, [&input, real](const Sim::CallRequest& request) {
            return hostileReply(input, real, request);
        });
    }
}

// The device as discovery reports it: its bench path and an id of its bus ids in decimal.
Device::KytVideoSourceDevice recordOf(const Sim::BenchDevice& device)
{
    Device::KytVideoSourceDevice record;
    record.type = Device::KYT_DEVICE_TYPE_VIDEO_SOURCE;
    const Sim::ModelInfo& model = device.model();
    const bool pci = model.bus == Sim::Bus::Pci;
    record.transport = pci ? Device::KYT_TRANSPORT_TYPE_PCI : Device::KYT_TRANSPORT_TYPE_USB;
    // front() needs at least one product id on a USB device; controlledModels leaves out USB
    // models that have no product id sets.
    const unsigned product = pci ? model.pciDeviceId : device.usbProductIds().front();
    // The third field is the subsystem id for a card and the serial for a USB device.
    const std::string third = pci ? std::to_string(model.pciSubsystemId) : device.serial();
    // A USB device with vendor id 4660, product id 22136 and serial HOSTILE1 gives
    // "4660-22136-HOSTILE1", which is then encoded as base64.
    record.id.setString(base64Encode(std::to_string(model.vendorId) + "-" + std::to_string(product) + "-" + third).c_str());
    const std::vector<std::string> paths = Sim::BenchVideoPath::of(device);
    // A device without a video path gets an empty one, as front() must not be called on an empty
    // vector.
    record.path.setString(paths.empty() ? "" : paths.front().c_str());
    return record;
}

using Operation = std::function<void(Controller&, HostileInput&)>;

// Gives zero to eight timings whose fields are not limited in any way, so negative sizes and huge
// rates reach the controller. A spent input draws a count of 0 and gives an empty list.
KytList<KytEDIDDetailedTiming> timingsFrom(HostileInput& input)
{
    KytList<KytEDIDDetailedTiming> timings;
    for (int count = input.numberIn<int>(0, 8); count > 0; --count) {
        // Braced initializers are evaluated from left to right, so the same input fills the fields
        // in the same order each time.
        timings.pushBack({{input.number<std::int32_t>(), input.number<std::int32_t>()},
                          {input.number<std::uint32_t>(), input.number<std::uint32_t>()}});
    }
    return timings;
}

// clang-format off
const std::vector<Operation>& operations()
{
    // The input picks an entry by its position, so adding, removing or moving one changes what a
    // saved input runs. Results are ignored throughout: an operation may fail, it just must not
    // crash or throw. Most entries pair a read with a write of the same setting, and the last one
    // closes and reopens the controller, so that opening is also tried in the middle of a run.
    static const std::vector<Operation> table = {
        [](Controller& c, HostileInput&) { KytString v; c.getMainVersion(v); c.getSubVersion(v); c.getThirdVersion(v); },
        [](Controller& c, HostileInput&) { KytString v; c.getFourthVersion(v); c.getAPVersion(v); c.getDriverVersion(v); },
        [](Controller& c, HostileInput&) { KytDeviceStateInfo s; c.getDeviceState(s); },
        [](Controller& c, HostileInput&) { bool b; c.getPreviewState(b); KytVideoFormat f{}; KytResolution r; KytFrameRate fr; c.getVideoInfo(f, r, fr); },
        [](Controller& c, HostileInput& in) { bool b; c.getDebugState(b); c.setDebugState(in.flag()); },
        [](Controller& c, HostileInput& in) { KytDebugLevel l{}; c.getDebugLevel(l); c.setDebugLevel(in.choice<KytDebugLevel>()); },
        [](Controller& c, HostileInput& in) { bool b; c.getDebugConnect(b); c.setDebugConnect(in.flag()); },
        [](Controller& c, HostileInput&) { c.factoryReset(); },
        [](Controller& c, HostileInput& in) { KytRTCDateTime t; c.getRTCDateTime(t); c.setRTCDateTime({in.number<std::int32_t>(), in.numberIn(0, 13), in.numberIn(0, 32), in.numberIn(0, 25), in.numberIn(0, 61), in.numberIn(0, 61)}); },
        [](Controller& c, HostileInput& in) { KytU16String n; c.getSuffixName(n); const Sim::Bytes b = in.bytes(in.numberIn<std::size_t>(0, 40)); n.setString(std::u16string(b.begin(), b.end()).c_str()); c.setSuffixName(n); },
        [](Controller& c, HostileInput& in) { c.startRecording(in.flag()); },
        [](Controller& c, HostileInput& in) { KytMediaCodec m{}; c.getRecordCodec(m); c.setRecordCodec(in.choice<KytMediaCodec>()); },
        [](Controller& c, HostileInput& in) { KytEncodeQuality q{}; c.getH264EncodingQuality(q); c.setH264EncodingQuality(in.choice<KytEncodeQuality>()); },
        [](Controller& c, HostileInput& in) { KytEncodeQuality q{}; c.getH265EncodingQuality(q); c.setH265EncodingQuality(in.choice<KytEncodeQuality>()); },
        [](Controller& c, HostileInput& in) { KytEncodeQuality q{}; c.getMJPEGEncodingQuality(q); c.setMJPEGEncodingQuality(in.choice<KytEncodeQuality>()); },
        [](Controller& c, HostileInput& in) { KytLinkMode m{}; c.getLinkMode(m); c.setLinkMode(in.choice<KytLinkMode>()); },
        [](Controller& c, HostileInput& in) { KytUSBForceSpeed s{}; c.getForceSpeed(s); c.setForceSpeed(in.choice<KytUSBForceSpeed>()); },
        [](Controller& c, HostileInput& in) { bool b; c.getAPControl(b); c.setAPControl(in.flag()); },
        [](Controller& c, HostileInput& in) { bool b; c.getHDCPMode(b); c.setHDCPMode(in.flag()); },
        [](Controller& c, HostileInput& in) { KytHDMIVersion v{}; c.getHDMIVersion(v); c.setHDMIVersion(in.choice<KytHDMIVersion>()); KytList<KytHDMIVersion> l; c.getSupportedHDMIVersion(l); },
        [](Controller& c, HostileInput& in) { bool b; c.get4K144(b); c.set4K144(in.flag()); c.getVRRFollowMode(b); c.setVRRFollowMode(in.flag()); },
        [](Controller& c, HostileInput& in) { bool b; c.getDolbyOutput(b); c.setDolbyOutput(in.flag()); c.getDolbyDevice(b); c.setDolbyDevice(in.flag()); },
        [](Controller& c, HostileInput& in) { bool b; c.getHDRToSDR(b); c.setHDRToSDR(in.flag()); Graph::HDR::KytHDRMetadata m; c.getHDRMetadata(m); },
        [](Controller& c, HostileInput& in) { bool b; c.getHDRMode(b); c.setHDRMode(in.flag()); },
        [](Controller& c, HostileInput& in) { KytColorRange r{}; c.getColorRange(r); c.setColorRange(in.choice<KytColorRange>()); },
        [](Controller& c, HostileInput&) { KytList<KytEDIDDetailedTiming> t, d; c.getSupportedEDIDDetailedTimings(t, d); },
        [](Controller& c, HostileInput&) { KytList<KytEDIDDetailedTiming> t, d; int w, h; bool v; c.getEDIDDetailedTimings(t, w, h, v, d); },
        [](Controller& c, HostileInput& in) { KytList<KytEDIDDetailedTiming> t = timingsFrom(in); c.setEDIDDetailedTimings(t, in.number<int>(), in.number<int>(), timingsFrom(in)); },
        [](Controller& c, HostileInput&) { c.restoreEDIDDetailedTimings(); },
        [](Controller& c, HostileInput& in) { KytEDIDDetailedTiming t; c.getEDIDDetailedTimingForce(t); KytList<KytEDIDDetailedTiming> l = timingsFrom(in); if (l.size() > 0) c.setEDIDDetailedTimingForce(l.at(0)); },
        [](Controller& c, HostileInput& in) { std::uint64_t s; c.getEDIDSize(s); KytEDIDSplitterMode m{}; c.getEDIDSplitterMode(m); c.setEDIDSplitterMode(in.choice<KytEDIDSplitterMode>()); },
        [](Controller& c, HostileInput& in) { Sim::Bytes image = in.bytes(in.numberIn<std::size_t>(0, 640)); c.importEDID(image.empty() ? nullptr : image.data(), image.size()); },
        [](Controller& c, HostileInput& in) { std::vector<std::uint8_t> buffer(in.numberIn<std::size_t>(0, 640)); c.exportEDID(buffer.empty() ? nullptr : buffer.data(), buffer.size()); },
        [](Controller& c, HostileInput& in) { KytVX92SourceMode m{}; bool b; c.getVX92SourceMode(m); c.getVX92SourceEngineMode(m, b); c.setVX92SourceMode(in.choice<KytVX92SourceMode>()); },
        [](Controller& c, HostileInput& in) { KytVX92FreezeScreenMode m{}; c.getVX92FreezeScreenMode(m); c.setVX92FreezeScreenMode(in.choice<KytVX92FreezeScreenMode>()); },
        [](Controller& c, HostileInput&) { int a, b, s; c.getHDMIVolumeRange(a, b, s); c.getLineInVolumeRange(a, b, s); c.getMicVolumeRange(a, b, s); c.getHeadphoneVolumeRange(a, b, s); },
        [](Controller& c, HostileInput& in) { int v; c.getHDMIVolume(v); c.setHDMIVolume(in.number<int>()); c.getLineInVolume(v); c.setLineInVolume(in.number<int>()); },
        [](Controller& c, HostileInput& in) { int v; c.getMicVolume(v); c.setMicVolume(in.number<int>()); c.getHeadphoneVolume(v); c.setHeadphoneVolume(in.number<int>()); },
        [](Controller& c, HostileInput& in) { bool b; c.getHDMIVolumeMute(b); c.setHDMIVolumeMute(in.flag()); c.getLineInVolumeMute(b); c.setLineInVolumeMute(in.flag(), in.flag()); },
        [](Controller& c, HostileInput& in) { bool b; c.getMicVolumeMute(b); c.setMicVolumeMute(in.flag()); c.getHeadphoneVolumeMute(b); c.setHeadphoneVolumeMute(in.flag()); },
        [](Controller& c, HostileInput& in) { KytLEDControlType t{}; c.getLEDControlType(t); c.setLEDControlType(in.choice<KytLEDControlType>()); bool b; c.getDynamicLighting(b); },
        [](Controller& c, HostileInput& in) { KytList<KytLEDPattern> l; c.getSupportedLEDPattern(l); KytLEDPattern p{}; c.getLEDPattern(p); c.setLEDPattern(in.choice<KytLEDPattern>()); },
        [](Controller& c, HostileInput& in) { bool a, b, d, e; c.getLEDPatternCapability(in.choice<KytLEDPattern>(), a, b, d, e); int x, y, z; c.getLEDPatternSpeedRange(x, y, z); c.getLEDPatternBrightnessRange(x, y, z); },
        [](Controller& c, HostileInput& in) { int r = in.number<int>(), g = in.number<int>(), b = in.number<int>(); c.setLEDPatternColor(r, g, b); c.setLEDPatternSpeed(in.number<int>()); c.setLEDPatternBrightness(in.number<int>()); c.setLEDPatternDirection(in.flag()); },
        [](Controller& c, HostileInput& in) { KytLED l{}; c.getLED(l); c.setLED(in.choice<KytLED>()); KytVX85LED v{}; c.getVX85LED(v); },
        [](Controller& c, HostileInput& in) { bool b; c.getAutoFramingMode(b); c.setAutoFramingMode(in.flag()); c.getAutoFramingOSDMode(b); c.setAutoFramingOSDMode(in.flag()); },
        [](Controller& c, HostileInput& in) { KytAFSensitivity s{}; c.getAutoFramingSensitivity(s); c.setAutoFramingSensitivity(in.choice<KytAFSensitivity>()); KytAFStatus t{}; c.getAutoFramingStatus(t); c.setAutoFramingStatus(in.choice<KytAFStatus>()); },
        [](Controller& c, HostileInput& in) { KytRect r; c.getAutoFramingPosition(r); c.getAutoFramingLastPausedPosition(r); c.setAutoFramingPosition({in.number<std::int32_t>(), in.number<std::int32_t>(), in.number<std::int32_t>(), in.number<std::int32_t>()}); },
        [](Controller& c, HostileInput& in) { int l; c.getAINRLevel(l); c.setAINRLevel(in.number<int>()); KytSettingRange<int> r; c.getAINRLevelRange(r); },
        [](Controller& c, HostileInput& in) { bool b; c.get3DNRMode(b); c.set3DNRMode(in.flag()); c.getFaceAutoFocusMode(b); c.setFaceAutoFocusMode(in.flag()); },
        [](Controller& c, HostileInput& in) { bool b; c.getActiveNoiseReductionMode(b); c.setActiveNoiseReductionMode(in.flag()); c.getBeamformingMode(b); c.setBeamformingMode(in.flag()); },
        [](Controller& c, HostileInput& in) { bool b; c.getHorizontalMirrorMode(b); c.setHorizontalMirrorMode(in.flag()); c.getVerticalMirrorMode(b); c.setVerticalMirrorMode(in.flag()); },
        [](Controller& c, HostileInput& in) { KytKM87NR m{}; c.getKM87NoiseReductionMode(m); c.setKM87NoiseReductionMode(in.choice<KytKM87NR>()); },
        [](Controller& c, HostileInput& in) { int a, b; c.getAWBParameters(a, b); c.setAWBParameters(in.number<int>(), in.number<int>()); KytWBStatus s{}; c.getWBStatus(s, a); },
        [](Controller& c, HostileInput&) { c.startColorCheckerAWB(); KytColorCheckerAWBStatus s{}; int v; c.getColorCheckerAWBStatus(s, v); },
        [](Controller& c, HostileInput&) { KytTZ74Status s; c.getTZ74Status(s); },
        [](Controller& c, HostileInput&) { c.close(); c.open(); },
    };
    return table;
}
// clang-format on

// The chip lock of the Realtek boxes, in a folder of this run's own, removed at exit.
class LockFolder {
public:
    // mkdtemp replaces the six X characters in place and creates the folder under a name not yet
    // in use, so fuzzers running side by side do not share a lock. It needs a writable,
    // NUL-terminated buffer, hence the string; the path is stored only after the name is final.
    LockFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "fuzz-hostile-lock-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        m_path = name;
    }
    ~LockFolder()
    {
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the folder in its own destructor while the other object still hands out
    // the path.
    LockFolder(const LockFolder&) = delete;
    LockFolder& operator=(const LockFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

const std::filesystem::path& lockFolder()
{
    // Created on the first call and kept until the process exits, so all inputs of a run share one
    // folder instead of making and deleting one each.
    static const LockFolder folder;
    return folder.path();
}

// The models a controller opens: every card, and every USB model with a product id of its own
// (the microphones are found by name and have none).
const std::vector<Sim::ModelInfo>& controlledModels()
{
    // Filtered once, on the first call, and kept in catalog order. The first number drawn from an
    // input is an index into this list, so a change to the catalog can make a saved input pick
    // another model.
    static const std::vector<Sim::ModelInfo> models = [] {
        std::vector<Sim::ModelInfo> found;
        for (const Sim::ModelInfo& model : Sim::ModelCatalog::all()) {
            if (model.bus == Sim::Bus::Pci || !model.usbProductIdSets.empty()) {
                found.push_back(model);
            }
        }
        return found;
    }();
    return models;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    buildDeviceModelTable();
    // Set before this run's controller exists, so its opening already finds the folder in place.
    RTKChipSession::current()->setLockFolder(lockFolder());
    // Declared ahead of the bench and the controller and therefore destroyed after them: the
    // wrapped handlers refer to it, and calls may still arrive while those two are being torn
    // down.
    HostileInput input(data, size);
    const std::vector<Sim::ModelInfo>& models = controlledModels();
    Sim::DeviceDescription spec;
    // Relies on at least one controlled model; with an empty list, size() - 1 would wrap round to
    // a huge number.
    spec.model = models[input.numberIn<std::size_t>(0, models.size() - 1)];
    spec.serial = "HOSTILE1";
    // Drawn before any handler is wrapped, so the model and this flag come first in each input and
    // the operations and replies share what is left.
    const bool hostileWhileOpening = input.flag();

    InstalledBench installed;
    Sim::Bench& bench = installed.bench();
    // The description holds only a catalog model and a fixed serial, nothing hostile yet, so a
    // refusal here means the bench is broken and the run stops.
    if (!bench.plug(spec).ok()) {
        std::abort();
    }
    // With the flag set, the handlers are wrapped before the controller is built, so the calls
    // made while opening already get hostile replies. Otherwise the controller opens against a
    // well-behaved device, which lets the operations run on one that opened normally.
    if (hostileWhileOpening) {
        makeHostile(bench, spec.model.family, input);
    }
    Controller controller(recordOf(*bench.device(spec.serial)));
    // The result is ignored because a hostile device may well make opening fail; the operations
    // are then run on a controller that did not open, and must cope with that too.
    controller.open();
    if (!hostileWhileOpening) {
        makeHostile(bench, spec.model.family, input);
    }
    // The loop ends because each pass draws an index, which uses up at least one byte even if the
    // operation itself draws nothing. The replies use the same bytes, so an operation that asks
    // the device often leaves fewer passes.
    while (!input.exhausted()) {
        operations()[input.numberIn<std::size_t>(0, operations().size() - 1)](controller, input);
    }
    // The input is spent by now, so any wrapped call made while closing is answered with
    // TransferFailed.
    controller.close();
    return 0;
}
