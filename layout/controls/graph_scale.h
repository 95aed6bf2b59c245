#pragma once

#include "runtime/core/decimal.h"

#include <vector>

/// The marks of a values axis: from `low` to `high` by `step`, exactly.
struct graph_scale {
    vx::decimal low;
    vx::decimal high;
    vx::decimal step;

    /// low, low + step, ... high.
    std::vector<vx::decimal> marks() const;
    /// Where a value lies between low (0) and high (1).
    double fraction(vx::decimal value) const;

    bool operator==(const graph_scale&) const = default;
};

/// The scale for values from `smallest` to `largest`. Auto-scaled, it takes in 0 and runs in about
/// five round steps (1, 2 or 5 times a power of ten) to the first step beyond the values; otherwise
/// it runs from the smallest value to the largest in five equal steps. An empty range is one step
/// wide.
graph_scale scale_for(vx::decimal smallest, vx::decimal largest, bool auto_scale);
