/*
 * Works out a values axis in exact decimals, turning to double only in fraction(). scale_for()
 * picks the ends and the step, which marks() and fraction() then read.
 */
#include "layout/controls/graph_scale.h"

#include <algorithm>
#include <array>

namespace {

constexpr int steps = 5;

double to_double(vx::decimal value)
{
    return value.text().toDouble();
}

/// The round step (1, 2 or 5 times a power of ten) that covers `range` in at most `steps` steps.
vx::decimal round_step(vx::decimal range)
{
    // Candidates rise from 0.000001 to 5 times 10^17, so the first that fits is the smallest: for
    // a range of 37, five steps of 5 reach only 25, so 10 is taken.
    std::int64_t power = 1;
    for (int exponent = -6; exponent <= 17; ++exponent) {
        const vx::decimal base = exponent < 0 ? vx::decimal::from_units(1, -exponent) : vx::decimal(power);
        for (const int digit : std::array{1, 2, 5}) {
            if (base * digit * steps >= range)
                return base * digit;
        }
        if (exponent >= 0)
            power *= 10;
    }
    return range;
}

/// The largest multiple of `step` not above `value`.
vx::decimal floor_to(vx::decimal value, vx::decimal step)
{
    vx::decimal whole = vx::decimal((value / step).truncated()) * step;
    // Truncation goes towards zero, which lands above a negative value: -7 by 5 gives -5 first,
    // then -10.
    if (whole > value)
        whole = whole - step;
    return whole;
}

} // namespace

std::vector<vx::decimal> graph_scale::marks() const
{
    std::vector<vx::decimal> at;
    // Without the test of `step`, a step of 0 would loop for ever.
    for (vx::decimal mark = low; mark <= high && step > 0; mark += step)
        at.push_back(mark);
    return at;
}

double graph_scale::fraction(vx::decimal value) const
{
    const double range = to_double(high - low);
    return range == 0 ? 0 : to_double(value - low) / range;
}

graph_scale scale_for(vx::decimal smallest, vx::decimal largest, bool auto_scale)
{
    if (!auto_scale) {
        if (largest <= smallest)
            return {smallest, smallest + 1, 1};
        return {smallest, largest, (largest - smallest) / steps};
    }
    const vx::decimal low = std::min(smallest, vx::decimal(0));
    const vx::decimal high = std::max(largest, vx::decimal(0));
    const vx::decimal step = high > low ? round_step(high - low) : vx::decimal(1);
    const vx::decimal from = floor_to(low, step);
    vx::decimal to = floor_to(high, step);
    // Values from -7 to 23 get step 10 and an axis from -10 to 30. The ends are equal when both
    // values are 0, which gives 0 to 1.
    if (to < high || to == from)
        to += step;
    return {from, to, step};
}
