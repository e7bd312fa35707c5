/*
 * Reads the "host" section of a bench description and then plays the computer around the devices
 * from it. The readers check fields and types and fill a HostDescription, putting the place of a
 * fault before its message. BenchHost holds that description under a mutex; setters replace parts
 * of it and getters return copies. A process request starts no real program: its path is looked
 * up, the described answer is returned, and the call is logged with the clock's time.
 */
#include "BenchHost.h"

#include <algorithm>
#include <initializer_list>
#include <thread>

namespace Sim {

namespace {

using nlohmann::json;

// Must keep the order of HostProcessAnswer::Outcome, because readOutcome casts the position found
// here to that enum: "hangs" is at position 1 and becomes the outcome with value 1.
constexpr const char* kOutcomeNames[] = {"finishes", "hangs", "failsToStart"};

// The callers make sure first that the value is an object; the items of an array would come with
// their indexes as keys.
Status checkFields(const json& object, std::initializer_list<const char*> known)
{
    for (const auto& field : object.items()) {
        if (std::none_of(known.begin(), known.end(), [&](const char* name) { return field.key() == name; }))
            return Status::failure("unknown field \"" + field.key() + "\"");
    }
    return Status::success();
}

Status readRunningApps(const json& section, std::vector<std::string>& names)
{
    if (!section.contains("runningApps"))
        return Status::success();
    const json& list = section.at("runningApps");
    // The type is tested before get, which would throw on anything but a text. An empty list is
    // fine and gives no names, but an empty name is refused.
    const bool texts = list.is_array() && std::all_of(list.begin(), list.end(), [](const json& name) {
                           return name.is_string() && !name.get<std::string>().empty();
                       });
    if (!texts)
        return Status::failure("\"runningApps\" must be an array of names");
    names = list.get<std::vector<std::string>>();
    return Status::success();
}

Status readOutcome(const json& entry, HostProcessAnswer& answer)
{
    if (!entry.contains("outcome"))
        return Status::success();
    const json& value = entry.at("outcome");
    // A value that is not a text yields the end pointer as well, so the one check below covers
    // both a wrong type and an unknown word. The names are compared by content because the value
    // searched for is a std::string.
    const auto* found = value.is_string() ? std::find(std::begin(kOutcomeNames), std::end(kOutcomeNames),
                                                      value.get<std::string>())
                                          : std::end(kOutcomeNames);
    if (found == std::end(kOutcomeNames))
        return Status::failure("\"outcome\" must be \"finishes\", \"hangs\" or \"failsToStart\"");
    answer.outcome = static_cast<HostProcessAnswer::Outcome>(found - std::begin(kOutcomeNames));
    return Status::success();
}

// Every field is optional, and one that is left out keeps the value the answer had on entry.
Status readAnswer(const json& entry, HostProcessAnswer& answer)
{
    if (!entry.is_object())
        return Status::failure("must be an object");
    if (Status status = checkFields(entry, {"outcome", "exitCode", "output"}); !status.ok())
        return status;
    if (entry.contains("exitCode")) {
        const json& exitCode = entry.at("exitCode");
        if (!exitCode.is_number_integer())
            return Status::failure("\"exitCode\" must be a whole number");
        answer.exitCode = exitCode.get<int>();
    }
    if (entry.contains("output")) {
        const json& output = entry.at("output");
        if (!output.is_string())
            return Status::failure("\"output\" must be a text");
        answer.output = output.get<std::string>();
    }
    return readOutcome(entry, answer);
}

// The key must be the exact path a request will name, since answerFor looks for an equal text.
// emplace never replaces, so an answer already in the map would win over the one read here.
Status readProcesses(const json& section, std::map<std::string, HostProcessAnswer>& processes)
{
    if (!section.contains("processes"))
        return Status::success();
    const json& table = section.at("processes");
    if (!table.is_object())
        return Status::failure("\"processes\" must be an object keyed by program path");
    for (const auto& entry : table.items()) {
        const std::string where = "processes[\"" + entry.key() + "\"]: ";
        // The system starts programs by absolute path only.
        if (entry.key().empty() || entry.key().front() != '/')
            return Status::failure(where + "the program must be an absolute path");
        HostProcessAnswer answer;
        if (Status status = readAnswer(entry.value(), answer); !status.ok())
            return Status::failure(where + status.message());
        processes.emplace(entry.key(), std::move(answer));
    }
    return Status::success();
}

Status readDevice(const json& entry, HostDevice& device)
{
    if (!entry.is_object())
        return Status::failure("must be an object");
    if (Status status = checkFields(entry, {"hardwareIds", "friendlyName"}); !status.ok())
        return status;
    // The default is itself a JSON value, so a wrong type comes back as it is and is reported
    // below instead of throwing. An absent field becomes an empty array and fails the same check,
    // which makes "hardwareIds" required.
    const json ids = entry.value("hardwareIds", json::array());
    const bool texts = ids.is_array() && !ids.empty()
                    && std::all_of(ids.begin(), ids.end(), [](const json& id) { return id.is_string(); });
    if (!texts)
        return Status::failure("\"hardwareIds\" must be a non-empty array of texts");
    const json name = entry.value("friendlyName", json(""));
    if (!name.is_string())
        return Status::failure("\"friendlyName\" must be a text");
    device = {ids.get<std::vector<std::string>>(), name.get<std::string>()};
    return Status::success();
}

Status readDevices(const json& section, std::vector<HostDevice>& devices)
{
    if (!section.contains("devices"))
        return Status::success();
    const json& list = section.at("devices");
    if (!list.is_array())
        return Status::failure("\"devices\" must be an array");
    for (std::size_t index = 0; index < list.size(); ++index) {
        HostDevice device;
        if (Status status = readDevice(list[index], device); !status.ok())
            return Status::failure("devices[" + std::to_string(index) + "]: " + status.message());
        devices.push_back(std::move(device));
    }
    return Status::success();
}

// Both fields may be absent. The releases are checked only to be objects; what they contain is not
// looked at.
Status readProduct(const json& entry, HostProduct& product)
{
    if (!entry.is_object())
        return Status::failure("must be an object");
    if (Status status = checkFields(entry, {"installedVersion", "releases"}); !status.ok())
        return status;
    const json version = entry.value("installedVersion", json(""));
    if (!version.is_string())
        return Status::failure("\"installedVersion\" must be a text");
    const json releases = entry.value("releases", json::array());
    const bool objects = releases.is_array()
                      && std::all_of(releases.begin(), releases.end(), [](const json& release) { return release.is_object(); });
    if (!objects)
        return Status::failure("\"releases\" must be an array of objects");
    // The releases are kept as JSON text, not as values; when the field is absent, that text is
    // "[]".
    product = {version.get<std::string>(), releases.dump()};
    return Status::success();
}

Status readProducts(const json& section, std::map<std::string, HostProduct>& products)
{
    if (!section.contains("products"))
        return Status::success();
    const json& table = section.at("products");
    if (!table.is_object())
        return Status::failure("\"products\" must be an object keyed by module name");
    for (const auto& entry : table.items()) {
        HostProduct product;
        if (Status status = readProduct(entry.value(), product); !status.ok())
            return Status::failure("products[\"" + entry.key() + "\"]: " + status.message());
        products.emplace(entry.key(), std::move(product));
    }
    return Status::success();
}

// The inner pairs each start with a text, so the braces build a JSON object rather than an array.
// Its keys come out sorted: arguments, program, workingFolder.
std::string requestText(const HostProcessRequest& request)
{
    return json{{"program", request.program},
                {"arguments", request.arguments},
                {"workingFolder", request.workingFolder}}
        .dump();
}

// Started: Ok; the program could not be started: Unhandled, as for a call nothing answers.
CallStatus startStatus(HostProcessAnswer::Outcome outcome)
{
    return outcome == HostProcessAnswer::Outcome::FailsToStart ? CallStatus::Unhandled : CallStatus::Ok;
}

Status readStaleDevices(const json& section, StaleDeviceDescription& staleDevices)
{
    if (!section.contains("staleDevices"))
        return Status::success();
    const Status status = StaleDeviceDescription::read(section.at("staleDevices"), staleDevices);
    return status.ok() ? status : Status::failure("staleDevices: " + status.message());
}

}  // namespace

// All readers run, from left to right, before the first result is examined, and the first failure
// in that order is returned. After a failure host may be partly filled, so the caller must discard
// it, as BenchFile::parse does.
Status HostDescription::read(const json& section, HostDescription& host)
{
    if (!section.is_object())
        return Status::failure("must be an object");
    for (const Status& status : {checkFields(section, {"runningApps", "processes", "devices", "staleDevices", "products"}),
                                 readRunningApps(section, host.runningApps),
                                 readProcesses(section, host.processes), readDevices(section, host.devices),
                                 readStaleDevices(section, host.staleDevices), readProducts(section, host.products)}) {
        if (!status.ok())
            return status;
    }
    return Status::success();
}

BenchHost::BenchHost(KYTSDK::Platform::Clock& clock, CallLog& callLog)
    : m_clock(clock)
    , m_callLog(callLog)
{
}

void BenchHost::describe(HostDescription host)
{
    // Must come before the move below, after which host no longer holds its contents.
    m_staleDevices.describe(host.staleDevices);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_host = std::move(host);
}

void BenchHost::setRunningApps(std::vector<std::string> names)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_host.runningApps = std::move(names);
}

