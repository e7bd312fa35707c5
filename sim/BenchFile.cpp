/*
 * Turns the JSON text of a bench into device descriptions and a host description, or into one
 * failure message. The data passes from readText to parseJson, then readDevices and readDevice,
 * and last to readHost; each step runs only when the one before succeeded. Small readers each
 * handle one field: an absent optional field leaves its target untouched, and a wrong one gives a
 * failure. Messages gain their place on the way out, as in: bench.json: devices[1]: needs
 * "serial". A failed parse hands out neither devices nor host, even if some were already read.
 */
#include "BenchFile.h"

#include "ModelCatalog.h"
#include "StateKeyTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sim {

namespace {

using nlohmann::json;

// The fields a device entry may have. A new reader in readDevice also needs its field here, or
// checkFields refuses the entry before that reader counts.
constexpr const char* kDeviceFields[] = {"model", "modelId", "serial", "productId", "name", "latencyMs", "release", "state"};
// Long enough for any slow device, short enough for a chrono duration in every unit.
constexpr long long kMaxLatencyMs = 60000;
// Characters that would break the Windows-shaped device path the serial ends up in.
constexpr const char* kSerialForbidden = "#&\\/";
// Deep enough for any state a handler reads; copying a deeper value would overflow the stack.
constexpr int kMaxNesting = 32;
// Far above any bench (the demo bench of every model is some 17 KiB).
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

std::string inQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

// Lower case and padded to four digits, so 0x2f becomes "002f". readProductIds compares this text
// with lower-cased input, so the two forms must stay alike.
std::string hex4(std::uint16_t value)
{
    std::ostringstream text;
    text << std::hex;
    text.width(4);
    text.fill('0');
    text << value;
    return text.str();
}

Status checkFields(const json& entry)
{
    for (const auto& field : entry.items()) {
        const bool known = std::any_of(std::begin(kDeviceFields), std::end(kDeviceFields),
                                       [&](const char* name) { return field.key() == name; });
        if (!known)
            return Status::failure("unknown field " + inQuotes(field.key()));
    }
    return Status::success();
}

// Leaves model null and succeeds when the field is absent; readModel uses that null to tell "not
// given" from "unknown", which is a failure here.
Status readModelByName(const json& entry, const ModelInfo*& model)
{
    if (!entry.contains("model"))
        return Status::success();
    const json& name = entry.at("model");
    if (!name.is_string())
        return Status::failure("\"model\" must be a text");
    model = ModelCatalog::findByName(name.get<std::string>());
    return model ? Status::success() : Status::failure("unknown model " + inQuotes(name.get<std::string>()));
}

Status readModelById(const json& entry, const ModelInfo*& model)
{
    if (!entry.contains("modelId"))
        return Status::success();
    const json& id = entry.at("modelId");
    if (!id.is_number_integer())
        return Status::failure("\"modelId\" must be a whole number");
    const long long value = id.get<long long>();
    // The range check comes before the cast, so the int never receives a cut-off value. A number
    // above the long long range turns negative in get and is refused here too; the message still
    // shows it as written, through dump.
    if (value > 0 && value <= 0xffff)
        model = ModelCatalog::findById(static_cast<int>(value));
    return model ? Status::success() : Status::failure("unknown model id " + id.dump());
}

Status readModel(const json& entry, ModelInfo& model)
{
    const ModelInfo* byName = nullptr;
    const ModelInfo* byId = nullptr;
    if (Status status = readModelByName(entry, byName); !status.ok())
        return status;
    if (Status status = readModelById(entry, byId); !status.ok())
        return status;
    if (!byName && !byId)
        return Status::failure("needs \"model\" or \"modelId\"");
    // Compares addresses, so it relies on both catalog lookups returning the same entry for the
    // same model. Two equal copies would be reported as a conflict.
    if (byName && byId && byName != byId)
        return Status::failure("model " + inQuotes(byName->name) + " has model id "
                               + std::to_string(byName->modelId) + ", not " + std::to_string(byId->modelId));
    model = byName ? *byName : *byId;
    return Status::success();
}

bool isUsableSerial(const std::string& serial)
{
    return !serial.empty() && std::all_of(serial.begin(), serial.end(), [](char c) {
        // The lower bound also keeps out a zero character, for which strchr would find the end of
        // the list and return non-null. Bytes of non-ASCII text fail one of the two bounds,
        // whether char is signed or not.
        return c > ' ' && c < 0x7f && std::strchr(kSerialForbidden, c) == nullptr;
    });
}

Status readSerial(const json& entry, std::string& serial)
{
    if (!entry.contains("serial"))
        return Status::failure("needs \"serial\"");
    const json& value = entry.at("serial");
    if (!value.is_string())
        return Status::failure("\"serial\" must be a text");
    serial = value.get<std::string>();
    if (!isUsableSerial(serial))
        return Status::failure("\"serial\" must be printable ASCII without spaces or any of # & \\ /");
    return Status::success();
}

// A variant is a set of product ids and is chosen by its first one alone: "B10C" is lowered to
// "b10c" and picks the set whose first id is 0xb10c. Giving a later id of a set fails, as does a
// "0x" prefix. Sets in the catalog must not be empty, because front() is called on each one
// examined. Needs the model to be read already.
Status readProductIds(const json& entry, const ModelInfo& model, std::vector<std::uint16_t>& productIds)
{
    if (!entry.contains("productId"))
        return Status::success();
    const json& value = entry.at("productId");
    if (!value.is_string())
        return Status::failure("\"productId\" must be a hex text such as \"b10c\"");
    std::string text = value.get<std::string>();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto variant = std::find_if(model.usbProductIdSets.begin(), model.usbProductIdSets.end(),
                                      [&](const auto& ids) { return hex4(ids.front()) == text; });
    if (variant == model.usbProductIdSets.end())
        return Status::failure("model " + inQuotes(model.name) + " has no product id " + inQuotes(text));
    productIds = *variant;
    return Status::success();
}

Status readOptionalText(const json& entry, const char* field, std::string& text)
{
    if (!entry.contains(field))
        return Status::success();
    const json& value = entry.at(field);
    if (!value.is_string())
        return Status::failure(inQuotes(field) + " must be a text");
    text = value.get<std::string>();
    return Status::success();
}

// Four hex digits, as sysfs shows a USB device's bcdDevice.
Status readRelease(const json& entry, std::optional<std::uint16_t>& release)
{
    if (!entry.contains("release"))
        return Status::success();
    const json& value = entry.at("release");
    // A value that is not a text is read as empty, so the length check below refuses it with the
    // same message.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    const bool fourHexDigits = text.size() == 4 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isxdigit(c) != 0;
    });
    if (!fourHexDigits)
        return Status::failure("\"release\" must be four hex digits such as \"0102\"");
    // Four checked hex digits mean that stoul cannot throw and the result fits 16 bits: "0102"
    // gives 0x0102, which is 258.
    release = static_cast<std::uint16_t>(std::stoul(text, nullptr, 16));
    return Status::success();
}

