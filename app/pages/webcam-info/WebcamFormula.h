#pragma once

// What a float formula adds before, inside and after its scaling.
struct WebcamFormulaOffsets {
    int offset = 0;
    float insideOffset = 0.0F;
    int outsideOffset = 0;
};

// One conversion between a slider position and a camera value, in one direction. The webcams
// scale their settings by a handful of rules; each is this one shape with its constants:
//
//   Float:   round(float(n * multiplier + offset) (* or /) factor + insideOffset) * outerMultiplier + outsideOffset
//   Integer: ((n * multiplier + offset) / divisor) * outerMultiplier + outsideOffset, the division truncating
//
// round() takes half away from zero. The float steps are single-precision operations each, so
// that a result does not depend on the compiler or the machine: 50 x 2.55 must give 128, which
// double precision makes 127.
struct WebcamFormula {
    using Offsets = WebcamFormulaOffsets;

    enum class Kind { Float, Integer };
    enum class Operation { Multiply, Divide };

    Kind kind = Kind::Integer;
    int multiplier = 1;
    int offset = 0;
    Operation operation = Operation::Multiply;
    float factor = 1.0F;
    float insideOffset = 0.0F;
    int divisor = 1;
    int outerMultiplier = 1;
    int outsideOffset = 0;

    int apply(int value) const;

    // The value itself.
    static constexpr WebcamFormula identity() { return {}; }
    // round((n + offset) * factor + insideOffset) + outsideOffset.
    static constexpr WebcamFormula times(float factor, Offsets offsets = {})
    {
        return scaled(Operation::Multiply, factor, offsets);
    }
    // round((n + offset) / factor + insideOffset) + outsideOffset.
    static constexpr WebcamFormula over(float factor, Offsets offsets = {})
    {
        return scaled(Operation::Divide, factor, offsets);
    }

private:
    static constexpr WebcamFormula scaled(Operation operation, float factor, Offsets offsets)
    {
        return {.kind = Kind::Float,
                .offset = offsets.offset,
                .operation = operation,
                .factor = factor,
                .insideOffset = offsets.insideOffset,
                .outsideOffset = offsets.outsideOffset};
    }
};
