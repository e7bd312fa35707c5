/*
 * Checks the list a simulated host keeps of USB devices that are no longer attached: how a bench
 * file describes it, how instance-id patterns match, and how plugging, listing and clean-up use
 * it. describe() sets the entries together with the plans that decide how a listing or a clean-up
 * ends. Unplugging a USB device adds an entry, and plugging it in again takes that entry away.
 * Listing and clean-up calls are logged, and the tests read the log's first record, so nothing
 * else may be logged before them.
 */
#include "sim/Bench.h"
#include "sim/BenchFile.h"
#include "sim/ModelCatalog.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Listing = Sim::StaleDeviceListing::Outcome;
using ListingPlan = Sim::StaleDeviceListingPlan::Outcome;
using CleanupPlan = Sim::StaleDeviceCleanupPlan::Outcome;

// The section is raw JSON that becomes the value of host.staleDevices; the problem is the expected
// message without the leading file name.
struct SectionErrorCase {
    const char* name;
    const char* section;
    const char* problem;
};

// A message names the path down to the mistake, so one inside a plan adds "listing: " or "cleanup:
// ". A duration of -1 lies just below the range, and "5" is refused for being text although the
// number would fit.
const SectionErrorCase kSectionErrors[] = {
    {"not an object", R"([])", "host: staleDevices: must be an object"},
    {"misspelt field", R"({"entry": []})", "host: staleDevices: unknown field \"entry\""},
    {"entries not texts", R"({"entries": [1]})",
     "host: staleDevices: \"entries\" must be an array of device instance ids"},
    {"empty entry", R"({"entries": [""]})", "host: staleDevices: \"entries\" must be an array of device instance ids"},
    {"listing not an object", R"({"listing": "fails"})", "host: staleDevices: listing: must be an object"},
    {"unknown listing outcome", R"({"listing": {"outcome": "fails"}})",
     "host: staleDevices: listing: \"outcome\" must be one of \"lists\", \"failsToRun\", \"timesOut\""},
    {"unknown clean-up outcome", R"({"cleanup": {"outcome": "removes all"}})",
     "host: staleDevices: cleanup: \"outcome\" must be one of \"removes\", \"refused\", \"neverEnds\""},
    {"negative duration", R"({"cleanup": {"durationMs": -1}})",
     "host: staleDevices: cleanup: \"durationMs\" must be a whole number from 0 to 3600000"},
    {"duration as text", R"({"listing": {"durationMs": "5"}})",
     "host: staleDevices: listing: \"durationMs\" must be a whole number from 0 to 3600000"},
    {"misspelt plan field", R"({"cleanup": {"delayMs": 5}})", "host: staleDevices: cleanup: unknown field \"delayMs\""},
};

TEST(BenchStaleDevicesFile, ErrorsNameTheFieldInTheSection)
{
    for (const SectionErrorCase& errorCase : kSectionErrors) {
        SCOPED_TRACE(errorCase.name);
        // The closing braces end host and the file, so the section [] gives {"devices": [],
        // "host": {"staleDevices": []}}.
        const Sim::BenchFile file = Sim::BenchFile::parse(
            std::string(R"({"devices": [], "host": {"staleDevices": )") + errorCase.section + "}}", "bench.json");
        EXPECT_EQ(file.status().message(), std::string("bench.json: ") + errorCase.problem);
    }
}

TEST(BenchStaleDevicesFile, ReadsEntriesAndPlans)
{
    // In the raw string both backslashes of a pair reach the JSON parser, which reads them as one,
    // so the entry equals the ordinary literal expected below.
    const Sim::BenchFile file = Sim::BenchFile::parse(R"({"devices": [], "host": {"staleDevices": {
        "entries": ["USB\\VID_D7E3&PID_B102\\5&1A2B3C4D&0&1"],
        "listing": {"outcome": "timesOut"},
        "cleanup": {"outcome": "refused", "durationMs": 4000}}}})",
                                                      "bench.json");
    ASSERT_TRUE(file.status().ok()) << file.status().message();
    const Sim::StaleDeviceDescription& staleDevices = file.host().staleDevices;
    EXPECT_EQ(staleDevices.entries, std::vector<std::string>{"USB\\VID_D7E3&PID_B102\\5&1A2B3C4D&0&1"});
    EXPECT_EQ(staleDevices.listing.outcome, ListingPlan::TimesOut);
    EXPECT_EQ(staleDevices.cleanup.outcome, CleanupPlan::Refused);
    EXPECT_EQ(staleDevices.cleanup.duration, 4000ms);
}

struct MatchCase {
    const char* pattern;
    const char* instanceId;
    bool matches;
};

