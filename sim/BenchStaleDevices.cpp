/*
 * Keeps the host's list of disconnected device entries and plays out the scripted listing and
 * clean-up of them. StaleDeviceDescription::read() turns JSON into entries and plans, and
 * describe() installs them; plugging and unplugging bench devices then edits the same entries.
 * list() runs its plan on the bench's clock, while a clean-up is split: startCleanup() logs and
 * hands back the plan, and removeMatching() later takes the entries out. m_mutex guards the
 * description and is not held while a listing sleeps.
 */
#include "BenchStaleDevices.h"

#include "BenchDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <thread>

namespace Sim {

namespace {

using nlohmann::json;

// The order must follow StaleDeviceListingPlan::Outcome, because readOutcome() casts the position
// in this array to the enum.
constexpr const char* kListingOutcomes[] = {"lists", "failsToRun", "timesOut"};
// Same rule as above, for StaleDeviceCleanupPlan::Outcome.
constexpr const char* kCleanupOutcomes[] = {"removes", "refused", "neverEnds"};
// Longer than any wait a test or the demo has a reason to script.
constexpr long long kLongestDurationMs = 3600000;

// Turns a misspelt field into a failure that names it; otherwise the readers, which take missing
// fields as defaults, would pass over it silently.
Status checkFields(const json& object, std::initializer_list<const char*> known)
{
    for (const auto& field : object.items()) {
        if (std::none_of(known.begin(), known.end(), [&](const char* name) { return field.key() == name; }))
            return Status::failure("unknown field \"" + field.key() + "\"");
    }
    return Status::success();
}

template <class Outcome, std::size_t Count>
Status readOutcome(const json& plan, const char* const (&names)[Count], Outcome& outcome)
{
    // A missing field succeeds and leaves the value the plan already has.
    if (!plan.contains("outcome"))
        return Status::success();
    const json& value = plan.at("outcome");
    const auto named = [&](const char* name) { return value.get<std::string>() == name; };
    // A value that is not text goes straight to the "not found" end, since get<std::string>()
    // would throw on it.
    const auto* found = value.is_string() ? std::find_if(std::begin(names), std::end(names), named) : std::end(names);
    if (found == std::end(names)) {
        std::string known;
        for (const char* name : names)
            known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        return Status::failure("\"outcome\" must be one of " + known);
    }
    // For a listing, "timesOut" is found at position 2, which becomes Outcome::TimesOut.
    outcome = static_cast<Outcome>(found - std::begin(names));
    return Status::success();
}

Status readDuration(const json& plan, std::chrono::milliseconds& duration)
{
    if (!plan.contains("durationMs"))
        return Status::success();
    const json& value = plan.at("durationMs");
    // The integer check comes first so that the conversions run on whole numbers only. 0 and
    // 3600000 are both accepted; 2.5 and -1 are not.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > kLongestDurationMs)
        return Status::failure("\"durationMs\" must be a whole number from 0 to " + std::to_string(kLongestDurationMs));
    duration = std::chrono::milliseconds(value.get<long long>());
    return Status::success();
}

// Serves both plan types, as each has an outcome and a duration. Messages get the field's name in
// front, such as "listing: unknown field "delay"".
template <class Plan, std::size_t Count>
Status readPlan(const json& section, const char* field, const char* const (&names)[Count], Plan& plan)
{
    if (!section.contains(field))
        return Status::success();
    const json& entry = section.at(field);
    const std::string where = std::string(field) + ": ";
    if (!entry.is_object())
        return Status::failure(where + "must be an object");
    for (const Status& status : {checkFields(entry, {"outcome", "durationMs"}), readOutcome(entry, names, plan.outcome),
                                 readDuration(entry, plan.duration)}) {
        if (!status.ok())
            return Status::failure(where + status.message());
    }
    return Status::success();
}

Status readEntries(const json& section, std::vector<std::string>& entries)
{
    if (!section.contains("entries"))
        return Status::success();
    const json& list = section.at("entries");
    // An empty array passes and leaves no entries; a single empty or non-text id rejects the whole
    // list.
    const bool texts = list.is_array() && std::all_of(list.begin(), list.end(), [](const json& id) {
                           return id.is_string() && !id.get<std::string>().empty();
                       });
    if (!texts)
        return Status::failure("\"entries\" must be an array of device instance ids");
    entries = list.get<std::vector<std::string>>();
    return Status::success();
}

std::string upperCase(std::string text)
{
    // The characters go through unsigned char because toupper() is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return char(std::toupper(character)); });
    return text;
}

// One entry per USB function, as the host names the device: bus, ids, then its serial.
std::vector<std::string> entriesOf(const BenchDevice& device)
{
    std::vector<std::string> entries;
    if (device.model().bus != Bus::Usb)
        return entries;
    for (std::uint16_t productId : device.usbProductIds()) {
        // With four-digit ids the text takes 22 characters and its terminator, so it fits. Vendor
        // D7E3, product B102 and serial "ab12" give "USB\VID_D7E3&PID_B102\AB12".
        char ids[32];
        std::snprintf(ids, sizeof ids, "USB\\VID_%04X&PID_%04X\\", device.model().vendorId, productId);
        entries.push_back(ids + upperCase(device.serial()));
    }
    return entries;
}

// Compares the pattern from p with the id from i, and calls itself for what follows a "*". For
// "A*C" and "abc", A meets a, then the star tries "bc", which fails on b, then "c", which matches
// to the end.
bool matchesFrom(const std::string& pattern, std::size_t p, const std::string& id, std::size_t i)
{
    for (; p < pattern.size(); ++p, ++i) {
        if (pattern[p] == '*') {
            // Runs up to and including id.size(), so a "*" can also stand for nothing at the end
            // of the id.
            for (std::size_t rest = i; rest <= id.size(); ++rest) {
                if (matchesFrom(pattern, p + 1, id, rest))
                    return true;
            }
            return false;
        }
        // Checked before "?" is considered, so a "?" needs a character to stand for.
        if (i >= id.size())
            return false;
        const bool same = std::toupper(static_cast<unsigned char>(pattern[p]))
                       == std::toupper(static_cast<unsigned char>(id[i]));
        if (pattern[p] != '?' && !same)
            return false;
    }
    // The pattern is used up; the match holds only if the id is too.
    return i == id.size();
}

}  // namespace

Status StaleDeviceDescription::read(const json& section, StaleDeviceDescription& description)
{
    if (!section.is_object())
        return Status::failure("must be an object");
    // All the readers run, in this order, before the first status is looked at. The earliest
    // failure is the one returned, and by then the description may already hold parts that were
    // read well.
    for (const Status& status : {checkFields(section, {"entries", "listing", "cleanup"}),
                                 readEntries(section, description.entries),
                                 readPlan(section, "listing", kListingOutcomes, description.listing),
                                 readPlan(section, "cleanup", kCleanupOutcomes, description.cleanup)}) {
        if (!status.ok())
            return status;
    }
    return Status::success();
}

BenchStaleDevices::BenchStaleDevices(KYTSDK::Platform::Clock& clock, CallLog& callLog)
    : m_clock(clock)
    , m_callLog(callLog)
{
}

void BenchStaleDevices::describe(StaleDeviceDescription description)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_description = std::move(description);
}

