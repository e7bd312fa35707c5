/*
 * Lists and clears the bench host's entries of disconnected devices. startCleanup() gets a plan
 * from the host and leaves the removal and the marker to a single-shot wait on the program's time.
 * The marker is written last, so once it is there the matching entries are already gone.
 */
#include "platform/sim/SimStaleDeviceCleanup.h"

#include "platform/ProgramTime.h"

#include "sim/Bench.h"

#include <QCoreApplication>

namespace {

DisconnectedDeviceListing listingOf(const Sim::StaleDeviceListing& listing)
{
    DisconnectedDeviceListing result;
    result.outcome = static_cast<DisconnectedDeviceListing::Outcome>(listing.outcome);
    for (const std::string& id : listing.instanceIds)
        result.instanceIds.append(QString::fromStdString(id));
    return result;
}

}  // namespace

// listingOf() casts the outcome by its number, so both enums must number their values alike; the
// build stops if either of these two drifts apart.
static_assert(int(DisconnectedDeviceListing::Outcome::FailedToRun) == int(Sim::StaleDeviceListing::Outcome::FailedToRun)
              && int(DisconnectedDeviceListing::Outcome::TimedOut) == int(Sim::StaleDeviceListing::Outcome::TimedOut));

SimStaleDeviceCleanup::SimStaleDeviceCleanup(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

DisconnectedDeviceListing SimStaleDeviceCleanup::listDisconnectedDevices()
{
    return listingOf(m_bench->host().staleDevices().list(std::chrono::milliseconds(kListingTimeLimitMs)));
}

// The application is the wait's context: a clean-up outlives the window that started it.
void SimStaleDeviceCleanup::startCleanup(const QString& instancePattern, const QString& markerPath)
{
    using Outcome = Sim::StaleDeviceCleanupPlan::Outcome;
    const std::string pattern = instancePattern.toStdString();
    Sim::BenchStaleDevices& staleDevices = m_bench->host().staleDevices();
    const Sim::StaleDeviceCleanupPlan plan = staleDevices.startCleanup(pattern, markerPath.toStdString());
    if (plan.outcome == Outcome::NeverEnds)
        return;
    // A clean-up that ends without removing still writes its marker, so a caller waiting for the
    // marker is not left hanging.
    const bool removes = plan.outcome == Outcome::Removes;
    // Captures its own share of the bench and copies of the texts, not this, since it may run
    // after this object is gone.
    const auto end = [bench = m_bench, pattern, markerPath, removes] {
        if (removes)
            bench->host().staleDevices().removeMatching(pattern);
        writeMarker(markerPath);
    };
    ProgramTime::current().startSingleShot(int(plan.duration.count()), QCoreApplication::instance(), end);
}
