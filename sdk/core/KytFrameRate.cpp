/*
 * Compares frame rates kept as fractions in three ways: equality of the stored numbers, ordering
 * by cross-multiplied value, and compare() with a tolerance in frames per second. A zero
 * denominator makes the ordering tests `<` and `>` and compare() false.
 */
#include "kytsdk/KytFrameRate.h"

#include <cmath>

namespace KYTSDK {

namespace {

// Two rates closer than this count as the same rate (59.94 against 60 does not).
constexpr double kSameRateTolerance = 0.01;

bool hasZeroDenominator(const KytFrameRate& a, const KytFrameRate& b)
{
    return a.denominator == 0 || b.denominator == 0;
}

// a < b by cross-multiplication; 64-bit products cannot overflow 32-bit factors.
bool isSlower(const KytFrameRate& a, const KytFrameRate& b)
{
    return std::uint64_t{a.numerator} * b.denominator < std::uint64_t{b.numerator} * a.denominator;
}

double framesPerSecond(const KytFrameRate& rate)
{
    return static_cast<double>(rate.numerator) / static_cast<double>(rate.denominator);
}

}  // namespace

// The fractions are not reduced: 60/1 and 120/2 are unequal, yet neither is slower, so `<=` and
// `>=` are false for them as well.
bool KytFrameRate::operator==(const KytFrameRate& other) const
{
    return numerator == other.numerator && denominator == other.denominator;
}

bool KytFrameRate::operator!=(const KytFrameRate& other) const
{
    return !(*this == other);
}

bool KytFrameRate::operator<(const KytFrameRate& other) const
{
    return !hasZeroDenominator(*this, other) && isSlower(*this, other);
}

bool KytFrameRate::operator>(const KytFrameRate& other) const
{
    return !hasZeroDenominator(*this, other) && isSlower(other, *this);
}

bool KytFrameRate::operator<=(const KytFrameRate& other) const
{
    return *this < other || *this == other;
}

bool KytFrameRate::operator>=(const KytFrameRate& other) const
{
    return *this > other || *this == other;
}

bool KytFrameRate::compare(const KytFrameRate& other) const
{
    // The zero test guards the divisions. 60000/1001 and 5994/100 differ by about 0.00006 and
    // match, though `==` tells them apart.
    return !hasZeroDenominator(*this, other)
           && std::fabs(framesPerSecond(*this) - framesPerSecond(other)) < kSameRateTolerance;
}

}  // namespace KYTSDK
