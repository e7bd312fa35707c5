#pragma once

#include "kytsdk/KytEDIDDetailedTiming.h"
#include "kytsdk/KytKYTDeviceController.h"
#include "kytsdk/KytList.h"

#include <QList>
#include <QString>

// The small operations every EDID dialog of both capture groups shares. They work on what
// they are handed, never on fields of a particular dialog class, so that each dialog keeps
// its own names.
namespace EdidDialogHelpers {

using Timing = KYTSDK::Device::Controller::KytEDIDDetailedTiming;
using TimingList = KYTSDK::KytList<Timing>;
using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;

// Width and height in whole cm of a 16:9 screen of this diagonal in inches; 0 x 0 for the
// "Custom" entry's -1 (and for 0).
QList<int> screenSizeFromInches(int inches);
// The number in a size field ("53 cm"); 0 for text that is no number.
int cmTextToInt(const QString& text);

// Two timings are the same when width, height and rate numerator are; the denominator is never compared.
bool sameTiming(const Timing& a, const Timing& b);
// "1920x1080P@60HZ (FPS)"
QString timingText(const Timing& timing);
// Takes every timing that is active out of the replaceable list, each entry at most once; the
// rest keep their order. Group A's dialogs and group B's name it differently.
void removeDuplicateTimings(const QList<Timing>& activeTimings, QList<Timing>& supportedTimings);
void removeCommonTimings(const QList<Timing>& activeTimings, QList<Timing>& replaceableTimings);

QList<Timing> toQList(const TimingList& list);
void fill(TimingList& list, const QList<Timing>& timings);

// Puts the device's default EDID timings back; the result is not looked at.
void restoreDefaultTimings(Controller* controller);

} // namespace EdidDialogHelpers