// A star also stands for no characters at all, as in the third row, where the id ends just where
// the star begins. A question mark stands for one character, the 9 of PID_B109. Without a star the
// pattern has to cover the id to its end, so the sixth row fails on the serial that follows.
const MatchCase kMatches[] = {
    {"USB\\VID_D7E3&PID_B102*", "USB\\VID_D7E3&PID_B102\\SERIAL1", true},
    {"USB\\VID_D7E3&PID_b102*", "USB\\VID_D7E3&PID_B102&MI_00\\7&2F&0&0000", true},
    {"usb\\vid_d7e3&pid_b102*", "USB\\VID_D7E3&PID_B102", true},
    {"USB\\VID_D7E3&PID_B102*", "USB\\VID_D7E3&PID_B109\\SERIAL1", false},
    {"USB\\VID_D7E3&PID_B102*", "HID\\VID_D7E3&PID_B102\\SERIAL1", false},
    {"USB\\VID_D7E3&PID_B102", "USB\\VID_D7E3&PID_B102\\SERIAL1", false},
    {"USB\\VID_D7E3&PID_B10?\\*", "USB\\VID_D7E3&PID_B109\\S", true},
    {"*&PID_B102\\*", "USB\\VID_D7E3&PID_B102\\S", true},
};

TEST(BenchStaleDevices, PatternsMatchWholeIdsWithoutRegardToCase)
{
    for (const MatchCase& match : kMatches) {
        SCOPED_TRACE(std::string(match.pattern) + " on " + match.instanceId);
        EXPECT_EQ(Sim::BenchStaleDevices::matches(match.pattern, match.instanceId), match.matches);
    }
}

class BenchStaleDevicesTest : public ::testing::Test {
protected:
    // The model has to be a name the catalogue knows, because the result of the lookup is
    // dereferenced at once.
    Sim::DeviceDescription device(const char* model, const char* serial) const
    {
        Sim::DeviceDescription description;
        description.model = *Sim::ModelCatalog::findByName(model);
        description.serial = serial;
        return description;
    }

    // The same object the bench updates on plug and unplug, so entries set through describe() and
    // recorded ones end up in one list.
    Sim::BenchStaleDevices& staleDevices() { return m_bench.host().staleDevices(); }

    // Declared before the bench that is built from it: members are destroyed in reverse order, so
    // the clock outlasts the bench.
    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
};

// As the host records them: one entry per USB function, in upper case, gone again when the
// device comes back.
TEST_F(BenchStaleDevicesTest, AnUnpluggedDeviceIsRecordedUntilItComesBack)
{
    // Neither device plugged below has product id B109, so this entry must survive every step; it
    // shows that a returning device clears its own entry and no other.
    staleDevices().describe({{"USB\\VID_D7E3&PID_B109\\OLD"}, {}, {}});
    ASSERT_TRUE(m_bench.plug(device("VX85", "vx85ab1")).ok());
    ASSERT_TRUE(m_bench.plug(device("VX48G2", "VX48G2A")).ok());
    EXPECT_EQ(staleDevices().entries(), std::vector<std::string>{"USB\\VID_D7E3&PID_B109\\OLD"});
    // The serial vx85ab1 is recorded as VX85AB1, after the entry already there. The VX48G2 stays
    // plugged throughout and so must not appear.
    ASSERT_TRUE(m_bench.unplug("vx85ab1").ok());
    EXPECT_EQ(staleDevices().entries(),
              (std::vector<std::string>{"USB\\VID_D7E3&PID_B109\\OLD", "USB\\VID_D7E3&PID_B102\\VX85AB1"}));
    ASSERT_TRUE(m_bench.plug(device("VX85", "vx85ab1")).ok());
    EXPECT_EQ(staleDevices().entries(), std::vector<std::string>{"USB\\VID_D7E3&PID_B109\\OLD"});
}

TEST_F(BenchStaleDevicesTest, ACardLeavesNoUsbEntry)
{
    // A card sits on the PCI bus, so unplugging it leaves no USB instance id to record.
    ASSERT_TRUE(m_bench.plug(device("VX18", "CARD1")).ok());
    ASSERT_TRUE(m_bench.unplug("CARD1").ok());
    EXPECT_TRUE(staleDevices().entries().empty());
}

