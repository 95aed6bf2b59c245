#pragma once

#include "runtime/core/calendar.h"

namespace bench {

/// The periods that the benchmark settles and lists: the last day of the ten years, its month and its
/// year, each from its first midnight to closing time on that day.
struct period {
    vx::datetime begin{};
    vx::datetime end{};
};
period last_day_period();
period last_month_period();
period last_year_period();

} // namespace bench
