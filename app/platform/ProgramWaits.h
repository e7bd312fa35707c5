#pragma once

class QObject;

// The waits that ProgramTime::startSingleShot hands out, found again by the object they were
// started for: a released page has every wait of its own cancelled.
namespace ProgramWaits {

// Each backend marks the object startSingleShot hands back, so that cancel finds it.
QObject* mark(QObject* wait);
// Cancels every wait started for owner or for an object below it, except those of the windows
// below it (a dialog ends through waits of its own): a released page sends nothing to a device
// afterwards.
void cancel(QObject* owner);

} // namespace ProgramWaits