void BenchStaleDevices::setListingPlan(StaleDeviceListingPlan plan)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_description.listing = plan;
}

void BenchStaleDevices::setCleanupPlan(StaleDeviceCleanupPlan plan)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_description.cleanup = plan;
}

std::vector<std::string> BenchStaleDevices::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_description.entries;
}

// A device that is connected again is no longer a disconnected entry.
void BenchStaleDevices::recordPlugged(const BenchDevice& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string>& entries = m_description.entries;
    // Both plugging and unplugging build their ids with entriesOf(), so an exact comparison finds
    // what recordUnplugged() added.
    for (const std::string& entry : entriesOf(device))
        entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
}

void BenchStaleDevices::recordUnplugged(const BenchDevice& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string>& entries = m_description.entries;
    for (const std::string& entry : entriesOf(device)) {
        // Keeps an entry from appearing twice when the description already lists it or the device
        // is unplugged again.
        if (std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.push_back(entry);
    }
}

StaleDeviceListing BenchStaleDevices::list(std::chrono::milliseconds timeLimit)
{
    using Plan = StaleDeviceListingPlan::Outcome;
    StaleDeviceListingPlan plan;
    StaleDeviceListing listing;
    {
        // Plan and entries are copied together, so the listing shows the entries as they were at
        // its start, and other threads can change them while it sleeps.
        std::lock_guard<std::mutex> lock(m_mutex);
        plan = m_description.listing;
        listing.instanceIds = m_description.entries;
    }
    // A listing that fails to run takes no time on the clock.
    if (plan.outcome == Plan::FailsToRun) {
        log(kListCall, json::object(), {}, CallStatus::Unhandled);
        return {StaleDeviceListing::Outcome::FailedToRun, {}};
    }
    // With a limit of 3000 ms, a duration of 5000 sleeps 3000 and times out, while a duration of
    // exactly 3000 still lists. The entry is logged after the sleep, so its time is that of the
    // end.
    if (plan.outcome == Plan::TimesOut || plan.duration > timeLimit) {
        m_clock.sleepFor(timeLimit);
        log(kListCall, json::object(), {}, CallStatus::Timeout);
        return {StaleDeviceListing::Outcome::TimedOut, {}};
    }
    m_clock.sleepFor(plan.duration);
    log(kListCall, json::object(), json(listing.instanceIds).dump(), CallStatus::Ok);
    return listing;
}

StaleDeviceCleanupPlan BenchStaleDevices::startCleanup(const std::string& instancePattern,
                                                      const std::string& markerPath)
{
    // Removes nothing itself: the caller waits out the returned plan's duration and calls
    // removeMatching() if the outcome is Removes. Here the marker path only goes into the log.
    log(kCleanupCall, json{{"instancePattern", instancePattern}, {"markerPath", markerPath}}, {}, CallStatus::Ok);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_description.cleanup;
}

void BenchStaleDevices::removeMatching(const std::string& instancePattern)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string>& entries = m_description.entries;
    // Works on the entries present at this moment, including those recorded since the clean-up
    // started; the rest keep their order.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const std::string& entry) { return matches(instancePattern, entry); }),
                  entries.end());
}

bool BenchStaleDevices::matches(const std::string& instancePattern, const std::string& instanceId)
{
    // Starts at the front of both, so the pattern has to cover the whole id: "VID_D7E3" alone does
    // not match "USB\VID_D7E3&PID_B102\AB12", but "*VID_D7E3*" does.
    return matchesFrom(instancePattern, 0, instanceId, 0);
}

void BenchStaleDevices::log(const char* callKind, const json& request, const std::string& reply, CallStatus status)
{
    // Kept in a variable because both iterators must come from the same string. A request without
    // fields is logged as "{}".
    const std::string text = request.dump();
    m_callLog.append({std::string(), callKind, Bytes(text.begin(), text.end()), Bytes(reply.begin(), reply.end()),
                      status, m_clock.now(), std::this_thread::get_id()});
}

}  // namespace Sim