void BenchHost::setProcessAnswer(const std::string& program, HostProcessAnswer answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces an earlier answer for the same program, or adds one; requests made after this see
    // the new answer.
    m_host.processes[program] = std::move(answer);
}

void BenchHost::setDevices(std::vector<HostDevice> devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_host.devices = std::move(devices);
}

// The copy is made under the lock, so a later setDevices does not change what the caller holds.
std::vector<HostDevice> BenchHost::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_host.devices;
}

void BenchHost::setProduct(const std::string& moduleName, HostProduct product)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_host.products[moduleName] = std::move(product);
}

// An unknown module gives a default HostProduct and is not added to the table.
HostProduct BenchHost::product(const std::string& moduleName) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_host.products.find(moduleName);
    return found == m_host.products.end() ? HostProduct{} : found->second;
}

// The whole name must match, including case.
bool BenchHost::isRunning(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_host.runningApps.begin(), m_host.runningApps.end(), name) != m_host.runningApps.end();
}

// Does not wait, so a program that "hangs" counts as started and is logged as Ok; only one that
// fails to start is logged as Unhandled.
HostProcessAnswer BenchHost::startDetached(const HostProcessRequest& request)
{
    const HostProcessAnswer answer = answerFor(request.program);
    log(kStartCall, request, answer, startStatus(answer.outcome));
    return answer;
}