Status readLatency(const json& entry, std::chrono::milliseconds& latency)
{
    if (!entry.contains("latencyMs"))
        return Status::success();
    const json& value = entry.at("latencyMs");
    // The type test must come first, since get would throw on a text. A fraction such as 5.0 is
    // refused because JSON reads it as a floating-point number; 0 and 60000 are both accepted.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > kMaxLatencyMs)
        return Status::failure("\"latencyMs\" must be a whole number from 0 to " + std::to_string(kMaxLatencyMs));
    latency = std::chrono::milliseconds(value.get<long long>());
    return Status::success();
}

Status readState(const json& entry, Family family, json& state)
{
    if (!entry.contains("state"))
        return Status::success();
    const json& value = entry.at("state");
    if (!value.is_object())
        return Status::failure("\"state\" must be an object");
    // Checked before the copy, so a refused state never reaches the description. The allowed keys
    // depend on the family, so the model must be known by now.
    if (Status status = StateKeyTable::check(family, value); !status.ok())
        return status;
    state = value;
    return Status::success();
}

Status readDevice(const json& entry, DeviceDescription& spec)
{
    if (!entry.is_object())
        return Status::failure("must be an object");
    // Runs as a loop of its own because the readers below use spec.model, which is only set once
    // readModel has succeeded. An unknown field is reported ahead of a model error.
    for (const Status& status : {checkFields(entry), readModel(entry, spec.model)}) {
        if (!status.ok())
            return status;
    }
    // The braces call every reader, from left to right, before the loop looks at the first result.
    // So a reader must cope with an entry in which another field is wrong, and the message
    // returned is that of the first failure in this order.
    for (const Status& status : {readSerial(entry, spec.serial), readProductIds(entry, spec.model, spec.usbProductIds),
                                 readOptionalText(entry, "name", spec.displayName),
                                 readRelease(entry, spec.releaseNumber), readLatency(entry, spec.latency), readState(entry, spec.model.family, spec.state)}) {
        if (!status.ok())
            return status;
    }
    return Status::success();
}

std::string withoutExceptionTag(const std::string& message)
{
    // nlohmann's messages start with "[json.exception.parse_error.101] ".
    const auto tagEnd = message.find("] ");
    return tagEnd == std::string::npos ? message : message.substr(tagEnd + 2);
}

// A value nested too deep is left out as it is read, so no deep copy of it is ever made.
Status parseJson(const std::string& text, json& document)
{
    bool tooDeep = false;
    const json::parser_callback_t limitNesting = [&tooDeep](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // The top level has depth 0, so 32 nested levels use depths 0 to 31 and the 33rd, at depth
        // 32, sets the flag. Once set, it stays set, and the callback rejects everything that
        // follows.
        tooDeep = tooDeep || (opens && depth >= kMaxNesting);
        return !tooDeep;
    };
    try {
        document = json::parse(text, limitNesting);
    } catch (const json::exception& error) {
        // Syntax errors and numbers out of range alike.
        return Status::failure("not valid JSON: " + withoutExceptionTag(error.what()));
    }
    // The parser does not treat rejected values as an error, so the flag must be checked here;
    // otherwise a document with parts left out would pass as complete.
    if (tooDeep)
        return Status::failure("nested deeper than " + std::to_string(kMaxNesting) + " levels");
    return Status::success();
}