TEST_F(BenchStaleDevicesTest, AListingIsLoggedWithItsIdsAndThread)
{
    // The plan takes 2000 ms, well within the 30000 ms limit passed to list(), so the listing
    // succeeds and the clock has slept just the plan's time.
    staleDevices().describe({{"USB\\VID_D7E3&PID_B102\\A"}, {ListingPlan::Lists, 2000ms}, {}});
    const Sim::StaleDeviceListing listing = staleDevices().list(30000ms);
    EXPECT_EQ(listing.outcome, Listing::Listed);
    EXPECT_EQ(listing.instanceIds, std::vector<std::string>{"USB\\VID_D7E3&PID_B102\\A"});
    EXPECT_EQ(m_clock.slept(), 2000ms);
    const Sim::CallRecord record = m_bench.callLog().records().at(0);
    EXPECT_EQ(record.callKind, Sim::BenchStaleDevices::kListCall);
    // The serial is empty because the host makes this call itself, not on behalf of a device.
    EXPECT_EQ(record.serial, "");
    EXPECT_EQ(nlohmann::json::parse(record.reply), nlohmann::json({"USB\\VID_D7E3&PID_B102\\A"}));
    EXPECT_EQ(record.thread, std::this_thread::get_id());
}

// The outcome is what the caller of list() gets, while the status is what the call log keeps for
// the same failure.
struct ListingFailureCase {
    const char* name;
    Sim::StaleDeviceListingPlan plan;
    Listing outcome;
    Sim::CallStatus status;
    std::chrono::milliseconds slept;
};

TEST_F(BenchStaleDevicesTest, AFailedListingHoldsNoIds)
{
    // With a limit of 30000 ms, a listing planned for 30001 ms is cut off at the limit and counts
    // as timed out. The TimesOut plan uses up the whole limit even though its own duration is 0.
    const ListingFailureCase cases[] = {
        {"does not run", {ListingPlan::FailsToRun, 0ms}, Listing::FailedToRun, Sim::CallStatus::Unhandled, 0ms},
        {"times out", {ListingPlan::TimesOut, 0ms}, Listing::TimedOut, Sim::CallStatus::Timeout, 30000ms},
        {"slower than the limit", {ListingPlan::Lists, 30001ms}, Listing::TimedOut, Sim::CallStatus::Timeout, 30000ms},
    };
    for (const ListingFailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        // A new clock and log for each case make slept() start from zero and record 0 belong to
        // this case's call.
        Sim::VirtualClock clock;
        Sim::CallLog log;
        Sim::BenchStaleDevices staleDevices(clock, log);
        staleDevices.describe({{"USB\\VID_D7E3&PID_B102\\A"}, failure.plan, {}});
        const Sim::StaleDeviceListing listing = staleDevices.list(30000ms);
        EXPECT_EQ(listing.outcome, failure.outcome);
        EXPECT_TRUE(listing.instanceIds.empty());
        EXPECT_EQ(clock.slept(), failure.slept);
        EXPECT_EQ(log.records().at(0).status, failure.status);
    }
}

TEST_F(BenchStaleDevicesTest, ACleanupIsLoggedAsGivenAndRemovesOnlyItsMatches)
{
    const std::vector<std::string> entries = {"USB\\VID_D7E3&PID_B102\\A", "USB\\VID_D7E3&PID_B109\\B",
                                              "USB\\VID_D7E3&PID_B102&MI_00\\C"};
    staleDevices().describe({entries, {}, {CleanupPlan::Refused, 3000ms}});
    // Starting a clean-up logs the request and hands back the plan; removing the entries is a
    // separate step, removeMatching().
    const Sim::StaleDeviceCleanupPlan plan =
        staleDevices().startCleanup("USB\\VID_D7E3&PID_b102*", "/home/u/.local/share/Ordwell/deviceCleanupDone.txt");
    EXPECT_EQ(plan.outcome, CleanupPlan::Refused);
    EXPECT_EQ(plan.duration, 3000ms);
    const Sim::CallRecord record = m_bench.callLog().records().at(0);
    EXPECT_EQ(record.callKind, Sim::BenchStaleDevices::kCleanupCall);
    // The pattern is logged with its lower-case b102 as given, although matching ignores case.
    EXPECT_EQ(nlohmann::json::parse(record.request),
              nlohmann::json({{"instancePattern", "USB\\VID_D7E3&PID_b102*"},
                              {"markerPath", "/home/u/.local/share/Ordwell/deviceCleanupDone.txt"}}));
    EXPECT_EQ(record.thread, std::this_thread::get_id());
    EXPECT_EQ(staleDevices().entries().size(), 3u);  // the start itself removes nothing

    // Removal goes by the pattern alone, even under a Refused plan: A and the MI_00 entry go, and
    // the B109 entry stays.
    staleDevices().removeMatching("USB\\VID_D7E3&PID_b102*");
    EXPECT_EQ(staleDevices().entries(), std::vector<std::string>{"USB\\VID_D7E3&PID_B109\\B"});
}

}  // namespace
