/*
 * Checks a device's JSON state against a tree of shapes, one list of allowed keys for each family.
 * The helper functions build the shapes, buildTable() joins the keys common to all families with
 * each family's own, and of() keeps the result for the life of the process. check() then walks the
 * state through checkMembers() and checkValue(), which call each other down the nesting and stop
 * at the first mismatch, with the path to it in the message. Keys that are absent are not
 * reported.
 */
#include "StateKeyTable.h"

#include <algorithm>
#include <map>

namespace Sim {

namespace {

using nlohmann::json;
using Kind = StateShape::Kind;

StateShape simple(Kind kind)
{
    return {kind, nullptr, {}};
}

// These constants must stay above kBytes and kTexts, which copy them: objects in one file are
// initialised from top to bottom.
const StateShape kInteger = simple(Kind::Integer);
const StateShape kByte = simple(Kind::Byte);
const StateShape kNumber = simple(Kind::Number);
const StateShape kFlag = simple(Kind::Flag);
const StateShape kText = simple(Kind::Text);
const StateShape kTextOrNumber = simple(Kind::TextOrNumber);

StateShape listOf(const StateShape& element)
{
    // A shape cannot contain another shape by value, so the element is copied once to the heap.
    // Copies of the list shape share that element, which is const.
    return {Kind::List, std::make_shared<const StateShape>(element), {}};
}

StateShape mapOf(const StateShape& element)
{
    // A map accepts any key names but holds every value to the one element shape; an object
    // accepts only the names it lists.
    return {Kind::Map, std::make_shared<const StateShape>(element), {}};
}

StateShape object(std::vector<StateKey> members)
{
    return {Kind::Object, nullptr, std::move(members)};
}

const StateShape kBytes = listOf(kByte);
const StateShape kTexts = listOf(kText);

using Keys = std::vector<StateKey>;

// Keys read by handlers every family has: HID interfaces, availability checks, extension unit,
// camera controls, and the functions discovery shows.
Keys everyFamilyKeys()
{
    const StateShape unit = object({{"id", kInteger}, {"guid", kText}});
    // One shape covers all kinds of block. No member is required, so a block with just a unit, a
    // selector and data passes.
    const StateShape block = object({{"unit", kInteger}, {"selector", kInteger}, {"data", kBytes},
                                     {"length", kInteger}, {"answers", mapOf(kBytes)},
                                     {"edid", kBytes}, {"defaultEdid", kBytes}});
    const StateShape control = object({{"value", kInteger}, {"min", kInteger}, {"max", kInteger}, {"step", kInteger},
                                       {"default", kInteger}, {"auto", kFlag}, {"capabilities", kInteger}});
    return {
        {"hidInterfaces", listOf(object({{"productId", kText}, {"interface", kInteger}, {"usagePage", kInteger},
                                         {"usage", kInteger}}))},
        {"availability", object({{"checkAvailable", kInteger}, {"checkAvailableByRun", kInteger},
                                 {"audioCheckAvailable", kInteger}, {"pipeline", kText}})},
        {"extensionUnit", object({{"units", listOf(unit)}, {"blocks", listOf(block)}})},
        {"outputs", mapOf(object({{"blocks", listOf(block)}}))},
        {"controls", mapOf(control)},
        {"functions", object({{"videoSource", kFlag}, {"audioSource", kFlag}, {"audioSink", kFlag},
                              {"serialPort", kFlag}, {"videoCaps", kText}, {"audioCaps", kText},
                              {"pciAudioCaps", kText}})},
    };
}

// RealtekProtocol.cpp and RealtekSideChannel.cpp.
Keys realtekKeys()
{
    Keys keys;
    // Names that share a shape are added in loops; the keys with a shape of their own follow
    // below.
    for (const char* name : {"hdmiVolume", "lineInVolume", "micVolume", "headphoneVolume", "usbOutMixer",
                             "i2sOutMixer", "headphoneMixer", "headphoneMute", "nonPcmOutput", "audioSamplingRate",
                             "audioFormat", "cableConnected", "videoStable", "hdcpMode", "hdrToSdr", "vrrFollow",
                             "edidDefaultTable", "edidMode", "cdc", "usbDescriptionIndex", "forceSpeed", "reboots",
                             "ledState", "readPage", "dolbySettleMs", "dolbySettledAtMs"})
        keys.push_back({name, kInteger});
    for (const char* name : {"rawTiming", "hdrMetadata", "customerBlock", "versionBlock"})
        keys.push_back({name, kBytes});
    // The phone's locksOn is a list of lists of whole numbers, so [[1, 2], [3]] passes and [1, 2]
    // does not.
    const Keys others = {
        {"gpio", mapOf(kByte)},
        {"edidTables", mapOf(kBytes)},
        {"systemInfo", kText},
        {"customerVersion", kText},
        {"mcuRegisters", mapOf(kByte)},
        {"usbDescriptions", listOf(object({{"text", kText}, {"kind", kInteger}, {"value", kInteger}}))},
        {"dolbyDevice", kFlag},
        {"headphoneMuteIgnoresWrites", kFlag},
        {"dynamicLighting", kFlag},
        {"phone", object({{"locksOn", listOf(listOf(kInteger))}, {"asleep", kFlag}})},
    };
    keys.insert(keys.end(), others.begin(), others.end());
    return keys;
}

// EdidBridgeProtocol.cpp.
Keys edidBridgeKeys()
{
    return {{"edidBridge", object({{"edid", kBytes},
                                   {"defaultEdid", kBytes},
                                   {"supported", listOf(kBytes)},
                                   {"registers", mapOf(kByte)},
                                   {"neverReady", kFlag},
                                   {"refusedRegisters", kTexts},
                                   {"corruptWrites", kInteger},
                                   {"answer", kBytes},
                                   {"readBackHeader", kBytes}})}};
}

// PcieProtocol.cpp.
Keys pcieKeys()
{
    Keys signal;
    for (const char* name : {"present", "interlaced", "hdr"})
        signal.push_back({name, kFlag});
    for (const char* name : {"width", "height", "bitDepth", "audioRateHz", "vic", "lockStatus", "rateNumerator",
                             "rateDivisor", "scan", "audioCode"})
        signal.push_back({name, kInteger});
    // A plain number rather than a whole one, so that a rate such as 59.94 is accepted.
    signal.push_back({"refreshHz", kNumber});
    signal.push_back({"colourSpace", kText});
    signal.push_back({"quantisation", kText});
    // A name can have another shape in another family: hdcpMode and hdrToSdr are flags here but
    // whole numbers in realtekKeys().
    return {
        {"signal", object(signal)},
        {"infoFrames", object({{"avi", kText}, {"hdr", kText}})},
        {"edid", object({{"image", kText}, {"default", kText}, {"mode", kText}, {"splitterCode", kInteger}})},
        {"supportedTimings", kTexts},
        {"hotplugs", kInteger},
        {"hdcpMode", kFlag},
        {"hdrToSdr", kFlag},
        {"versions", object({{"driver", kTextOrNumber}, {"ap", kTextOrNumber}, {"driverLength", kInteger},
                             {"apLength", kInteger}})},
        {"lighting", object({{"cardPattern", kInteger}, {"colour", kText}, {"speed", kInteger}})},
        {"unsupported", kTexts},
        {"rejections", kTexts},
    };
}

// ScriptedVideoStream.cpp: each output's video, by output.
StateShape videoStreamsShape()
{
    // The length of a list is not checked, so a rate with three numbers passes here; typeOf() uses
    // a rate only when it has exactly two.
    const StateShape type = object(
        {{"format", kText}, {"width", kInteger}, {"height", kInteger}, {"rate", listOf(kInteger)}, {"announced", kFlag},
                                       {"native", kFlag}});
    // framePeriodMs may have a fraction, such as 33.3, while the frame counts must be whole:
    // countAt() ignores any other number.
    return mapOf(object({{"types", listOf(type)},
                         {"frameBytes", kInteger},
                         {"framePeriodMs", kNumber},
                         {"gapEvery", kInteger},
                         {"failAfterFrames", kInteger},
                         {"stallAfterFrames", kInteger}}));
}

// Vx92Protocol.cpp and ScriptedVideoStream.cpp.
Keys vx92Keys()
{
    // No other family lists videoStreams, so check() refuses that key for them.
    return {
        {"videoStreams", videoStreamsShape()},
        {"version", kBytes},           {"sourceMode", kInteger},       {"sourceEngine", kInteger},
        {"hdcp", kFlag},               {"hdmiVersionCode", kInteger},  {"edidSplitterCode", kInteger},
        {"edidBanks", listOf(kBytes)}, {"edidAcknowledges", kFlag},    {"inputReports", kFlag},
        {"pendingReply", kBytes},
    };
}

// Vx64ConsoleProtocol.cpp.
Keys consoleKeys()
{
    // Two families use these keys, Vx64 and Vx64Pro, so a key added here is accepted by both.
    return {{"consoleOutput", kText}, {"consoleHangs", kFlag}};
}

// Vx64ProProtocol.cpp.
Keys vx64ProKeys()
{
    // JSON object keys are texts, so a register's number is written as a text and only its value
    // is checked as a byte.
    return {{"registers", mapOf(kByte)}, {"memory", kBytes}, {"reportIds", kBytes}, {"pendingReply", kBytes}};
}

Keys joined(std::initializer_list<Keys> parts)
{
    // The common keys come first and the search in checkMembers() takes the first match, so a
    // family key with the same name as a common one would have no effect.
    Keys keys = everyFamilyKeys();
    for (const Keys& part : parts)
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

std::map<Family, Keys> buildTable()
{
    // Every family needs an entry, even one with no keys of its own such as Microphone, because
    // of() throws for a family that is not in the map. In the Webcam entry the outer braces are
    // the list of parts, the next a key list and the inner ones a single key.
    return {
        {Family::UvcCapture, joined({edidBridgeKeys()})},
        {Family::Realtek, joined({realtekKeys()})},
        {Family::Pcie, joined({pcieKeys()})},
        {Family::Vx92, joined({vx92Keys()})},
        {Family::Vx64, joined({consoleKeys()})},
        {Family::Vx64Pro, joined({vx64ProKeys(), consoleKeys()})},
        {Family::Webcam, joined({{{"focusChipRegister", kByte}}})},
        {Family::Microphone, joined({})},
    };
}

// The wording completes the "must be" message in checkValue(). Map and Object share a text because
// both are written as a JSON object.
const char* describe(Kind kind)
{
    switch (kind) {
    case Kind::Integer: return "a whole number";
    case Kind::Byte: return "a whole number from 0 to 255";
    case Kind::Number: return "a number";
    case Kind::Flag: return "true or false";
    case Kind::Text: return "a text";
    case Kind::TextOrNumber: return "a text or a number";
    case Kind::List: return "a list";
    case Kind::Map:
    case Kind::Object: return "an object";
    }
    return "";
}

bool hasKind(const json& value, Kind kind)
{
    switch (kind) {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    case Kind::Integer: return value.is_number_integer();
    // The type is tested before the value is read, since get() throws on a text or a list. 0 and
    // 255 pass, -1 and 256 do not.
    case Kind::Byte: return value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 255;
    case Kind::Number: return value.is_number();
    case Kind::Flag: return value.is_boolean();
    case Kind::Text: return value.is_string();
    case Kind::TextOrNumber: return value.is_string() || value.is_number();
    case Kind::List: return value.is_array();
    case Kind::Map:
    case Kind::Object: return value.is_object();
    }
    // Reached only by a value outside the enumerators, which then matches nothing.
    return false;
}

// unknownWhat completes the message for a key the shape does not list.
Status checkValue(const json& value, const StateShape& shape, const std::string& path, const std::string& unknownWhat);

// Members of an object merge key by key, so a null member removes a default.
Status checkMembers(const json& value, const std::vector<StateKey>& members, const std::string& prefix,
                    const std::string& unknownWhat)
{
    for (const auto& member : value.items()) {
        // The prefix is empty at the top level and ends in a dot below it, so the width inside
        // signal is reported as "signal.width".
        const std::string path = prefix + member.key();
        const auto known = std::find_if(members.begin(), members.end(),
                                        [&](const StateKey& key) { return key.name == member.key(); });
        // Tested before the null case, so a misspelt key is refused even when its value is null.
        if (known == members.end())
            return Status::failure("state key \"" + path + "\" " + unknownWhat);
        // Null is accepted for a listed key of any shape, so it must not reach the kind test,
        // which would refuse it.
        if (member.value().is_null())
            continue;
        if (Status status = checkValue(member.value(), known->shape, path, unknownWhat); !status.ok())
            return status;
    }
    return Status::success();
}

Status checkValue(const json& value, const StateShape& shape, const std::string& path, const std::string& unknownWhat)
{
    // The kind is settled first, so the code below can index a list or go through members without
    // testing again. For a simple kind this is the whole check.
    if (!hasKind(value, shape.kind))
        return Status::failure("state key \"" + path + "\" must be " + describe(shape.kind));
    if (shape.kind == Kind::Object)
        return checkMembers(value, shape.members, path + ".", unknownWhat);
    // Unlike members of an object or a map, a null entry in a list is not skipped and fails the
    // test for the element's kind.
    if (shape.kind == Kind::List) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            // Entries count from 0, so a wrong product id in the first HID interface is reported
            // at "hidInterfaces[0].productId".
            const std::string entry = path + "[" + std::to_string(index) + "]";
            if (Status status = checkValue(value[index], *shape.element, entry, unknownWhat); !status.ok())
                return status;
        }
    }
    if (shape.kind == Kind::Map) {
        for (const auto& entry : value.items()) {
            if (entry.value().is_null())
                continue;
            // With {"gpio": {"3": 300}} the path is "gpio.3" and the message says it must be a
            // whole number from 0 to 255.
            const std::string member = path + "." + entry.key();
            if (Status status = checkValue(entry.value(), *shape.element, member, unknownWhat); !status.ok())
                return status;
        }
    }
    return Status::success();
}

}  // namespace

const std::vector<StateKey>& StateKeyTable::of(Family family)
{
    // Built on the first call, which C++ makes safe across threads, and never changed afterwards,
    // so the returned reference stays valid while the program runs.
    static const std::map<Family, Keys> table = buildTable();
    return table.at(family);
}

Status StateKeyTable::check(Family family, const nlohmann::json& state)
{
    // The state itself is not tested for being an object; a null state has no members and passes.
    // An unlisted key "foo" on a Realtek device gives: state key "foo" is read by no handler of
    // the realtek family.
    return checkMembers(state, of(family), "", std::string("is read by no handler of the ") + familyName(family) + " family");
}

}  // namespace Sim
