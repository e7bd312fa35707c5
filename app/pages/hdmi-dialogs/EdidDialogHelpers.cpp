/*
 * Converts screen sizes, compares and prints timings, and moves timing lists between the SDK's
 * type and QList. The functions keep no state; both list filters share one body, which relies on
 * sameTiming.
 */
#include "pages/hdmi-dialogs/EdidDialogHelpers.h"

#include <algorithm>
#include <cmath>

namespace EdidDialogHelpers {

namespace {

// A 16:9 screen: 16² and 9² of the diagonal's 16² + 9².
constexpr int kWidthSquare = 256;
constexpr int kHeightSquare = 81;
constexpr int kDiagonalSquare = 337;
constexpr double kCmPerInch = 2.54;

// One side from its share of the squared diagonal, rounded to whole cm. For 24 inches the width is
// 256 * 576 / 337 = 437, whose root 20.90 makes 53.1, so 53 cm; the height gives 138, 11.75 and 30
// cm.
int sideCm(int squareShare, int inches)
{
    // Multiplied before dividing to keep precision in int; the width's product fits up to 2896
    // inches.
    const int square = squareShare * inches * inches / kDiagonalSquare;
    return static_cast<int>(std::sqrt(static_cast<double>(square)) * kCmPerInch + 0.5);
}

} // namespace

QList<int> screenSizeFromInches(int inches)
{
    if (inches <= 0)
        return {0, 0};
    return {sideCm(kWidthSquare, inches), sideCm(kHeightSquare, inches)};
}

int cmTextToInt(const QString& text)
{
    QString number = text;
    number.remove(QStringLiteral(" cm"));
    // toInt accepts whole numbers only, so "53 cm" gives 53 but "53.5 cm" gives 0.
    return number.toInt();
}

bool sameTiming(const Timing& a, const Timing& b)
{
    // 60000/1001 and 60000/1000 therefore count as the same rate.
    return a.resolution.width == b.resolution.width && a.resolution.height == b.resolution.height
        && a.frameRate.numerator == b.frameRate.numerator;
}

QString timingText(const Timing& timing)
{
    return QStringLiteral("%1x%2P@%3HZ (%4)")
        .arg(timing.resolution.width)
        .arg(timing.resolution.height)
        .arg(timing.frameRate.numerator)
        .arg(QStringLiteral("FPS"));
}

namespace {

void dropActiveTimings(const QList<Timing>& activeTimings, QList<Timing>& supportedTimings)
{
    // Runs from the back, so a removal shifts only entries that were already checked.
    for (qsizetype index = supportedTimings.size() - 1; index >= 0; --index) {
        const Timing& candidate = supportedTimings.at(index);
        const bool active = std::any_of(activeTimings.cbegin(), activeTimings.cend(),
                                        [&candidate](const Timing& timing) { return sameTiming(timing, candidate); });
        if (active)
            supportedTimings.removeAt(index);
    }
}

} // namespace

void removeDuplicateTimings(const QList<Timing>& activeTimings, QList<Timing>& supportedTimings)
{
    dropActiveTimings(activeTimings, supportedTimings);
}

void removeCommonTimings(const QList<Timing>& activeTimings, QList<Timing>& replaceableTimings)
{
    dropActiveTimings(activeTimings, replaceableTimings);
}

QList<Timing> toQList(const TimingList& list)
{
    QList<Timing> timings;
    for (std::uint64_t index = 0; index < list.size(); ++index)
        timings.append(list.at(index));
    return timings;
}

void fill(TimingList& list, const QList<Timing>& timings)
{
    // Without this the new timings would be added after the old ones.
    list.clear();
    for (const Timing& timing : timings)
        list.pushBack(timing);
}

void restoreDefaultTimings(Controller* controller)
{
    if (controller)
        controller->restoreEDIDDetailedTimings();
}

} // namespace EdidDialogHelpers
