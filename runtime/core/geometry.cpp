#include "runtime/core/geometry.h"

#include <cstdlib>

namespace vx {

namespace {

/// numerator / denominator to the nearest whole number, halves away from zero.
int nearest(long long numerator, long long denominator)
{
    long long quotient = numerator / denominator;
    if (2 * std::llabs(numerator % denominator) >= denominator)
        quotient += numerator < 0 ? -1 : 1;
    return static_cast<int>(quotient);
}

// Wide enough for an edge, which is a position plus a size.
int across(long long units)
{
    return nearest(units * 7, 32);
}

int down(long long units)
{
    return nearest(units, 4);
}

} // namespace

int x_to_pixels(int units)
{
    return across(units);
}

int y_to_pixels(int units)
{
    return down(units);
}

int x_to_units(int pixels)
{
    return nearest(pixels * 32LL, 7);
}

int y_to_units(int pixels)
{
    return pixels * 4;
}

rect to_pixels(rect units)
{
    const int left = across(units.x);
    const int top = down(units.y);
    return {left, top, across(units.x + static_cast<long long>(units.width)) - left,
            down(units.y + static_cast<long long>(units.height)) - top};
}

} // namespace vx
