/*
 * Changes a simulated camera's JSON state for a test and turns the bench's call log into short
 * texts about what was written to the camera. A test plants controls or extension-unit blocks,
 * takes a mark, lets the page act, then asks for the writes or the number of requests since that
 * mark. The decoders rely on fixed byte positions in the logged requests.
 */
#include "WebcamBench.h"

#include "sim/BenchDevice.h"
#include "sim/CallLog.h"
#include "sim/protocols/CameraControlProtocol.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <QtGlobal>

using nlohmann::json;

namespace WebcamBench {

namespace {

// As the camera control protocol numbers them.
const char* const kControlNames[] = {
    "brightness", "contrast", "hue",  "saturation", "sharpness", "gamma",    "whiteBalance", "backlightCompensation",
    "gain",       "powerLineFrequency", "pan", "tilt", "zoom",   "exposure", "focus",        "exposurePriority"};

constexpr int kFeatureSelector = 21;
constexpr int kDetectionSelector = 24;
constexpr int kNoiseLevelSelector = 14;

// Reads four bytes, lowest first, so 80 00 00 00 gives 128. The bits are gathered unsigned and
// converted last, which turns FF FF FF FF into -1. Bytes up to offset + 3 must exist.
int numberAt(const Sim::Bytes& bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t index = 0; index < 4; ++index)
        bits |= std::uint32_t(bytes[offset + index]) << (8 * index);
    return int(bits);
}

Sim::BenchDevice& deviceOf(const Sim::Bench& bench, const std::string& serial)
{
    // This shared pointer ends with the function, so the returned reference relies on the bench
    // still holding the device. For an unknown serial qFatal ends the run.
    const std::shared_ptr<Sim::BenchDevice> device = const_cast<Sim::Bench&>(bench).device(serial);
    if (!device)
        qFatal("no bench device %s", serial.c_str());
    return *device;
}

QString featuresText(const Sim::Bytes& payload)
{
    QString text = QStringLiteral("features");
    const std::uint8_t bits = payload[0];
    // The order of this table, not that of the bits, sets the order of the words: 0x44 gives
    // "features framing reminder".
    const std::pair<int, const char*> names[] = {{6, "framing"}, {2, "reminder"}, {3, "face"}, {5, "hdr"}};
    for (const auto& [bit, name] : names) {
        if (bits & (1U << bit))
            text += u' ' + QLatin1String(name);
    }
    if (payload.size() > 4 && (payload[4] & 0x02))
        text += QStringLiteral(" anr");
    return text;
}

QString extensionWrite(const Sim::Bytes& request)
{
    const int selector = request[3];
    // The selector is byte 3 and the payload starts at byte 8, so the branches that read
    // payload[0] need at least nine bytes.
    const Sim::Bytes payload(request.begin() + 8, request.end());
    if (selector == kFeatureSelector)
        return featuresText(payload);
    if (selector == kDetectionSelector)
        return QStringLiteral("detection %1").arg(payload[0]);
    if (selector == kNoiseLevelSelector)
        return QStringLiteral("nr %1").arg(payload[0]);
    return QStringLiteral("xu %1").arg(selector);
}

QString cameraWrite(const Sim::Bytes& request)
{
    const QString name = QLatin1String(kControlNames[request[0]]);
    // Byte 0 picks the name, the value fills bytes 1 to 4 and the flags bytes 5 to 8. With flags
    // of 1 the text leaves the value out.
    const int value = numberAt(request, 1);
    const int flags = numberAt(request, 5);
    return flags == 1 ? name + QStringLiteral(" auto") : name + u' ' + QString::number(value);
}

} // namespace

void setControl(Sim::Bench& bench, const std::string& serial, const std::string& control, const json& patch)
{
    // merge_patch changes just the keys named in the patch and removes those given as null.
    deviceOf(bench, serial).updateState([&](json& state) { state["controls"][control].merge_patch(patch); });
}

void setBlock(Sim::Bench& bench, const std::string& serial, int selector, const std::vector<int>& data)
{
    deviceOf(bench, serial).updateState([&](json& state) {
        for (json& entry : state["extensionUnit"]["blocks"]) {
            if (entry["selector"] == selector) {
                // Overwrites leading bytes only: {1} changes byte 0 and keeps the rest. A selector
                // without a block changes nothing.
                for (std::size_t index = 0; index < data.size(); ++index)
                    entry["data"][index] = data[index];
            }
        }
    });
}

std::vector<int> block(const Sim::Bench& bench, const std::string& serial, int selector)
{
    const json state = deviceOf(bench, serial).state();
    for (const json& entry : state["extensionUnit"]["blocks"]) {
        if (entry["selector"] == selector)
            return entry["data"].get<std::vector<int>>();
    }
    // No block has this selector.
    return {};
}

void setFeatures(Sim::Bench& bench, const std::string& serial, const Features& features)
{
    // The same bits that featuresText reads: framing with face gives 0x48. Bytes 1 and 2 are set
    // to 0.
    const int bits = (features.framing ? 0x40 : 0) | (features.reminder ? 0x04 : 0) | (features.face ? 0x08 : 0)
        | (features.hdr ? 0x20 : 0);
    setBlock(bench, serial, kFeatureSelector, {bits, 0, 0, features.sensitivity, features.noiseReduction ? 0x02 : 0});
}

std::size_t mark(const Sim::Bench& bench)
{
    // The number of records so far is the index of the next one, so a loop starting there skips
    // what was logged earlier.
    return const_cast<Sim::Bench&>(bench).callLog().records().size();
}

QStringList writesSince(const Sim::Bench& bench, const std::string& serial, std::size_t from)
{
    const std::vector<Sim::CallRecord> records = const_cast<Sim::Bench&>(bench).callLog().records();
    QStringList writes;
    for (std::size_t index = from; index < records.size(); ++index) {
        const Sim::CallRecord& record = records[index];
        // A mark counts the records of the whole bench, so those of other devices are passed over
        // here.
        if (record.serial != serial)
            continue;
        if (record.callKind == Sim::CameraControlProtocol::kSet)
            writes << cameraWrite(record.request);
        else if (record.callKind == Sim::UvcExtensionUnitProtocol::kSet)
            writes << extensionWrite(record.request);
    }
    return writes;
}

std::size_t requestsSince(const Sim::Bench& bench, const std::string& serial, std::size_t from)
{
    const std::vector<Sim::CallRecord> records = const_cast<Sim::Bench&>(bench).callLog().records();
    std::size_t count = 0;
    // Reads count here too, unlike in writesSince.
    for (std::size_t index = from; index < records.size(); ++index)
        count += records[index].serial == serial ? 1 : 0;
    return count;
}

} // namespace WebcamBench
