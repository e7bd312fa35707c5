#include "pages/webcam-info/WebcamFormula.h"

// Built with -ffp-contract=off (CMakeLists.txt): a fused multiply-add would round once where
// the cameras' scales round twice.

namespace {

// Half away from zero, the 0.5 added in single precision.
int roundHalfAway(float value)
{
    const float shifted = value >= 0.0F ? value + 0.5F : value - 0.5F;
    return static_cast<int>(shifted);
}

} // namespace

int WebcamFormula::apply(int value) const
{
    const int first = value * multiplier + offset;
    if (kind == Kind::Integer)
        return (first / divisor) * outerMultiplier + outsideOffset;
    const float operand = static_cast<float>(first);
    float scaled = operation == Operation::Multiply ? operand * factor : operand / factor;
    scaled = scaled + insideOffset;
    return roundHalfAway(scaled) * outerMultiplier + outsideOffset;
}