HostProcessAnswer BenchHost::run(const HostProcessRequest& request, std::chrono::milliseconds timeLimit)
{
    const HostProcessAnswer answer = answerFor(request.program);
    // A hanging program uses up the whole limit: with 5000 ms the clock sleeps 5000 ms, the call
    // is logged as Timeout and the caller gets the Hangs answer. Other outcomes return without a
    // wait. The mutex is not held here, as answerFor has already returned a copy, so other threads
    // can still use the host meanwhile.
    if (answer.outcome == HostProcessAnswer::Outcome::Hangs)
        m_clock.sleepFor(timeLimit);
    log(kRunCall, request, answer,
        answer.outcome == HostProcessAnswer::Outcome::Hangs ? CallStatus::Timeout : startStatus(answer.outcome));
    return answer;
}

// A program the bench does not describe fails to start, so only those that should run, or hang,
// need an entry.
HostProcessAnswer BenchHost::answerFor(const std::string& program) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_host.processes.find(program);
    if (found == m_host.processes.end())
        return {HostProcessAnswer::Outcome::FailsToStart, 0, {}};
    return found->second;
}

// Called after the answer is settled, so for a hanging program the time logged is that of the end
// of the wait. The thread id is the caller's, as the logging happens on its thread.
void BenchHost::log(const char* callKind, const HostProcessRequest& request, const HostProcessAnswer& answer,
                    CallStatus status)
{
    const std::string text = requestText(request);
    m_callLog.append({std::string(), callKind, Bytes(text.begin(), text.end()),
                      Bytes(answer.output.begin(), answer.output.end()), status, m_clock.now(),
                      std::this_thread::get_id()});
}

}  // namespace Sim