Status readDevices(const json& document, std::vector<DeviceDescription>& devices)
{
    if (!document.is_object())
        return Status::failure("the top level must be an object");
    for (const auto& field : document.items()) {
        // "host" is only let through here; parse reads it after the devices.
        if (field.key() != "devices" && field.key() != "host")
            return Status::failure("unknown field " + inQuotes(field.key()));
    }
    if (!document.contains("devices") || !document.at("devices").is_array())
        return Status::failure("\"devices\" must be an array");
    std::map<std::string, std::size_t> indexBySerial;
    const json& entries = document.at("devices");
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string where = "devices[" + std::to_string(index) + "]: ";
        DeviceDescription spec;
        if (Status status = readDevice(entries.at(index), spec); !status.ok())
            return Status::failure(where + status.message());
        // emplace keeps the first entry for a serial. If devices[0] and devices[2] both have
        // "A1B2", the second emplace inserts nothing and earlier->second is 0, the index the
        // message names. Case matters, so "a1b2" would be a different serial.
        const auto [earlier, isNew] = indexBySerial.emplace(spec.serial, index);
        if (!isNew)
            return Status::failure(where + "serial " + inQuotes(spec.serial) + " is already used by devices["
                                   + std::to_string(earlier->second) + "]");
        devices.push_back(std::move(spec));
    }
    return Status::success();
}

Status readHost(const json& section, HostDescription& host)
{
    Status status = HostDescription::read(section, host);
    return status.ok() ? status : Status::failure("host: " + status.message());
}

// Closes the descriptor it holds when it goes.
struct Descriptor {
    // Negative when open failed; nothing is closed then. The struct must not be copied, since each
    // copy would close the same descriptor.
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads errno, so call it straight after the failed call. In readText the message is built before
// the descriptor closes, so close cannot change the reason reported.
Status systemFailure(const char* what)
{
    return Status::failure(std::string(what) + std::strerror(errno));
}

// The file is opened without waiting, so that a named pipe cannot hold the start, and only a
// regular file of a bench's size is read, so that a device such as /dev/zero cannot fill the
// memory. The size is checked again as the file is read, since it may grow meanwhile.
Status readText(const std::string& path, std::string& text)
{
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return systemFailure("cannot be opened: ");
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the file checked is the one read
    // even if the path is replaced meanwhile.
    if (::fstat(file.fd, &info) != 0)
        return systemFailure("cannot be read: ");
    if (S_ISDIR(info.st_mode))
        return Status::failure("is a folder, not a bench file");
    if (!S_ISREG(info.st_mode))
        return Status::failure("is not a regular file, not a bench file");
    const std::string tooLarge = "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB, not a bench file";
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes)
        return Status::failure(tooLarge);
    std::string content;
    char chunk[65536];
    // Going on while the size equals the limit lets a file of exactly 4 MiB reach its end and
    // pass. A longer one stops the loop once it is over the limit, so content exceeds it by at
    // most one chunk.
    while (content.size() <= kMaxFileBytes) {
        const ssize_t count = ::read(file.fd, chunk, sizeof chunk);
        // A signal interrupted the read before any data came; nothing is lost by trying again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return systemFailure("cannot be read: ");
        if (count == 0)
            break;
        content.append(chunk, static_cast<std::size_t>(count));
    }
    if (content.size() > kMaxFileBytes)
        return Status::failure(tooLarge);
    text = std::move(content);
    return Status::success();
}

}  // namespace

BenchFile::BenchFile(Status status, std::vector<DeviceDescription> devices, HostDescription host)
    : m_status(std::move(status))
    , m_devices(std::move(devices))
    , m_host(std::move(host))
{
}

// Adds the path only to read errors, since parse puts the source name before its own messages.
BenchFile BenchFile::read(const std::string& path)
{
    std::string text;
    if (Status status = readText(path, text); !status.ok())
        return BenchFile(Status::failure(path + ": " + status.message()), {});
    return parse(text, path);
}

BenchFile BenchFile::parse(const std::string& text, const std::string& sourceName)
{
    json document;
    std::vector<DeviceDescription> devices;
    Status status = Status::success();
    HostDescription host;
    // Whatever goes wrong while reading is this file's failure, never the caller's exception.
    try {
        status = parseJson(text, document);
        if (status.ok())
            status = readDevices(document, devices);
        // contains is asked only after readDevices has succeeded, which proves that the document
        // is an object.
        if (status.ok() && document.contains("host"))
            status = readHost(document.at("host"), host);
    } catch (const std::exception& error) {
        status = Status::failure(std::string("cannot be read: ") + error.what());
    }
    // Devices read before the failure are dropped here, which keeps the promise that a failed file
    // has none.
    if (!status.ok())
        return BenchFile(Status::failure(sourceName + ": " + status.message()), {});
    return BenchFile(Status::success(), std::move(devices), std::move(host));
}

}  // namespace Sim
